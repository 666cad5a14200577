/*
 * Asks for the span, the scope and the PDF path of a shift report and holds the answers; it reads
 * no records and writes no file itself. The constructor fills the fields from the station's name
 * and the time given, so the dialog can be accepted as it opens. The Ok button goes through
 * accept(), which closes the dialog only when the span and the path hold up. query() and file()
 * read the fields as they stand at the call, so the caller asks them after the dialog was
 * accepted.
 */
#include "station/ReportDialog.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The longest shift report asked of the station's records at once: a line's year would not fit the window's
// memory, and a report says when it counts only the latest.
constexpr int kMostRecords = 200000;

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// "shift-report-Line-3-station-A-2026-03-12-1400.pdf": a name every file system takes.
QString suggestedName(const QString& station, const QDateTime& now) {
    QString name = station;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    const QString when = now.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    return name.isEmpty() ? QStringLiteral("shift-report-%1.pdf").arg(when)
                          : QStringLiteral("shift-report-%1-%2.pdf").arg(name, when);
}

QDateTimeEdit* timeField(const QDateTime& when) {
    auto* field = new QDateTimeEdit(when);
    field->setDisplayFormat(kTimeFormat);
    field->setCalendarPopup(true);
    return field;
}

} // namespace

ReportDialog::ReportDialog(const QString& station, const QDateTime& now, QWidget* parent)
    : QDialog(parent), station(station) {
    setWindowTitle(tr("Shift report"));
    chooseFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("Save the shift report"), suggested, tr("PDF files (*.pdf)"));
    };
    // Midnight, the end of the span and the suggested file name all come from this local time, so
    // "today" is the operator's day and not the UTC one.
    const QDateTime local = now.toLocalTime();
    since = timeField(QDateTime(local.date(), QTime(0, 0)));
    // To the end of this minute, as the field shows minutes: a unit that ended a moment ago is in.
    const QTime time = local.time();
    // At 14:05:20.300 this adds 40 s and takes off 300 ms: 14:06:00.000. On a full minute it adds
    // the whole 60 s, so even at midnight To starts out after From.
    until = timeField(local.addSecs(60 - time.second()).addMSecs(-time.msec()));
    thisStation = new QRadioButton(station.isEmpty() ? tr("This station only (it has no name)")
                                                     : tr("This station only: %1").arg(station));
    wholeLine = new QRadioButton(tr("Every station of the line"));
    // Without a name this choice is greyed out and the whole line is checked instead, so query()
    // does not ask for a station with an empty name.
    thisStation->setEnabled(!station.isEmpty());
    (station.isEmpty() ? wholeLine : thisStation)->setChecked(true);
    auto* scope = new QVBoxLayout;
    scope->addWidget(thisStation);
    scope->addWidget(wholeLine);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    fileField =
        new QLineEdit(QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath(suggestedName(station, local)));
    fileField->setObjectName(QStringLiteral("reportFile"));
    auto* browse = new QPushButton(tr("Browse..."));
    // chooseFile is looked up at the click, so a chooser set after construction is the one used.
    // An empty answer leaves the path in the field alone.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseFile(this, fileField->text());
        if (!chosen.isEmpty())
            fileField->setText(chosen);
    });
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileField, 1);
    fileRow->addWidget(browse);

    problem = new QLabel;
    problem->setTextFormat(Qt::PlainText);
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #c62828"));
    // Hidden explicitly, so that showing the dialog does not show it as well; accept() fills it
    // and brings it up.
    problem->hide();

    auto* form = new QFormLayout;
    form->addRow(tr("From"), since);
    form->addRow(tr("To"), until);
    form->addRow(tr("Records"), scope);
    form->addRow(tr("File"), fileRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Write the report"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReportDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Times are this computer's.")));
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    resize(560, sizeHint().height());
    // A name typed at once replaces the one suggested.
    fileField->setFocus();
    fileField->selectAll();
}

RecordsQuery ReportDialog::query() const {
    RecordsQuery query;
    query.since = since->dateTime();
    query.until = until->dateTime();
    if (thisStation->isChecked())
        query.station = station;
    query.most = kMostRecords;
    return query;
}

// Trimmed, so a field of spaces counts as no file in accept().
QString ReportDialog::file() const {
    return QDir::fromNativeSeparators(fileField->text().trimmed());
}

// Equal times are refused too. The span is looked at first: with both the span and the file wrong,
// the span's problem is the one shown.
void ReportDialog::accept() {
    QString why;
    if (since->dateTime() >= until->dateTime())
        why = tr("The span ends before it starts: From must be before To.");
    else if (file().isEmpty())
        why = tr("Name the file the report goes to.");
    if (why.isEmpty()) {
        QDialog::accept();
        return;
    }
    problem->setText(why);
    problem->show();
}

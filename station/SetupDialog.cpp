/*
 * Edits a station profile in a form and writes it to a file the engineer picks. The constructor
 * spreads the given profile over the fields and keeps a whole copy in saved. Save runs save(),
 * which checks the image and the lock passwords, asks for the path, lays the fields over a copy of
 * saved and hands the result to saveStationProfile(). A problem on the way is told and leaves the
 * dialog open with its fields as typed; success replaces saved and then accepts, so savedProfile()
 * is read after that.
 */
#include "station/SetupDialog.h"

#include "line/LockPassword.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace {

// One entry per line that has text, in the order typed and with duplicates kept: " COM3 ", an
// empty line and "COM4" give "COM3" and "COM4".
QStringList linesOf(const QPlainTextEdit* edit) {
    QStringList lines;
    for (const QString& line : edit->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// Seconds to the millisecond, shown without trailing zeros: "0.25 s", "60 s".
class SecondsBox : public QDoubleSpinBox {
public:
    explicit SecondsBox(int ms) {
        // From 1 ms to one day. The range and the decimals come before the value: with the spin
        // box's defaults, 120 s would be cut to 99.99 and 0.125 s rounded to two decimals. A value
        // outside the range is pulled to its nearer end.
        setRange(0.001, 86400);
        setDecimals(3);
        //: After a number of seconds in a field, as in "0.25 s"
        setSuffix(QCoreApplication::translate("SetupDialog", " s"));
        // Divided as a double: in whole numbers 250 ms would become 0 s.
        setValue(ms / 1000.0);
    }

protected:
    // The number alone, as the spin box adds the suffix itself. Without group separators a day
    // reads "86400", not "86,400".
    QString textFromValue(double seconds) const override {
        QLocale shown = locale();
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
        return shown.toString(seconds, 'f', QLocale::FloatingPointShortest);
    }
};

// Rounded, not cut: 1.005 * 1000 comes out a little under 1005 in floating point, and a plain
// conversion would give 1004. The largest value, 86400000, fits an int.
int milliseconds(const QDoubleSpinBox* seconds) {
    return qRound(seconds->value() * 1000);
}

// The languages a profile may give its operators, each by its own name (whoever reads it finds their own), with
// the key's value; the first, empty, is the system's.
const QList<std::pair<QString, QString>>& languageNames() {
    static const QList<std::pair<QString, QString>> names{{QStringLiteral("en"), QStringLiteral("English")},
                                                          {QStringLiteral("de"), QStringLiteral("Deutsch")},
                                                          {QStringLiteral("zh_CN"), QStringLiteral("中文 (简体)")}};
    return names;
}

} // namespace

SetupDialog::SetupDialog(const StationProfile& start, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Set up the station"));
    const LineSettings& s = start.line;
    auto* form = new QFormLayout;
    name = new QLineEdit(start.name);
    form->addRow(tr("Station name"), name);
    // pathField() returns the edit, but the form needs the row that holds both edit and button:
    // the edit's parent.
    image = pathField(start.image, false, tr("Binary Files (*.bin);;All files (*)"));
    form->addRow(tr("Image"), image->parentWidget());
    ports = new QPlainTextEdit(start.ports.join(u'\n'));
    ports->setPlaceholderText(tr("One per line: Com1, /dev/serial/by-path/..., COM12"));
    form->addRow(tr("Ports"), ports);
    nextDevice = new QComboBox;
    //: replug, output and enter are the values the profile's next-device key takes: they stay as they are
    nextDevice->addItems({tr("replug: the port goes and comes back"), tr("output: the unit powers up and prints"),
                          tr("enter: the operator presses Next")});
    // The index is the enum's value, and save() casts it back, so the items above must stay in the
    // order of NextDevice.
    nextDevice->setCurrentIndex(int(s.nextDevice));
    form->addRow(tr("Next unit"), nextDevice);
    readyText = new QLineEdit(s.readyText);
    readyText->setPlaceholderText(tr("empty: the answer is over when the unit falls quiet"));
    form->addRow(tr("Ready text"), readyText);
    passTexts = new QPlainTextEdit(s.passTexts.join(u'\n'));
    form->addRow(tr("Pass texts"), passTexts);
    failTexts = new QPlainTextEdit(s.failTexts.join(u'\n'));
    form->addRow(tr("Fail texts"), failTexts);
    idPattern = new QLineEdit(s.idPattern);
    idPattern->setPlaceholderText(QStringLiteral("Serial: (\\S+)"));
    form->addRow(tr("Identity pattern"), idPattern);
    answerTimeout = new SecondsBox(s.answerTimeoutMs);
    form->addRow(tr("Answer time-out"), answerTimeout);
    startTimeout = new SecondsBox(s.startTimeoutMs);
    form->addRow(tr("Start time-out"), startTimeout);
    silenceTimeout = new SecondsBox(s.silenceTimeoutMs);
    form->addRow(tr("Silence time-out"), silenceTimeout);
    verdictTimeout = new SecondsBox(s.verdictTimeoutMs);
    form->addRow(tr("Verdict time-out"), verdictTimeout);
    maxResends = new QSpinBox;
    maxResends->setRange(1, 1000);
    maxResends->setValue(s.maxResends);
    form->addRow(tr("Most resends in a row"), maxResends);
    results = pathField(start.resultsFile, false, tr("JSON lines (*.jsonl);;All files (*)"));
    form->addRow(tr("Results file"), results->parentWidget());
    logDir = pathField(start.logDir, true, {});
    form->addRow(tr("Log folder"), logDir->parentWidget());
    language = new QComboBox;
    // The empty code stands first, at index 0, and is what save() stores for the system's
    // language.
    language->addItem(tr("the system's language"), QString());
    for (const auto& [code, name] : languageNames())
        language->addItem(name, code);
    // findData() gives -1 for a code that is not in the list, which becomes 0, the system's
    // language; "de" gives 2.
    language->setCurrentIndex(std::max(0, language->findData(start.language)));
    //: What the station speaks to its operators
    form->addRow(tr("Language"), language);
    locked = new QCheckBox(tr("Set up, Open profile and the tiles' Stop wait for the engineer's password"));
    locked->setChecked(!start.lock.isEmpty());
    form->addRow(tr("Lock"), locked);
    // With a lock already there, empty fields keep it: its password is not known here, only its hash.
    const QString kept = start.lock.isEmpty() ? QString() : tr("unchanged");
    lockPassword = new QLineEdit;
    lockPassword->setPlaceholderText(kept);
    form->addRow(tr("Lock password"), lockPassword);
    lockPasswordAgain = new QLineEdit;
    lockPasswordAgain->setPlaceholderText(kept);
    form->addRow(tr("Lock password again"), lockPasswordAgain);
    for (QLineEdit* edit : {lockPassword, lockPasswordAgain}) {
        edit->setEchoMode(QLineEdit::Password);
        // Set once by hand, because toggled comes only when the box changes after this point.
        edit->setEnabled(locked->isChecked());
        connect(locked, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    // Save goes to save() and not straight to accept(): the dialog closes only once the file is
    // written.
    connect(buttons, &QDialogButtonBox::accepted, this, &SetupDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    setLayout(form);
    // The base save() starts from: it carries the path, the lock's hash and the settings without a
    // field.
    saved = start;
}

// Builds a row of edit and Browse button and returns the edit. The row has no parent until the
// form takes it, so the caller must add the edit's parent to the form.
QLineEdit* SetupDialog::pathField(const QString& path, bool folder, const QString& filter) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(path, row);
    auto* browse = new QPushButton(tr("Browse..."), row);
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    // The edit, the kind and the filter are captured by value, as the click comes long after this
    // call has returned. The file dialog is a saving one, so that a results file that does not
    // exist yet can be named; it asks nothing about overwriting, since picking a file here writes
    // nothing. Cancel keeps the text.
    connect(browse, &QPushButton::clicked, this, [this, edit, folder, filter] {
        const QString chosen = folder ? QFileDialog::getExistingDirectory(this, {}, edit->text())
                                      : QFileDialog::getSaveFileName(this, {}, edit->text(), filter, nullptr,
                                                                     QFileDialog::DontConfirmOverwrite);
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    return edit;
}

// Unlike the Browse buttons, this leaves the file dialog's question about overwriting on, because
// the path chosen here is written to.
QString SetupDialog::askWhereToSave(const QString& suggested) {
    return QFileDialog::getSaveFileName(this, tr("Save the station profile"), suggested,
                                        tr("Station profiles (*.vstation)"));
}

void SetupDialog::tell(const QString& problem) {
    QMessageBox::warning(this, windowTitle(), problem);
}

void SetupDialog::save() {
    // The image is checked first, before the engineer is asked for anything else, and its SHA-256
    // is taken from this same check below.
    const std::variant<UpgradeImage, QString> checked = checkUpgradeImage(image->text());
    if (const QString* problem = std::get_if<QString>(&checked)) {
        tell(*problem);
        return;
    }
    // Not trimmed, unlike most fields: spaces are part of the password.
    const QString password = lockPassword->text();
    // True when a hash must be made. No lock yet and the box checked: true, even with empty
    // fields, so that the checks below can ask for a password. A lock already there and both
    // fields empty: false, and the old hash stays with the copy of saved. Text in just one field:
    // true, and the comparison refuses it. Box unchecked: false, whatever was typed.
    const bool newLock =
        locked->isChecked() && (saved.lock.isEmpty() || !password.isEmpty() || !lockPasswordAgain->text().isEmpty());
    if (newLock && password != lockPasswordAgain->text()) {
        tell(tr("The two lock passwords differ: type the same one twice."));
        return;
    }
    // Reached with both fields empty, which counts as a new lock only when the profile had none.
    if (newLock && password.isEmpty()) {
        tell(tr("Type the lock's password twice, or leave the station without a lock."));
        return;
    }
    const QString path = askWhereToSave(saved.path.isEmpty() ? QStringLiteral("station.vstation") : saved.path);
    if (path.isEmpty())
        return;
    // What no field shows (baud, answer delay, no request, count) stays as the profile gave it.
    StationProfile p = saved;
    p.name = name->text().trimmed();
    // The text exactly as it was checked, so the SHA-256 on the next line belongs to this path.
    p.image = image->text();
    // std::get cannot throw here: the variant held no problem, or save() would have returned at
    // the top.
    p.sha256 = std::get<UpgradeImage>(checked).sha256;
    p.ports = linesOf(ports);
    LineSettings& s = p.line;
    s.nextDevice = NextDevice(nextDevice->currentIndex());
    s.readyText = readyText->text().trimmed();
    s.passTexts = linesOf(passTexts);
    s.failTexts = linesOf(failTexts);
    s.idPattern = idPattern->text().trimmed();
    s.answerTimeoutMs = milliseconds(answerTimeout);
    s.startTimeoutMs = milliseconds(startTimeout);
    s.silenceTimeoutMs = milliseconds(silenceTimeout);
    s.verdictTimeoutMs = milliseconds(verdictTimeout);
    s.maxResends = maxResends->value();
    p.resultsFile = results->text().trimmed();
    p.logDir = logDir->text().trimmed();
    p.language = language->currentData().toString();
    // Only the password's hash goes into the profile.
    if (!locked->isChecked())
        p.lock.clear();
    else if (newLock)
        p.lock = LockPassword::lockFor(password);
    // Read back as the station will read it before a byte is written: whatever it refuses is said now, at the
    // engineer's desk, and the file on the disk stays as it was.
    const std::variant<StationProfile, QString> written = saveStationProfile(p, path);
    // saved is still the old profile here, so another try at Save starts from the same base.
    if (const QString* problem = std::get_if<QString>(&written)) {
        tell(*problem);
        return;
    }
    // The profile as read back, not p, and set before accept() so that whoever waits for the
    // dialog finds it in savedProfile().
    saved = std::get<StationProfile>(written);
    accept();
}

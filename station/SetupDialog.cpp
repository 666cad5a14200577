#include "station/SetupDialog.h"

#include <QComboBox>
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

namespace {

QStringList linesOf(const QPlainTextEdit* edit) {
    QStringList lines;
    for (const QString& line : edit->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

QDoubleSpinBox* secondsBox(int ms) {
    auto* box = new QDoubleSpinBox;
    box->setRange(0.1, 86400);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" s"));
    box->setValue(ms / 1000.0);
    return box;
}

} // namespace

SetupDialog::SetupDialog(const StationProfile& start, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Set up the station"));
    const LineSettings& s = start.line;
    auto* form = new QFormLayout;
    name = new QLineEdit(start.name);
    form->addRow(tr("Station name"), name);
    image = pathField(start.image, false, tr("Binary Files (*.bin);;All files (*)"));
    form->addRow(tr("Image"), image->parentWidget());
    ports = new QPlainTextEdit(start.ports.join(u'\n'));
    ports->setPlaceholderText(tr("One per line: Com1, /dev/serial/by-path/..., COM12"));
    form->addRow(tr("Ports"), ports);
    nextDevice = new QComboBox;
    nextDevice->addItems({tr("replug: the port goes and comes back"), tr("output: the unit powers up and prints"),
                          tr("enter: the operator presses Next")});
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
    answerTimeout = secondsBox(s.answerTimeoutMs);
    form->addRow(tr("Answer time-out"), answerTimeout);
    startTimeout = secondsBox(s.startTimeoutMs);
    form->addRow(tr("Start time-out"), startTimeout);
    silenceTimeout = secondsBox(s.silenceTimeoutMs);
    form->addRow(tr("Silence time-out"), silenceTimeout);
    verdictTimeout = secondsBox(s.verdictTimeoutMs);
    form->addRow(tr("Verdict time-out"), verdictTimeout);
    maxResends = new QSpinBox;
    maxResends->setRange(1, 1000);
    maxResends->setValue(s.maxResends);
    form->addRow(tr("Most resends in a row"), maxResends);
    results = pathField(start.resultsFile, false, tr("JSON lines (*.jsonl);;All files (*)"));
    form->addRow(tr("Results file"), results->parentWidget());
    logDir = pathField(start.logDir, true, {});
    form->addRow(tr("Log folder"), logDir->parentWidget());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetupDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    setLayout(form);
    saved = start;
}

QLineEdit* SetupDialog::pathField(const QString& path, bool folder, const QString& filter) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(path, row);
    auto* browse = new QPushButton(tr("Browse..."), row);
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, [this, edit, folder, filter] {
        const QString chosen = folder ? QFileDialog::getExistingDirectory(this, {}, edit->text())
                                      : QFileDialog::getSaveFileName(this, {}, edit->text(), filter, nullptr,
                                                                     QFileDialog::DontConfirmOverwrite);
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    return edit;
}

QString SetupDialog::askWhereToSave(const QString& suggested) {
    return QFileDialog::getSaveFileName(this, tr("Save the station profile"), suggested,
                                        tr("Station profiles (*.vstation)"));
}

void SetupDialog::tell(const QString& problem) {
    QMessageBox::warning(this, windowTitle(), problem);
}

void SetupDialog::save() {
    const std::variant<UpgradeImage, QString> checked = checkUpgradeImage(image->text());
    if (const QString* problem = std::get_if<QString>(&checked)) {
        tell(*problem);
        return;
    }
    const QString path = askWhereToSave(saved.path.isEmpty() ? QStringLiteral("station.vstation") : saved.path);
    if (path.isEmpty())
        return;
    StationProfile p;
    p.name = name->text().trimmed();
    p.image = image->text();
    p.sha256 = std::get<UpgradeImage>(checked).sha256;
    p.ports = linesOf(ports);
    LineSettings& s = p.line;
    s.nextDevice = NextDevice(nextDevice->currentIndex());
    s.readyText = readyText->text().trimmed();
    s.passTexts = linesOf(passTexts);
    s.failTexts = linesOf(failTexts);
    s.idPattern = idPattern->text().trimmed();
    s.answerTimeoutMs = int(answerTimeout->value() * 1000);
    s.startTimeoutMs = int(startTimeout->value() * 1000);
    s.silenceTimeoutMs = int(silenceTimeout->value() * 1000);
    s.verdictTimeoutMs = int(verdictTimeout->value() * 1000);
    s.maxResends = maxResends->value();
    p.resultsFile = results->text().trimmed();
    p.logDir = logDir->text().trimmed();
    if (const std::optional<QString> problem = saveStationProfile(p, path)) {
        tell(tr("%1 cannot be written: %2").arg(path, *problem));
        return;
    }
    // Read back as the station will read it: whatever it refuses is said now, at the engineer's desk.
    const std::variant<StationProfile, QString> read = readStationProfile(path);
    if (const QString* problem = std::get_if<QString>(&read)) {
        tell(*problem);
        return;
    }
    saved = std::get<StationProfile>(read);
    accept();
}

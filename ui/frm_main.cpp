#include "ui/frm_main.h"

#include "serial/ComPortMapping.h"
#include "ui/AppTitle.h"
#include "ui/Artwork.h"
#include "ui/CommandButton.h"
#include "ui/FittedCaption.h"
#include "ui/PlainText.h"
#include "ui/Twips.h"
#include "ui/WidgetPrompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Entries have the indices 0 to 7 and read Com1 to Com8.
constexpr int kComPortCount = 8;

// Refreshes the tooltips naming each ComN's device whenever the list opens: a mapping made while the tool
// runs (an adapter plugged in, a link added) shows at once.
class PortCombo : public QComboBox {
public:
    PortCombo(QWidget* parent, std::function<void()> beforePopup)
        : QComboBox(parent), beforePopup(std::move(beforePopup)) {}
    void showPopup() override {
        beforePopup();
        QComboBox::showPopup();
    }

private:
    std::function<void()> beforePopup;
};

QLabel* addLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The file name comes from outside: it is shown as it is, never taken for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new CommandButton(QString(), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(boldFont());
    setFittedCaption(button, caption);
    return button;
}

void giveBorder(QLabel* label) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
}

} // namespace

frm_main::frm_main(OperatorPrompts* injectedPrompts, std::function<void()> endProgramHook)
    : ownPrompts(injectedPrompts ? nullptr : std::make_unique<WidgetPrompts>(this)),
      prompts(injectedPrompts ? *injectedPrompts : *ownPrompts), endProgram(std::move(endProgramHook)),
      progress(this,
               [this] {
                   // The focus moves across windows: the main window becomes the active one again.
                   activateWindow();
                   CmdRestart->setFocus();
               }),
      upgrade({*this, *this, prompts, log, progress, *this}) {
    progress.showFiguresOf(upgrade.logic().progress());
    if (!endProgram) {
        // exit(), not quit(): quit() first asks every window to close, and the progress dialog refuses
        // (the operator may not close it), which would cancel the quit and leave the port held.
        endProgram = [] { QCoreApplication::exit(0); };
    }
    setObjectName(QStringLiteral("frm_main"));
    //: The main window's title: the program's name and its version
    setWindowTitle(tr("Velmora V%1").arg(QStringLiteral(VELMORA_VERSION)));
    setWindowIcon(appIcon());
    setFont(windowFont());
    resize(twipsToPixels(7935), twipsToPixels(9480));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    buildControls();

    flow().Form_Load();
}

// Members are destroyed in reverse order of declaration: the engine goes first, while the dialog
// host, the log and the prompts it was given still exist. The child widgets, TxtRxBuf among them,
// are deleted later by the QWidget base, so the log's view never outlives its text box.
frm_main::~frm_main() = default;

void frm_main::buildControls() {
    const QFont bold = boldFont();

    auto* lblport = addLabel(this, "lblport", twipsRect(120, 360, 2055, 375), bold);
    giveBorder(lblport);
    lblport->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    //: Beside the list of the serial ports Com1 to Com8
    setFittedCaption(lblport, tr("Select Com Port :"));

    port_combo = new PortCombo(this, [this] { refreshPortTooltips(); });
    port_combo->setObjectName(QStringLiteral("port_combo"));
    port_combo->setGeometry(twipsRect(2280, 360, 1215, 345));
    port_combo->setEditable(false);
    for (int i = 0; i < kComPortCount; ++i)
        port_combo->addItem(QStringLiteral("Com%1").arg(i + 1), i);
    refreshPortTooltips();

    CmdComPort = addButton(this, "CmdComPort", tr("Connect"), twipsRect(4080, 360, 1215, 375));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(6360, 120, 1455, 735));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(logoPixmap(devicePixelRatioF()));
    Picture1->setFocusPolicy(Qt::TabFocus);

    auto* lblfile = addLabel(this, "lblfile", twipsRect(120, 960, 975, 375), windowFont());
    giveBorder(lblfile);
    //: Before the name of the firmware file that Open chose
    setFittedCaption(lblfile, tr("File Name"));
    lbl_File = addLabel(this, "lbl_File", twipsRect(1200, 960, 5625, 405), windowFont());
    giveBorder(lbl_File);
    //: The button that chooses the firmware file
    CmdFile = addButton(this, "CmdFile", tr("Open"), twipsRect(6960, 960, 855, 375));
    CmdStart = addButton(this, "CmdStart", tr("Send Upgrade Request"), twipsRect(120, 1560, 2415, 495));

    QFont italic = windowFont();
    italic.setItalic(true);
    QLabel* comment0 = addLabel(this, "Lbl_Comment0", twipsRect(120, 2160, 6975, 255), italic);
    QLabel* comment1 = addLabel(this, "Lbl_Comment1", twipsRect(120, 2400, 6975, 255), italic);
    QLabel* comment2 = addLabel(this, "Lbl_Comment2", twipsRect(120, 2640, 6975, 255), italic);
    setFittedLines({comment0, comment1, comment2},
                   {//: "The dialog below" is the device log, where the device answers the upgrade request
                    tr("Confirm the attached device is ready for upgrade with the message in dialog below."),
                    //: One sentence on two lines of the window: keep its one line break, where the first line is to
                    //: end. "Restart" is the button's caption.
                    tr("If the upgrade ready message does not appear please power cycle the device, \ncheck cable "
                       "connections and click \"Restart\".")});

    Cmd_Click0 = addButton(this, "Cmd_Click0", tr("Send Upgrade File"), twipsRect(120, 3000, 2415, 495));
    //: The button that starts again after a transfer or a lost line
    CmdRestart = addButton(this, "CmdRestart", tr("Restart"), twipsRect(6240, 3000, 1575, 495));

    TxtRxBuf->setObjectName(QStringLiteral("TxtRxBuf"));
    TxtRxBuf->setGeometry(twipsRect(120, 3600, 7695, 5175));
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    TxtRxBuf->setFont(courier);
    TxtRxBuf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtRxBuf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtRxBuf->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TxtRxBuf->setTabChangesFocus(true);

    //: The button that ends the program
    Cmd_Close = addButton(this, "Cmd_Close", tr("Close"), twipsRect(6240, 8880, 1575, 495));
    //: The copyright notice at the foot of the window; the holder's name stays as it is
    setFittedCaption(addLabel(this, "lbl_copy", twipsRect(240, 9000, 4455, 255), bold),
                     tr("Copyright \u00A9 2026 Velmora"));

    setTabOrder(CmdFile, CmdStart);
    setTabOrder(CmdStart, Cmd_Click0);
    setTabOrder(Cmd_Click0, CmdRestart);
    setTabOrder(CmdRestart, TxtRxBuf);
    setTabOrder(TxtRxBuf, Cmd_Close);
    setTabOrder(Cmd_Close, CmdComPort);
    setTabOrder(CmdComPort, port_combo);
    setTabOrder(port_combo, Picture1);
    CmdFile->setFocus();

    UpgradeFlow& commands = flow();
    connect(CmdComPort, &QPushButton::clicked, this, [&commands] { commands.CmdComPort_Click(); });
    connect(CmdFile, &QPushButton::clicked, this, [&commands] { commands.CmdFile_Click(); });
    connect(CmdStart, &QPushButton::clicked, this, [&commands] { commands.CmdStart_Click(); });
    connect(Cmd_Click0, &QPushButton::clicked, this, [&commands] { commands.Cmd_Click_Click(0); });
    connect(CmdRestart, &QPushButton::clicked, this, [&commands] { commands.CmdRestart_Click(); });
    connect(Cmd_Close, &QPushButton::clicked, this, &QWidget::close);
}

void frm_main::refreshPortTooltips() {
    // Entry i stands for port number i + 1: entry 0 shows the target of Com1. Tool tips guess
    // whether their text is markup, so the description passes through literalText().
    for (int i = 0; i < port_combo->count(); ++i)
        port_combo->setItemData(i, literalText(comPortTarget(i + 1).description()), Qt::ToolTipRole);
}

void frm_main::transferStarting() {
    progress.Show();
}

void frm_main::portLost() {
    // Nothing else would tell the operator: Connect is not offered until Restart, and the next command only
    // says that the port is not open.
    QString note;
    if (comm().lostOnWrite())
        //: In the device log: %1 the port's number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons
        note = tr("Com%1 closed: it stopped taking bytes (%2). Click Restart, then Connect.");
    else
        //: In the device log: %1 the port's number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons
        note = tr("Com%1 closed: the device is gone (%2). Click Restart, then Connect.");
    // The dashes mark the tool's own line in the device's log, in every language.
    log.appendNote(QStringLiteral("\u2014 %1 \u2014").arg(note.arg(flow().port + 1).arg(comm().portName())));
}

// The close is accepted in every state, even during a transfer; in that state the progress dialog
// is unloaded first.
void frm_main::closeEvent(QCloseEvent* event) {
    if (statusModule().Get_Status() == ST_TRANSFER)
        progress.Unload();
    event->accept();
    // The progress dialog may still be open (after a cancel, or before OK); the program ends all the same.
    endProgram();
}

// A new CommandControl value needs its own case here, since setControlEnabled() and focusControl()
// count on getting a widget back.
QWidget* frm_main::widgetFor(CommandControl control) const {
    switch (control) {
    case CommandControl::port_combo:
        return port_combo;
    case CommandControl::CmdComPort:
        return CmdComPort;
    case CommandControl::CmdFile:
        return CmdFile;
    case CommandControl::CmdStart:
        return CmdStart;
    case CommandControl::Cmd_Click0:
        return Cmd_Click0;
    }
    return nullptr;
}

void frm_main::setControlEnabled(CommandControl control, bool enabled) {
    widgetFor(control)->setEnabled(enabled);
}

void frm_main::focusControl(CommandControl control) {
    widgetFor(control)->setFocus();
}

// The index counts from 0, as in the list: 2 selects Com3.
void frm_main::selectPortEntry(int index) {
    port_combo->setCurrentIndex(index);
}

// QComboBox reports -1 when no entry is selected.
int frm_main::selectedPortIndex() const {
    return port_combo->currentIndex();
}

void frm_main::clearDeviceLog() {
    log.clear();
}

void frm_main::setFileLabel(const QString& name) {
    lbl_File->setText(name);
}

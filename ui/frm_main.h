#pragma once

#include "flow/UpgradeEngine.h"
#include "ui/DeviceLogView.h"
#include "ui/FileSendHost.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

// The main window: owns the upgrade engine (the serial port, the two timers and the logic), the device log and
// the progress dialog, and binds every event to its procedure.
class frm_main : public QWidget, private StatusControls, private MainView, private UpgradeEvents {
    Q_OBJECT
public:
    // prompts answers the file dialog and message boxes (the real widgets when null); endProgram ends the
    // program when the window closes (QCoreApplication::exit when empty).
    explicit frm_main(OperatorPrompts* prompts = nullptr, std::function<void()> endProgram = {});
    ~frm_main() override;

    UpgradeEngine& engine() { return upgrade; }
    Module_Status& statusModule() { return upgrade.status(); }
    Module_TxYmodem& senderModule() { return upgrade.sender(); }
    UpgradeFlow& flow() { return upgrade.flow(); }
    ReceivePath& receivePath() { return upgrade.receivePath(); }
    SerialComm& comm() { return upgrade.comm(); }
    FileSendHost& fileSend() { return progress; }
    QTimer& statusTimer() { return upgrade.statusTimer(); }
    QtTxTimer& txTimer() { return upgrade.txTimer(); }
    TxTickScheduler& txTicks() { return upgrade.txTicks(); }

    QComboBox* port_combo;
    QPushButton* CmdComPort;
    QPushButton* CmdFile;
    QPushButton* CmdStart;
    QPushButton* Cmd_Click0;
    QPushButton* CmdRestart;
    QPushButton* Cmd_Close;
    // Created first: the device log's view is built on it.
    QPlainTextEdit* const TxtRxBuf = new QPlainTextEdit(this);
    QLabel* lbl_File;
    QLabel* Picture1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void refreshPortTooltips();

    // StatusControls
    void setControlEnabled(CommandControl control, bool enabled) override;
    void focusControl(CommandControl control) override;
    QWidget* widgetFor(CommandControl control) const;
    // MainView
    void selectPortEntry(int index) override;
    int selectedPortIndex() const override;
    void clearDeviceLog() override;
    void setFileLabel(const QString& name) override;
    // UpgradeEvents
    void transferStarting() override;
    void portLost() override;

    std::unique_ptr<OperatorPrompts> ownPrompts;
    OperatorPrompts& prompts;
    std::function<void()> endProgram;

    DeviceLogView log{*TxtRxBuf};
    FileSendHost progress;
    UpgradeEngine upgrade;
};

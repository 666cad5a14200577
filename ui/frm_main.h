#pragma once

#include "flow/MainView.h"
#include "flow/Module_Status.h"
#include "flow/OperatorPrompts.h"
#include "flow/StatusControls.h"
#include "flow/TxTickScheduler.h"
#include "flow/UpgradeFlow.h"
#include "serial/ReceivePath.h"
#include "serial/SerialComm.h"
#include "ui/DeviceLogView.h"
#include "ui/FileSendHost.h"
#include "ui/QtTxTimer.h"
#include "ymodem/Module_TxYmodem.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

// The main window: owns the serial port, the two timers, the device log and the progress dialog, and
// binds every event to its procedure.
class frm_main : public QWidget, private StatusControls, private MainView, private TransferHost {
    Q_OBJECT
public:
    // prompts answers the file dialog and message boxes (the real widgets when null); endProgram ends the
    // program when the window closes (QCoreApplication::exit when empty).
    explicit frm_main(OperatorPrompts* prompts = nullptr, std::function<void()> endProgram = {});
    ~frm_main() override;

    Module_Status& statusModule() { return status; }
    Module_TxYmodem& senderModule() { return sender; }
    UpgradeFlow& flow() { return upgradeFlow; }
    ReceivePath& receivePath() { return receive; }
    SerialComm& comm() { return Comm1; }
    FileSendHost& fileSend() { return progress; }
    QTimer& statusTimer() { return Tmr_ChkStatus; }
    QtTxTimer& txTimer() { return Tmr_TxYmodem; }
    TxTickScheduler& txTicks() { return txTickScheduler; }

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
    bool isSendFileButtonEnabled() const override;
    void enableStatusTimer() override;
    // TransferHost
    void Set_StatusFinished() override;
    QString upgradeFileLabel() const override;

    std::unique_ptr<OperatorPrompts> ownPrompts;
    OperatorPrompts& prompts;
    std::function<void()> endProgram;

    SerialComm Comm1;
    QTimer Tmr_ChkStatus;
    QtTxTimer Tmr_TxYmodem;
    QtDeferredTick deferredTick;
    ElapsedClock clock;
    DeviceLogView log{*TxtRxBuf};
    FileSendHost progress;
    Module_TxYmodem sender;
    Module_Status status;
    UpgradeFlow upgradeFlow;
    ReceivePath receive;
    TxTickScheduler txTickScheduler;
};

#pragma once

#include "flow/MainView.h"
#include "flow/Module_Status.h"
#include "flow/OperatorPrompts.h"
#include "flow/QtTimers.h"
#include "flow/StatusControls.h"
#include "flow/TxTickScheduler.h"
#include "flow/UpgradeFlow.h"
#include "serial/ReceivePath.h"
#include "serial/SerialComm.h"
#include "ymodem/Module_TxYmodem.h"

#include <QObject>

// One device's upgrade run, without a widget: the serial port, the 500 ms status poll, the sender's timers,
// the status, the commands, the receive path, the sender and the tick scheduler, wired together. The main
// window builds on one engine and the command line on one per port; each shows the run through its face and
// gives the engine the operator's commands.
class UpgradeEngine : public QObject, private TransferHost {
    Q_OBJECT
public:
    // What shows the run and answers for the operator: the main window's widgets, or a port's line of the
    // command line.
    struct Face {
        StatusControls& controls;
        MainView& view;
        OperatorPrompts& prompts;
        DeviceLog& log;
        ProgressDisplay& progress;
    };

    explicit UpgradeEngine(Face face, QObject* parent = nullptr);

    SerialComm& comm() { return Comm1; }
    const SerialComm& comm() const { return Comm1; }
    Module_Status& status() { return statusModule; }
    Module_TxYmodem& sender() { return txYmodem; }
    UpgradeFlow& flow() { return upgradeFlow; }
    ReceivePath& receivePath() { return receive; }
    QtTxTimer& statusTimer() { return Tmr_ChkStatus; }
    QtTxTimer& txTimer() { return Tmr_TxYmodem; }
    TxTickScheduler& txTicks() { return txTickScheduler; }

    // Connect, to any device at any speed: the command line names devices the port list does not have.
    bool connectTo(const ComPortTarget& target, qint32 baudRate);
    // For a device that waits in its receiver already: its start signal starts the transfer, with no "1" sent.
    void awaitReceiver();
    // Ends a running transfer for the tool's own reason, cancelled on the line.
    void giveUp(const QString& reason);

signals:
    // The receiver is ready and the transfer starts now: the window shows its progress dialog.
    void transferStarting();
    // Bytes came from the device during the transfer.
    void deviceAnswered();
    // The open port went away and has been closed; a running transfer ends right after.
    void portLost();

private:
    // TransferHost
    void Set_StatusFinished() override;
    QString upgradeFileLabel() const override;

    void onBatchReceived(const QByteArray& batch);
    void onPortLost();
    void onTxTimer();
    void onDeferredTick();

    // In the order they depend on each other.
    SerialComm Comm1;
    QtTxTimer Tmr_ChkStatus{500};
    QtTxTimer Tmr_TxYmodem{10};
    QtDeferredTick deferredTick;
    ElapsedClock clock;
    Module_TxYmodem txYmodem;
    Module_Status statusModule;
    UpgradeFlow upgradeFlow;
    ReceivePath receive;
    TxTickScheduler txTickScheduler;
};

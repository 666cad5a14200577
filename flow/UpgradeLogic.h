#pragma once

#include "flow/MainView.h"
#include "flow/Module_Status.h"
#include "flow/OperatorPrompts.h"
#include "flow/ReceivePath.h"
#include "flow/StatusControls.h"
#include "flow/TransferProgress.h"
#include "flow/TxTickScheduler.h"
#include "flow/UpgradeEvents.h"
#include "flow/UpgradeFlow.h"
#include "serial/CommPort.h"
#include "ymodem/Module_TxYmodem.h"

#include <QByteArray>
#include <QString>

// The logic of one device's upgrade run, wired together: the status and its poll, the commands, the receive
// path, the sender and the tick scheduler. It reaches the port, the timers and the clock through the platform
// seams, and whoever shows the run through the face; it gets the platform's events through the calls below.
// UpgradeEngine gives it the real port and timers; tests give it recording fakes.
class UpgradeLogic : private TransferHost {
public:
    struct Platform {
        CommPort& comm;
        TxTimer& Tmr_ChkStatus;
        TxTimer& Tmr_TxYmodem;
        DeferredTick& deferredTick;
        MonotonicClock& clock;
    };
    // What shows the run and answers for the operator: the main window's widgets, or a port's line of the
    // command line.
    struct Face {
        StatusControls& controls;
        MainView& view;
        OperatorPrompts& prompts;
        DeviceLog& log;
        ProgressDisplay& progress;
        UpgradeEvents& events;
    };

    UpgradeLogic(Platform platform, Face face);

    Module_Status& status() { return statusModule; }
    Module_TxYmodem& sender() { return txYmodem; }
    UpgradeFlow& flow() { return upgradeFlow; }
    ReceivePath& receivePath() { return receive; }
    TxTickScheduler& txTicks() { return txTickScheduler; }
    // The transfer's figures, moved by the sender's progress on the run's clock.
    TransferProgress& progress() { return progressFeed; }
    const TransferProgress& progress() const { return progressFeed; }

    // The platform's events.
    void onStatusTimer();
    void onBatchReceived(const QByteArray& batch);
    void onTxTimer();
    void onDeferredTick();
    void onPortLost(bool refusedWrite);

    // The port has been opened: the run goes on from ST_CONNECTED.
    void portOpened();
    // For a device that waits in its receiver already: its start signal starts the transfer, with no "1" sent.
    void awaitReceiver();
    // Ends a running transfer for the tool's own reason, cancelled on the line.
    void giveUp(const UserText& reason);
    // Tells a receiver that waits for a transfer that none will come (CAN), before its first packet.
    void cancelReceiver() { txYmodem.TxYmodem_SendCancel(); }

private:
    // TransferHost
    void Set_StatusFinished() override;
    QString upgradeFileLabel() const override;

    // Whether the receiver has every data block while the transfer still runs: what it prints now is no
    // protocol but its own words.
    bool pastTheData() const;

    UpgradeEvents& events;
    TransferProgress progressFeed;
    Module_TxYmodem txYmodem;
    Module_Status statusModule;
    UpgradeFlow upgradeFlow;
    ReceivePath receive;
    TxTickScheduler txTickScheduler;
};

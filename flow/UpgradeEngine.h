#pragma once

#include "flow/QtTimers.h"
#include "flow/UpgradeLogic.h"
#include "serial/SerialComm.h"

#include <QObject>

// One device's upgrade run on a real serial port: the logic of the run with QSerialPort and Qt's timers under
// it. The main window builds on one engine and the command line on one per port; each shows the run through
// its face and gives the engine the operator's commands.
class UpgradeEngine : public QObject {
    Q_OBJECT
public:
    explicit UpgradeEngine(UpgradeLogic::Face face, QObject* parent = nullptr);

    SerialComm& comm() { return Comm1; }
    const SerialComm& comm() const { return Comm1; }
    QtTxTimer& statusTimer() { return Tmr_ChkStatus; }
    QtTxTimer& txTimer() { return Tmr_TxYmodem; }
    UpgradeLogic& logic() { return run; }
    Module_Status& status() { return run.status(); }
    Module_TxYmodem& sender() { return run.sender(); }
    UpgradeFlow& flow() { return run.flow(); }
    ReceivePath& receivePath() { return run.receivePath(); }
    TxTickScheduler& txTicks() { return run.txTicks(); }
    const MonotonicClock& runClock() const { return clock; }

    // Connect, to any device at any speed: the command line names devices the port list does not have.
    bool connectTo(const ComPortTarget& target, qint32 baudRate);
    // For a device that waits in its receiver already: no "1" is sent.
    void awaitReceiver() { run.awaitReceiver(); }
    // Ends a running transfer for the tool's own reason; the cancel goes to the line at once.
    void giveUp(const UserText& reason);

private:
    SerialComm Comm1;
    QtTxTimer Tmr_ChkStatus{500};
    QtTxTimer Tmr_TxYmodem{10};
    QtDeferredTick deferredTick;
    ElapsedClock clock;
    UpgradeLogic run;
};

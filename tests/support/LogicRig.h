#pragma once

// One upgrade run's logic wired as the engine wires it, on recording fakes: the port (closed until a test opens
// it), both timers, the deferred tick, a clock the test moves, and the window's parts.

#include "flow/UpgradeLogic.h"
#include "support/Fakes.h"

struct LogicRig : UpgradeEvents {
    FakeCommPort port;
    FakeTxTimer statusTimer;
    FakeTxTimer timer; // Tmr_TxYmodem
    FakeDeferredTick deferred;
    FakeClock clock;
    FakeControls controls;
    FakeView view;
    FakePrompts prompts;
    FakeLog log;
    FakeProgress progress;
    int dialogShows = 0; // transferStarting: the window shows its progress dialog
    int answers = 0;
    int portsLost = 0;

    UpgradeLogic logic{{port, statusTimer, timer, deferred, clock}, {controls, view, prompts, log, progress, *this}};
    Module_TxYmodem& sender = logic.sender();
    Module_Status& status = logic.status();
    UpgradeFlow& flow = logic.flow();
    ReceivePath& receivePath = logic.receivePath();
    TxTickScheduler& ticks = logic.txTicks();

    // The status, applied to the controls by the poll.
    void applyStatus(std::int16_t st) {
        status.Clear_StatusBackup();
        status.Set_Status(st);
        status.Chk_Status();
    }

    void transferStarting() override { ++dialogShows; }
    void deviceAnswered() override { ++answers; }
    void portLost() override { ++portsLost; }
};

#pragma once

#include "flow/UpgradeLogic.h"
#include "line/DeviceSequence.h"
#include "line/LinePort.h"

// A device sequence's commands on the engine: the operator's commands as the window has them, and the sender's
// one way of cancelling.
class EngineLine : public DeviceLine {
public:
    EngineLine(UpgradeLogic& logic, const LinePort& port) : logic(logic), port(port) {}

    void requestUpgrade() override { logic.flow().CmdStart_Click(); }
    void startReceiver() override { logic.flow().Cmd_Click_Click(0); }
    void leaveUpgradeMode() override {
        if (port.isOpen())
            logic.flow().Cmd_Click_Click(1);
    }
    void cancelReceiver() override { logic.cancelReceiver(); }
    void giveUp(const UserText& reason) override { logic.giveUp(reason); }
    void awaitReceiver() override { logic.awaitReceiver(); }

private:
    UpgradeLogic& logic;
    const LinePort& port;
};

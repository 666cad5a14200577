#include "flow/Module_Status.h"

#include <array>
#include <optional>

namespace {

constexpr std::int16_t kNothingApplied = 255;

// The command controls, in the order the poll sets them.
constexpr std::array<CommandControl, 5> kCommandControls{CommandControl::port_combo, CommandControl::CmdComPort,
                                                         CommandControl::CmdFile, CommandControl::CmdStart,
                                                         CommandControl::Cmd_Click0};

struct ControlRow {
    std::array<bool, 5> enabled; // by CommandControl
    std::optional<CommandControl> focus;
};

// One row per status, in status order: which command is offered and where the focus goes.
constexpr std::array<ControlRow, 7> kControlTable{{
    {{true, true, false, false, false}, CommandControl::port_combo},  // ST_PORTSELECT
    {{false, false, true, false, false}, CommandControl::CmdFile},    // ST_CONNECTED
    {{false, false, false, true, false}, CommandControl::CmdStart},   // ST_FILESELECTED
    {{false, false, false, false, true}, CommandControl::Cmd_Click0}, // ST_REQUESTED
    {{false, false, false, false, false}, std::nullopt},              // ST_WAITRECEIVER
    {{false, false, false, false, false}, std::nullopt},              // ST_TRANSFER
    {{false, false, false, false, false}, std::nullopt},              // ST_FINISHED
}};

} // namespace

Module_Status::Module_Status(StatusControls& controls, TxTimer& Tmr_TxYmodem, Module_TxYmodem& sender)
    : controls(controls), Tmr_TxYmodem(Tmr_TxYmodem), sender(sender) {}

void Module_Status::Set_Status(std::int16_t newStatus) {
    Status = newStatus;
}

void Module_Status::Set_StatusFinished() {
    Set_Status(ST_FINISHED);
}

void Module_Status::Clear_StatusBackup() {
    Status_Backup = kNothingApplied;
}

void Module_Status::Chk_Status() {
    if (Status == Status_Backup)
        return;
    Apply_Status();
    if (Status == ST_TRANSFER) {
        // Every run's reset has left the sender waiting for its start signal. A receiver that polls fast
        // may already have started the exchange before this poll came round; putting the sender back to
        // the start then would strand the transfer, so its state is left as it is.
        Tmr_TxYmodem.enable();
    } else {
        Tmr_TxYmodem.disable();
    }
}

void Module_Status::Apply_Status() {
    if (Status >= 0 && Status < std::int16_t(kControlTable.size())) {
        const ControlRow& row = kControlTable[std::size_t(Status)];
        for (CommandControl control : kCommandControls)
            controls.setControlEnabled(control, row.enabled[std::size_t(control)]);
        if (row.focus)
            controls.focusControl(*row.focus);
        controlsSetFor = Status;
    }
    Status_Backup = Status;
}

bool Module_Status::isOffered(CommandControl control) const {
    return controlsSetFor < 0 || kControlTable[std::size_t(controlsSetFor)].enabled[std::size_t(control)];
}

void Module_Status::Status_RxByte(std::uint8_t b) {
    if (Status == ST_TRANSFER)
        sender.TxYmodem_RxByte(b);
}

void Module_Status::Status_TxTick(const QString& path) {
    if (Status == ST_TRANSFER)
        sender.TxYmodem_Tick(path);
}

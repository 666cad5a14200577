#pragma once

#include "flow/StatusControls.h"
#include "flow/UpgradeStatus.h"
#include "ymodem/Module_TxYmodem.h"

#include <QString>
#include <cstdint>

// The upgrade status and its 500 ms poll. Commands, the receive path and the sender only set the status;
// the poll alone makes the controls and the sender's timer follow it, once per change.
class Module_Status {
public:
    Module_Status(StatusControls& controls, TxTimer& Tmr_TxYmodem, Module_TxYmodem& sender);

    void Set_Status(std::int16_t newStatus);
    std::int16_t Get_Status() const { return Status; }
    void Set_StatusFinished();
    void Clear_StatusBackup();
    void Chk_Status();
    void Status_RxByte(std::uint8_t b);
    void Status_TxTick(const QString& path);

    // The status the controls were last set for. It starts at 0; Clear_StatusBackup sets 255, which no status
    // takes, so that the next poll applies the status whatever it is.
    std::int16_t statusBackup() const { return Status_Backup; }
    // Whether the control is enabled now: as the last poll that set the controls left it, and every control
    // before the first poll (they are created enabled). Clear_StatusBackup changes nothing on the screen.
    bool isOffered(CommandControl control) const;

private:
    void Apply_Status();

    StatusControls& controls;
    TxTimer& Tmr_TxYmodem;
    Module_TxYmodem& sender;
    std::int16_t Status = 0;
    std::int16_t Status_Backup = 0;
    std::int16_t controlsSetFor = -1; // the status whose row the controls show; -1 before the first poll
};

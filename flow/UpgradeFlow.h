#pragma once

#include "flow/MainView.h"
#include "flow/Module_Status.h"
#include "flow/OperatorPrompts.h"
#include "serial/CommPort.h"
#include "ymodem/Module_TxYmodem.h"

#include <QString>
#include <cstdint>

// The window's warnings, in the operator's language; a run without a window logs their English.
UserText unableToConnect();
UserText commInitError();
// The file dialog's filter: its name in the operator's language, the pattern as it is.
QString upgradeFileFilter();

// The operator's commands, start-up and the two resets of the main window. The commands never enable or
// disable a control: they set the upgrade status, and the status poll follows.
class UpgradeFlow {
public:
    UpgradeFlow(MainView& view, OperatorPrompts& prompts, CommPort& comm, Module_Status& status,
                Module_TxYmodem& sender, TxTimer& Tmr_ChkStatus);

    void Form_Load();
    void port_combo_Change();
    void Clear_ForRestart();
    void Clear_ForExitUpMode();

    void CmdComPort_Click();
    void CmdFile_Click();
    void CmdStart_Click();
    void Cmd_Click_Click(std::int16_t Index);
    void CmdRestart_Click();

    // What Open does once the operator has chosen a file: the path, its bare name on lbl_File, ST_FILESELECTED.
    void fileChosen(const QString& path);

    std::int16_t port = 0; // 0-based index of the chosen COM port
    QString ofdir;         // full path of the chosen upgrade file
    // The bare name lbl_File shows, and so the name block 0 announces; emptied by Clear_ForRestart.
    QString upgradeFileName;

private:
    MainView& view;
    OperatorPrompts& prompts;
    CommPort& comm;
    Module_Status& status;
    Module_TxYmodem& sender;
    TxTimer& Tmr_ChkStatus;
};

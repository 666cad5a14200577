#include "flow/UpgradeFlow.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
const QByteArray kUpgradeRequest = QByteArrayLiteral("upgrade\r");
const QByteArray kStartUpgrade = QByteArrayLiteral("1");
const QByteArray kLeaveUpgradeMode = QByteArrayLiteral("2");
} // namespace

UserText unableToConnect() {
    return UserText::translate("UpgradeFlow", "Unable to connect. Please verify COM port information.");
}

UserText commInitError() {
    return UserText::translate("UpgradeFlow", "Communication Initialization error!");
}

QString upgradeFileFilter() {
    //: The file dialog's filter; the pattern in brackets stays as it is
    return QCoreApplication::translate("UpgradeFlow", "Binary Files (*.bin)");
}

UpgradeFlow::UpgradeFlow(MainView& view, OperatorPrompts& prompts, CommPort& comm, Module_Status& status,
                         Module_TxYmodem& sender, TxTimer& Tmr_ChkStatus)
    : view(view), prompts(prompts), comm(comm), status(status), sender(sender), Tmr_ChkStatus(Tmr_ChkStatus) {}

void UpgradeFlow::Form_Load() {
    view.selectPortEntry(0);
    port_combo_Change();
    Clear_ForRestart();
}

void UpgradeFlow::port_combo_Change() {
    port = std::int16_t(view.selectedPortIndex());
}

void UpgradeFlow::Clear_ForRestart() {
    view.clearDeviceLog();
    upgradeFileName.clear();
    view.setFileLabel(upgradeFileName);
    Tmr_ChkStatus.enable(); // nothing stops it, so it simply runs on
    sender.TxYmodem_Reset();
    status.Clear_StatusBackup();
    status.Set_Status(ST_PORTSELECT);
}

// Unlike Clear_ForRestart this keeps the chosen file and returns to ST_FILESELECTED, so the same
// image can be requested again without another file dialog.
void UpgradeFlow::Clear_ForExitUpMode() {
    view.clearDeviceLog();
    Tmr_ChkStatus.enable();
    sender.TxYmodem_Reset();
    status.Clear_StatusBackup();
    status.Set_Status(ST_FILESELECTED);
}

void UpgradeFlow::CmdComPort_Click() {
    port_combo_Change();
    comm.comm_Init(port);
    if (comm.PortOpen())
        status.Set_Status(ST_CONNECTED);
    else
        prompts.warn(unableToConnect(), comm.lastOpenFailure().shown());
}

void UpgradeFlow::CmdFile_Click() {
    const std::optional<QString> chosen = prompts.chooseUpgradeFile(upgradeFileFilter());
    if (chosen)
        fileChosen(*chosen);
}

void UpgradeFlow::fileChosen(const QString& path) {
    ofdir = path;
    // The dialog gives '/' separators on every platform; the bare name is what follows the last one of
    // this platform's separators, never the whole path.
    upgradeFileName = QFileInfo(ofdir).fileName();
    view.setFileLabel(upgradeFileName);
    status.Set_Status(ST_FILESELECTED);
}

void UpgradeFlow::CmdStart_Click() {
    if (!comm.PortOpen()) {
        prompts.warn(commInitError());
        return;
    }
    comm.Comm_SendData(kUpgradeRequest);
    status.Set_Status(ST_REQUESTED);
}

void UpgradeFlow::Cmd_Click_Click(std::int16_t Index) {
    if (!comm.PortOpen()) {
        prompts.warn(commInitError());
        return;
    }
    if (Index == 0) {
        status.Set_Status(ST_WAITRECEIVER);
        comm.Comm_SendData(kStartUpgrade);
    } else {
        Clear_ForExitUpMode();
        comm.Comm_SendData(kLeaveUpgradeMode);
    }
}

void UpgradeFlow::CmdRestart_Click() {
    if (status.Get_Status() == ST_TRANSFER)
        return;
    // Leaving upgrade mode comes first, while the status still offers it. The ST_FILESELECTED it
    // sets is then replaced by the ST_PORTSELECT of Clear_ForRestart.
    if (status.isOffered(CommandControl::Cmd_Click0))
        Cmd_Click_Click(1);
    Clear_ForRestart();
}

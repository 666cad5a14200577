#include "flow/UpgradeLogic.h"

UpgradeLogic::UpgradeLogic(Platform platform, Face face)
    : events(face.events), txYmodem(platform.comm, platform.Tmr_TxYmodem, face.progress, *this),
      statusModule(face.controls, platform.Tmr_TxYmodem, txYmodem),
      upgradeFlow(face.view, face.prompts, platform.comm, statusModule, txYmodem, platform.Tmr_ChkStatus),
      receive(statusModule, txYmodem, face.log, [this] { events.transferStarting(); }),
      txTickScheduler(statusModule, txYmodem, platform.Tmr_TxYmodem, platform.deferredTick, platform.clock,
                      [this] { return upgradeFlow.ofdir; }) {}

void UpgradeLogic::onStatusTimer() {
    statusModule.Chk_Status();
}

void UpgradeLogic::onBatchReceived(const QByteArray& batch) {
    if (statusModule.Get_Status() == ST_TRANSFER)
        events.deviceAnswered();
    const int acknowledgedBefore = txYmodem.acknowledged;
    receive.OnComm(batch);
    txTickScheduler.afterReceiveEvent();
    if (txYmodem.acknowledged != acknowledgedBefore)
        events.transferProgressed();
}

void UpgradeLogic::onTxTimer() {
    txTickScheduler.onTimerTick();
}

void UpgradeLogic::onDeferredTick() {
    txTickScheduler.onDeferredTick();
}

void UpgradeLogic::onPortLost(bool refusedWrite) {
    events.portLost();
    // Without its line a transfer could only wait forever, and Restart is refused while it runs.
    if (statusModule.Get_Status() != ST_TRANSFER)
        return;
    if (refusedWrite)
        txYmodem.TxYmodem_GiveUp(QStringLiteral("Cancelled: the device's line stopped taking bytes."));
    else
        txYmodem.TxYmodem_LineLost();
}

void UpgradeLogic::awaitReceiver() {
    statusModule.Set_Status(ST_WAITRECEIVER);
}

void UpgradeLogic::giveUp(const QString& reason) {
    if (statusModule.Get_Status() == ST_TRANSFER)
        txYmodem.TxYmodem_GiveUp(reason);
}

void UpgradeLogic::Set_StatusFinished() {
    statusModule.Set_StatusFinished();
}

QString UpgradeLogic::upgradeFileLabel() const {
    return upgradeFlow.upgradeFileName;
}

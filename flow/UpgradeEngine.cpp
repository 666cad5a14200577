#include "flow/UpgradeEngine.h"

UpgradeEngine::UpgradeEngine(Face face, QObject* parent)
    : QObject(parent), txYmodem(Comm1, Tmr_TxYmodem, face.progress, *this),
      statusModule(face.controls, Tmr_TxYmodem, txYmodem),
      upgradeFlow(face.view, face.prompts, Comm1, statusModule, txYmodem, Tmr_ChkStatus),
      receive(statusModule, txYmodem, face.log, [this] { emit transferStarting(); }),
      txTickScheduler(statusModule, txYmodem, Tmr_TxYmodem, deferredTick, clock, [this] { return upgradeFlow.ofdir; }) {
    Tmr_ChkStatus.setObjectName(QStringLiteral("Tmr_ChkStatus"));
    Tmr_TxYmodem.setObjectName(QStringLiteral("Tmr_TxYmodem"));
    connect(&Tmr_ChkStatus, &QTimer::timeout, this, [this] { statusModule.Chk_Status(); });
    connect(&Tmr_TxYmodem, &QTimer::timeout, this, &UpgradeEngine::onTxTimer);
    connect(&deferredTick, &QTimer::timeout, this, &UpgradeEngine::onDeferredTick);
    connect(&Comm1, &SerialComm::batchReceived, this, &UpgradeEngine::onBatchReceived);
    connect(&Comm1, &SerialComm::portLost, this, &UpgradeEngine::onPortLost);
    // The status poll runs from the start to the end of the program.
    Tmr_ChkStatus.start();
}

bool UpgradeEngine::connectTo(const ComPortTarget& target, qint32 baudRate) {
    if (!Comm1.openDevice(target, baudRate))
        return false;
    statusModule.Set_Status(ST_CONNECTED);
    return true;
}

void UpgradeEngine::awaitReceiver() {
    statusModule.Set_Status(ST_WAITRECEIVER);
}

void UpgradeEngine::giveUp(const QString& reason) {
    if (statusModule.Get_Status() != ST_TRANSFER)
        return;
    txYmodem.TxYmodem_GiveUp(reason);
    Comm1.pushOut();
}

void UpgradeEngine::Set_StatusFinished() {
    statusModule.Set_StatusFinished();
}

QString UpgradeEngine::upgradeFileLabel() const {
    return upgradeFlow.upgradeFileName;
}

void UpgradeEngine::onBatchReceived(const QByteArray& batch) {
    if (statusModule.Get_Status() == ST_TRANSFER)
        emit deviceAnswered();
    receive.OnComm(batch);
    txTickScheduler.afterReceiveEvent();
}

void UpgradeEngine::onPortLost() {
    emit portLost();
    // Without its line a transfer could only wait forever, and Restart is refused while it runs.
    if (statusModule.Get_Status() != ST_TRANSFER)
        return;
    if (Comm1.lostOnWrite())
        txYmodem.TxYmodem_GiveUp(QStringLiteral("Cancelled: the device's line stopped taking bytes."));
    else
        txYmodem.TxYmodem_LineLost();
}

// A tick writes at most one packet; it goes to the line as the tick ends, not a turn of the loop later.
void UpgradeEngine::onTxTimer() {
    txTickScheduler.onTimerTick();
    Comm1.pushOut();
}

void UpgradeEngine::onDeferredTick() {
    txTickScheduler.onDeferredTick();
    Comm1.pushOut();
}

#include "flow/UpgradeEngine.h"

UpgradeEngine::UpgradeEngine(UpgradeLogic::Face face, QObject* parent)
    : QObject(parent), run({Comm1, Tmr_ChkStatus, Tmr_TxYmodem, deferredTick, clock}, face) {
    Tmr_ChkStatus.setObjectName(QStringLiteral("Tmr_ChkStatus"));
    Tmr_TxYmodem.setObjectName(QStringLiteral("Tmr_TxYmodem"));
    connect(&Tmr_ChkStatus, &QTimer::timeout, this, [this] { run.onStatusTimer(); });
    // A tick writes at most one packet; it goes to the line as the tick ends, not a turn of the loop later.
    connect(&Tmr_TxYmodem, &QTimer::timeout, this, [this] {
        run.onTxTimer();
        Comm1.pushOut();
    });
    connect(&deferredTick, &QTimer::timeout, this, [this] {
        run.onDeferredTick();
        Comm1.pushOut();
    });
    // The packet an answer asks for is written at the end of the receive event that brought the answer, once
    // all of its bytes have been handed over, and goes to the line in the same turn: on a fast line a turn of
    // the event loop in between is a good part of each block's time. Only the tick asked for at once runs here;
    // one held for the device (an answer delay, a resend waiting for a quiet line) keeps its time.
    connect(&Comm1, &SerialComm::batchReceived, this, [this](const QByteArray& batch) {
        run.onBatchReceived(batch);
        if (deferredTick.isActive() && deferredTick.remainingTime() == 0) {
            deferredTick.stop();
            run.onDeferredTick();
        }
        Comm1.pushOut();
    });
    connect(&Comm1, &SerialComm::portLost, this, [this] { run.onPortLost(Comm1.lostOnWrite()); });
    // The status poll runs from the start to the end of the program.
    Tmr_ChkStatus.start();
}

bool UpgradeEngine::connectTo(const ComPortTarget& target, qint32 baudRate) {
    if (!Comm1.openDevice(target, baudRate))
        return false;
    run.portOpened();
    return true;
}

void UpgradeEngine::giveUp(const UserText& reason) {
    run.giveUp(reason);
    Comm1.pushOut();
}

#include "flow/UpgradeLogic.h"

UpgradeLogic::UpgradeLogic(Platform platform, Face face)
    : events(face.events), progressFeed(face.progress, platform.clock),
      txYmodem(platform.comm, platform.Tmr_TxYmodem, progressFeed, *this),
      statusModule(face.controls, platform.Tmr_TxYmodem, txYmodem),
      upgradeFlow(face.view, face.prompts, platform.comm, statusModule, txYmodem, platform.Tmr_ChkStatus),
      receive(statusModule, txYmodem, face.log,
              [this] {
                  // The figures are cleared before the face hears of the start, so a face that
                  // reads them there does not see the last run's.
                  progressFeed.reset();
                  events.transferStarting();
              }),
      txTickScheduler(statusModule, txYmodem, platform.Tmr_TxYmodem, platform.deferredTick, platform.clock,
                      [this] { return upgradeFlow.ofdir; }) {}

void UpgradeLogic::onStatusTimer() {
    statusModule.Chk_Status();
}

void UpgradeLogic::onBatchReceived(const QByteArray& batch) {
    if (statusModule.Get_Status() == ST_TRANSFER) {
        progressFeed.deviceAnswered();
        events.deviceAnswered();
    }
    // The count is compared across the whole batch, so several steps taken in one batch give one
    // transferProgressed.
    const int acknowledgedBefore = txYmodem.acknowledged;
    receive.OnComm(batch);
    txTickScheduler.afterReceiveEvent();
    if (txYmodem.acknowledged != acknowledgedBefore)
        events.transferProgressed();
    // A batch that ended the transfer is in the log already; one that did not is seen nowhere else.
    if (statusModule.Get_Status() == ST_TRANSFER && pastTheData()) {
        QByteArray words;
        // The cast keeps bytes from 0x80 up: as a signed char, 0xE4 would be -28 and fail the
        // comparison. An ACK (0x06) is dropped.
        for (char c : batch)
            if (std::uint8_t(c) >= 0x20 || c == '\r' || c == '\n' || c == '\t')
                words += c;
        if (!words.isEmpty())
            events.textAtTheEnd(ReceivePath::logTextFor(words));
    }
}

bool UpgradeLogic::pastTheData() const {
    switch (txYmodem.TxState) {
    // TX_DATA alone does not tell: with a file of 5000 bytes it counts only once TxCount is 5000
    // and EOT is next.
    case TX_DATA:
        return txYmodem.TxCount == txYmodem.TxFileSize;
    case TX_EOT:
    case TX_EOT_WAIT:
    case TX_END:
    case TX_END_WAIT:
    case TX_END_RESEND:
        return true;
    default:
        return false;
    }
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
        txYmodem.TxYmodem_GiveUp(
            UserText::translate("UpgradeLogic", "Cancelled: the device's line stopped taking bytes."));
    else
        txYmodem.TxYmodem_LineLost();
}

void UpgradeLogic::portOpened() {
    statusModule.Set_Status(ST_CONNECTED);
}

void UpgradeLogic::awaitReceiver() {
    statusModule.Set_Status(ST_WAITRECEIVER);
}

void UpgradeLogic::giveUp(const UserText& reason) {
    if (statusModule.Get_Status() == ST_TRANSFER)
        txYmodem.TxYmodem_GiveUp(reason);
}

void UpgradeLogic::Set_StatusFinished() {
    statusModule.Set_StatusFinished();
}

QString UpgradeLogic::upgradeFileLabel() const {
    return upgradeFlow.upgradeFileName;
}

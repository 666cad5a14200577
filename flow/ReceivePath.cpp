#include "flow/ReceivePath.h"

namespace {
constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kReceiverPoll = 'C';
constexpr std::uint8_t kNone = 255;
} // namespace

ReceivePath::ReceivePath(Module_Status& status, Module_TxYmodem& sender, DeviceLog& log,
                         std::function<void()> showProgressDialog)
    : status(status), sender(sender), log(log), showProgressDialog(std::move(showProgressDialog)) {}

QString ReceivePath::logTextFor(const QByteArray& batch) {
    QString text;
    text.reserve(batch.size() + batch.count(char(kCR)));
    for (char c : batch) {
        if (std::uint8_t(c) == kCR)
            text += QStringLiteral("\r\n");
        else
            text += QChar::fromLatin1(c);
    }
    return text;
}

void ReceivePath::OnComm(const QByteArray& batch) {
    if (batch.isEmpty())
        return;
    const QString text = logTextFor(batch);
    for (char c : batch)
        status.Status_RxByte(std::uint8_t(c));
    const std::uint8_t last = std::uint8_t(batch.back());

    // Read after the bytes were handed on: the final ACK of a transfer has already ended it, so that batch
    // belongs in the log again.
    switch (status.Get_Status()) {
    case ST_WAITRECEIVER:
        log.appendText(text);
        if (Rx_Backup == kReceiverPoll && last == kReceiverPoll) {
            showProgressDialog();
            // Every run starts from the start signal with no file open, however the run before it ended
            // (the Send Upgrade File button can still be offered when a fast run has already finished).
            sender.TxYmodem_Reset();
            status.Set_Status(ST_TRANSFER);
        }
        Rx_Backup = last;
        break;
    case ST_TRANSFER:
        Rx_Backup = kNone;
        break;
    default:
        log.appendText(text);
        Rx_Backup = kNone;
        break;
    }
    log.moveCaretToEnd();
}

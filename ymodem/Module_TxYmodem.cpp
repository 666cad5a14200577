#include "ymodem/Module_TxYmodem.h"

#include "ymodem/HeaderText.h"

#include <QFileInfo>
#include <limits>

namespace {

constexpr std::uint8_t SOH = 0x01;
constexpr std::uint8_t STX = 0x02;
constexpr std::uint8_t EOT = 0x04;
constexpr std::uint8_t ACK = 0x06;
constexpr std::uint8_t NAK = 0x15;
constexpr std::uint8_t CAN = 0x18;
constexpr std::uint8_t POLL = 'C';
constexpr std::uint8_t kNone = 255;

constexpr std::int16_t kShortLastIndex = 132; // SOH block: 3 + 128 + 2 bytes
constexpr std::int16_t kLongLastIndex = 1028; // STX block: 3 + 1024 + 2 bytes

// Why the tool gave a transfer up, as the operator reads it and the records keep it.
UserText fileMissing() {
    return UserText::translate("Module_TxYmodem", "Cancelled: the upgrade file was not found.");
}
UserText fileTooLarge() {
    return UserText::translate("Module_TxYmodem", "Cancelled: the upgrade file is 2 GB or more.");
}
UserText nameTooLong() {
    return UserText::translate("Module_TxYmodem", "Cancelled: the file name is too long.");
}
UserText fileUnreadable() {
    return UserText::translate("Module_TxYmodem", "Cancelled: the upgrade file cannot be read.");
}
UserText fileShrank() {
    return UserText::translate("Module_TxYmodem", "Cancelled: the upgrade file got shorter.");
}
UserText lineLost() {
    return UserText::translate("Module_TxYmodem", "Cancelled: the device's line went away.");
}

// The moves by which the receiver takes what was sent: block 0 (ACK "C"), a data block (ACK), EOT (ACK "C")
// and the closing block (ACK).
bool isAcknowledgement(std::int16_t from, std::int16_t to) {
    return (from == TX_HEADER_WAIT && to == TX_DATA) || (from == TX_DATA_WAIT && to == TX_DATA) ||
           (from == TX_EOT_WAIT && to == TX_END) || (from == TX_END_WAIT && to == TX_DONE);
}

} // namespace

Module_TxYmodem::Module_TxYmodem(ByteLink& link, TxTimer& Tmr_TxYmodem, ProgressDisplay& display, TransferHost& host)
    : link(link), Tmr_TxYmodem(Tmr_TxYmodem), display(display), host(host) {}

void Module_TxYmodem::TxYmodem_Reset() {
    TxState = TX_WAITSTART;
    TxRxBackup = kNone;
    Tmr_TxYmodem.disable();
    closeFile();
    resends = 0;
    acknowledged = 0;
    giveUpCause = GiveUpCause::None;
    newPacket();
}

void Module_TxYmodem::TxYmodem_LineLost() {
    if (TxState != TX_DONE)
        cancelTransfer(lineLost(), GiveUpCause::LineLost);
}

void Module_TxYmodem::TxYmodem_GiveUp(const UserText& reason) {
    if (TxState != TX_DONE)
        cancelTransfer(reason, GiveUpCause::GivenUp);
}

void Module_TxYmodem::TxYmodem_SendCancel() {
    if (!link.PortOpen())
        return;
    const QByteArray cancel = cancelSequence();
    link.writeBytes(reinterpret_cast<const std::uint8_t*>(cancel.constData()), std::size_t(cancel.size()));
}

std::optional<std::int16_t> Module_TxYmodem::transitionOnByte(std::int16_t state, std::uint8_t b,
                                                              std::uint8_t previous) {
    const bool cancel = b == CAN && previous == CAN;
    // A packet is due but not written yet (a resend waits for a quiet line): the receiver's cancel in that
    // moment must not be lost, or the sender would write into a receiver that has given up and then wait for
    // an answer that never comes.
    if (isDueState(state))
        return cancel && state != TX_CANCELLED ? std::optional<std::int16_t>(TX_CANCELLED) : std::nullopt;
    switch (state) {
    case TX_WAITSTART:
        if (b == POLL && previous == POLL)
            return TX_HEADER;
        break;
    case TX_HEADER_WAIT:
        if (cancel)
            return TX_CANCELLED;
        if (b == NAK)
            return TX_HEADER_RESEND;
        if (b == POLL)
            return previous == ACK ? TX_DATA : TX_HEADER_RESEND;
        break;
    case TX_DATA_WAIT:
        if (b == ACK)
            return TX_DATA;
        if (b == NAK)
            return TX_DATA_RESEND;
        if (cancel)
            return TX_CANCELLED;
        break;
    case TX_EOT_WAIT:
        if (b == NAK)
            return TX_EOT;
        if (b == POLL && previous == ACK)
            return TX_END;
        if (cancel)
            return TX_CANCELLED;
        break;
    case TX_END_WAIT:
        if (b == ACK)
            return TX_DONE;
        if (b == NAK || b == POLL)
            return TX_END_RESEND;
        if (cancel)
            return TX_CANCELLED;
        break;
    default:
        break;
    }
    return std::nullopt;
}

void Module_TxYmodem::TxYmodem_RxByte(std::uint8_t b) {
    const std::int16_t entryState = TxState;
    if (const std::optional<std::int16_t> next = transitionOnByte(TxState, b, TxRxBackup)) {
        if (isAcknowledgement(TxState, *next))
            ++acknowledged;
        TxState = *next;
        if (TxState == TX_DONE) {
            display.Show_TxComplete();
            host.Set_StatusFinished();
        }
        Tmr_TxYmodem.enable();
    }
    // A pair counts only when both bytes arrive in the same state.
    TxRxBackup = TxState == entryState ? b : kNone;
}

void Module_TxYmodem::TxYmodem_Tick(const QString& path) {
    switch (TxState) {
    case TX_HEADER:
        Tmr_TxYmodem.disable();
        if (!TxYmodem_BuildHeader(path))
            return;
        TxState = TX_HEADER_WAIT;
        TxYmodem_ClearCount();
        Tmr_TxYmodem.enable();
        break;
    case TX_HEADER_RESEND:
        Tmr_TxYmodem.disable();
        if (!mayRepeat(Repeated::Header))
            return;
        ++resends;
        TxYmodem_SendPacket();
        TxState = TX_HEADER_WAIT;
        TxYmodem_ClearCount();
        Tmr_TxYmodem.enable();
        break;
    case TX_DATA:
        if (TxCount != TxFileSize) {
            Tmr_TxYmodem.disable();
            if (!TxYmodem_BuildData(path))
                return;
            TxState = TX_DATA_WAIT;
            Tmr_TxYmodem.enable();
        } else {
            // The file is used up: EOT goes out at the next tick.
            TxState = TX_EOT;
            Tmr_TxYmodem.enable();
        }
        break;
    case TX_DATA_RESEND:
        Tmr_TxYmodem.disable();
        if (!mayRepeat(Repeated::DataBlock))
            return;
        ++resends;
        TxYmodem_SendPacket();
        TxState = TX_DATA_WAIT;
        Tmr_TxYmodem.enable();
        break;
    case TX_EOT:
        Tmr_TxYmodem.disable();
        // TX_EOT after EOT is the receiver's NAK of it; the first EOT follows the last data block.
        if (!lastWasEot) {
            newPacket();
            lastWasEot = true;
        } else if (!mayRepeat(Repeated::Eot)) {
            return;
        }
        TxYmodem_SendEOT();
        TxState = TX_EOT_WAIT;
        Tmr_TxYmodem.enable();
        break;
    case TX_END:
        Tmr_TxYmodem.disable();
        TxYmodem_BuildEnd();
        TxState = TX_END_WAIT;
        Tmr_TxYmodem.enable();
        break;
    case TX_END_RESEND:
        Tmr_TxYmodem.disable();
        if (!mayRepeat(Repeated::ClosingBlock))
            return;
        ++resends;
        TxYmodem_SendPacket();
        TxState = TX_END_WAIT;
        Tmr_TxYmodem.enable();
        break;
    case TX_CANCELLED:
        Tmr_TxYmodem.disable();
        TxState = TX_DONE;
        display.Show_TxCancelled();
        host.Set_StatusFinished();
        Tmr_TxYmodem.enable();
        break;
    default:
        break; // listening states and TX_DONE wait for bytes
    }
}

bool Module_TxYmodem::TxYmodem_BuildHeader(const QString& path) {
    crc.CRC_InitTable();
    const QFileInfo info(path);
    if (!heldImage && !info.isFile()) {
        cancelTransfer(fileMissing());
        return false;
    }
    const qint64 size = heldImage ? heldImage->size() : info.size();
    if (size > std::numeric_limits<std::int32_t>::max()) {
        cancelTransfer(fileTooLarge());
        return false;
    }
    TxFileSize = std::int32_t(size);
    const QByteArray text = headerText(host.upgradeFileLabel(), TxFileSize);
    if (text.size() > qsizetype(TxData.size())) {
        cancelTransfer(nameTooLong());
        return false;
    }

    display.Show_TxStart();
    display.Show_SizeTotal(TxFileSize);
    newPacket();

    const bool longForm = text.size() > qsizetype(TxHeaderData.size());
    std::span<std::uint8_t> area = longForm ? std::span<std::uint8_t>(TxData) : std::span<std::uint8_t>(TxHeaderData);
    TxPacket[0] = longForm ? STX : SOH;
    TxBlockNo = 0;
    TxPacket[1] = TxBlockNo;
    TxPacket[2] = std::uint8_t(255 - TxBlockNo);
    for (std::size_t i = 0; i < area.size(); ++i) {
        area[i] = i < std::size_t(text.size()) ? std::uint8_t(text[qsizetype(i)]) : 0;
        TxPacket[i + 3] = area[i];
    }
    TxCrc = crc.CRC_Calc(area);
    const std::size_t crcAt = area.size() + 3;
    TxPacket[crcAt] = std::uint8_t(TxCrc >> 8);
    TxPacket[crcAt + 1] = std::uint8_t(TxCrc & 0xFF);
    TxLastIndex = longForm ? kLongLastIndex : kShortLastIndex;
    TxYmodem_SendPacket();
    return true;
}

bool Module_TxYmodem::TxYmodem_BuildData(const QString& path) {
    if (!TxFileOpen && !heldImage) {
        TxFile.close();
        TxFile.setFileName(path);
        // Unbuffered: each block reads what the file holds at that moment, so a file cut short during the
        // transfer is noticed at the block it affects.
        if (!TxFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            cancelTransfer(fileUnreadable());
            return false;
        }
        TxFileOpen = true;
    }

    // Read the block's share of the file before anything is shown or sent: a file that yields less than
    // block 0 announced is never padded out and passed off as the real thing.
    const qint64 wanted = std::min<qint64>(qint64(TxData.size()), qint64(TxFileSize) - TxCount);
    if (!readFileBytes(TxData.data(), wanted))
        return false;
    std::fill(TxData.begin() + wanted, TxData.end(), std::uint8_t(0));

    newPacket();
    TxPacket[0] = STX;
    ++TxBlockNo; // wraps from 255 to 0
    TxPacket[1] = TxBlockNo;
    TxPacket[2] = std::uint8_t(255 - TxBlockNo);
    display.Show_PacketNo(TxBlockNo);
    TxCount += std::int32_t(wanted);
    std::copy(TxData.begin(), TxData.end(), TxPacket.begin() + 3);
    display.Show_SizeTx(TxCount);

    TxCrc = crc.CRC_Calc(TxData);
    TxPacket[1027] = std::uint8_t(TxCrc >> 8);
    TxPacket[1028] = std::uint8_t(TxCrc & 0xFF);
    if (TxCount == TxFileSize && TxFileOpen)
        closeFile();
    TxLastIndex = kLongLastIndex;
    TxYmodem_SendPacket();
    return true;
}

bool Module_TxYmodem::readFileBytes(std::uint8_t* into, qint64 wanted) {
    if (heldImage) {
        std::copy_n(heldImage->constData() + TxCount, wanted, reinterpret_cast<char*>(into));
        return true;
    }
    const qint64 got = TxFile.read(reinterpret_cast<char*>(into), wanted);
    if (got != wanted) {
        cancelTransfer(got < 0 ? fileUnreadable() : fileShrank());
        return false;
    }
    return true;
}

bool Module_TxYmodem::mayRepeat(Repeated what) {
    if (TxRepeatLimit > 0 && repeatsInARow >= TxRepeatLimit) {
        cancelTransfer(repeatLimitReached(what), GiveUpCause::RepeatLimit);
        return false;
    }
    ++repeatsInARow;
    return true;
}

UserText Module_TxYmodem::repeatLimitReached(Repeated what) const {
    switch (what) {
    case Repeated::Header:
        return UserText::translate("Module_TxYmodem", "Cancelled: block 0 was resent %1 times in a row.")
            .arg(repeatsInARow);
    case Repeated::DataBlock:
        return UserText::translate("Module_TxYmodem", "Cancelled: block %1 was resent %2 times in a row.")
            .arg(QString::number((TxCount + 1023) / 1024), QString::number(repeatsInARow));
    case Repeated::Eot:
        return UserText::translate("Module_TxYmodem", "Cancelled: EOT was sent again %1 times in a row.")
            .arg(repeatsInARow);
    case Repeated::ClosingBlock:
        return UserText::translate("Module_TxYmodem", "Cancelled: the closing block was resent %1 times in a row.")
            .arg(repeatsInARow);
    }
    return {};
}

void Module_TxYmodem::TxYmodem_SendPacket() {
    if (!link.PortOpen())
        return;
    link.writeBytes(TxPacket.data(), std::size_t(TxLastIndex) + 1);
}

void Module_TxYmodem::TxYmodem_SendEOT() {
    if (link.PortOpen())
        link.writeByte(EOT);
}

void Module_TxYmodem::TxYmodem_BuildEnd() {
    newPacket();
    TxPacket[0] = SOH;
    TxPacket[1] = 0x00;
    TxPacket[2] = 0xFF;
    std::fill(TxPacket.begin() + 3, TxPacket.begin() + 131, std::uint8_t(0));
    // The CRC of 128 zero bytes is 0: no need to compute it.
    TxPacket[131] = 0x00;
    TxPacket[132] = 0x00;
    TxLastIndex = kShortLastIndex;
    TxYmodem_SendPacket();
}

void Module_TxYmodem::TxYmodem_ClearCount() {
    TxCount = 0;
    // The data phase reads from the start of the file again. Block 0 is resent only before any data block,
    // so no handle should be open here; closing one anyway costs nothing and can never leak it.
    closeFile();
}

void Module_TxYmodem::closeFile() {
    TxFile.close();
    TxFileOpen = false;
}

void Module_TxYmodem::cancelTransfer(const UserText& reason, GiveUpCause cause) {
    TxYmodem_SendCancel();
    giveUpCause = cause;
    closeFile();
    display.Show_TxFailed(reason);
    TxState = TX_DONE;
    host.Set_StatusFinished();
}

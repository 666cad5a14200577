/*
 * Plays the receiving end of a YMODEM exchange as a state machine. feed gathers bytes in pending
 * until a packet is whole, handlePacket checks it and passes it on by phase, and the bytes
 * returned are the answer for the sender. A plain transfer goes from WaitHeader through Data and
 * WaitEnd to Done, while the configured faults can turn it to Cancelled or Silent. Breaches of the
 * protocol are collected in problems, and many of them are noted without stopping the transfer.
 */
#include "YmodemReceiver.h"

namespace {

constexpr char SOH = 0x01;
constexpr char STX = 0x02;
constexpr char EOT = 0x04;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
constexpr char CAN = 0x18;

bool allZero(QByteArrayView data) {
    for (char c : data)
        if (c != 0)
            return false;
    return true;
}

// The fill after the end of the file: zeros, or, where sb is accepted, its CP/M end-of-file byte 0x1A.
bool isFill(QByteArrayView data, bool acceptSubFill) {
    // An empty span passes as fill, so a block that file data fills to the last byte needs no
    // special case.
    if (allZero(data))
        return true;
    if (!acceptSubFill)
        return false;
    for (char c : data)
        if (c != 0x1A)
            return false;
    return true;
}

} // namespace

// CRC-16 with polynomial 0x1021, high bit first, starting from 0. The single byte 0x01 enters as
// 0x0100, reaches 0x8000 after seven shifts, and the eighth gives 0x1021.
quint16 YmodemReceiver::crc16(QByteArrayView data) {
    quint16 crc = 0;
    for (char c : data) {
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// Stops asking once part of a packet is pending or a block 0 has been handled, even one that was
// refused: from then on the answers drive the sender.
QByteArray YmodemReceiver::poll() {
    if (state == Phase::WaitHeader && pending.isEmpty() && headers == 0)
        return QByteArray("C");
    return {};
}

QByteArray YmodemReceiver::feed(QByteArrayView bytes) {
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A device that has stopped answering still hears the sender: its cancel ends the exchange.
        if (state == Phase::Silent && bytes[i] == CAN) {
            if (lastWasCan) {
                state = Phase::SenderCancelled;
                break;
            }
            lastWasCan = true;
            continue;
        }
        if (state == Phase::Silent || ended()) {
            violation(QStringLiteral("%1 byte(s) after the exchange had ended or gone silent").arg(bytes.size() - i));
            break;
        }
        pending.append(bytes[i]);
        const char first = pending.front();
        qsizetype needed = 0;
        // A packet is three leading bytes, the data and two CRC bytes: 3 + 128 + 2 = 133, or 3 +
        // 1024 + 2 = 1029.
        if (first == SOH)
            needed = 133;
        else if (first == STX)
            needed = 1029;
        else if (first == EOT) {
            needed = 1;
        } else if (first == CAN) {
            // CAN has this meaning only where a packet would start. Inside a packet 0x18 is
            // ordinary data, because first is still its SOH or STX.
            pending.clear();
            if (lastWasCan) {
                state = Phase::SenderCancelled;
                break;
            }
            lastWasCan = true;
            continue;
        } else {
            violation(
                QStringLiteral("stray byte 0x%1 where a packet should start").arg(quint8(first), 2, 16, QChar('0')));
            pending.clear();
            continue;
        }
        lastWasCan = false;
        if (pending.size() < needed)
            continue;
        // The handlers get only a view, so the packet needs storage of its own before pending is
        // emptied for the next one.
        const QByteArray packet = pending;
        pending.clear();
        out += handlePacket(packet);
        if (i + 1 < bytes.size() && state != Phase::SenderCancelled && !ended())
            violation(QStringLiteral("the sender wrote again before the last packet was answered"));
    }
    return out;
}

QByteArray YmodemReceiver::handlePacket(QByteArrayView packet) {
    if (packet.size() == 1)
        return handleEot();
    const std::uint8_t number = std::uint8_t(packet[1]);
    if (std::uint8_t(packet[2]) != std::uint8_t(255 - number))
        return nak(QStringLiteral("block number %1 with a wrong complement").arg(number));
    // Cuts off the type, number and complement in front and the CRC behind. The CRC arrives high
    // byte first, and the quint8 casts keep bytes from 0x80 up from being sign-extended.
    const QByteArrayView data = packet.sliced(3, packet.size() - 5);
    const quint16 sent = quint16((quint8(packet[packet.size() - 2]) << 8) | quint8(packet[packet.size() - 1]));
    if (crc16(data) != sent)
        return nak(QStringLiteral("block %1 with a bad CRC").arg(number));

    // Block 0 may be repeated until data has been taken. Later a number 0 is an ordinary data
    // block, since the 256th block wraps to it.
    if (state == Phase::WaitHeader || (state == Phase::Data && number == 0 && blocksTaken == 0))
        return handleHeader(data, packet[0] == STX);
    if (state == Phase::WaitEnd) {
        const bool emptyName = data.front() == '\0';
        // A wrong closing block is noted but still ends the transfer below.
        if (number != 0 || packet[0] != SOH || !(allZero(data) || (lenient && emptyName)))
            violation(QStringLiteral("the closing block is not an empty SOH block 0"));
        if (faults.cancelAtEnd) {
            state = Phase::Cancelled;
            return answer(QByteArray(2, CAN));
        }
        state = Phase::Done;
        return answer(QByteArray(1, ACK));
    }
    if (packet[0] != STX && !lenient)
        violation(QStringLiteral("data block %1 is not a 1024-byte STX block").arg(number));
    return handleData(number, data);
}

QByteArray YmodemReceiver::handleHeader(QByteArrayView data, bool longForm) {
    ++headers;
    const qsizetype nul = data.indexOf('\0');
    // Catches both an empty name (0) and a name without its terminator (-1).
    if (nul <= 0) {
        violation(QStringLiteral("block 0 has no file name"));
        return nak(QStringLiteral("empty block 0 at the start"));
    }
    const QByteArrayView rest = data.sliced(nul + 1);
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    const QByteArray sizeText = rest.first(digits).toByteArray();
    // Name, terminator and digits: "a.bin" with size 1234 gives 5 + 1 + 4 = 10, which fits the
    // short form.
    const qsizetype textLength = nul + 1 + digits;
    if (digits == 0 || (digits > 1 && sizeText.front() == '0'))
        violation(QStringLiteral("block 0 announces no plain decimal size"));
    // sb writes more fields after the size, each after a space.
    const bool moreFields = lenient && textLength < data.size() && data[textLength] == ' ';
    if (!moreFields && !allZero(data.sliced(textLength)))
        violation(QStringLiteral("block 0 is not padded with zeros after its text"));
    if (longForm != (textLength > 128))
        violation(QStringLiteral("block 0 uses the %1 form for a %2-byte text")
                      .arg(longForm ? QStringLiteral("long") : QStringLiteral("short"))
                      .arg(textLength));
    name = QString::fromLatin1(data.first(nul));
    size = sizeText.toLongLong();
    received.clear();
    blocksTaken = 0;
    eotNaked = false;
    state = Phase::Data;
    // A fault set for block 0 strikes right after the header, before any data is asked for.
    if (faults.cancelAfterBlock == 0) {
        state = Phase::Cancelled;
        return answer(QByteArray(2, CAN));
    }
    if (faults.silentAfterBlock == 0) {
        state = Phase::Silent;
        return {};
    }
    return answer(QByteArray(1, ACK) + 'C');
}

QByteArray YmodemReceiver::handleData(std::uint8_t number, QByteArrayView data) {
    // Numbers are one byte wide: after 255 blocks 0 is due, after 256 blocks 1.
    const std::uint8_t expected = std::uint8_t(blocksTaken + 1);
    if (number == std::uint8_t(blocksTaken) && blocksTaken > 0) {
        // A receiver takes a block only once; here the line loses nothing, so the sender repeated it unasked.
        violation(QStringLiteral("data block %1 again, though it was ACKed").arg(blocksTaken));
        return answer(QByteArray(1, ACK));
    }
    if (number != expected)
        return nak(QStringLiteral("data block %1 where %2 was due").arg(number).arg(expected));
    const int index = blocksTaken + 1;
    if (index == faults.nakBlock) {
        // A negative countdown means the fault has not begun. With nakTimes 2 the first two copies
        // of the block are refused, and the third finds 0 and is taken.
        if (nakCountdown < 0)
            nakCountdown = faults.nakTimes;
        if (nakCountdown > 0) {
            --nakCountdown;
            ++naks;
            return answer(QByteArray(1, NAK));
        }
    }
    if (index == faults.nakThenCancelBlock) {
        ++naks;
        state = Phase::Cancelled;
        // Kept apart from the NAK so that the caller can fetch it with takeLaterAnswer and write
        // it separately.
        laterAnswer = QByteArray(2, CAN);
        return answer(QByteArray(1, NAK));
    }
    const qint64 left = size - received.size();
    if (left <= 0)
        violation(QStringLiteral("data block %1 after the announced size was reached").arg(index));
    // For a size of 1500, block 1 gives 1024 bytes and block 2 the remaining 476, leaving 548
    // bytes that must be fill. A block past the end gives nothing, so received never outgrows
    // size.
    const qsizetype take = qsizetype(std::clamp<qint64>(left, 0, data.size()));
    if (!isFill(data.sliced(take), lenient))
        violation(QStringLiteral("data block %1 is not padded with zeros after the file's end").arg(index));
    received.append(data.first(take));
    blocksTaken = index;
    if (index == faults.cancelAfterBlock) {
        state = Phase::Cancelled;
        return answer(QByteArray(2, CAN));
    }
    if (index == faults.silentAfterBlock) {
        state = Phase::Silent;
        return {};
    }
    return answer(QByteArray(1, ACK));
}

QByteArray YmodemReceiver::handleEot() {
    if (state != Phase::Data) {
        violation(QStringLiteral("EOT outside the data phase"));
        return nak(QStringLiteral("stray EOT"));
    }
    if (received.size() != size)
        violation(QStringLiteral("EOT after %1 of %2 bytes").arg(received.size()).arg(size));
    if (faults.cancelAtEot) {
        state = Phase::Cancelled;
        return answer(QByteArray(2, CAN));
    }
    // Like most boot loaders: NAK the first EOT, and take the second as the real end of the file.
    if (!eotNaked) {
        eotNaked = true;
        ++naks;
        return answer(QByteArray(1, NAK));
    }
    state = Phase::WaitEnd;
    // The 'C' asks for the closing block, which handlePacket expects in WaitEnd.
    return answer(QByteArray(1, ACK) + 'C');
}

// Silent paths return an empty array instead of calling this, otherwise the garbage would still go
// out.
QByteArray YmodemReceiver::answer(QByteArray bytes) {
    return faults.garbage + bytes;
}

// Leaves the phase and block count alone, so the same packet stays due. NAKs sent on purpose
// bypass this and count in naks without a violation.
QByteArray YmodemReceiver::nak(const QString& why) {
    violation(why);
    ++naks;
    return answer(QByteArray(1, NAK));
}

void YmodemReceiver::violation(const QString& what) {
    problems.append(what);
}

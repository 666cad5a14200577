#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <utility>

// A strict YMODEM receiver (CRC-16, one file per batch), as a device's boot loader runs it: it checks every
// block (framing, block number and its complement, CRC, lengths, zero padding), answers ACK or NAK, NAKs
// the first EOT, and keeps the file truncated to the size block 0 announced. Pure logic: the caller moves
// the bytes. Everything a correct sender would never do is noted in violations().
class YmodemReceiver {
public:
    struct Faults {
        int nakBlock = 0;           // NAK data block k (1 = first) ...
        int nakTimes = 0;           // ... this many times before taking it
        int cancelAfterBlock = -1;  // answer data block k with CAN CAN instead of ACK (0: block 0)
        bool cancelAtEot = false;   // answer the first EOT with CAN CAN
        bool cancelAtEnd = false;   // answer the closing block with CAN CAN
        int silentAfterBlock = -1;  // answer nothing once data block k has come (0: block 0)
        int nakThenCancelBlock = 0; // NAK data block k, and cancel right after (takeLaterAnswer)
        QByteArray garbage;         // sent before every answer
    };

    enum class Phase { WaitHeader, Data, WaitEnd, Done, Cancelled, SenderCancelled, Silent };

    // What lrzsz's sb does differently from the block layout this receiver checks, all within YMODEM: fields
    // after the size in block 0 (modification time, mode, ...), 128-byte data blocks, 0x1A fill after the
    // end of the file, and leftovers after the empty name of the closing block. Accepting them lets sb be
    // measured against the same device; every CRC, block number, length and the file itself are still
    // checked.
    enum class Strictness { Strict, AcceptSb };

    YmodemReceiver() = default;
    explicit YmodemReceiver(Faults faults, Strictness strictness = Strictness::Strict)
        : faults(std::move(faults)), lenient(strictness == Strictness::AcceptSb) {}

    // CRC-16/XMODEM computed bit by bit, independently of the tool's table-driven code.
    static quint16 crc16(QByteArrayView data);

    // Bytes from the sender; returns what to answer (possibly nothing).
    QByteArray feed(QByteArrayView bytes);
    // A poll tick of the receiver: "C" while nothing of block 0 has come yet.
    QByteArray poll();
    // What the receiver says a moment after its last answer, as its own write (a cancel right after a NAK).
    QByteArray takeLaterAnswer() { return std::exchange(laterAnswer, {}); }

    Phase phase() const { return state; }
    bool ended() const { return state == Phase::Done || state == Phase::Cancelled || state == Phase::SenderCancelled; }
    QString fileName() const { return name; }
    qint64 announcedSize() const { return size; }
    const QByteArray& file() const { return received; }
    int dataBlocks() const { return blocksTaken; }
    int naksSent() const { return naks; }
    const QStringList& violations() const { return problems; }
    // Something the sender did wrong that only the one moving the bytes can see (when they came).
    void noteViolation(const QString& what) { violation(what); }

private:
    QByteArray handlePacket(QByteArrayView packet);
    QByteArray handleHeader(QByteArrayView data, bool longForm);
    QByteArray handleData(std::uint8_t number, QByteArrayView data);
    QByteArray handleEot();
    QByteArray answer(QByteArray bytes);
    QByteArray nak(const QString& why);
    void violation(const QString& what);

    Faults faults;
    bool lenient = false;
    Phase state = Phase::WaitHeader;
    QByteArray pending;
    QString name;
    qint64 size = -1;
    QByteArray received;
    int blocksTaken = 0;
    int naks = 0;
    int headers = 0;
    int nakCountdown = -1;
    bool eotNaked = false;
    bool lastWasCan = false;
    QStringList problems;
    QByteArray laterAnswer;
};

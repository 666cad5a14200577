#pragma once

#include "text/UserText.h"
#include "ymodem/Module_CRC_CCITT.h"
#include "ymodem/SenderSeams.h"
#include "ymodem/TxStates.h"

#include <QFile>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The YMODEM sender: builds block 0, the 1024-byte data blocks, EOT and the closing empty block 0 from the
// upgrade file, and runs the exchange. A received byte only decides what comes next; packets and EOT are
// written in ticks (of Tmr_TxYmodem, or the one the tick scheduler runs as soon as an answer has made a packet
// due), at most one per tick. Only the tool's own cancel, when it gives a transfer up, goes out of a tick.
class Module_TxYmodem {
public:
    Module_TxYmodem(ByteLink& link, TxTimer& Tmr_TxYmodem, ProgressDisplay& display, TransferHost& host);

    void TxYmodem_Reset();
    void TxYmodem_RxByte(std::uint8_t b);
    void TxYmodem_Tick(const QString& path);
    // The line went away during the transfer: no answer can come any more, so the run ends here.
    void TxYmodem_LineLost();
    // The tool gives the transfer up (the device has been silent too long, the operator interrupts): the
    // receiver is told on the line, and the run ends with the reason.
    void TxYmodem_GiveUp(const UserText& reason);
    // Sends these bytes as the upgrade file from now on instead of reading the file at the path: the command
    // line checks the image once and every device gets exactly those bytes, whatever happens to the file.
    void TxYmodem_UseImage(const QByteArray& content) { heldImage = content; }

    // What the tool writes to cancel a YMODEM exchange: receivers take two CANs in a row; a few more ride out
    // line noise.
    static QByteArray cancelSequence() { return QByteArray(5, '\x18'); }
    // Writes that cancel to the line: the one way the tool cancels an exchange, whether a transfer runs or a
    // receiver only waits for one.
    void TxYmodem_SendCancel();

    // Why a run ended that the tool gave up, for callers that act on the reason rather than show it.
    enum class GiveUpCause { None, GivenUp, LineLost, RepeatLimit, FileProblem };

    // What a received byte does in a listening state, given the byte before it; nothing for no change.
    static std::optional<std::int16_t> transitionOnByte(std::int16_t state, std::uint8_t b, std::uint8_t previous);

    // Packet assembly. The builders return false when the transfer had to be given up instead (the file
    // cannot be sent as block 0 announced it); the sender has then cancelled it on the line and ended the run.
    bool TxYmodem_BuildHeader(const QString& path);
    bool TxYmodem_BuildData(const QString& path);
    void TxYmodem_SendPacket();
    void TxYmodem_SendEOT();
    void TxYmodem_BuildEnd();
    void TxYmodem_ClearCount();

    std::int16_t TxState = TX_WAITSTART;
    std::uint8_t TxRxBackup = 255;

    std::array<std::uint8_t, 1029> TxPacket{};
    std::int16_t TxLastIndex = 0;
    std::array<std::uint8_t, 128> TxHeaderData{};
    std::array<std::uint8_t, 1024> TxData{};
    std::int32_t TxCrc = 0;
    std::uint8_t TxBlockNo = 0;
    std::int32_t TxFileSize = 0;
    std::int32_t TxCount = 0;
    bool TxFileOpen = false;
    // Packets written again at the receiver's request in this run (block 0, data blocks, the closing block).
    int resends = 0;
    // How often the same packet (or EOT) may go out again in a row before the run is given up; 0 for no limit,
    // as the window has it: there the operator decides.
    int TxRepeatLimit = 0;
    // Steps the receiver has acknowledged in this run: block 0, each data block, EOT and the closing block.
    int acknowledged = 0;
    // Why the last run was given up; None while it runs, when it completed, or when the device cancelled it.
    GiveUpCause giveUpCause = GiveUpCause::None;

    Module_CRC_CCITT crc;

private:
    void cancelTransfer(const UserText& reason, GiveUpCause cause = GiveUpCause::FileProblem);
    void closeFile();
    bool readFileBytes(std::uint8_t* into, qint64 wanted);
    // What went out again at the receiver's request.
    enum class Repeated { Header, DataBlock, Eot, ClosingBlock };
    // Counts one more repeat of what went out last; false when the limit is reached and the run given up.
    bool mayRepeat(Repeated what);
    UserText repeatLimitReached(Repeated what) const;
    void newPacket() {
        repeatsInARow = 0;
        lastWasEot = false;
    }

    ByteLink& link;
    TxTimer& Tmr_TxYmodem;
    ProgressDisplay& display;
    TransferHost& host;
    QFile TxFile;
    std::optional<QByteArray> heldImage;
    int repeatsInARow = 0;
    bool lastWasEot = false;
};

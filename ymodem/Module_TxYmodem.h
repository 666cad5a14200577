#pragma once

#include "ymodem/SenderSeams.h"
#include "ymodem/TxStates.h"

#include <QString>
#include <cstdint>

// The YMODEM sender. For now only the entry points the upgrade flow calls: the transfer itself is not
// built yet, so received bytes and ticks change nothing.
class Module_TxYmodem {
public:
    Module_TxYmodem(ByteLink& link, TxTimer& Tmr_TxYmodem, ProgressDisplay& display, TransferHost& host);

    void TxYmodem_Reset();
    void TxYmodem_RxByte(std::uint8_t b);
    void TxYmodem_Tick(const QString& path);

    std::int16_t TxState = TX_WAITSTART;
    std::uint8_t TxRxBackup = 255;

private:
    ByteLink& link;
    TxTimer& Tmr_TxYmodem;
    ProgressDisplay& display;
    TransferHost& host;
};

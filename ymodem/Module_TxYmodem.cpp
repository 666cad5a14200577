#include "ymodem/Module_TxYmodem.h"

Module_TxYmodem::Module_TxYmodem(ByteLink& link, TxTimer& Tmr_TxYmodem, ProgressDisplay& display,
                                 TransferHost& host)
    : link(link), Tmr_TxYmodem(Tmr_TxYmodem), display(display), host(host) {}

void Module_TxYmodem::TxYmodem_Reset() {
    TxState = TX_WAITSTART;
    TxRxBackup = 255;
    Tmr_TxYmodem.disable();
}

void Module_TxYmodem::TxYmodem_RxByte(std::uint8_t) {}

void Module_TxYmodem::TxYmodem_Tick(const QString&) {}

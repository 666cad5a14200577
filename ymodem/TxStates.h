#pragma once

#include <cstdint>

// The sender's states. Listening states act on received bytes, due states act on ticks.
enum TxStates : std::int16_t {
    TX_WAITSTART,
    TX_HEADER,
    TX_HEADER_RESEND,
    TX_HEADER_WAIT,
    TX_DATA,
    TX_DATA_RESEND,
    TX_DATA_WAIT,
    TX_EOT,
    TX_EOT_WAIT,
    TX_END,
    TX_END_RESEND,
    TX_END_WAIT,
    TX_DONE,
    TX_CANCELLED,
};

// The due states: something is to be written (or, cancelled, the run to be ended) at the next tick.
inline bool isDueState(std::int16_t state) {
    switch (state) {
    case TX_HEADER:
    case TX_HEADER_RESEND:
    case TX_DATA:
    case TX_DATA_RESEND:
    case TX_EOT:
    case TX_END:
    case TX_END_RESEND:
    case TX_CANCELLED:
        return true;
    default:
        return false;
    }
}

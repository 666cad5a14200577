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

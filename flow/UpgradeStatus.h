#pragma once

#include <cstdint>

// How far the operator has got in an upgrade run.
enum UpgradeStatus : std::int16_t {
    ST_PORTSELECT = 0,
    ST_CONNECTED = 1,
    ST_FILESELECTED = 2,
    ST_REQUESTED = 3,
    ST_WAITRECEIVER = 4,
    ST_TRANSFER = 5,
    ST_FINISHED = 6,
};

/*
 * Fills a lookup table and folds data through it; until CRC_InitTable has run, CRC_Calc returns 0
 * for any input.
 */
#include "ymodem/Module_CRC_CCITT.h"

void Module_CRC_CCITT::CRC_InitTable() {
    for (std::int32_t i = 0; i < 256; ++i) {
        std::int32_t a = i << 8;
        std::int32_t crc = 0;
        for (int bit = 0; bit < 8; ++bit) {
            crc = ((crc ^ a) & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
            crc &= 0xFFFF;
            a = (a << 1) & 0xFFFF;
        }
        CRC_Table[std::size_t(i)] = crc;
    }
}

std::int32_t Module_CRC_CCITT::CRC_Calc(std::span<const std::uint8_t> data) const {
    std::int32_t crc = 0;
    for (std::uint8_t b : data) {
        // The high byte about to be shifted out selects the entry: a first byte of 0x01 gives
        // index 1 and crc 0x1021.
        const std::int32_t index = ((crc >> 8) ^ b) & 0xFF;
        crc = ((crc << 8) & 0xFFFF) ^ CRC_Table[std::size_t(index)];
    }
    return crc;
}

#pragma once

#include <array>
#include <cstdint>
#include <span>

// CRC-16/XMODEM (polynomial 0x1021, initial value 0, no reflection, no final XOR), byte by byte through a
// 256-entry table built at run time. The check value for "123456789" is 0x31C3.
class Module_CRC_CCITT {
public:
    void CRC_InitTable();
    std::int32_t CRC_Calc(std::span<const std::uint8_t> data) const;

    // Entry i is the CRC of the single byte i; all zero until CRC_InitTable runs.
    std::array<std::int32_t, 256> CRC_Table{};
};

#pragma once

#include <QString>
#include <cstdint>

// A byte count in thousands of bytes with exactly three decimals and no group separator: 1024 -> "1.024",
// 2000000 -> "2000.000". Built from the integer, so it is exact; only the decimal mark is the locale's.
QString formatThousands(std::int32_t bytes, const QString& decimalPoint);
QString formatThousands(std::int32_t bytes);

#pragma once

#include <cstdint>

// The bytes of every sample upgrade image (the one the build makes, the tests' and the benchmarks'):
// deterministic, so the same size always gives the same file and its SHA-256 can be compared with what a
// device received, and varied, so that every block differs from its neighbours.
class SampleBytes {
public:
    std::uint8_t next() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return std::uint8_t(x & 0xFF);
    }

private:
    std::uint32_t x = 0x2545F491u;
};

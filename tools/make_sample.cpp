// Writes the sample upgrade image: deterministic bytes, so every build makes the same file and its
// SHA-256 can be compared with what a device received.

#include "SampleBytes.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample FILE SIZE\n");
        return 2;
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f)
        return 1;
    const long size = std::strtol(argv[2], nullptr, 10);
    SampleBytes bytes;
    for (long i = 0; i < size; ++i)
        std::fputc(bytes.next(), f);
    return std::fclose(f) == 0 ? 0 : 1;
}

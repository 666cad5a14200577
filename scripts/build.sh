#!/usr/bin/env bash
# Configures and builds one variant: "build" (plain, optimised) or "build-asan" (AddressSanitizer + UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
opts=(-DCMAKE_BUILD_TYPE=Release)
if [ "$dir" = build-asan ]; then
    opts=(-DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON)
fi
# A folder configured by an older version of this script used make; Ninja builds it afresh.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir"

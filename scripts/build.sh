#!/usr/bin/env bash
# Configures and builds one variant: "build" (plain) or "build-asan" (AddressSanitizer + UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "$dir" = build-asan ]; then
    opts=(-DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON)
fi
cmake -S . -B "$dir" "${opts[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"

#!/usr/bin/env bash
# Builds and runs the benchmarks; each figure is one line. Argument: runs per line-efficiency figure (default 3).
# The Windows build's figure under Wine needs the Qt for Windows archive; without it that figure says so and the
# run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build >/dev/null
archive=${VELMORA_QT_WIN64:-../shared/toolchains/qt6.4.2-win64-mingw-static.tar.xz}
if [ -f "$archive" ]; then
    scripts/build-windows.sh >/dev/null
    source scripts/wine-prefix.sh
fi
build/bench/velmora_bench "${1:-3}"

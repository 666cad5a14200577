#!/usr/bin/env bash
# Builds and runs the benchmarks; each figure is one line. Argument: runs per line-efficiency figure (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build >/dev/null
build/bench/velmora_bench "${1:-3}"

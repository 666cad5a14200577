#!/usr/bin/env bash
# Installs what is needed, builds the tool plainly and with sanitizers, and runs every test in both builds;
# packs the Debian package and checks it; then the Windows build and its tests under Wine, when the Qt for
# Windows is at hand.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for variant in build build-asan; do
    echo "== $variant"
    scripts/build.sh "$variant"
    ctest --test-dir "$variant" --output-on-failure -j 2
done

echo "== Linux package"
scripts/check-package-linux.sh

archive=${VELMORA_QT_WIN64:-../shared/toolchains/qt6.4.2-win64-mingw-static.tar.xz}
if [ -f "$archive" ]; then
    echo "== Windows"
    scripts/test-windows.sh
else
    echo "== Windows: SKIPPED, no Qt for Windows at $archive (set VELMORA_QT_WIN64 to the archive)"
fi

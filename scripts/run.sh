#!/usr/bin/env bash
# Installs what is needed, builds, starts the simulated device as Com1 and then Velmora.
# Arguments go to the simulated device, e.g. --receiver rb, or --baud 0 for no line pacing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build >/dev/null

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: run this on a desktop, or start one first (Xvfb :99 & export DISPLAY=:99)." >&2
    exit 1
fi

work=$(mktemp -d)
mkdir -p "$work/received"
cleanup() {
    [ -n "${devsim_pid:-}" ] && kill "$devsim_pid" 2>/dev/null && wait "$devsim_pid" 2>/dev/null
    echo
    echo "Sample image: $PWD/build/sample/velmora-sample.bin"
    echo "  sha256 $(sha256sum build/sample/velmora-sample.bin | cut -d' ' -f1)"
    echo "What the simulated device received:"
    if grep -q '^transfer' "$work/devsim.log"; then grep -A20 '^transfer' "$work/devsim.log"; else echo "  nothing"; fi
    rm -rf "$work"
}
trap cleanup EXIT

build/devsim --config-dir "$work/config" --output "$work/received" --baud 115200 "$@" >"$work/devsim.log" 2>&1 &
devsim_pid=$!
for _ in $(seq 100); do
    [ -L "$work/config/velmora/com1" ] && break
    kill -0 "$devsim_pid" 2>/dev/null || { cat "$work/devsim.log"; exit 1; }
    sleep 0.05
done
echo "Com1 is the simulated device. Click Connect, Open (pick $PWD/build/sample/velmora-sample.bin),"
echo "Send Upgrade Request, then Send Upgrade File. Close Velmora to see what the device received."
XDG_CONFIG_HOME="$work/config" build/velmora

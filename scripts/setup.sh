#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Velmora need; skips apt when all are there.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    fonts-liberation   # Arial and Courier New metrics for the windows' fonts
    lrzsz              # rb/sb: an independent YMODEM peer for tests and benchmarks
    xvfb xauth xdotool # a display for screenshots and for running the tool headless, and clicks on it
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null

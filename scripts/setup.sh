#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Velmora need; skips apt when all are there.
# With the argument "windows", the packages of the Windows cross build and its tests under Wine instead; with
# "screenshots", those of scripts/make-screenshots.sh.
set -euo pipefail

if [ "${1:-}" = screenshots ]; then
    packages=(
        xvfb xauth xdotool fonts-liberation # the window on a display of its own, clicked, in Arial's metrics
        x11-apps netpbm optipng             # xwd takes a window's picture, netpbm makes it a PNG, optipng shrinks it
        tmux                                # velmora-cli's lines on an 80-column terminal
    )
elif [ "${1:-}" = windows ]; then
    packages=(
        cmake ninja-build
        g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev # the cross compiler and the Windows headers
        qt6-base-dev-tools                              # moc, rcc and uic run on this machine
        qt6-tools-dev qt6-l10n-tools qt6-translations-l10n # lrelease, and Qt's own translations built in
        libqt6core6 libqt6serialport6                   # their copyright files go into the zip
        wine wine64                                     # runs the Windows tests
        fonts-liberation xvfb xauth xdotool             # and velmora.exe itself on a display,
        tesseract-ocr                                   # whose captions the test reads from the screen
        wixl msitools                                   # the installer (.msi), and its checks
    )
else
    packages=(
        cmake ninja-build g++ make pkg-config git
        clang-format       # the test command checks every C++ file against .clang-format
        qt6-base-dev qt6-serialport-dev libgl-dev
        qt6-tools-dev qt6-l10n-tools # lupdate and lrelease: the programs' translations
        qt6-translations-l10n        # Qt's own texts (the dialogs' buttons) in the operators' languages
        fonts-wqy-microhei           # Chinese characters on the screen and in reports
        fonts-liberation   # Arial and Courier New metrics for the windows' fonts
        lrzsz              # rb/sb: an independent YMODEM peer for tests and benchmarks
        xvfb xauth xdotool # a display for screenshots and for running the tool headless, and clicks on it
        dpkg-dev           # the Debian package: its dependencies read from the binaries (dpkg-shlibdeps)
        lintian desktop-file-utils appstream # and the checks of the package, its menu entry and AppStream file
        shared-mime-info   # and of its file type for station profiles
        bash-completion    # the loader and helpers the package's completion files are checked with
        libqt6sql6-sqlite libqt6sql6-psql # Qt's SQL drivers: a station's own records file, and a line's server
        postgresql openssl # the tests' own PostgreSQL server (initdb, pg_ctl, psql) and its TLS certificates
        poppler-utils      # pdftotext and pdfinfo read the shift reports back; pdftoppm draws the README's page
    )
fi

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

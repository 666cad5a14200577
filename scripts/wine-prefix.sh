# Sourced by scripts/test-windows.sh and bench/run.sh once the Windows build exists: the Wine prefix of the
# Windows build (made on first use), its fonts, and the programs copied beside the stand-in for the serial wait that
# Wine 8 leaves pending (tests/wine; the zip has none of it), named in VELMORA_WIN_EXE, VELMORA_WIN_CLI and
# VELMORA_WIN_STATION.
export WINEPREFIX="$PWD/build-win64/wineprefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko installer
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot --init >/dev/null 2>&1
fi
# Arial and Courier New, as on Windows, from the metric-compatible Liberation fonts.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ /d 'Liberation Mono' /f >/dev/null 2>&1
wineserver -k || true

standin=build-win64/wine-standin
cp build-win64/velmora.exe build-win64/velmora-cli.exe build-win64/velmora-station.exe "$standin/"
export VELMORA_WIN_EXE="$PWD/$standin/velmora.exe" VELMORA_WIN_CLI="$PWD/$standin/velmora-cli.exe"
export VELMORA_WIN_STATION="$PWD/$standin/velmora-station.exe"

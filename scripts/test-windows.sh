#!/usr/bin/env bash
# The Windows part of the tests: cross-compiles (scripts/build-windows.sh), runs every Windows test
# executable under Wine, and then velmora-cli.exe, velmora.exe and velmora-station.exe themselves under Wine (the
# windows on an Xvfb display), upgrading devsim on pseudo-terminals; and the installer: its tables, and its
# install, upgrade and removal in a Wine prefix of their own. The programs under Wine keep their records on the
# tests' PostgreSQL server: scripts/test.sh's (its env sourced), or one of this script's own when run alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-windows.sh
echo "== Windows build made (${SECONDS}s)"
scripts/setup.sh
scripts/build.sh build >/dev/null # the tests of the programs are Linux programs driving Wine, with devsim

if [ -z "${VELMORA_PG_DIR:-}" ]; then
    own_pg_dir=$(scripts/pg-test-server.sh start packaging/records/line-server.sql)
    trap 'scripts/pg-test-server.sh stop "$own_pg_dir"' EXIT
    source "$own_pg_dir/env"
fi
# The server as a Windows program sees it (env-wine: Z:\ paths). The Linux test drivers keep env's values for
# their own checks and hand the Wine processes they start these, given as VELMORA_WINE_<name>; the Windows test
# executables run below get them under their own names.
wine_pg_env=$(
    source "$VELMORA_PG_DIR/env-wine"
    for name in VELMORA_PG_URL VELMORA_PG_ADMIN_URL PGSERVICEFILE PGPASSFILE VELMORA_PG_CA; do
        printf 'export VELMORA_WINE_%s=%q\n' "$name" "${!name}"
    done
)
eval "$wine_pg_env"

source scripts/wine-prefix.sh
# Wine gives this machine's serial devices COM numbers when it starts; the highest number left free has no device.
wine cmd /c exit >/dev/null 2>&1
export VELMORA_MISSING_COM=
for n in 8 7 6 5 4 3 2; do
    if [ ! -e "$WINEPREFIX/dosdevices/com$n" ] && [ ! -L "$WINEPREFIX/dosdevices/com$n" ]; then
        VELMORA_MISSING_COM=$n
        break
    fi
done

results="$PWD/build-win64/test-results"
mkdir -p "$results"
failed=()
export VELMORA_WALK_SECONDS=2 # the random walk's fixed seeds in full, fresh ones for a short while
for exe in build-win64/tests/tst_*.exe; do
    name=$(basename "$exe" .exe)
    rm -f "$results/$name.txt"
    # Wine leaves out environment variables that start with QT_, so the platform is set on the Windows side.
    # Wine's own stdout is unreliable: the result goes to a file, shown below.
    if (cd build-win64/tests && source "$VELMORA_PG_DIR/env-wine" &&
        wine cmd /c "set QT_QPA_PLATFORM=offscreen&& $name.exe -o Z:$results/$name.txt,txt" >/dev/null 2>&1); then
        status=passed
    else
        status=FAILED
        failed+=("$name")
    fi
    if [ -f "$results/$name.txt" ]; then
        grep -E '^(FAIL|XPASS|QFATAL)|^   |^Totals' "$results/$name.txt" | sed "s/^/  /" || true
    else
        echo "  no result file"
    fi
    echo "== $name under Wine: $status (${SECONDS}s)"
done

# The programs themselves, beside the stand-in (scripts/wine-prefix.sh), against devsim on pseudo-terminals.
echo "== velmora-cli.exe under Wine (${SECONDS}s)"
if ! build/tests/tst_wincli; then
    failed+=(tst_wincli)
fi

echo "== velmora.exe under Wine and Xvfb (${SECONDS}s)"
if ! xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" build/tests/tst_winapp; then
    failed+=(tst_winapp)
fi

echo "== the installer under Wine (${SECONDS}s)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win64/CMakeCache.txt)
if ! scripts/check-package-windows.sh "dist/velmora-$version-win64.msi" "$version"; then
    failed+=(check-package-windows)
fi
if ! VELMORA_MSI="$PWD/dist/velmora-$version-win64.msi" VELMORA_WIN_STAGE="$PWD/build-win64/velmora-$version-win64" \
    VELMORA_MAKE_MSI="$PWD/scripts/make-msi.sh" build/tests/tst_msi; then
    failed+=(tst_msi)
fi

echo "== velmora-station.exe under Wine and Xvfb (${SECONDS}s)"
if ! xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp -noreset" build/tests/tst_winstation; then
    failed+=(tst_winstation)
fi
wineserver -k || true

if ((${#failed[@]})); then
    echo "Windows tests failed: ${failed[*]}" >&2
    exit 1
fi
echo "All Windows tests passed (${SECONDS}s)."

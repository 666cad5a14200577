#!/usr/bin/env bash
# Builds the Debian package (scripts/package-linux.sh) and checks it as Debian's tools and a new user would
# see it: lintian, the validators of the menu entry and the AppStream file, the files it must hold, the shell
# completion against each program's --help, and the programs run from the unpacked package, down to an upgrade
# of the packaged simulated device.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(scripts/package-linux.sh | tail -n1)
[ -f "$deb" ] || { echo "scripts/package-linux.sh made no package (it printed '$deb')" >&2; exit 1; }
version=$(dpkg-deb -f "$deb" Version)

work=$(mktemp -d)
cleanup() {
    if [ -n "${devsim_pid:-}" ]; then kill "$devsim_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=()
pass() {
    echo "ok: $1"
    passed=$((passed + 1))
}
fail() {
    echo "FAILED: $1" >&2
    failed+=("$1")
}

echo "== lintian $deb"
# Errors and warnings fail the check; informational tags are shown too.
if lintian --display-info --fail-on error,warning "$deb"; then
    pass "lintian: no errors or warnings"
else
    fail "lintian"
fi

# The files a user, the menu, the icon theme, man and the package tools look for.
expected=(
    usr/bin/velmora
    usr/bin/velmora-cli
    usr/bin/velmora-station
    usr/bin/velmora-devsim
    usr/share/applications/velmora.desktop
    usr/share/applications/velmora-station.desktop
    usr/share/mime/packages/velmora-station.xml
    usr/share/metainfo/org.velmora.velmora.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/velmora.svg
    usr/share/icons/hicolor/scalable/apps/velmora-station.svg
    usr/share/man/man1/velmora.1.gz
    usr/share/man/man1/velmora-station.1.gz
    usr/share/man/man1/velmora-cli.1.gz
    usr/share/man/man1/velmora-devsim.1.gz
    usr/share/doc/velmora/copyright
    usr/share/doc/velmora/changelog.gz
    usr/share/bash-completion/completions/velmora-cli
    usr/share/bash-completion/completions/velmora-devsim
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/velmora.png")
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/velmora-station.png")
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
for path in "${expected[@]}"; do
    if grep -qxF "$path" <<<"$contents"; then pass "holds /$path"; else fail "no /$path in the package"; fi
done

# Dependencies read from the binaries name the Qt libraries; a hand-written or empty list would not have them
# all.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql libc6; do
    if grep -q "\b$library\b" <<<"$depends"; then pass "depends on $library"; else fail "Depends lacks $library: $depends"; fi
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
for entry in velmora velmora-station; do
    if desktop-file-validate "$share/applications/$entry.desktop"; then
        pass "desktop-file-validate $entry.desktop"
    else
        fail "desktop-file-validate $entry.desktop"
    fi
done
if appstreamcli validate --no-net "$share/metainfo/org.velmora.velmora.metainfo.xml"; then
    pass "appstreamcli validate --no-net"
else
    fail "appstreamcli validate --no-net"
fi
# A station profile is a file type of its own, and the station's menu entry opens it: the type database made from
# the package's file knows the name, and the entry names the type.
mkdir -p "$work/mime/packages"
cp "$share/mime/packages/velmora-station.xml" "$work/mime/packages/"
if update-mime-database "$work/mime" && grep -q '^application/x-velmora-station:\*\.vstation$' "$work/mime/globs" &&
    grep -q '^MimeType=application/x-velmora-station;$' "$share/applications/velmora-station.desktop"; then
    pass "a .vstation file is application/x-velmora-station, which velmora-station's menu entry opens"
else
    fail "the station profile's file type or the station's MimeType"
fi
# The operator's way in: the station's entry offers it as an action of its own.
if grep -qx '\[Desktop Action operator\]' "$share/applications/velmora-station.desktop" &&
    grep -qx 'Exec=velmora-station --operator %f' "$share/applications/velmora-station.desktop"; then
    pass "the station's menu entry has the operator's action (velmora-station --operator)"
else
    fail "the station's menu entry lacks the operator's action"
fi
# The validators check each file alone; these check that they point at each other.
for entry in velmora velmora-station; do
    icon=$(sed -n 's/^Icon=//p' "$share/applications/$entry.desktop")
    if [ -n "$icon" ] && [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ]; then
        pass "$entry's menu entry's icon '$icon' is in the package"
    else
        fail "$entry's menu entry's icon '$icon' is not in the package"
    fi
done
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$share/metainfo/org.velmora.velmora.metainfo.xml")
if [ -n "$launchable" ] && [ -f "$share/applications/$launchable" ]; then
    pass "the AppStream file launches $launchable, which is in the package"
else
    fail "the AppStream file launches '$launchable', which is not in the package"
fi
# Each manual page opens, and tells what a user looks for in it. A wide page keeps each word on one line.
man_tells() {
    local page=$1 text
    shift
    if ! text=$(MANWIDTH=1000 man -l "$share/man/man1/$page.1.gz" 2>&1) || [ -z "$text" ]; then
        fail "man $page does not open: $text"
        return
    fi
    for word in "$@"; do
        if grep -qF -- "$word" <<<"$text"; then pass "man $page tells $word"; else fail "man $page lacks $word"; fi
    done
}
man_tells velmora --answer-delay --language '~/.config/velmora/comN' '$XDG_CONFIG_HOME/velmora/comN' '/dev/ttyS{N-1}' dialout
man_tells velmora-cli --port --json --loop --next-device --id-pattern --pass-text --results --list-ports '~/.config/velmora/comN' '/dev/ttyS{N-1}' dialout 129 130
man_tells velmora-cli --profile error_code no_answer duplicate_identity --language --report
man_tells velmora-station --start sha256 next-device results 'velmora-cli --profile' --operator lock Unlock permissions \
    --language zh_CN
man_tells velmora-devsim --config-dir --output --serial --verdict --reboot-after --boot-delay

# Without a display and without standard input, as in CI: --help and --version never reach the window system.
bin="$root/usr/bin"
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" </dev/null
}
expect_output() {
    local what=$1 pattern=$2
    shift 2
    local output
    if output=$(run "$@" 2>&1) && grep -q -- "$pattern" <<<"$output"; then
        pass "$what"
    else
        fail "$what: printed '$output'"
    fi
}
expect_output "velmora --version" "^Velmora $version\$" "$bin/velmora" --version
expect_output "velmora --help" "--answer-delay" "$bin/velmora" --help
expect_output "velmora-cli --version" "^velmora-cli $version\$" "$bin/velmora-cli" --version
expect_output "velmora-cli --help" "--port" "$bin/velmora-cli" --help
expect_output "velmora-station --version" "^velmora-station $version\$" "$bin/velmora-station" --version
expect_output "velmora-station --help" "--start" "$bin/velmora-station" --help
expect_output "velmora-station --help tells --operator" "--operator" "$bin/velmora-station" --help
# Qt's own words of the help in German, from the translations the package depends on.
expect_output "velmora-station --language de --help" "^Optionen:" "$bin/velmora-station" --language de --help
expect_output "velmora-devsim --help" "--config-dir" "$bin/velmora-devsim" --help

# Shell completion as bash-completion loads it from the package's files: the options of each program's --help
# and no other, and the ports, choices, files and folders their values take.
for command in velmora-cli velmora-devsim; do
    if report=$(scripts/check-completion.sh "$share/bash-completion/completions/$command" "$bin/$command" 2>&1); then
        pass "bash completion of $command"
    else
        fail "bash completion of $command"
    fi
    echo "$report"
done

# What the man pages promise a user without hardware: the packaged simulated device as Com1, upgraded by the
# packaged velmora-cli. The device runs until the upgrade has ended on both sides and is then stopped: with
# --once it would close the line right after its last answer, which the sender may not have read yet.
mkdir -p "$work/config" "$work/received"
"$bin/velmora-devsim" --config-dir "$work/config" --com 1 --output "$work/received" --poll-ms 100 \
    >"$work/devsim.log" 2>&1 </dev/null &
devsim_pid=$!
# The device is there once it has linked its pseudo-terminal as Com1; a device that ended has failed to.
for _ in $(seq 200); do
    if [ -L "$work/config/velmora/com1" ] || ! kill -0 "$devsim_pid" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
sample=build/sample/velmora-sample.bin
linked=no
cli_status=0
if [ -L "$work/config/velmora/com1" ]; then
    linked=yes
    XDG_CONFIG_HOME="$work/config" run "$bin/velmora-cli" --port Com1 "$sample" >"$work/cli.log" 2>&1 || cli_status=$?
fi
# Stopped only now, the device has written its summary and the file it received.
kill "$devsim_pid" 2>/dev/null || true
wait "$devsim_pid" 2>/dev/null || true
devsim_pid=
if [ "$linked" = no ]; then
    fail "velmora-devsim made no Com1: $(cat "$work/devsim.log")"
elif ((cli_status != 0)); then
    fail "velmora-cli upgrading velmora-devsim ended with $cli_status: $(cat "$work/cli.log")"
elif ! grep -q '^transfer complete' "$work/devsim.log"; then
    fail "velmora-devsim did not receive the whole file: $(cat "$work/devsim.log")"
elif ! cmp -s "$sample" "$work/received/$(basename "$sample")"; then
    fail "velmora-devsim received a file other than the one sent: $(cat "$work/devsim.log")"
else
    pass "velmora-cli upgraded velmora-devsim with $sample"
fi

if ((${#failed[@]})); then
    echo "Package checks failed (${#failed[@]}):" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "All $passed package checks of $deb passed."

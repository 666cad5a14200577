#!/usr/bin/env bash
# Makes the README's pictures again from the real programs, after a change to the window or to velmora-cli's
# lines: build/velmora on an Xvfb display of its own against devsim paced to a 115200 baud line as Com1, clicked
# with xdotool as an operator clicks, velmora-cli upgrading two paced devsims in an 80-column tmux pane, and
# velmora-station with four devsims, two of them paced, the same again with its profile locked for the operator,
# the same scanning its units' labels, the station's History view on records of three days, and the first page of a
# shift report. Writes docs/main-window.png, docs/progress-running.png, docs/progress-done.png, docs/station.png,
# docs/station-locked.png, docs/station-scan.png, docs/history.png and docs/report.png (optimised with optipng),
# and the text block of velmora-cli's lines in README.md, between its two markers. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${VELMORA_SCREENSHOT_DISPLAY:-}" ]; then
    scripts/setup.sh
    scripts/setup.sh screenshots
    scripts/build.sh build >/dev/null
    # A display of its own, the size of a small desktop: the pictures never depend on the caller's desktop.
    VELMORA_SCREENSHOT_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$0" "$@"
fi

work=$(mktemp -d)
pids=()
devsim_pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    tmux -L velmora-screenshots kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The window asks for Arial, as on Windows: Liberation Sans has its metrics, so every text fits as it does there.
cat >"$work/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <alias binding="same"><family>Arial</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Courier New</family><prefer><family>Liberation Mono</family></prefer></alias>
</fontconfig>
EOF
export FONTCONFIG_FILE="$work/fonts.conf"
export QT_QPA_PLATFORM=xcb
# The display has no desktop session, so no session bus to look for (as the tests on Xvfb set it).
export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_CONFIG_HOME="$work/config"
sample=$PWD/build/sample/velmora-sample.bin
mkdir -p docs

fail() {
    echo "make-screenshots: $*" >&2
    exit 1
}
# Waits until the command succeeds, checking every 0.1 s, for at most $1 seconds.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
printed() { grep -q -- "$2" "$1"; }
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(window_named "$1")" ]; }

# devsim as ComN, paced to a 115200 baud line, as scripts/run.sh starts it; further arguments go to devsim.
start_devsim() {
    local com=$1
    shift
    build/devsim --config-dir "$work/config" --com "$com" --output "$work/received$com" --baud 115200 --trace "$@" \
        >"$work/devsim$com.log" 2>&1 &
    devsim_pids[com]=$!
    pids+=($!)
    wait_for 10 test -L "$work/config/velmora/com$com" || fail "devsim did not start: $(cat "$work/devsim$com.log")"
}

# A window as the display shows it, once it has stopped changing (the status poll updates the buttons every
# half second); an optimised PNG.
capture() {
    local window=$1 png=$2 previous="" current
    for _ in $(seq 40); do
        xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$work/shot.png"
        current=$(sha256sum <"$work/shot.png")
        [ "$current" = "$previous" ] && break
        previous=$current
        sleep 0.6
    done
    cp "$work/shot.png" "$png"
    optipng -quiet -o7 -strip all "$png"
}
# The progress dialog mid-transfer changes all the time: taken as it is.
capture_now() {
    xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$2"
    optipng -quiet -o7 -strip all "$2"
}
# A click on a button of the main window, at its middle in the client area (its twips / 15), until devsim shows
# that the command arrived: a button is enabled only by the status poll after the step before.
click_until() {
    local window=$1 x=$2 y=$3 event=$4
    for _ in $(seq 30); do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        if wait_for 2 printed "$work/devsim1.log" "$event"; then return 0; fi
    done
    fail "no '$event' from devsim: $(cat "$work/devsim1.log")"
}

echo "== the window"
start_devsim 1
build/velmora >"$work/velmora.log" 2>&1 &
velmora_pid=$!
pids+=($!)
wait_for 30 has_window 'Velmora V[0-9.]*' || fail "the main window did not appear: $(cat "$work/velmora.log")"
main=$(window_named 'Velmora V[0-9.]*')
xdotool mousemove --window "$main" 312 36 click 1 # Connect
# Open, and the sample's path typed into the file dialog.
for _ in $(seq 20); do
    xdotool mousemove --window "$main" 492 76 click 1
    if wait_for 2 has_window Open; then break; fi
done
dialog=$(window_named Open)
[ -n "$dialog" ] || fail "the file dialog did not open"
xdotool windowfocus "$dialog"
xdotool key ctrl+a
xdotool type --delay 2 "$sample"
xdotool key Return
wait_for 10 bash -c '! xdotool search --onlyvisible --name "^Open\$" >/dev/null 2>&1' || fail "the file dialog stayed open"
click_until "$main" 88 120 "device: upgrade mode" # Send Upgrade Request
# The device's answer is in the log, and the poll has offered Send Upgrade File.
capture "$main" docs/main-window.png

click_until "$main" 88 216 "device: receiving" # Send Upgrade File
wait_for 10 has_window 'Sending Upgrade File' || fail "the progress dialog did not appear"
progress=$(window_named 'Sending Upgrade File')
# 256 KiB take about 23 s on the line: a little under half of it, once the rate has settled.
sleep 10
capture_now "$progress" docs/progress-running.png
wait_for 60 printed "$work/devsim1.log" "^transfer complete" || fail "the transfer did not end: $(cat "$work/devsim1.log")"
capture "$progress" docs/progress-done.png

echo "== velmora-cli's lines"
# The window lets go of Com1, and two fresh devices are Com1 and Com2.
kill "$velmora_pid" "${devsim_pids[1]}"
wait "$velmora_pid" "${devsim_pids[1]}" 2>/dev/null || true
start_devsim 1
start_devsim 2
# A plain shell in an 80-column pane, velmora-cli on its PATH and the sample in its folder, as a user has them.
tmux -L velmora-screenshots -f /dev/null new-session -d -x 80 -y 12 -s cli \
    env -i HOME="$work" HISTFILE= TERM=xterm-256color PATH="$PWD/build:/usr/bin:/bin" XDG_CONFIG_HOME="$work/config" \
    PS1='$ ' bash --noprofile --norc
tmux -L velmora-screenshots send-keys -t cli "cd $(dirname "$sample") && clear" Enter
sleep 0.5
tmux -L velmora-screenshots send-keys -t cli "velmora-cli --port Com1 --port Com2 $(basename "$sample")" Enter
pane() { tmux -L velmora-screenshots capture-pane -p -t cli | sed 's/ *$//'; }
prompt_back() { [ "$(pane | sed '/^$/d' | tail -n1)" = '$' ]; }
wait_for 30 printed "$work/devsim1.log" "device: receiving" || fail "Com1 did not start receiving"
wait_for 30 printed "$work/devsim2.log" "device: receiving" || fail "Com2 did not start receiving"
sleep 10
running=$(pane | sed '/^$/d')
wait_for 90 prompt_back || fail "velmora-cli did not end: $(pane)"
ended=$(pane | sed '/^$/d; /^\$$/d')

# The block between the README's markers: the lines mid-transfer, then at the end.
block=$(printf '%s\n' '```text' "$running" '```' '' '```text' "$ended" '```')
BLOCK=$block awk '
    /^<!-- velmora-cli lines: / { print; print ENVIRON["BLOCK"]; skip = 1; next }
    /^<!-- end of velmora-cli lines -->/ { skip = 0 }
    !skip
' README.md >"$work/README.md"
grep -q '^<!-- velmora-cli lines: ' README.md || fail "README.md has no marker for velmora-cli's lines"
cp "$work/README.md" README.md

echo "== the station"
kill "${devsim_pids[1]}" "${devsim_pids[2]}"
wait "${devsim_pids[1]}" "${devsim_pids[2]}" 2>/dev/null || true
tmux -L velmora-screenshots kill-server 2>/dev/null || true
# Two units quick to pass and to fail, two on paced lines still sending when the picture is taken.
start_devsim 1 --baud 0 --verdict pass --serial SN-20417
start_devsim 2 --baud 0 --verdict reject --serial SN-20418
start_devsim 3 --verdict pass --serial SN-20419
start_devsim 4 --verdict pass --serial SN-20420
cat >"$work/line-3.vstation" <<EOF
name = Line 3, station A
image = $sample
sha256 = $(sha256sum "$sample" | cut -d' ' -f1)
port = Com1
port = Com2
port = Com3
port = Com4
pass-text = Image verified
fail-text = rejected
id-pattern = Serial: (\S+)
results = results.jsonl
EOF
build/velmora-station --start "$work/line-3.vstation" >"$work/station.log" 2>&1 &
station_pid=$!
pids+=($!)
wait_for 30 has_window 'Velmora Station: Line 3, station A' || fail "the station did not appear: $(cat "$work/station.log")"
station=$(window_named 'Velmora Station: Line 3, station A')
records() { [ -f "$work/results.jsonl" ] && [ "$(wc -l <"$work/results.jsonl")" -ge 2 ]; }
wait_for 60 records || fail "the station wrote no two results: $(cat "$work/station.log")"
sleep 8 # the paced ones a good way on
capture_now "$station" docs/station.png

echo "== the station, locked for the operator"
kill "$station_pid" "${devsim_pids[1]}" "${devsim_pids[2]}" "${devsim_pids[3]}" "${devsim_pids[4]}"
wait "$station_pid" "${devsim_pids[1]}" "${devsim_pids[2]}" "${devsim_pids[3]}" "${devsim_pids[4]}" 2>/dev/null || true
rm -f "$work/results.jsonl"
start_devsim 1 --baud 0 --verdict pass --serial SN-20421
start_devsim 2 --baud 0 --verdict pass --serial SN-20422
start_devsim 3 --verdict pass --serial SN-20423
start_devsim 4 --verdict pass --serial SN-20424
# The same profile with a lock (the hash of "line 3 engineer"), as the operator's shortcut opens it.
{
    cat "$work/line-3.vstation"
    echo 'lock = pbkdf2-sha256$1000$c3RhdGlvbiBzYWx0IDE2Yg==$e/QvaTYueK9kHLGbZgQO6sQjly6y2OaS7iKwTTP51bc='
} >"$work/line-3-locked.vstation"
build/velmora-station --operator --start "$work/line-3-locked.vstation" >"$work/station-locked.log" 2>&1 &
locked_pid=$!
pids+=($!)
wait_for 30 has_window 'Velmora Station: Line 3, station A' ||
    fail "the locked station did not appear: $(cat "$work/station-locked.log")"
station=$(window_named 'Velmora Station: Line 3, station A')
wait_for 60 records || fail "the locked station wrote no two results: $(cat "$work/station-locked.log")"
sleep 8
capture_now "$station" docs/station-locked.png

echo "== the station, scanning labels"
kill "$locked_pid" "${devsim_pids[1]}" "${devsim_pids[2]}" "${devsim_pids[3]}" "${devsim_pids[4]}"
wait "$locked_pid" "${devsim_pids[1]}" "${devsim_pids[2]}" "${devsim_pids[3]}" "${devsim_pids[4]}" 2>/dev/null || true
rm -f "$work/results.jsonl"
start_devsim 1 --baud 0 --verdict pass
start_devsim 2 --baud 0 --verdict pass
{
    echo "name = Line 3, station A"
    echo "image = $sample"
    echo "sha256 = $(sha256sum "$sample" | cut -d' ' -f1)"
    echo "port = Com1"
    echo "port = Com2"
    echo "pass-text = Image verified"
    echo "scan = required"
    echo 'scan-pattern = ^SN-\d{6}$'
    echo "results = results.jsonl"
} >"$work/line-3-scan.vstation"
QT_LOGGING_RULES="velmora.station.debug=true" build/velmora-station --start "$work/line-3-scan.vstation" \
    >"$work/station-scan.log" 2>&1 &
pids+=($!)
scan_window() { [ "$(xdotool search --onlyvisible --name '^Velmora Station: Line 3, station A$' 2>/dev/null | wc -l)" -ge 1 ]; }
wait_for 30 scan_window || fail "the scanning station did not appear: $(cat "$work/station-scan.log")"
station=$(xdotool search --onlyvisible --name '^Velmora Station: Line 3, station A$' | tail -n1)
# The keyboard, and with it the scan, reaches a tile's field only while the window is the active one.
xdotool windowfocus "$station"
awaits_label() { grep -q 'label awaited on Com1' "$work/station-scan.log"; }
wait_for 30 awaits_label || fail "the scanning station awaits no label: $(cat "$work/station-scan.log")"
# As a barcode scanner types: the label's keys, then Enter. Com1 takes it, and Com2 is marked for the next.
xdotool type --delay 20 SN-000201
xdotool key Return
one_record() { [ -f "$work/results.jsonl" ] && [ "$(wc -l <"$work/results.jsonl")" -ge 1 ]; }
wait_for 60 one_record || fail "the scanned unit wrote no result: $(cat "$work/station-scan.log")"
sleep 1
capture_now "$station" docs/station-scan.png

echo "== the History view"
# The real view, drawn offscreen by its suite on records it makes: a unit's three days, today's totals.
QT_QPA_PLATFORM=offscreen build/tests/tst_historyview --picture docs/history.png >"$work/history.log" 2>&1 ||
    fail "the History view's picture was not made: $(cat "$work/history.log")"
optipng -quiet -o7 -strip all docs/history.png

echo "== a shift report"
# A station's morning, kept through the records' own store by the report's suite, printed by velmora-cli as a
# supervisor prints it, and its page drawn by poppler's pdftoppm, in a thin grey frame.
QT_QPA_PLATFORM=offscreen build/tests/tst_shiftreport --shift "$work/line-3.records.db" >"$work/shift.log" 2>&1 ||
    fail "the shift's records were not made: $(cat "$work/shift.log")"
today=$(date +%F)
build/velmora-cli records --records "$work/line-3.records.db" --station "Line 3, station A" \
    --since "${today}T06:00" --until "${today}T14:00" --report "$work/report.pdf" 2>"$work/report.log" ||
    fail "the shift report was not written: $(cat "$work/report.log")"
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$work/report.pdf" "$work/report"
pngtopnm "$work/report.png" >"$work/report.ppm"
read -r width height < <(pnmfile "$work/report.ppm" | sed 's/.*, \([0-9]*\) by \([0-9]*\).*/\1 \2/')
ppmmake rgb:c0/c8/d0 $((width + 2)) $((height + 2)) | pnmpaste "$work/report.ppm" 1 1 | pnmtopng >docs/report.png
optipng -quiet -o7 -strip all docs/report.png

for png in docs/main-window.png docs/progress-running.png docs/progress-done.png docs/station.png \
    docs/station-locked.png docs/station-scan.png docs/history.png docs/report.png; do
    echo "$png: $(pnmfile <(pngtopnm "$png") | sed 's/.*, \([0-9]* by [0-9]*\).*/\1/'), $(stat -c %s "$png") bytes"
done
echo "README.md: velmora-cli's lines updated"

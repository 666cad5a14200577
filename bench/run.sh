#!/usr/bin/env bash
# Builds and runs the benchmarks; each figure is one line. Arguments: velmora_bench's (none: every figure, 3 runs
# per line-efficiency figure; "records": only the records figures; see bench/velmora_bench.cpp's main).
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
# The records figures' PostgreSQL server, of the run's own and gone with it, set up as a line's server is rather
# than as the tests' (commits synced to the disk, PostgreSQL's default memory), with room for 100 stations at
# once, and each commit's time kept: the figure of 100 stations times a record from keep() to its commit there.
# Without one, those figures are named as not measured and the run fails, the others still measured.
pg_dir=
trap '[ -z "$pg_dir" ] || scripts/pg-test-server.sh stop "$pg_dir"' EXIT
if pg_dir=$(scripts/pg-test-server.sh start); then
    source "$pg_dir/env"
    as_postgres=(psql -X -q -v ON_ERROR_STOP=1 -h "$VELMORA_PG_DIR/server" -p "$VELMORA_PG_PORT" -U postgres)
    for setting in "fsync = on" "full_page_writes = on" "shared_buffers = '128MB'" "max_connections = 200" \
        "track_commit_timestamp = on"; do
        "${as_postgres[@]}" -d postgres -c "ALTER SYSTEM SET $setting"
    done
    "$VELMORA_PG_CTL" restart >/dev/null
fi
build/bench/velmora_bench "$@"

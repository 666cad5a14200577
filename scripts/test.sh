#!/usr/bin/env bash
# Installs what is needed, builds the tool plainly and with sanitizers, and runs every test in both builds;
# packs the Debian package and checks it; then the Windows build and its tests under Wine, when the Qt for
# Windows is at hand.
set -euo pipefail
cd "$(dirname "$0")/.."

# How long each step took, printed at the end whatever the outcome, to keep the whole run short.
steps=()
step_name=setup
step_start=$SECONDS
step() {
    steps+=("$(printf '%5ds  %s' $((SECONDS - step_start)) "$step_name")")
    step_name=$1
    step_start=$SECONDS
    echo "== $1"
}
print_times() {
    steps+=("$(printf '%5ds  %s' $((SECONDS - step_start)) "$step_name")")
    echo "== time taken"
    printf '%s\n' "${steps[@]}"
    printf '%5ds  in all\n' "$SECONDS"
}
# The tests' PostgreSQL server, once started, goes whatever the outcome.
pg_dir=
finish() {
    if [ -n "$pg_dir" ]; then
        scripts/pg-test-server.sh stop "$pg_dir" || true
    fi
    print_times
}
trap finish EXIT

scripts/setup.sh
# What the tree holds before the run: the run must add nothing to it but what .gitignore names.
tree_before=$(git status --porcelain --untracked-files=all)

step formatting
scripts/format.sh --check

# A PostgreSQL server of the run's own, on 127.0.0.1 with TLS, for every suite that stores records in one, its
# records' table made with the SQL the README gives a line's engineer; its env file tells them where it is (and
# env-wine the same with the paths a program under Wine sees).
step "PostgreSQL for the tests"
pg_dir=$(scripts/pg-test-server.sh start packaging/records/line-server.sql)
source "$pg_dir/env"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for variant in build build-asan; do
    step "$variant"
    scripts/build.sh "$variant"
    step "$variant: tests"
    ctest --test-dir "$variant" --output-on-failure -j 2
done

step translations
scripts/check-translations.sh build

step "Linux package"
scripts/check-package-linux.sh

archive=${VELMORA_QT_WIN64:-../shared/toolchains/qt6.4.2-win64-mingw-static.tar.xz}
if [ -f "$archive" ]; then
    step Windows
    scripts/test-windows.sh
else
    echo "== Windows: SKIPPED, no Qt for Windows at $archive (set VELMORA_QT_WIN64 to the archive)"
fi

step "the tree after the run"
tree_after=$(git status --porcelain --untracked-files=all)
if [ "$tree_after" != "$tree_before" ]; then
    echo "The test run left files in the tree that .gitignore does not name:" >&2
    diff <(echo "$tree_before") <(echo "$tree_after") >&2 || true
    exit 1
fi
echo "Nothing left in the tree."

#!/usr/bin/env bash
# Checks that the translations hold every text of the programs, and nothing else: lupdate, run over the sources as
# the build runs it (the build's own lupdate project), must leave each translations/*.ts as it is. A text added or
# changed in the code and not yet in the files, or one the code no longer has, fails with lupdate's count and the
# difference. Whether each text is translated is tst_translations's to check.
#
#   scripts/check-translations.sh BUILD_DIR
#
# After changing texts: cmake --build BUILD_DIR --target update_translations, then translate what is unfinished
# (Qt Linguist, or by hand in the .ts files).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
project=$build/.lupdate/velmora_text_project.cmake
[ -f "$project" ] || { echo "FAILED: no $project: configure $build first" >&2; exit 1; }
lupdate=/usr/lib/qt6/bin/lupdate
generator=$(find /usr/lib -path '*/cmake/Qt6LinguistTools/GenerateLUpdateProject.cmake' -print -quit)
[ -x "$lupdate" ] && [ -n "$generator" ] || { echo "FAILED: lupdate is not installed (qt6-l10n-tools, qt6-tools-dev)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generator" >/dev/null
copies=()
for ts in translations/velmora_*.ts; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
((${#copies[@]} > 0)) || { echo "FAILED: no translations/velmora_*.ts" >&2; exit 1; }
# The options as CMakeLists.txt gives them to qt_add_translations.
"$lupdate" -project "$work/project.json" -locations none -no-obsolete -ts "${copies[@]}" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; exit 1; }

failed=0
for ts in translations/velmora_*.ts; do
    if ! diff -u "$ts" "$work/$(basename "$ts")" >"$work/diff"; then
        echo "FAILED: $ts does not hold the programs' texts as they are now (lupdate would change it):"
        head -n 60 "$work/diff"
        failed=1
    else
        echo "ok: $ts holds every text of the sources"
    fi
done
grep -E 'Found|source text' "$work/lupdate.log" | head -n 4
exit $failed

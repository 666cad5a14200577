#!/usr/bin/env bash
# Cross-compiles Velmora for 64-bit Windows with MinGW-w64 against the static Qt of the toolchain archive
# ($VELMORA_QT_WIN64, or ../shared/toolchains/qt6.4.2-win64-mingw-static.tar.xz), then packs
# dist/velmora-<version>-win64.zip: velmora.exe, velmora-cli.exe, velmora-station.exe, a README for Windows operators and the licence
# notices (Qt's; and OpenSSL's, PostgreSQL's and SQLite's, linked into velmora-cli.exe and velmora-station.exe with
# Qt SQL's drivers); and dist/velmora-<version>-win64.msi, the installer of the same files (scripts/make-msi.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
archive=${VELMORA_QT_WIN64:-../shared/toolchains/qt6.4.2-win64-mingw-static.tar.xz}
if [ ! -f "$archive" ]; then
    echo "No Qt for Windows at $archive; set VELMORA_QT_WIN64 to the archive." >&2
    exit 3
fi
scripts/setup.sh windows

# The Qt prefix is relocatable: unpacked once per archive, next to the build.
qt=build-win64-qt
stamp="$qt/unpacked-from-$(stat -c %s-%Y "$archive")"
if [ ! -f "$stamp" ]; then
    rm -rf "$qt"
    mkdir -p "$qt"
    tar -xJf "$archive" -C "$qt"
    touch "$stamp"
fi
"$qt/qt6-mingw/bin/qt-cmake" -G Ninja -S . -B build-win64 -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-win64

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win64/CMakeCache.txt)
name="velmora-$version-win64"
stage="build-win64/$name"
rm -rf "$stage"
mkdir -p "$stage/licences" dist
cp build-win64/velmora.exe build-win64/velmora-cli.exe build-win64/velmora-station.exe "$stage/"
sed "s/@VERSION@/$version/" packaging/windows/README.txt > "$stage/README.txt"
cp packaging/windows/QT-NOTICE.txt "$stage/licences/"
cp /usr/share/common-licenses/LGPL-3 "$stage/licences/LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.0.txt"
cp /usr/share/doc/libqt6core6/copyright "$stage/licences/qtbase-copyright.txt"
cp /usr/share/doc/libqt6serialport6/copyright "$stage/licences/qtserialport-copyright.txt"
# The records' drivers of Qt SQL come with what they are built on: SQLite in QSQLITE, libpq and OpenSSL in QPSQL.
notices="$qt/qt6-mingw/doc/licenses"
cp "$notices/OpenSSL-LICENSE.txt" "$stage/licences/OpenSSL-LICENSE.txt"
cp "$notices/PostgreSQL-COPYRIGHT.txt" "$stage/licences/PostgreSQL-COPYRIGHT.txt"
cp "$notices/SQLite-LICENSE.md" "$stage/licences/SQLite-LICENSE.txt"
# Windows expects CR LF in text files.
sed -i 's/$/\r/' "$stage/README.txt" "$stage"/licences/*.txt
rm -f "dist/$name.zip"
(cd build-win64 && cmake -E tar cf "../dist/$name.zip" --format=zip "$name")
scripts/make-msi.sh "$version" "$stage" "dist/$name.msi"
echo "dist/$name.zip"
echo "dist/$name.msi"

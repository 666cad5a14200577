#!/usr/bin/env bash
# Builds the release and packs it as dist/velmora_<version>_amd64.deb with CPack's DEB generator, from the
# install rules in packaging/linux/CMakeLists.txt. Prints the package's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build >&2 # the path stays the only line on stdout

# The version the program reports is the package's version; CHANGELOG.md (which the Debian changelog is made
# from) and the AppStream release list are written by hand, so a version raised without an entry in each stops
# here rather than in a user's hands.
version=$(build/velmora --version | sed -n 's/^Velmora //p')
if [ -z "$version" ]; then
    echo "build/velmora --version printed no version" >&2
    exit 1
fi
changelog_version=$(dpkg-parsechangelog -l build/packaging/linux/configured/changelog -S Version)
release_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' packaging/linux/org.velmora.velmora.metainfo.xml |
    head -n1)
if [ "$changelog_version" != "$version" ] || [ "$release_version" != "$version" ]; then
    echo "Velmora is $version, but the newest entry of CHANGELOG.md is $changelog_version and" \
        "of the releases in packaging/linux/org.velmora.velmora.metainfo.xml $release_version" >&2
    exit 1
fi

# CPack keeps its staging folder in the build; only the package goes to dist/.
rm -rf build/package
cpack --config build/CPackConfig.cmake -B "$PWD/build/package" >&2
deb="velmora_${version}_$(dpkg --print-architecture).deb"
mkdir -p dist
mv "build/package/$deb" "dist/$deb"
echo "dist/$deb"

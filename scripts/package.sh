#!/usr/bin/env bash
# Packs the built game for players who do not build it, from the tree the tests ran on (nothing
# is compiled again):
#   dist/tarnwing_<version>_amd64.deb             Debian's layout for games, made with debhelper
#                                                 from packaging/debian; its dependencies come
#                                                 from the binaries (dpkg-shlibdeps)
#   dist/tarnwing-<version>-linux-x86_64.tar.gz   bin/ and share/, runs from wherever unpacked;
#                                                 its README names the libraries the .deb found
# The version is the CMake project's, as the built program says it; CHANGELOG.md and the
# metainfo must agree with it, and the package's changelog is written from CHANGELOG.md.
#   bash scripts/package.sh [BUILD FOLDER]        (default: build, built by scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}

if [ "$build" = build ] && [ ! -f build/build.ninja ]; then
    bash scripts/build.sh
else
    cmake --build "$build"
fi
build=$(realpath "$build")
version=$("$build/tarnwing" --version | sed -n 's/^tarnwing //p')
python3 scripts/release_notes.py check "$version" "$build/tarnwing"

stage=$build/package
rm -rf "$stage"
mkdir -p "$stage/deb/docs" dist
deb=dist/tarnwing_${version}_amd64.deb
archive=tarnwing-$version-linux-x86_64
rm -f "$deb" "dist/$archive.tar.gz"

# The .deb: a source folder of the packaging files, the docs it ships and the changelog.
cp -r packaging/debian "$stage/deb/debian"
cp docs/modding.md "$stage/deb/docs/"
maintainer=$(sed -n 's/^Maintainer: //p' packaging/debian/control)
python3 scripts/release_notes.py debian-changelog "$maintainer" >"$stage/deb/debian/changelog"
(cd "$stage/deb" && TW_BUILD="$build" TW_DIST="$root/dist" debian/rules binary)
[ -f "$deb" ] || { echo "debhelper made no $deb"; exit 1; }

# The archive: the install tree, stripped, with the copyright, the changes and a README.
tree=$stage/$archive
cmake --install "$build" --prefix "$tree" --strip >/dev/null
mkdir -p "$tree/share/doc/tarnwing"
cp packaging/debian/copyright CHANGELOG.md docs/modding.md "$tree/share/doc/tarnwing/"
# The libraries are the .deb's computed dependencies: "libfoo1 (>= 1.2), libbar | libbaz".
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$')
libraries=$(sed 's/^/    /' <<<"$depends")
packages=$(sed 's/ *|.*//; s/ *(.*//' <<<"$depends" | tr '\n' ' ' | sed 's/ $//')
awk -v version="$version" -v libraries="$libraries" -v packages="$packages" '
    { gsub(/@VERSION@/, version); gsub(/@PACKAGES@/, packages) }
    /^@LIBRARIES@$/ { print libraries; next }
    { print }' packaging/portable/README.in >"$tree/README"
tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner -czf "dist/$archive.tar.gz" "$archive"

ls -l "$deb" "dist/$archive.tar.gz"

#!/usr/bin/env bash
# Installs the built game into a fresh prefix and checks that everything a desktop needs is
# where it looks for it, and that the installed program runs from another folder.
#   install-tree.sh <build folder> <prefix>
set -euo pipefail
build=$1
prefix=$2

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/tarnwing
    bin/qdbtool
    share/tarnwing/GameData.qdb
    share/applications/io.github.tarnwing.Tarnwing.desktop
    share/metainfo/io.github.tarnwing.Tarnwing.metainfo.xml
    share/man/man6/tarnwing.6
    share/man/man6/qdbtool.6
)
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
    expected+=("share/tarnwing/FX/FX_$n.qdb")
done
for size in 32 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/io.github.tarnwing.Tarnwing.png")
done

missing=0
for file in "${expected[@]}"; do
    if [ ! -s "$prefix/$file" ]; then
        echo "missing from the install: $file"
        missing=1
    fi
done
[ -x "$prefix/bin/tarnwing" ] || { echo "bin/tarnwing is not executable"; missing=1; }
(cd "$prefix" && find . -type f | sort)
[ "$missing" -eq 0 ] || exit 1

version=$(cd / && "$prefix/bin/tarnwing" --version)
case "$version" in
tarnwing\ *) echo "$version" ;;
*) echo "unexpected --version output: $version"; exit 1 ;;
esac

#!/usr/bin/env bash
# The package checks CI runs after the test suite: builds both packages from the built tree
# (scripts/package.sh), then
#   - unpacks the .deb with dpkg-deb -x into a scratch root and compares its file list with the
#     one Debian's layout for games asks for;
#   - starts the unpacked game headless from another folder, and the built-in player plays a few
#     thousand frames of a game with the data the game found from /usr/games;
#   - runs lintian, and fails on an error (warnings are printed, to be explained or mended);
#   - unpacks the archive into a folder with a space in its name and plays it the same way.
#   bash scripts/check-packages.sh [BUILD FOLDER]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package.sh "${1:-build}"

deb=$(ls dist/tarnwing_*_amd64.deb)
archive=$(ls dist/tarnwing-*-linux-x86_64.tar.gz)
version=$(dpkg-deb -f "$deb" Version)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/elsewhere"

# plays GAME: the built-in player from the start through the menu and into a game, with a home
# of its own; the last state line must show the game under way with Ridu alive. A game that
# misses its data says so and ends with code 1.
plays() {
    local game=$1 log=$scratch/game.log
    if ! (cd "$scratch/elsewhere" && HOME="$scratch/elsewhere" XDG_CONFIG_HOME="$scratch/elsewhere/.config" \
        timeout 300 "$game" --headless --autoplay --frames 4000 --dump-every 4000 >"$log" 2>&1); then
        echo "$game failed; it said:"
        cat "$log"
        return 1
    fi
    grep -q '"frame":4000,"inMenu":false' "$log" && grep -q '"lives":' "$log" ||
        { echo "$game did not get into a game:"; cat "$log"; return 1; }
    [ "$("$game" --version)" = "tarnwing $version" ] || { echo "$game says another version"; return 1; }
    echo "played 4000 frames: $game"
}

# The .deb's files, exactly.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
expected=(
    usr/games/qdbtool
    usr/games/tarnwing
    usr/share/applications/io.github.tarnwing.Tarnwing.desktop
    usr/share/doc/tarnwing/changelog.gz
    usr/share/doc/tarnwing/copyright
    usr/share/doc/tarnwing/modding.md
    usr/share/games/tarnwing/GameData.qdb
    usr/share/man/man6/qdbtool.6.gz
    usr/share/man/man6/tarnwing.6.gz
    usr/share/metainfo/io.github.tarnwing.Tarnwing.metainfo.xml
)
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do expected+=("usr/share/games/tarnwing/FX/FX_$n.qdb"); done
for size in 32 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/io.github.tarnwing.Tarnwing.png")
done
if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort); then
    echo "the .deb's files differ from the expected list (< expected, > in the package)"
    exit 1
fi
echo "the .deb holds the expected ${#expected[@]} files"
plays "$root/usr/games/tarnwing"
"$root/usr/games/qdbtool" list "$root/usr/share/games/tarnwing/GameData.qdb" >/dev/null

# lintian: every tag is shown; an error fails the check.
lintian --fail-on error --display-info "$deb"
echo "lintian found no error"

# The archive, unpacked where a path has a space.
unpacked="$scratch/un packed"
mkdir -p "$unpacked"
tar -xzf "$archive" -C "$unpacked"
top="$unpacked/tarnwing-$version-linux-x86_64"
for file in README bin/tarnwing bin/qdbtool share/tarnwing/GameData.qdb share/tarnwing/FX/FX_01.qdb \
    share/doc/tarnwing/copyright share/man/man6/tarnwing.6; do
    [ -s "$top/$file" ] || { echo "the archive has no $file"; exit 1; }
done
grep -q "libsdl2-2.0-0" "$top/README" || { echo "the archive's README names no libraries"; exit 1; }
plays "$top/bin/tarnwing"
echo "package checks passed: $(du -h "$deb" | cut -f1) $deb, $(du -h "$archive" | cut -f1) $archive"

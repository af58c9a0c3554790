#!/usr/bin/env bash
# Starts the installed game from the root folder, headless, with a home of its own, and has it
# save the intro's first picture. The picture comes from the data file, so a picture with
# something in it shows that the installed game found its data; a game that misses its data or
# sounds says so and ends with code 1. A black frame compresses to a PNG of about a kilobyte;
# the intro's first picture to tens of kilobytes.
#   installed-game-runs.sh <prefix> <scratch folder>
set -euo pipefail
prefix=$1
scratch=$2

[ -x "$prefix/bin/tarnwing" ] || { echo "no installed game in $prefix"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/home"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
echo "100 shot $scratch/intro.png" >"$scratch/script.txt"

cd /
if ! timeout 60 "$prefix/bin/tarnwing" --headless --script "$scratch/script.txt" >"$scratch/game.log" 2>&1; then
    echo "the installed game failed; it said:"
    cat "$scratch/game.log"
    exit 1
fi
size=$(stat -c %s "$scratch/intro.png")
echo "the installed game drew its intro: $size bytes"
[ "$size" -gt 8192 ] || { echo "the intro's picture is empty"; exit 1; }

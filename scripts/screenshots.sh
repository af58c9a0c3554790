#!/usr/bin/env bash
# Draws the screenshots of the README and the AppStream metainfo anew with the built game, so
# that they follow the art: two headless runs from a fixed seed play the input scripts in
# docs/screenshots/ and save the pictures there. Each picture's frame is checked against the
# game's state line first (the menu shows, the walker is on the Earth with enemies about, the
# fighter is over the sea, the final boss is on the Moon): when a change to the game moves
# what happens at those frames, this says so instead of saving a picture of something else.
#   bash scripts/screenshots.sh [BUILD FOLDER]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
pictures=$PWD/docs/screenshots
[ -x "$build/tarnwing" ] || { echo "no built game in $build: run scripts/build.sh first"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

play() { # play SCRIPT SEED [OPTIONS...]: runs it in the scratch folder, state lines to SCRIPT.jsonl
    local script=$1 seed=$2
    shift 2
    (cd "$scratch" && "$build/tarnwing" --headless --seed "$seed" "$@" --script "$pictures/$script.txt" \
        >"$scratch/$script.jsonl")
}
play earth 12
play flight 1 --autoplay

# Every state line of a run must pass its check, in order.
python3 - "$scratch" <<'EOF'
import json, sys
from pathlib import Path

scratch = Path(sys.argv[1])
enemies = ("TKxBomber", "TKxOvni", "TKxScorpion", "TKxLandMine", "TKxLandTrap", "TKxMoby")
checks = {
    "earth": [
        ("menu.png: the main menu", lambda s: s["inMenu"] and s["menuPage"] == 0 and "Start game" in s["texts"]),
        ("walker-earth.png: the walker on the Earth with enemies in sight",
         lambda s: s["player"] and not s["player"]["flying"] and not s["moon"]
         and s["level"]["terrainKind"] <= 4 and any(e in s["sprites"] for e in enemies)),
    ],
    "flight": [
        ("fighter-sea.png: the fighter over the sea with a sea creature",
         lambda s: s["player"]["flying"] and not s["moon"] and s["level"]["terrainKind"] == 2
         and "TKxMoby" in s["sprites"]),
        ("boss-moon.png: the final boss on the Moon",
         lambda s: s["moon"] and "TKxFinalBoss" in s["sprites"] and s["player"]["shield"] > 0),
    ],
}
failed = False
for run, expected in checks.items():
    states = [json.loads(line) for line in (scratch / f"{run}.jsonl").read_text().splitlines()]
    if len(states) != len(expected):
        sys.exit(f"{run}: {len(states)} state lines for {len(expected)} pictures")
    for (what, holds), state in zip(expected, states):
        ok = holds(state)
        failed |= not ok
        print(f"{'ok' if ok else 'WRONG'}  frame {state['frame']}: {what}")
        if not ok:
            print(json.dumps(state))
sys.exit(1 if failed else 0)
EOF

for picture in menu walker-earth fighter-sea boss-moon; do
    cp "$scratch/$picture.png" "$pictures/$picture.png"
done
ls -l "$pictures"/*.png

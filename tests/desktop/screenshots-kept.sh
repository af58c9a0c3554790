#!/usr/bin/env bash
# The pictures the README and the metainfo name under docs/screenshots/ are all there, and there
# is at least one in each.
#   screenshots-kept.sh <source folder>
set -euo pipefail
cd "$1"
status=0
for page in README.md desktop/io.github.tarnwing.Tarnwing.metainfo.xml; do
    names=$(grep -o 'docs/screenshots/[A-Za-z0-9_-]*\.png' "$page" | sort -u)
    [ -n "$names" ] || { echo "$page shows no screenshot"; status=1; }
    for name in $names; do
        [ -s "$name" ] || { echo "$page shows $name, which is not in the repository"; status=1; }
    done
done
exit $status

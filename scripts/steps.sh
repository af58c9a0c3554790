#!/usr/bin/env bash
# Timing of the parts of a long check.
#   source scripts/steps.sh; step NAME COMMAND...
#       runs the command and prints how long it took and the machine's load as it ended; with
#       TW_STEP_TIMES naming a file, also adds a line for the table below to it.
#   bash scripts/steps.sh --table FILE
#       prints that file as a table of every part and their total (.ci/run does at its end).

step() {
    local name=$1
    shift
    local start=$SECONDS status=0
    echo "== $name"
    "$@" || status=$?
    local took=$((SECONDS - start)) load
    load=$(cut -d' ' -f1 /proc/loadavg)
    echo "== $name: ${took} s, load $load$([ "$status" -eq 0 ] || echo ", FAILED")"
    if [ -n "${TW_STEP_TIMES:-}" ]; then
        printf '%s\t%s\t%s\t%s\n' "$name" "$took" "$load" "$([ "$status" -eq 0 ] && echo ok || echo FAILED)" \
            >>"$TW_STEP_TIMES"
    fi
    return "$status"
}

if [ "${1:-}" = --table ]; then
    [ -s "${2:-}" ] || exit 0
    echo
    awk -F'\t' '
        BEGIN { printf "%-24s %8s %6s  %s\n", "part", "seconds", "load", "" }
        { printf "%-24s %8d %6s  %s\n", $1, $2, $3, $4; total += $2 }
        END { printf "%-24s %8d\n", "total", total }' "$2"
fi

#!/usr/bin/env bash
# Timing of the parts of a long check.
#   source scripts/steps.sh; step NAME COMMAND...
#       runs the command and prints how long it took, the processor time it used (what it would
#       cost on a machine of its own, where it is about twice the time on two cores) and the
#       machine's load as it ended; with TW_STEP_TIMES naming a file, also adds a line for the
#       table below to it.
#   bash scripts/steps.sh --table FILE
#       prints that file as a table of every part and their total (.ci/run does at its end).

# Sets TW_CHILDREN_CPU to the processor time, in clock ticks, used so far by the finished
# children of this shell (cutime and cstime; the command name before them holds no spaces here).
children_cpu() {
    local fields
    read -r -a fields <"/proc/$BASHPID/stat"
    TW_CHILDREN_CPU=$((fields[15] + fields[16]))
}

step() {
    local name=$1
    shift
    local start=$SECONDS status=0
    children_cpu
    local start_cpu=$TW_CHILDREN_CPU
    echo "== $name"
    "$@" || status=$?
    children_cpu
    local took=$((SECONDS - start)) cpu=$(((TW_CHILDREN_CPU - start_cpu) / $(getconf CLK_TCK))) load
    load=$(cut -d' ' -f1 /proc/loadavg)
    echo "== $name: ${took} s, processor ${cpu} s, load $load$([ "$status" -eq 0 ] || echo ", FAILED")"
    if [ -n "${TW_STEP_TIMES:-}" ]; then
        printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$took" "$cpu" "$load" \
            "$([ "$status" -eq 0 ] && echo ok || echo FAILED)" >>"$TW_STEP_TIMES"
    fi
    return "$status"
}

if [ "${1:-}" = --table ]; then
    [ -s "${2:-}" ] || exit 0
    echo
    awk -F'\t' '
        BEGIN { printf "%-24s %8s %10s %6s\n", "part", "seconds", "processor", "load" }
        { printf "%-24s %8d %10d %6s  %s\n", $1, $2, $3, $4, $5; total += $2; cpu += $3 }
        END { printf "%-24s %8d %10d\n", "total", total, cpu }' "$2"
fi

#!/usr/bin/env bash
# Every benchmark frame drawn by the native fast path and by the WebAssembly build under node,
# with and without SIMD, in one run: the programs take turns RUNS times (default 7), each
# drawing every frame for about half a second, and the table gives the medians of frames per
# second and wasm against native. Plain is the wasm build's plain reference path.
#
#   bash scripts/build.sh && bash scripts/wasm-raster.sh build && bash scripts/wasm-raster.sh build --no-simd
#   bash bench/wasm-vs-native.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
node=(node --no-experimental-fetch)
native=build/bench/raster_frame_timing
simd=build-wasm-raster/bench/raster_frame_timing.js
nosimd=build-wasm-raster-nosimd/bench/raster_frame_timing.js
for program in "$native" "$simd"; do
  [ -f "$program" ] || { echo "missing $program (see the top of this script)" >&2; exit 1; }
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# way, program...: one run's fast (or plain) frames per second as "way frame rate" lines, and
# each blend kernel's megapixels per second as "way blend_row/kernel rate".
time_one() {
  local way=$1 column=2
  shift
  [ "$way" = wasm-plain ] && column=3
  "$@" --windows 5 --seconds 0.1 $([ "$way" = wasm-plain ] || echo --fast-only) |
    awk -v way="$way" -v column="$column" '
      /^#/ || $1 == "frame" { next }
      $1 == "blend_row" { kernels = 1; next }
      kernels { if (way == "wasm-plain") next; rate = $NF; $NF = ""; sub(/ +$/, ""); gsub(/ /, "-"); print way, "blend_row/" $0, rate; next }
      { print way, $1, $column }' >>"$results"
}
for ((run = 1; run <= runs; ++run)); do
  echo "run $run of $runs" >&2
  time_one native "$native"
  time_one wasm-simd "${node[@]}" "$simd"
  [ -f "$nosimd" ] && time_one wasm-nosimd "${node[@]}" "$nosimd"
  [ "$run" -le 3 ] && time_one wasm-plain "${node[@]}" "$simd" # slow; three runs are enough
done

awk '
  function median(key,   n, i, j, t, v) {
    n = count[key]
    if (n == 0) return 0
    for (i = 1; i <= n; ++i) v[i] = rate[key, i]
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { key = $1 SUBSEP $2; rate[key, ++count[key]] = $3
    if ($2 ~ /^blend_row/) { if (!(key in kernel)) { kernel[key] = 1; kernels[++nkernels] = key } }
    else if (!($2 in seen)) { seen[$2] = 1; frames[++nframes] = $2 } }
  END {
    print "| frame | native fast f/s | wasm SIMD f/s | wasm no SIMD f/s | wasm plain f/s | SIMD / native | no SIMD / native | SIMD / no SIMD |"
    print "|---|---|---|---|---|---|---|---|"
    for (f = 1; f <= nframes; ++f) {
      name = frames[f]
      n = median("native" SUBSEP name); s = median("wasm-simd" SUBSEP name)
      o = median("wasm-nosimd" SUBSEP name); p = median("wasm-plain" SUBSEP name)
      printf "| %s | %.0f | %.0f | %s | %.0f | %.0f%% | %s | %s |\n", name, n, s, o ? sprintf("%.0f", o) : "-", p,
             100 * s / n, o ? sprintf("%.0f%%", 100 * o / n) : "-", o ? sprintf("%.2fx", s / o) : "-"
    }
    print ""
    print "| build | blend_row kernel | Mpx/s |"
    print "|---|---|---|"
    for (k = 1; k <= nkernels; ++k) {
      split(kernels[k], part, SUBSEP)
      printf "| %s | %s | %.0f |\n", part[1], substr(part[2], 11), median(kernels[k])
    }
  }' "$results"

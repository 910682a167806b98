#!/usr/bin/env bash
# Start-up cost of the program under Xvfb: time from launching the process to
# the main menu's window being mapped (font list filled), and resident memory
# 3 s later. Runs the program several times and prints each run and the medians.
#   bench/startup.sh [runs]     (default 9; needs a build in build/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${MIVO_PROGRAM:-$root/build/src/htmltagmivo}
runs=${1:-9}
display=:$((90 + RANDOM % 100))

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
work=$(mktemp -d)
sleep 1

times=()
rss=()
for ((i = 1; i <= runs; i++)); do
    rm -f "$work"/settings.sqlite*
    out=$(DISPLAY=$display MIVO_SETTINGS=$work/settings.sqlite QT_QPA_PLATFORM=xcb \
          MIVO_STARTUP_PROBE=$(date +%s%N) "$program" 2>&1 >/dev/null || true)
    t=$(sed -n 's/^startup_ms=//p' <<<"$out")
    r=$(sed -n 's/^rss_kib=//p' <<<"$out")
    echo "run $i: startup ${t:-?} ms, resident ${r:-?} KiB"
    [ -n "$t" ] && times+=("$t")
    [ -n "$r" ] && rss+=("$r")
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
echo "median start-up: $(median "${times[@]}") ms"
echo "median resident after 3 s: $(awk -v k="$(median "${rss[@]}")" 'BEGIN {printf "%.1f MiB", k/1024}')"

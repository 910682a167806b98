#!/usr/bin/env bash
# Start-up of the program beside a bare Qt 6 QMainWindow program, measured the
# same way in the same run: time from launch to the first window being mapped
# (MapNotify) and resident memory 3 s later, seen from outside the process.
# Each round runs, in an order that turns with the round:
#   bare       the bare Qt window
#   program    the program with an existing settings file and a filled cache
#   first-run  the program with no settings file and no cache yet
#   bench/startup_side_by_side.sh [rounds]     (default 20)
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
rounds=${1:-20}
settle=${MIVO_SETTLE:-3}

settings=$work/settings.sqlite
MIVO_SETTINGS=$settings "$build/bench/screen_memory" seed "$settings" >/dev/null 2>&1
# One start fills the cache, as any earlier run would have.
MIVO_SETTINGS=$settings "$build/bench/startup_watch" --settle 0 "$program" >/dev/null

declare -A ms cpu rss
run() { # kind
    local out
    case $1 in
    bare) out=$("$build/bench/startup_watch" --settle "$settle" "$build/bench/bare_window" 2>/dev/null) ;;
    program) out=$(MIVO_SETTINGS=$settings "$build/bench/startup_watch" --settle "$settle" "$program" 2>/dev/null) ;;
    first-run)
        local fresh=$work/first
        rm -rf "$fresh"
        mkdir -p "$fresh"
        out=$(MIVO_SETTINGS=$fresh/settings.sqlite XDG_CACHE_HOME=$fresh/cache \
              "$build/bench/startup_watch" --settle "$settle" "$program" 2>/dev/null) ;;
    esac
    local t c r
    t=$(sed -n 's/.*startup_ms=\([0-9.]*\).*/\1/p' <<<"$out")
    c=$(sed -n 's/.*cpu_ms=\([0-9.]*\).*/\1/p' <<<"$out")
    r=$(sed -n 's/.*rss_kib=\([0-9]*\).*/\1/p' <<<"$out")
    printf '  %-9s %8s ms (running %6s ms) %8s KiB\n' "$1" "${t:-?}" "${c:-?}" "${r:-?}"
    ms[$1]+="${t} "
    cpu[$1]+="${c} "
    rss[$1]+="${r} "
}

echo "load before: $(load)"
kinds=(bare program first-run)
for ((i = 0; i < rounds; i++)); do
    echo "round $((i + 1)) (load $(load))"
    for ((k = 0; k < 3; k++)); do
        run "${kinds[$(((i + k) % 3))]}"
    done
done
echo "load after: $(load)"

# shellcheck disable=SC2086
{
    bare_ms=$(median ${ms[bare]}); prog_ms=$(median ${ms[program]}); first_ms=$(median ${ms[first-run]})
    bare_cpu=$(median ${cpu[bare]}); prog_cpu=$(median ${cpu[program]}); first_cpu=$(median ${cpu[first-run]})
    bare_rss=$(median ${rss[bare]}); prog_rss=$(median ${rss[program]})
}
echo "median start-up: bare $bare_ms ms, program $prog_ms ms, first run $first_ms ms"
echo "median time running until mapped: bare $bare_cpu ms, program $prog_cpu ms, first run $first_cpu ms"
awk -v b="$bare_ms" -v p="$prog_ms" -v f="$first_ms" -v br="$bare_rss" -v pr="$prog_rss" \
    -v bc="$bare_cpu" -v pc="$prog_cpu" -v fc="$first_cpu" 'BEGIN {
    printf "start-up ratio %.2f (at most 1.25), first-run ratio %.2f (at most 1.35)\n", p / b, f / b
    printf "running-time ratios (steadier on a busy machine): %.2f, first run %.2f\n", pc / bc, fc / bc
    printf "resident after 3 s: bare %.1f MiB, program %.1f MiB, ratio %.2f (at most 1.1)\n", br / 1024, pr / 1024, pr / br
}'

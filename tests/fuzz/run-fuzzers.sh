#!/usr/bin/env bash
# Runs every fuzz target for a number of seconds each (default 60) and keeps
# what they find: the growing corpus in BUILD/fuzz-corpus/<target>/, inputs
# that crash in BUILD/fuzz-crashes/<target>/. A crash found is fixed and its
# input copied into tests/fuzz/cases/<target>/, where ctest replays it.
#   tests/fuzz/run-fuzzers.sh [SECONDS] [BUILD]   (BUILD defaults to build-asan/)
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-asan}
shopt -s nullglob
targets=("$build"/tests/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
    echo "run-fuzzers: no fuzz targets in $build/tests/fuzz (configure with -DMIVO_FUZZ=ON and clang)" >&2
    exit 2
fi
failed=0
for target in "${targets[@]}"; do
    [ -x "$target" ] && [ -f "$target" ] || continue
    name=$(basename "$target")
    corpus=$build/fuzz-corpus/$name
    crashes=$build/fuzz-crashes/$name
    mkdir -p "$corpus" "$crashes"
    log=$build/fuzz-$name.log
    cases=()
    [ -d "$root/tests/fuzz/cases/$name" ] && cases=("$root/tests/fuzz/cases/$name")
    "$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$crashes/" "$corpus" "${cases[@]}" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$crashes" -type f | wc -l)
    echo "$name: ${runs:-?} runs in ${seconds} s, corpus $(find "$corpus" -type f | wc -l) inputs, $found crash inputs kept"
    if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
        failed=1
        echo "  see $log and $crashes" >&2
        grep -m 5 -E "ERROR|runtime error|==[0-9]+==" "$log" >&2
    fi
done
exit "$failed"

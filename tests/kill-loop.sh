#!/usr/bin/env bash
# Kills the saving program at random moments and checks the settings file
# after every kill: it must open, pass SQLite's integrity check and hold each
# section wholly from one save. Prints "N kills, C corrupt, M mixed" and
# exits non-zero on any fault.
#   tests/kill-loop.sh [N] [BUILD]     (N defaults to 200, BUILD to build/)
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kills=${1:-200}
build=${2:-$root/build}
tool=$build/tests/mivo_save_loop
if [ ! -x "$tool" ]; then
    echo "kill-loop: $tool is missing; build the tests first" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/settings.sqlite

corrupt=0
mixed=0
first=""
last=""
for ((i = 1; i <= kills; i++)); do
    "$tool" save "$file" 2>>"$work/save-errors" &
    pid=$!
    # 5 to 80 ms: from the program's start-up well into its saving.
    sleep "0.$(printf '%03d' $((5 + RANDOM % 76)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    out=$("$tool" check "$file")
    case $? in
        0) ;;
        3) corrupt=$((corrupt + 1)); echo "kill $i: $out" >&2; cp "$file" "$work/../kill-loop-corrupt-$i.sqlite" 2>/dev/null ;;
        4) mixed=$((mixed + 1)); echo "kill $i: $out" >&2 ;;
        *) corrupt=$((corrupt + 1)); echo "kill $i: check failed: $out" >&2 ;;
    esac
    save=$(sed -n 's/^sound, save //p' <<<"$out")
    [ -n "$save" ] && { [ -z "$first" ] && first=$save; last=$save; }
done
if [ -s "$work/save-errors" ]; then
    echo "messages from the saving program:" >&2
    sort "$work/save-errors" | uniq -c | head >&2
fi
echo "$kills kills, $corrupt corrupt, $mixed mixed (saves ${first:-0} to ${last:-0} seen)"
[ "$corrupt" -eq 0 ] && [ "$mixed" -eq 0 ]

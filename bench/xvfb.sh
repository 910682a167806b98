# shellcheck shell=bash
# Sourced by the bench scripts: a private Xvfb display for the run, a scratch
# folder ($work), and the build's programs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${MIVO_BUILD:-$root/build}
program=${MIVO_PROGRAM:-$build/src/htmltagmivo}
for needed in "$program" "$build/bench/bare_window" "$build/bench/startup_watch" "$build/bench/screen_memory"; do
    if [ ! -x "$needed" ]; then
        echo "missing $needed: build first (./test, or cmake --build build)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# Keep the caller's caches and settings out of the measurement.
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

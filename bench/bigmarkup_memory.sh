#!/usr/bin/env bash
# Resident memory of the special font effects screen holding big markup: the
# colour gradation of KIB KiB of text, built BUILDS times over.
#   bench/bigmarkup_memory.sh [kib] [builds]     (default 200 KiB, 4 builds)
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
kib=${1:-200}
builds=${2:-4}
settings=$work/settings.sqlite
echo "load: $(load)"
"$build/bench/screen_memory" seed "$settings" >/dev/null 2>&1
out=$("$build/bench/screen_memory" bigmarkup "$settings" "$kib" "$builds" 2>/dev/null)
echo "$out"
awk -F= '/^rss_kib_before=/ {b = $2} /^rss_kib_after_build_1=/ {one = $2} /^rss_kib_after_build_/ {last = $2}
    END { printf "resident: before %.1f MiB, after one build %.1f MiB, after the last %.1f MiB, ratio %.2f (at most 1.3)\n",
          b / 1024, one / 1024, last / 1024, last / one }' <<<"$out"

#!/usr/bin/env bash
# Memory left behind by visits: main menu -> FONT -> Special Font Tags -> back,
# repeated; anonymous memory after the first 10 trips and after all of them.
#   bench/roundtrip_memory.sh [trips]     (default 200)
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
trips=${1:-200}
settings=$work/settings.sqlite
echo "load: $(load)"
"$build/bench/screen_memory" seed "$settings" >/dev/null 2>&1
"$build/bench/screen_memory" roundtrip "$settings" "$trips" 2>/dev/null | tr ' ' '\n'

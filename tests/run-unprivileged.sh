#!/usr/bin/env bash
# Runs a test program as an ordinary user when the tests run as root, so
# tests of unwritable files and folders mean something (file permissions do
# not bind root). Exits 77 (skipped) when that cannot be arranged.
set -u
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
if ! command -v setpriv >/dev/null 2>&1; then
    echo "setpriv is missing; cannot drop root rights" >&2
    exit 77
fi
run() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp TMPDIR=/tmp "$@"; }

program=$1
shift
if ! run test -x "$program"; then
    # The build folder is private: run a copy from a folder everyone can reach.
    copy=$(mktemp -d /tmp/mivo-unprivileged.XXXXXX) || exit 77
    trap 'rm -rf "$copy"' EXIT
    chmod 0755 "$copy"
    cp "$program" "$copy/" && chmod 0755 "$copy/$(basename "$program")" || exit 77
    program=$copy/$(basename "$program")
    if ! run test -x "$program"; then
        echo "the test program is not reachable for an ordinary user" >&2
        exit 77
    fi
fi
cd /tmp && run "$program" "$@"

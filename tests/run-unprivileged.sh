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
if ! run test -x "$1"; then
    echo "the test program is not reachable for an ordinary user" >&2
    exit 77
fi
cd /tmp && run "$@"

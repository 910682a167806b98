# Shared by ./run and ./test: install what is missing, then configure and build.
# shellcheck shell=bash
set -euo pipefail

MIVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MIVO_BUILD=${MIVO_BUILD:-$MIVO_ROOT/build}

mivo_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Need root rights (or sudo) to run: $*" >&2
        return 1
    fi
}

mivo_install_missing() {
    local wanted=() missing=() pkg
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$MIVO_ROOT/debian-packages.txt")
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    mivo_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    mivo_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

mivo_build() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S "$MIVO_ROOT" -B "$MIVO_BUILD" -DCMAKE_BUILD_TYPE="${MIVO_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
    cmake --build "$MIVO_BUILD" --parallel "$jobs"
}

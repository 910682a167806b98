#!/usr/bin/env bash
# The fault-finding step of CI, also to be run by hand: builds the project a
# second time into build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (with clang and libFuzzer when they are there,
# which also builds the fuzz targets), runs the whole test suite there (any
# sanitizer report fails it), runs each fuzz target briefly and a short kill
# loop.
#   tests/sanitize.sh [FUZZ_SECONDS] [KILLS]     (defaults 5 and 50)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fuzz_seconds=${1:-5}
kills=${2:-50}
build=$root/build-asan
jobs=$(nproc 2>/dev/null || echo 2)

fuzz=OFF
compilers=()
probe=$(mktemp -d)
if command -v clang++ >/dev/null 2>&1 \
    && echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' \
        | clang++ -x c++ -fsanitize=fuzzer - -o "$probe/fuzzer" >/dev/null 2>&1; then
    fuzz=ON
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
else
    echo "sanitize: clang with libFuzzer not found; sanitizers only, no fuzz targets"
fi
rm -rf "$probe"

# -O1: the usual level for sanitizers, and quicker to build than -O2.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" "${compilers[@]}" \
    -DMIVO_SANITIZE=ON -DMIVO_FUZZ=$fuzz -DMIVO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 --parallel "$jobs")

if [ "$fuzz" = ON ]; then
    "$root/tests/fuzz/run-fuzzers.sh" "$fuzz_seconds" "$build"
fi
"$root/tests/kill-loop.sh" "$kills" "$build"

#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs the tests.
#   scripts/test.sh             Release build in build/
#   scripts/test.sh --sanitize  the whole suite under AddressSanitizer and UBSan in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

dir=build
# Tests and benchmarks always on: scripts/run.sh may have left them off in build/'s cache.
args=(-DCMAKE_BUILD_TYPE=Release -DVUMA_BUILD_TESTS=ON -DVUMA_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    args=(-DCMAKE_BUILD_TYPE=Debug -DVUMA_SANITIZE=ON -DVUMA_BUILD_TESTS=ON -DVUMA_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

cmake -S . -B "$dir" -G Ninja "${args[@]}" > "$dir-configure.log" 2>&1 || { cat "$dir-configure.log"; exit 1; }
rm -f "$dir-configure.log"
ninja -C "$dir" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Tests and the programs they start get a home of their own: nothing under the real one changes.
test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home"
export XDG_CONFIG_HOME="$test_home/.config" XDG_DATA_HOME="$test_home/.local/share" \
    XDG_STATE_HOME="$test_home/.local/state" XDG_CACHE_HOME="$test_home/.cache"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$dir"
# A build without tests must not pass as a green run.
ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 300

#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into
# build-asan/ (the normal build/ stays as it is) and runs every test there.
# Any sanitizer report ends its test with a failure, leaks included but for
# those of the system's libraries named in scripts/leak-suppressions.txt,
# which keep memory until exit. PARALLEL sets how many compile jobs and
# tests run side by side (default: the cores). The installer (root,
# network) runs only when a package is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check >/dev/null || bash scripts/install-deps.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
BUILD_DIR=build-asan bash scripts/build.sh \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" "$@"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/leak-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure --parallel "${PARALLEL:-$(nproc)}" --timeout 1800

#!/usr/bin/env bash
# Builds libFuzzer's target over the readers of a file's end with clang and
# the address and undefined-behaviour sanitizers into build-fuzz/ (the
# normal build/ stays as it is), makes its seeds (a small file of each
# container, by the ffmpeg tool) and runs it over them for FUZZ_SECONDS
# (default 600; 0 builds and makes the seeds only). A crash, a read past
# a buffer or undefined behaviour stops it with a report and the input
# that caused it (build-fuzz/crash-*). PARALLEL sets how many compile jobs
# run at once (default: the cores). Arguments go to libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --fuzz --check >/dev/null || bash scripts/install-deps.sh --fuzz
dir=build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBANU_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$dir" --parallel "${PARALLEL:-$(nproc)}" --target file_end_fuzzer
rm -rf "$dir/seeds"
ORBANU_MAKE_SEEDS="$dir/seeds" "$dir/tests/file_end_fuzzer"
seconds="${FUZZ_SECONDS:-600}"
((seconds > 0)) || exit 0
mkdir -p "$dir/corpus"
cd "$dir"
# A small quarantine: FFmpeg's large buffers, held back from reuse, would
# cost a fresh page each, a third of the speed; frees of our own small
# buffers are still held long enough to catch a use after them.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:quarantine_size_mb=4"
exec tests/file_end_fuzzer -max_total_time="$seconds" -dict=file_end.dict -print_final_stats=1 "$@" corpus seeds

#!/usr/bin/env bash
# Runs one case of bench/run-bench.sh once on tiny input and checks that it
# prints its result lines with figures in them; how fast it ran is never
# judged here. A case that breaks (a bench that no longer adds its files,
# a result line that changed) fails this test.
# Usage: bench_case_test.sh SOURCE_DIR BUILD_DIR CASE
set -euo pipefail
source_dir=$1 build_dir=$2 case=$3

# Each case's result line, and how many of them it prints.
declare -A LINE=(
  [single]='^\| [^|]+, 1 task +\| +[0-9.]+ \| +[0-9.]+ \|'
  [batch]='^\| [^|]+, 8 files n=4 +\| +[0-9.]+ \| +[0-9.]+ \|'
  [scale-down]='^scale-down ratio [0-9.]+$'
  [scaling]='^scaling at32/at8 [0-9.]+ MB32 [0-9]+$'
  [add-folder]='^add-folder ratio [0-9.]+$'
  [window-run]='^window-run ratio [0-9.]+$'
  [gui-stall]='^gui-stall ms [0-9]+$'
  [preview-open]='^preview-open ratio [0-9.]+$'
  [preview-seek]='^preview-seek ratio [0-9.]+$'
  [preview-play]='^preview-play shown [0-9.]+ cpu-ratio [0-9.]+$'
)
declare -A COUNT=([single]=6)
[[ -n ${LINE[$case]:-} ]] || { echo "no result line known for case $case"; exit 1; }

# The clips are made once per case and kept beside the build.
work=$build_dir/bench-smoke/$case
mkdir -p "$work"
status=0
output=$(TINY=1 CASES=$case BENCH_DIR=$work QT_QPA_PLATFORM=offscreen \
  bash "$source_dir/bench/run-bench.sh" "$build_dir" 2>&1) || status=$?
echo "$output"
found=$(grep -cE "${LINE[$case]}" <<<"$output" || true)
if ((status != 0 || found != ${COUNT[$case]:-1})); then
  echo "case $case: exit status $status, $found of ${COUNT[$case]:-1} lines matching ${LINE[$case]}"
  exit 1
fi

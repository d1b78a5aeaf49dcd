#!/usr/bin/env bash
# Case add-folder: 200 (ADD_FOLDER_COUNT) generated short clips added as a folder through the
# main window's add path (in-process probe, engine task and catalog per
# file), beside the ffprobe tool run once per file on the same folder.
# Ours also gives the longest time the window went unanswered during an
# add (longest_unanswered_ms). Ends with "add-folder ratio R" (ours /
# ffprobe, time per file).
set -euo pipefail
BUILD_DIR=${1:-build-release}  # run-bench.sh checks that it is a Release build
BENCH=$BUILD_DIR/bench/add_folder/add-folder-bench
BENCH_DIR=${BENCH_DIR:-/tmp/orbanu-bench}
REPEAT=${REPEAT:-3}
COUNT=${ADD_FOLDER_COUNT:-200}
[[ -x $BENCH ]] || { echo "no $BENCH; build the target 'add-folder-bench' first" >&2; exit 2; }
command -v ffprobe >/dev/null || { echo "the ffprobe tool is needed" >&2; exit 2; }

# COUNT distinct one-second clips (MPEG-4 video and AAC sound), made once.
FOLDER=$BENCH_DIR/add-folder
if [[ $(find "$FOLDER" -maxdepth 1 -name 'clip*.mp4' 2>/dev/null | wc -l) -ne $COUNT ]]; then
  echo "making $COUNT clips in $FOLDER" >&2
  rm -rf "$FOLDER" && mkdir -p "$FOLDER"
  ffmpeg -nostdin -v error -y \
    -f lavfi -i testsrc2=size=320x240:rate=25:duration=$COUNT \
    -f lavfi -i sine=frequency=440:sample_rate=44100:duration=$COUNT \
    -c:v mpeg4 -q:v 5 -g 25 -c:a aac -b:a 64k \
    -f segment -segment_time 1 -reset_timestamps 1 "$FOLDER/clip%03d.mp4"
fi

echo "load before: $(uptime)"
ours=$("$BENCH" "$FOLDER" "$REPEAT")
echo "$ours"
ours_ms=$(sed -n 's/.*per_file_ms=\([0-9.]*\).*/\1/p' <<<"$ours")

best=""
for ((r = 0; r < REPEAT; r++)); do
  start=$(date +%s%N)
  for f in "$FOLDER"/clip*.mp4; do ffprobe -v error -show_format -show_streams "$f" >/dev/null; done
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [[ -z $best || $ms -lt $best ]]; then best=$ms; fi
done
ffprobe_ms=$(awk -v t="$best" -v n="$COUNT" 'BEGIN { printf "%.3f", t / n }')
echo "ffprobe files=$COUNT best_ms=$best per_file_ms=$ffprobe_ms"
echo "load after: $(uptime)"
awk -v o="$ours_ms" -v f="$ffprobe_ms" 'BEGIN { printf "add-folder ratio %.3f\n", o / f }'

#!/usr/bin/env bash
# Times our engine against the ffmpeg tool on a fixed matrix and prints a
# table. Usage: bench/run-bench.sh [BUILD_DIR]   (default: ./build)
# Environment: BENCH_DIR (work folder, default /tmp/orbanu-bench),
#              REPEAT (runs per case, the best time counts; default 3).
set -euo pipefail

BUILD_DIR=${1:-build}
TRANSCODE=$BUILD_DIR/bench/transcode
BENCH_DIR=${BENCH_DIR:-/tmp/orbanu-bench}
REPEAT=${REPEAT:-3}
[[ -x $TRANSCODE ]] || { echo "no $TRANSCODE; build the target 'transcode' first" >&2; exit 2; }
command -v ffmpeg >/dev/null || { echo "the ffmpeg tool is needed" >&2; exit 2; }
mkdir -p "$BENCH_DIR/in" "$BENCH_DIR/out"

# A 30 s 720p H.264 clip with stereo AAC, made once.
CLIP=$BENCH_DIR/in/clip720.mp4
if [[ ! -s $CLIP ]]; then
  echo "making $CLIP" >&2
  ffmpeg -nostdin -v error -y \
    -f lavfi -i testsrc2=size=1280x720:rate=25:duration=30 \
    -f lavfi -i sine=frequency=440:sample_rate=48000:duration=30 \
    -c:v libx264 -preset veryfast -crf 23 -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 "$CLIP.tmp.mp4"
  mv "$CLIP.tmp.mp4" "$CLIP"
fi
BATCH=()
for i in 1 2 3 4 5 6 7 8; do
  ln -f "$CLIP" "$BENCH_DIR/in/batch$i.mp4"
  BATCH+=("$BENCH_DIR/in/batch$i.mp4")
done

# Formats of the catalog, with the fields a job row gives them.
declare -A EXT FIELDS
NAMES=("iPhone H.264 MP4" "XviD AVI" "DVD PAL" "WMV" "FLV" "MP3")
EXT["iPhone H.264 MP4"]=.mp4
FIELDS["iPhone H.264 MP4"]="VideoCodec=libx264 AudioCodec=libfaac AudioChannels=2 FrameSize=1280*720 VideoBitrate=1800000 FrameRate=29.97 AudioBitrate=128000 AudioSampleRate=48000"
EXT["XviD AVI"]=.avi
FIELDS["XviD AVI"]="VideoCodec=mpeg4 AudioCodec=libmp3lame AudioChannels=2 VideoTag=XVID VideoBitrate=816000 FrameRate=25 AudioBitrate=128000 AudioSampleRate=44100"
EXT["DVD PAL"]=.mpg
FIELDS["DVD PAL"]="TargetType=dvd NormType=PAL"
EXT["WMV"]=.wmv
FIELDS["WMV"]="VideoCodec=wmv2 AudioCodec=wmav2 AudioChannels=2 VideoBitrate=816000 FrameRate=25 AudioBitrate=128000 AudioSampleRate=44100"
EXT["FLV"]=.flv
FIELDS["FLV"]="AudioCodec=libmp3lame AudioChannels=2 VideoBitrate=1200000 FrameRate=25 AudioBitrate=128000 AudioSampleRate=22050"
EXT["MP3"]=.mp3
FIELDS["MP3"]="AudioCodec=libmp3lame AudioChannels=2 AudioBitrate=128000 AudioSampleRate=48000 DisableVideo=True"
BATCH_FORMAT=${BATCH_FORMAT:-iPhone H.264 MP4}

# best_of NAME THREADS INPUT...: runs the driver REPEAT times and prints
# "ours ffmpeg ours_rss_kb ffmpeg_rss_kb" with the best wall times.
best_of() {
  local name=$1 threads=$2; shift 2
  local best_ours="" best_ff="" rss_ours=0 rss_ff=0 log
  log=$BENCH_DIR/out/last.log
  for ((r = 0; r < REPEAT; r++)); do
    # shellcheck disable=SC2086
    if ! "$TRANSCODE" --quiet --vs-ffmpeg --threads "$threads" --ext "${EXT[$name]}" "$@" \
        "$BENCH_DIR/out" ${FIELDS[$name]} >"$log" 2>&1; then
      echo "FAILED: $name (see $log)" >&2
      tail -5 "$log" >&2
      echo "- - 0 0"
      return
    fi
    read -r o orss < <(sed -n 's/^ours wall=\([0-9.]*\)s.*peak_rss=\([0-9]*\)KB.*/\1 \2/p' "$log")
    read -r f frss < <(sed -n 's/^ffmpeg wall=\([0-9.]*\)s.*peak_rss=\([0-9]*\)KB.*/\1 \2/p' "$log")
    if [[ -z $best_ours ]] || awk "BEGIN{exit !($o < $best_ours)}"; then best_ours=$o; fi
    if [[ -z $best_ff ]] || awk "BEGIN{exit !($f < $best_ff)}"; then best_ff=$f; fi
    ((orss > rss_ours)) && rss_ours=$orss
    ((frss > rss_ff)) && rss_ff=$frss
  done
  echo "$best_ours $best_ff $rss_ours $rss_ff"
}

row() {
  local label=$1 ours=$2 ff=$3 rss_o=$4 rss_f=$5
  awk -v l="$label" -v o="$ours" -v f="$ff" -v ro="$rss_o" -v rf="$rss_f" 'BEGIN {
    if (o == "-") { printf "| %-28s | %8s | %8s | %6s | %8s | %8s |\n", l, "failed", "-", "-", "-", "-"; exit }
    printf "| %-28s | %8.2f | %8.2f | %6.3f | %8.0f | %8.0f |\n", l, o, f, o / f, ro / 1024, rf / 1024 }'
}

echo "load before: $(uptime)"
echo "best of $REPEAT runs; ratio = ours / ffmpeg (below 1.05 is within 5 %)"
echo
printf "| %-28s | %8s | %8s | %6s | %8s | %8s |\n" "case (720p 30 s clip)" "ours s" "ffmpeg s" "ratio" "ours MB" "ffmpeg MB"
echo "|------------------------------|----------|----------|--------|----------|----------|"
for name in "${NAMES[@]}"; do
  # shellcheck disable=SC2046
  row "$name, 1 task" $(best_of "$name" 1 "$CLIP")
done
row "$BATCH_FORMAT, 8 files n=4" $(best_of "$BATCH_FORMAT" 4 "${BATCH[@]}")
echo
echo "MB columns: peak RSS of our whole process, and of the largest single ffmpeg process."
echo "load after: $(uptime)"

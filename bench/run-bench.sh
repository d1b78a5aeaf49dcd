#!/usr/bin/env bash
# Times our engine against the ffmpeg tool on a fixed matrix and prints a
# table. Usage: bench/run-bench.sh [BUILD_DIR]   (default: ./build-release)
# BUILD_DIR is a Release build, as a packager makes it:
#   BUILD_DIR=build-release bash scripts/build.sh -DCMAKE_BUILD_TYPE=Release
# Environment: BENCH_DIR (work folder, default /tmp/orbanu-bench),
#              REPEAT (runs per case, the best time counts; default 3,
#              5 for window-run),
#              CASES (single, batch or all; default all; each of these runs
#              alone: scale-down, the iPhone H.264 format down-scaled to
#              480x320; scaling, 32 short files at 1, 4, 8 and 32 at once,
#              ours alone; add-folder, the folder-add case (bench/add-folder-
#              bench.sh); window-run and gui-stall, the same 8 files from
#              the main window's Start, offscreen, against the engine's own
#              driver, and the longest stall of the window's event loop while
#              8 tasks run; preview-open, preview-seek and preview-play, the
#              preview player against ffmpeg and ffplay),
#              TINY (1: a check that the case runs, not a measure: any
#              build, small short clips, few files, one run).
set -euo pipefail

BUILD_DIR=${1:-build-release}
TINY=${TINY:-0}
if ((TINY)); then
  # Each clip 1 s (the preview's 16 s, past its seek) at 320x180, the
  # folder add and the scaling case on 8 and 4 files, one run each.
  export CLIP_SECONDS=1 CLIP_SIZE=320x180 PREVIEW_SECONDS=16 PLAY_SECONDS=1 ADD_FOLDER_COUNT=8 SHORT_COUNT=4
  REPEAT=${REPEAT:-1}
elif ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null; then
  echo "$BUILD_DIR is no Release build; make one with" \
    "BUILD_DIR=$BUILD_DIR bash scripts/build.sh -DCMAKE_BUILD_TYPE=Release" >&2
  exit 2
fi
TRANSCODE=$BUILD_DIR/bench/transcode
BENCH_DIR=${BENCH_DIR:-/tmp/orbanu-bench}
REPEAT_SET=${REPEAT:-}
REPEAT=${REPEAT:-3}
CASES=${CASES:-all}
# Case add-folder alone: adding a folder through the main window.
if [[ $CASES == add-folder ]]; then
  exec bash "$(dirname "$0")/add-folder-bench.sh" "$BUILD_DIR"
fi
WINDOW_BENCH=$BUILD_DIR/bench/window-bench

# make_clip PATH [x264 options...]: a 720p (CLIP_SIZE) H.264 clip of
# CLIP_SECONDS (default 30) with stereo AAC, made once.
make_clip() {
  local clip=$1 seconds=${CLIP_SECONDS:-30}
  shift
  [[ -s $clip ]] && return
  echo "making $clip" >&2
  ffmpeg -nostdin -v error -y \
    -f lavfi -i testsrc2=size="${CLIP_SIZE:-1280x720}":rate=25:duration="$seconds" \
    -f lavfi -i sine=frequency=440:sample_rate=48000:duration="$seconds" \
    -c:v libx264 -preset veryfast -crf 23 "$@" -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 "$clip.tmp.mp4"
  mv "$clip.tmp.mp4" "$clip"
}

# The preview player against ffmpeg and ffplay, on a 30 s 720p H.264 clip
# with a key picture every 10 s. The last line is the case's result.
case $CASES in
  preview-open | preview-seek | preview-play)
    PREVIEW=$BUILD_DIR/bench/preview_bench
    [[ -x $PREVIEW ]] || { echo "no $PREVIEW; build the target 'preview_bench' first" >&2; exit 2; }
    command -v ffmpeg >/dev/null || { echo "the ffmpeg tool is needed" >&2; exit 2; }
    [[ $CASES != preview-play ]] || command -v ffplay >/dev/null || { echo "ffplay is needed" >&2; exit 2; }
    mkdir -p "$BENCH_DIR/in"
    PCLIP=$BENCH_DIR/in/preview720.mp4
    CLIP_SECONDS=${PREVIEW_SECONDS:-30} make_clip "$PCLIP" -g 250 -keyint_min 250 -sc_threshold 0
    echo "load before: $(uptime)"
    echo "best of $REPEAT runs"
    REPEAT=$REPEAT SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} exec "$PREVIEW" "${CASES#preview-}" "$PCLIP"
    ;;
esac
[[ -x $TRANSCODE ]] || { echo "no $TRANSCODE; build the target 'transcode' first" >&2; exit 2; }
command -v ffmpeg >/dev/null || { echo "the ffmpeg tool is needed" >&2; exit 2; }
mkdir -p "$BENCH_DIR/in" "$BENCH_DIR/out"

CLIP=$BENCH_DIR/in/clip720.mp4
make_clip "$CLIP"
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
# The iPhone H.264 format down-scaled: 25 -> 29.97 fps at a ninth of the
# clip's picture area.
SCALE_DOWN="iPhone H.264 480x320"
EXT[$SCALE_DOWN]=.mp4
FIELDS[$SCALE_DOWN]=${FIELDS["iPhone H.264 MP4"]/FrameSize=1280\*720/FrameSize=480*320}

# best_of NAME THREADS INPUT...: runs the driver REPEAT times and prints
# "ours_wall ffmpeg_wall ours_cpu ffmpeg_cpu ours_rss_kb ffmpeg_rss_kb": the
# best wall and CPU times, the largest peak RSS (ffmpeg's: the largest sum of
# its processes running at one moment). Rounds alternate which side goes
# first.
best_of() {
  local name=$1 threads=$2; shift 2
  local log=$BENCH_DIR/out/last.log order
  : >"$BENCH_DIR/out/runs.txt"
  for ((r = 0; r < REPEAT; r++)); do
    order=()
    ((r % 2 == 0)) || order=(--ours-first)
    # shellcheck disable=SC2086
    if ! "$TRANSCODE" --quiet --vs-ffmpeg "${order[@]}" --threads "$threads" --ext "${EXT[$name]}" "$@" \
        "$BENCH_DIR/out" ${FIELDS[$name]} >"$log" 2>&1; then
      echo "FAILED: $name (see $log)" >&2
      tail -5 "$log" >&2
      echo "- - - - 0 0"
      return
    fi
    paste -d' ' \
      <(sed -n 's/^ours wall=\([0-9.]*\)s cpu=\([0-9.]*\)s.*peak_rss=\([0-9]*\)KB.*/\1 \2 \3/p' "$log") \
      <(sed -n 's/^ffmpeg wall=\([0-9.]*\)s cpu=\([0-9.]*\)s.*peak_sum_rss=\([0-9]*\)KB.*/\1 \2 \3/p' "$log") \
      >>"$BENCH_DIR/out/runs.txt"
  done
  awk 'NR == 1 || $1 < ow { ow = $1 } NR == 1 || $2 < oc { oc = $2 } $3 > orss { orss = $3 }
       NR == 1 || $4 < fw { fw = $4 } NR == 1 || $5 < fc { fc = $5 } $6 > frss { frss = $6 }
       END { print ow, fw, oc, fc, orss, frss }' "$BENCH_DIR/out/runs.txt"
}

# window_run THREADS [OPTION...]: runs the window bench once into a fresh
# folder; its output is left in $BENCH_DIR/out/window.log.
window_run() {
  local threads=$1
  shift
  rm -rf "$BENCH_DIR/window"
  QT_QPA_PLATFORM=offscreen "$WINDOW_BENCH" --threads "$threads" "$@" "$BENCH_DIR/window/program" \
    "$BENCH_DIR/window/out" "${BATCH[@]}" >"$BENCH_DIR/out/window.log" 2>&1 ||
    { echo "FAILED: window-bench (see $BENCH_DIR/out/window.log)" >&2; tail -5 "$BENCH_DIR/out/window.log" >&2; exit 1; }
}

# driver_run EXT FIELDS: the engine's own driver on the same 8 files, 4 at
# once; prints its wall time.
driver_run() {
  rm -rf "$BENCH_DIR/driver"
  # shellcheck disable=SC2086
  "$TRANSCODE" --quiet --threads 4 --ext "$1" "${BATCH[@]}" "$BENCH_DIR/driver" $2 \
    >"$BENCH_DIR/out/driver.log" 2>&1 || { echo "FAILED: driver (see $BENCH_DIR/out/driver.log)" >&2; exit 1; }
  sed -n 's/^ours wall=\([0-9.]*\)s.*/\1/p' "$BENCH_DIR/out/driver.log"
}

if [[ $CASES == window-run || $CASES == gui-stall ]]; then
  [[ -x $WINDOW_BENCH ]] || { echo "no $WINDOW_BENCH; build the target 'window-bench' first" >&2; exit 2; }
  echo "load before: $(uptime)"
fi

if [[ $CASES == window-run ]]; then
  # The same 8 files, 4 at once: from the window's Start, and through the
  # driver with the fields the window gave the engine. The two alternate
  # which goes first, so that a drift of the machine's speed weighs on both
  # alike; the best of REPEAT (default 5 here) of each counts.
  [[ -n $REPEAT_SET ]] || REPEAT=5
  window_run 4  # the fields for the driver, and a warm page cache
  ext=$(sed -n 's/^ext //p' "$BENCH_DIR/out/window.log")
  fields=$(sed -n 's/^fields //p' "$BENCH_DIR/out/window.log")
  echo "jobs: $ext $fields"
  best_window="" best_driver=""
  for ((r = 0; r < REPEAT; r++)); do
    if ((r % 2 == 0)); then
      d=$(driver_run "$ext" "$fields")
      window_run 4
    else
      window_run 4
      d=$(driver_run "$ext" "$fields")
    fi
    w=$(sed -n 's/^window wall=\([0-9.]*\)s.*/\1/p' "$BENCH_DIR/out/window.log")
    gui=$(sed -n 's/^gui cpu=\([0-9.]*\)s/\1/p' "$BENCH_DIR/out/window.log")
    echo "run $((r + 1)): window ${w}s (GUI thread cpu ${gui}s), driver ${d}s"
    best_window=$(awk -v a="$best_window" -v b="$w" 'BEGIN { print (a == "" || b < a) ? b : a }')
    best_driver=$(awk -v a="$best_driver" -v b="$d" 'BEGIN { print (a == "" || b < a) ? b : a }')
  done
  echo "load after: $(uptime)"
  echo "best: window ${best_window}s, driver ${best_driver}s"
  awk -v w="$best_window" -v d="$best_driver" 'BEGIN { printf "window-run ratio %.3f\n", w / d }'
  exit 0
fi

if [[ $CASES == gui-stall ]]; then
  # A 10 ms timer on the GUI thread while the 8 files convert 8 at once; the
  # longest gap between two of its ticks, the worst of REPEAT runs.
  worst=0
  for ((r = 0; r < REPEAT; r++)); do
    window_run 8 --gui-ticks
    g=$(sed -n 's/^gui longest gap=\([0-9]*\)ms/\1/p' "$BENCH_DIR/out/window.log")
    echo "run $((r + 1)): longest gap ${g} ms"
    if ((g > worst)); then worst=$g; fi
  done
  echo "load after: $(uptime)"
  echo "gui-stall ms $worst"
  exit 0
fi

FMT="| %-30s | %7s | %8s | %6s | %7s | %8s | %7s | %9s |\n"
row() {
  local label=$1
  shift
  awk -v l="$label" -v fmt="$FMT" -v ow="$1" -v fw="$2" -v oc="$3" -v fc="$4" -v ro="$5" -v rf="$6" 'BEGIN {
    if (ow == "-") { printf fmt, l, "failed", "-", "-", "-", "-", "-", "-"; exit }
    printf fmt, l, sprintf("%.2f", ow), sprintf("%.2f", fw), sprintf("%.3f", ow / fw),
      sprintf("%.1f", oc), sprintf("%.1f", fc), sprintf("%.0f", ro / 1024), sprintf("%.0f", rf / 1024) }'
}

echo "load before: $(uptime)"
echo "best of $REPEAT runs (wall and CPU seconds); ratio = ours / ffmpeg wall time, within 5 % below 1.05"
echo
table_head() {
  # shellcheck disable=SC2059
  printf "$FMT" "case (720p H.264 30 s clip)" "ours s" "ffmpeg s" "ratio" "ours cpu" "ffmpeg cpu" "ours MB" "ffmpeg MB"
  echo "|--------------------------------|---------|----------|--------|---------|----------|---------|-----------|"
}
MB_NOTE="MB: peak RSS of our whole process, and the largest sum of the RSS of the ffmpeg processes running at one moment (sampled every 5 ms)."

if [[ $CASES == scale-down ]]; then
  table_head
  read -r ow fw oc fc ro rf < <(best_of "$SCALE_DOWN" 1 "$CLIP")
  row "$SCALE_DOWN, 1 task" "$ow" "$fw" "$oc" "$fc" "$ro" "$rf"
  echo
  echo "$MB_NOTE"
  echo "load after: $(uptime)"
  awk -v o="$ow" -v f="$fw" 'BEGIN { if (o == "-") { print "scale-down failed"; exit 1 } printf "scale-down ratio %.3f\n", o / f }'
  exit 0
fi

if [[ $CASES == scaling ]]; then
  # 32 short files through our engine at 1, 4, 8 and 32 at once, each round
  # in a rotated order; the best wall time and the largest peak of each.
  # 4 of the files at 4 at once show whether memory grows across tasks.
  SHORT=$BENCH_DIR/in/short720.mp4
  SHORT_SECONDS=$((TINY ? CLIP_SECONDS : 5))
  CLIP_SECONDS=$SHORT_SECONDS make_clip "$SHORT"
  SHORTS=()
  for i in $(seq 1 "${SHORT_COUNT:-32}"); do
    ln -f "$SHORT" "$BENCH_DIR/in/short$i.mp4"
    SHORTS+=("$BENCH_DIR/in/short$i.mp4")
  done
  # scaling_run AT_ONCE FILES...: prints "wall cpu peak_kb" of one run.
  scaling_run() {
    local n=$1 log=$BENCH_DIR/out/scaling.log
    shift
    rm -rf "$BENCH_DIR/scaling"
    # shellcheck disable=SC2086
    "$TRANSCODE" --quiet --threads "$n" --ext "${EXT[$BATCH_FORMAT]}" "$@" "$BENCH_DIR/scaling" \
      ${FIELDS[$BATCH_FORMAT]} >"$log" 2>&1 || { echo "FAILED: scaling at $n (see $log)" >&2; tail -5 "$log" >&2; exit 1; }
    sed -n 's/^ours wall=\([0-9.]*\)s cpu=\([0-9.]*\)s.*peak_rss=\([0-9]*\)KB.*/\1 \2 \3/p' "$log"
  }
  declare -A WALL CPU PEAK
  AT=(1 4 8 32)
  for ((r = 0; r < REPEAT; r++)); do
    for ((k = 0; k < ${#AT[@]}; k++)); do
      n=${AT[(k + r) % ${#AT[@]}]}
      read -r w c p < <(scaling_run "$n" "${SHORTS[@]}")
      echo "run $((r + 1)): $n at once: ${w}s, cpu ${c}s, peak $((p / 1024)) MB"
      WALL[$n]=$(awk -v a="${WALL[$n]:-}" -v b="$w" 'BEGIN { print (a == "" || b < a) ? b : a }')
      CPU[$n]=$(awk -v a="${CPU[$n]:-}" -v b="$c" 'BEGIN { print (a == "" || b < a) ? b : a }')
      PEAK[$n]=$(( p > ${PEAK[$n]:-0} ? p : ${PEAK[$n]:-0} ))
    done
    read -r _ _ p < <(scaling_run 4 "${SHORTS[@]:0:4}")
    PEAK4=$(( p > ${PEAK4:-0} ? p : ${PEAK4:-0} ))
  done
  echo
  echo "$BATCH_FORMAT, ${#SHORTS[@]} files of $SHORT_SECONDS s ${CLIP_SIZE:-1280x720}; best of $REPEAT runs, the largest peak"
  echo "| at once | wall s | cpu s | peak MB |"
  echo "|---------|--------|-------|---------|"
  for n in "${AT[@]}"; do
    awk -v n="$n" -v w="${WALL[$n]}" -v c="${CPU[$n]}" -v p="${PEAK[$n]}" \
      'BEGIN { printf "| %7d | %6.2f | %5.1f | %7.0f |\n", n, w, c, p / 1024 }'
  done
  awk -v a="$PEAK4" -v b="${PEAK[4]}" \
    'BEGIN { printf "memory at 4 at once: peak %.0f MB over 4 files, %.0f MB over all files (%+.1f %%)\n", a / 1024, b / 1024, (b / a - 1) * 100 }'
  echo "load after: $(uptime)"
  awk -v w32="${WALL[32]}" -v w8="${WALL[8]}" -v p="${PEAK[32]}" \
    'BEGIN { printf "scaling at32/at8 %.3f MB32 %.0f\n", w32 / w8, p / 1024 }'
  exit 0
fi

table_head
if [[ $CASES == all || $CASES == single ]]; then
  for name in "${NAMES[@]}"; do
    # shellcheck disable=SC2046
    row "$name, 1 task" $(best_of "$name" 1 "$CLIP")
  done
fi
if [[ $CASES == all || $CASES == batch ]]; then
  # shellcheck disable=SC2046
  row "$BATCH_FORMAT, 8 files n=4" $(best_of "$BATCH_FORMAT" 4 "${BATCH[@]}")
fi
echo
echo "$MB_NOTE"
echo "load after: $(uptime)"

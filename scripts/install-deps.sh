#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# only those that are missing. With --check it installs nothing: it lists
# what is missing and fails when anything is. With --fuzz first, it also
# sees to what the fuzz target needs.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libavcodec-dev libavformat-dev libavutil-dev libavfilter-dev
  libswscale-dev libswresample-dev
  libsdl2-dev libgif-dev libopencore-amrnb-dev
  libgtest-dev libgmock-dev
  ffmpeg fonts-noto-cjk xvfb xauth xdg-utils
)
# --fuzz: also the compiler of the fuzz target (clang and libFuzzer).
if [[ "${1:-}" == --fuzz ]]; then
  packages+=(clang-14 libclang-rt-14-dev)
  shift
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ "${1:-}" == --check ]]; then
  ((${#missing[@]} == 0)) || { echo "Missing: ${missing[*]}"; exit 1; }
  exit 0
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

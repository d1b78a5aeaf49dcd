#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR), warnings as
# errors. The test and run scripts both build through here with the same
# settings, so neither rebuilds what the other built. Arguments go to CMake
# after the defaults (so -DORBANU_WERROR=OFF turns the errors off).
# PARALLEL sets how many compile jobs run at once (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBANU_WERROR=ON "$@" >/dev/null
cmake --build "$dir" --parallel "${PARALLEL:-$(nproc)}"

#!/usr/bin/env bash
# Installs what is missing, builds and starts the converter. Without a
# display the program runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting on a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/orbanu "$@"
fi
exec build/orbanu "$@"

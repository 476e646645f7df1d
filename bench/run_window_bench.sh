#!/usr/bin/env bash
# The window benchmark on a virtual X server of its own: bench/run_window_bench.sh [FRAMES]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${BUILD_DIR:-$here/../build/release}"
exec bash "$here/../scripts/xvfb-session.sh" --screen 1080x1920 -- "$build/bench/window_bench" "$@"

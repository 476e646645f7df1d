#!/usr/bin/env bash
# The game's CPU time in a real window under Xvfb, 5 s shown, 5 s hidden (unmapped, as a
# window manager does when minimising), 5 s shown again: bench/run_unseen_cpu_bench.sh
# Unseen, the game steps on without drawing and sleeps between steps.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${BUILD_DIR:-$here/../build/release}"
if [ "${1:-}" != "--inside" ]; then
  exec bash "$here/../scripts/xvfb-session.sh" --screen 600x1000 -- bash "$0" --inside
fi
command -v xdotool >/dev/null || { echo "xdotool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$build/dragonshaft" play --data-dir "$data" --seed 1 --packaged-dir "$build/packaged" \
  >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$data"' EXIT
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name Dragonshaft 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
sleep 2  # past the start
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
measure() {  # label goal
  local t0 t1
  t0=$(ticks)
  sleep 5
  t1=$(ticks)
  awk -v label="$1" -v goal="$2" -v used=$((t1 - t0)) -v hz="$hz" \
    'BEGIN { printf "%-12s %5.1f%% of a core   (goal: %s)\n", label, used * 100 / (hz * 5), goal }'
}
measure "shown" "none, the reference"
xdotool windowunmap "$window"
sleep 1
measure "hidden" "near 0%"
xdotool windowmap "$window"
sleep 1
measure "shown again" "as when shown"

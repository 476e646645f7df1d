#!/usr/bin/env bash
# Runs one command against a virtual X server of its own: Xvfb on a free display, gone
# again when the command ends. For tests and benchmarks of the real window.
#
#   scripts/xvfb-session.sh [--screen WxH] [--] COMMAND [ARGS...]
#
# The command sees DISPLAY; its exit code is the script's.
set -euo pipefail

screen=1080x1920
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
[ "${1:-}" = "--" ] && shift
if [ $# -eq 0 ]; then
  echo "usage: $0 [--screen WxH] [--] COMMAND [ARGS...]" >&2
  exit 2
fi
command -v Xvfb >/dev/null || { echo "xvfb-session: Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "xvfb-session: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

status=0
"$@" || status=$?
exit "$status"

#!/usr/bin/env bash
# The game as a desktop player starts it: installed with `cmake --install` into a prefix of
# its own, started by the Exec line of the installed .desktop entry (the prefix's bin first
# on the PATH, fresh XDG folders) in a window under Xvfb, and a screenshot taken with the
# game's own F12, sent through the X server by xdotool.
#
#   bash scripts/desktop-screenshot.sh [OUT.png]   (default docs/screenshots/desktop-entry.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs/screenshots/desktop-entry.png}")"
build="${BUILD_DIR:-build/release}"

if [ "${DS_INSIDE_XVFB:-}" != 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  DS_INSIDE_XVFB=1 DS_WORK="$work" bash scripts/xvfb-session.sh --screen 720x1280 -- bash "$0" "$out"
  exit
fi

command -v xdotool >/dev/null || { echo "xdotool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
entry="$DS_WORK/prefix/share/applications/com.tolvo.dragonshaft.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -1 | sed 's/ *%[fFuUdDnNickvm]//g')
[ -n "$exec_line" ] || { echo "no Exec line in $entry" >&2; exit 1; }
echo "desktop entry: Exec=$exec_line"
home="$DS_WORK/home"
mkdir -p "$home"
env PATH="$DS_WORK/prefix/bin:$PATH" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" SDL_AUDIODRIVER=dummy \
  sh -c "exec $exec_line" >"$DS_WORK/out" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Dragonshaft$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no Dragonshaft window; the game said:" >&2; cat "$DS_WORK/out" >&2; exit 1; }
sleep 8  # past the loading screen, the first creature walking in
xdotool windowfocus --sync "$window"
xdotool key F12
# The log in the state folder names the file once it is written whole.
log="$home/state/dragonshaft/dragonshaft.log"
shot=""
for _ in $(seq 50); do
  shot=$(sed -n 's/.* Screenshot saved: //p' "$log" 2>/dev/null | head -1) || true
  [ -n "$shot" ] && break
  sleep 0.1
done
[ -n "$shot" ] || { echo "F12 saved no screenshot; the game said:" >&2; cat "$DS_WORK/out" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
cp "$shot" "$out"
echo "screenshot of the window started from $entry: $out"
echo "the files of that game, by XDG folder:"
(cd "$home" && find . -type f | sed 's|^\./|  |' | sort)

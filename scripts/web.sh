#!/usr/bin/env bash
# The game in a web browser: installs what is missing, builds the WebAssembly libraries once
# (scripts/web-deps.sh, cached outside the clone), builds the page into build/web/ and
# serves it on http://127.0.0.1:PORT.
#
#   bash scripts/web.sh [--port N]   build, then serve until stopped (default port 8080)
#   bash scripts/web.sh --no-serve   build only (tests and CI)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port="${PORT:-8080}"
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve | build) serve=0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: bash scripts/web.sh [--no-serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

start=$SECONDS
bash scripts/install-deps.sh
prefix="$(bash scripts/web-deps.sh | tail -1)"
echo "web: WebAssembly libraries ready in $((SECONDS - start)) s ($prefix)"

# The packaged data is made by the native build's packing tool.
cmake --preset release >/dev/null
cmake --build --preset release --target packaged_data -j"${JOBS:-$(nproc)}" >/dev/null

export NODE_PATH=/usr/share/nodejs  # where Debian's Emscripten finds its JavaScript modules
page_start=$SECONDS
emcmake cmake -S . -B build/web-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDRAGONSHAFT_WEB_PREFIX="$prefix" -DDRAGONSHAFT_WEB_PACKAGED="$PWD/build/release/packaged" \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/build/web" >/dev/null
cmake --build build/web-wasm --target dragonshaft -j"${JOBS:-$(nproc)}"
echo "web: page built in $((SECONDS - page_start)) s into build/web/ ($(du -sh build/web | cut -f1))"

if [ "$serve" -eq 1 ]; then
  echo "web: serving the game on http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release

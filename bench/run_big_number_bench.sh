#!/usr/bin/env bash
# Builds the release big-number bench and prints our times beside GMP's and
# break_infinity.js's on the same operands, with every ratio beside its goal. The C++
# and node sides take turns row by row over several rounds (ROUNDS, default 5).
#   bench/run_big_number_bench.sh          (BUILD_DIR=... to build elsewhere than build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build/release}"
js="$root/bench/break_infinity"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAGONSHAFT_BENCH=ON >/dev/null
cmake --build "$build" --target big_number_bench
(cd "$js" && npm ci --no-audit --no-fund --loglevel=error)

node "$js/run.js" "$build/bench/big_number_bench" "$build/bench/big_number_operands.txt" "${ROUNDS:-5}"

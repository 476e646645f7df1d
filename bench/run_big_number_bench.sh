#!/usr/bin/env bash
# Builds the release big-number bench and prints our times beside GMP's and
# break_infinity.js's on the same operands, with the ratios.
#   bench/run_big_number_bench.sh          (BUILD_DIR=... to build elsewhere than build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build/release}"
js="$root/bench/break_infinity"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAGONSHAFT_BENCH=ON >/dev/null
cmake --build "$build" --target big_number_bench
(cd "$js" && npm ci --no-audit --no-fund --loglevel=error)

operands="$build/bench/big_number_operands.txt"
cpp_json="$build/bench/big_number_bench.json"
js_json="$build/bench/break_infinity_bench.json"
"$build/bench/big_number_bench" --operands="$operands" --benchmark_repetitions=5 \
  --benchmark_min_time=0.1 --benchmark_out="$cpp_json" --benchmark_out_format=json >/dev/null
node "$js/bench.js" "$operands" >"$js_json"
node "$js/report.js" "$cpp_json" "$js_json"

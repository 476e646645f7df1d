#!/usr/bin/env bash
# The pace of the game as the simulator measures it.
#   bash scripts/pace-report.sh                  the three strategies over 30 days, seeds 1-3, written
#                                                into data/README.md between the pace-report markers
#   bash scripts/pace-report.sh --record-golden  re-records the report the pace regression test
#                                                compares with (tests/pace/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/release}
cmake --build "$build" --target dragonshaft packaged_data >/dev/null
sim() { "$build/dragonshaft" simulate --packaged-dir "$build/packaged" "$@"; }

if [ "${1:-}" = "--record-golden" ]; then
  sim --strategy active --hours 12 --seed 1 > tests/pace/active-seed1-12h.txt
  echo "recorded tests/pace/active-seed1-12h.txt"
  exit 0
fi

runs=$(mktemp -d)
report="$runs/report"
trap 'rm -rf "$runs"' EXIT
strategies="active idle videos"
seeds="1 2 3"
pids=()
for strategy in $strategies; do
  for seed in $seeds; do
    sim --strategy "$strategy" --hours 720 --seed "$seed" > "$runs/$strategy-$seed" &
    pids+=($!)
  done
done
for pid in "${pids[@]}"; do wait "$pid"; done  # a failed run stops the script
{
  echo "<!-- pace-report: made by scripts/pace-report.sh; do not edit by hand -->"
  for strategy in $strategies; do
    for seed in $seeds; do
      echo
      echo '```'
      cat "$runs/$strategy-$seed"
      echo '```'
    done
  done
  echo "<!-- end of pace-report -->"
} > "$report"
grep -q '<!-- pace-report:' data/README.md || { echo "data/README.md has no pace-report markers" >&2; exit 1; }
awk -v report="$report" '
  /<!-- pace-report:/ { while ((getline line < report) > 0) print line; skipping = 1; next }
  skipping && /<!-- end of pace-report -->/ { skipping = 0; next }
  !skipping { print }
' data/README.md > data/README.md.new && mv data/README.md.new data/README.md
echo "data/README.md: pace report updated"

#!/usr/bin/env bash
# Prints the game's libraries, each with the layers it links directly (from CMake's own
# dependency graph of the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/release/link-graph
mkdir -p "$out"
cmake --preset release --graphviz="$out/graph.dot" >/dev/null
# Node ids to names, then the edges between the ds_ libraries.
awk '
  /\[ label = / { match($0, /"node[0-9]+"/); id = substr($0, RSTART, RLENGTH);
                  match($0, /label = "[^"]+"/); name = substr($0, RSTART + 9, RLENGTH - 10); names[id] = name }
  / -> / { split($0, p, " -> "); from = p[1]; gsub(/[ \t]/, "", from); to = p[2]; sub(/ .*/, "", to);
           edges[++n] = from SUBSEP to }
  END { for (i = 1; i <= n; i++) { split(edges[i], e, SUBSEP); f = names[e[1]]; t = names[e[2]];
          if (f ~ /^ds_/ && t ~ /^ds_/ && f !~ /_link_check$/) deps[f] = deps[f] " " t }
        for (f in deps) print f ":" deps[f] }
' "$out/graph.dot" | sort

#!/bin/bash
# Typed-key latency and idle CPU of the whole program with the check while typing off
# and on, at the end of a 50 MB Czech text and at the end of a text of 100 000-character
# lines (key to screen under a private Xvfb, bench_soubory --otevri --klavesy).
#   bench/pravopis/pri_psani.sh [BUILD_DIR] [KEYS] [ROUNDS]      (default: build 40 1)
# With several rounds, off and on take turns and a last line per text gives the median
# and p90 of all their keys together, so that a busy machine weighs on both alike.
set -e
B=$(realpath "${1:-build}")
N=${2:-40}
K=${3:-1}
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
S="$B/bench/soubory/bench_soubory"
"$S" --vytvor "$T/velky.txt" 50 4
"$S" --vytvor "$T/radky.txt" 1 4 100000
for f in velky.txt radky.txt; do
  for ((k = 1; k <= K; k++)); do
    for z in 0 1; do
      [ "$z" = 1 ] && stav=on || stav=off
      echo "== $f, check while typing $stav"
      "$S" --otevri --soubor kalvo.ini "$(printf '[Pravopis]\r\nPriPsani=%s\r\n' "$z")" --klid 5 --klavesy "$N" \
        "$T/$f" "$B/kalvo/kalvo" | tee -a "$T/$f.$stav" || echo "   (run failed)"
    done
  done
  if [ "$K" -gt 1 ]; then
    for stav in off on; do
      sed -n 's/.*; ms: //p' "$T/$f.$stav" | tr ' ' '\n' | grep . | sort -g |
        awk -v f="$f" -v s="$stav" '{ v[NR] = $1 } END {
          printf "%s, check %s, %d keys of %d rounds: median %.2f ms, p90 %.2f ms\n",
                 f, s, NR, '"$K"', v[int((NR + 1) / 2)], v[int(NR * 0.9 + 0.5)] }'
    done
  fi
done

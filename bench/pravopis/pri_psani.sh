#!/bin/bash
# Typed-key latency and idle CPU of the whole program with the check while typing off
# and on, at the end of a 50 MB Czech text and at the end of a text of 100 000-character
# lines (key to screen under a private Xvfb, bench_soubory --otevri --klavesy).
#   bench/pravopis/pri_psani.sh [BUILD_DIR] [KEYS]      (default: build 40)
set -e
B=$(realpath "${1:-build}")
N=${2:-40}
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
S="$B/bench/soubory/bench_soubory"
"$S" --vytvor "$T/velky.txt" 50 4
"$S" --vytvor "$T/radky.txt" 1 4 100000
for f in velky.txt radky.txt; do
  for z in 0 1; do
    [ "$z" = 1 ] && stav=on || stav=off
    echo "== $f, check while typing $stav"
    "$S" --otevri --soubor kalvo.ini "$(printf '[Pravopis]\r\nPriPsani=%s\r\n' "$z")" --klid 5 --klavesy "$N" \
      "$T/$f" "$B/kalvo/kalvo" || echo "   (run failed)"
  done
done

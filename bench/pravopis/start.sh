#!/bin/bash
# The first file at the program's start: when its text and the waves of the check
# while typing reach the screen, timed from the start of the whole program under a
# private Xvfb (bench_soubory --otevri --obraz), with the check on and off in turns,
# on 1 MB of Czech with a misspelt word in every line, in a 1200 x 800 window. Beside it
# the floor: the engine alone opening the Czech dictionary in a fresh process.
#   bench/pravopis/start.sh [BUILD_DIR] [ROUNDS]      (default: build 10)
set -e
B=$(realpath "${1:-build}")
K=${2:-10}
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$B/bench/pravopis/bench_pri_psani" --vytvor "$T/cesky.txt" 1
for ((k = 1; k <= K; k++)); do
  for z in 1 0; do
    ini=$(printf '[Okno]\r\nState=2\r\nLeft=0\r\nTop=0\r\nWidth=1200\r\nHeight=800\r\n[Pravopis]\r\nPriPsani=%s\r\n' "$z")
    "$B/bench/soubory/bench_soubory" --otevri --obraz --soubor kalvo.ini "$ini" "$T/cesky.txt" "$B/kalvo/kalvo" \
      | tee -a "$T/beh.$z" || echo "   (run failed)"
  done
  "$B/bench/pravopis/bench_pri_psani" --podlaha | tee -a "$T/podlaha"
done
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%.3f", v[int((NR + 1) / 2)]; else printf "-" }'; }
pole() { sed -n "s/.*$2 \([0-9.]*\) s.*/\1/p" "$1" | median; }
echo "== medians of $K rounds, s from the program's start"
echo "check on:  window mapped $(pole "$T/beh.1" 'window mapped at'), text on screen $(pole "$T/beh.1" 'text on screen at')," \
     "underlined $(pole "$T/beh.1" 'underlined at'), underlined after the text $(sed -n 's/.*(\([0-9.]*\) s after the text).*/\1/p' "$T/beh.1" | median)"
echo "check off: window mapped $(pole "$T/beh.0" 'window mapped at'), text on screen $(pole "$T/beh.0" 'text on screen at')"
echo "floor: the engine alone opens cs_CZ in $(sed -n 's/.* in \([0-9.]*\) s.*/\1/p' "$T/podlaha" | median)"

#!/bin/bash
# The recognition benchmark of an older commit beside this tree's: the same
# benchmark source built against the older recognition, then against today's.
#   bench/rozpoznani/pred_a_po.sh [COMMIT]
# COMMIT defaults to the last one before recognition weighed ISO 8859-2 and
# looked past the first block.
set -euo pipefail
koren=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
pred=${1:-a839959}
build=${KALVO_BUILD_DIR:-$koren/build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/src"
git -C "$koren" archive "$pred" | tar -x -C "$tmp/src"
cp "$koren"/bench/rozpoznani/CMakeLists.txt "$koren"/bench/rozpoznani/bench_rozpoznani.cpp "$tmp/src/bench/rozpoznani/"
cp "$koren"/tests/common/vety.txt "$tmp/src/tests/common/vety.txt" 2>/dev/null || true
cmake -S "$tmp/src" -B "$tmp/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$tmp/build" -j8 --target bench_rozpoznani >/dev/null
[ -f "$build/CMakeCache.txt" ] || cmake -S "$koren" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8 --target bench_rozpoznani >/dev/null
"$tmp/build/bench/rozpoznani/bench_rozpoznani" >"$tmp/pred.txt" || true
"$build/bench/rozpoznani/bench_rozpoznani" >"$tmp/po.txt" || true
echo "before: $(git -C "$koren" log -1 --format='%h %s' "$pred" | cut -c1-70)"
echo "after:  this tree ($(git -C "$koren" log -1 --format=%h))"
# Rows are "page words... size words... samples first% now%": both runs list them alike.
awk 'FNR == NR { if ($NF ~ /%$/ || $(NF-1) ~ /%$/) pred[FNR] = ($NF == "WORSE" ? $(NF-1) : $NF); next }
     /^corpus:/ { print; next }
     /^page/ { printf "%-41s %7s %9s %9s %9s\n", "page                   size", "samples", "first", "before", "after"; next }
     /^recognition:/ { print "after  " $0; next }
     { w = ($NF == "WORSE"); now = $(NF - w); first = $(NF - 1 - w); n = $(NF - 2 - w)
       sub(/[ ]+[0-9]+[ ]+[0-9.]+%[ ]+[0-9.]+%.*$/, "")
       flag = (now + 0 < pred[FNR] + 0) ? "  WORSE" : ""
       printf "%-41s %7s %9s %9s %9s%s\n", $0, n, first, pred[FNR], now, flag }' "$tmp/pred.txt" "$tmp/po.txt"
grep '^recognition:' "$tmp/pred.txt" | sed 's/^/before /'

#!/bin/bash
# kill -9 at random moments while the editor types in bursts, N times (default 100):
# each time the text offered back at the next start must equal what was typed, to at
# least 2 s before the kill. Prints the count; exits non-zero on the first miss.
#   bench/neulozene/zabij.sh [BUILD_DIR] [N]
set -u
B=${1:-build}
N=${2:-100}
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
QT_QPA_PLATFORM=offscreen XDG_STATE_HOME="$T/state" KALVO_ZABITI="$N" QTEST_FUNCTION_TIMEOUT=7200000 \
  "$B/tests/shell/neulozene/test_neulozene" zabitiPriPsani 2>&1 | grep -E 'kills|FAIL|Loc|Totals'
exit "${PIPESTATUS[0]}"

#!/bin/bash
# The installed converter run from its program folder: the HTML texts converted
# without a question, the insert texts added to an existing list after "Yes" typed
# into the real message box, and a second run that finds nothing to do. Its boxes are
# titled as the editor's are and carry the editor's icon.
BIN=$1
EDITOR=$2
. "$(dirname "$0")/lib.sh"
e2e_start
PROG="$E2E_TMP/program"
mkdir -p "$PROG" && cp "$BIN" "$PROG/kalvomig"

# stary NAME: an old 544-byte record with a two-letter description and texts.
stary() {
  printf '\x00\x02%s' "$1"; head -c 28 /dev/zero
  printf '\x03<%s' "$1"; head -c 252 /dev/zero
  printf '\x04</%s' "$1"; head -c 251 /dev/zero
}
# novy NAME: a 20112-byte record with a two-letter description.
novy() { printf '\x00\x02%s' "$1"; head -c 20108 /dev/zero; }
# popisy FILE: the descriptions of its records, comma-separated.
popisy() {
  local n=$(( $(stat -c %s "$1") / 20112 )) i v=()
  for ((i = 0; i < n; i++)); do v+=("$(tail -c +$((i * 20112 + 3)) "$1" | head -c 2)"); done
  (IFS=,; echo "${v[*]}")
}

{ stary H1; stary H2; stary H3; } >"$PROG/kalvo_hu.dat"
{ stary O1; stary O2; } >"$PROG/kalvo_pu.dat"
{ novy E1; novy E2; novy E3; } >"$PROG/kalvo_pu.dtn"
[ "$(stat -c %s "$PROG/kalvo_hu.dat")" = 1632 ] || fail "old fixture has the wrong size"

(cd / && "$PROG/kalvomig" >"$E2E_TMP/kalvo.log" 2>&1) &
MIG=$!
WIN=$(wait_title "^Confirm") || { kill "$MIG"; fail "the question did not appear"; }
[ "$(net_title "$WIN")" = "Confirm" ] || fail "the question is titled \"$(net_title "$WIN")\", not \"Confirm\""
# The HTML pass ran before the question, without one of its own.
[ "$(popisy "$PROG/kalvo_hu.dtn")" = "H1,H2,H3" ] || fail "HTML texts: $(popisy "$PROG/kalvo_hu.dtn")"
[ -e "$PROG/kalvo_hu.dat" ] && fail "the converted old HTML file was kept"
xdotool windowfocus --sync "$WIN" 2>/dev/null
xdotool key alt+y
for _ in $(seq 100); do kill -0 "$MIG" 2>/dev/null || break; sleep 0.1; done
kill -0 "$MIG" 2>/dev/null && { kill "$MIG"; fail "the converter did not end after the answer"; }
wait "$MIG" || fail "the converter failed: $(cat "$E2E_TMP/kalvo.log")"
[ "$(popisy "$PROG/kalvo_pu.dtn")" = "E1,O1,O2,E2,E3" ] || fail "insert texts: $(popisy "$PROG/kalvo_pu.dtn")"
[ -e "$PROG/kalvo_pu.dat" ] && fail "the converted old insert file was kept"
[ "$(ls -A "$PROG" | tr '\n' ' ')" = "kalvo_hu.dtn kalvo_pu.dtn kalvomig " ] || fail "left behind: $(ls -A "$PROG")"

# A second run: nothing to convert, no question, nothing changed.
cp "$PROG/kalvo_pu.dtn" "$E2E_TMP/pu.dtn"
timeout 20 "$PROG/kalvomig" >>"$E2E_TMP/kalvo.log" 2>&1 || fail "the second run did not end cleanly"
cmp "$PROG/kalvo_pu.dtn" "$E2E_TMP/pu.dtn" || fail "the second run changed the insert texts"
# A list it cannot read: the question, then the error box, titled whole and with the
# editor's icon.
rm -f "$PROG"/kalvo_*
stary H1 >"$PROG/kalvo_hu.dat"
mkdir "$PROG/kalvo_hu.dtn"
(cd / && "$PROG/kalvomig" >>"$E2E_TMP/kalvo.log" 2>&1) &
MIG=$!
WIN=$(wait_title "^Confirm") || { kill "$MIG"; fail "no question before the error"; }
xdotool windowfocus --sync "$WIN" 2>/dev/null
xdotool key alt+y
ERR=$(wait_title "^Error") || { kill "$MIG"; fail "no error box"; }
[ "$(net_title "$ERR")" = "Error" ] || fail "the error box is titled \"$(net_title "$ERR")\", not \"Error\""
ikona() { xprop -id "$1" -notype 32c _NET_WM_ICON | md5sum; }
MIG_IKONA=$(ikona "$ERR")
mkdir -p "$E2E_TMP/editor" && cp "$EDITOR" "$E2E_TMP/editor/kalvo"
"$E2E_TMP/editor/kalvo" >>"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
ED=$(wait_title '^Kalvo: ') || fail "the editor did not start"
[ "$(ikona "$ED")" = "$MIG_IKONA" ] || fail "the converter's icon differs from the editor's"
xprop -id "$ERR" _NET_WM_ICON | grep -q 'Icon (' || fail "the error box has no icon"
xdotool windowfocus --sync "$ERR" 2>/dev/null
xdotool key Return
for _ in $(seq 100); do kill -0 "$MIG" 2>/dev/null || break; sleep 0.1; done
kill -0 "$MIG" 2>/dev/null && { kill "$MIG"; fail "the converter did not end after the error"; }
wait "$MIG" && fail "the converter reported success after an error"
echo "1 passed, 0 failed"

#!/bin/bash
# First start, placement, hand-over to the running instance, closing.
BIN=$1 ART=$2
. "$(dirname "$0")/lib.sh"
e2e_start
mkdir -p "$ART"
PROG="$E2E_TMP/program"
e2e_program "$PROG" "$BIN"

"$PROG/kalvo" >"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
WIN=$(wait_title '^Kalvo: new\.txt$') || fail "no window titled 'Kalvo: new.txt'"
sleep 0.5
GEOM=$(xdotool getwindowgeometry "$WIN" | sed -n 's/.*Geometry: //p')
[ "$GEOM" = "472x310" ] || fail "client area of a first start is $GEOM, not 472x310"

# A second start with two files opens them in the running window and ends.
printf 'jedna\r\n' >"$E2E_TMP/a b.txt"
printf 'dva\r\n' >"$E2E_TMP/-c.txt"
(cd "$E2E_TMP" && timeout 20 "$PROG/kalvo" "a b.txt" "./-c.txt") || fail "second start did not hand over"
wait_title '^Kalvo: .*/-c\.txt$' >/dev/null || fail "the running instance did not open the handed-over files"
COUNT=$(xdotool search --onlyvisible --name '^Kalvo' | wc -l)
[ "$COUNT" -eq 1 ] || fail "$COUNT windows instead of one"
import -window root "$ART/e2e_shell.png" 2>/dev/null || echo "no screenshot (ImageMagick missing)"

# Ctrl+Tab walks the tabs and the title follows.
xdotool windowfocus --sync "$WIN" 2>/dev/null
xdotool key ctrl+Tab
wait_title '^Kalvo: new\.txt$' >/dev/null || fail "Ctrl+Tab did not wrap to the first tab"

# "Konec" from the menu: nothing is modified, so the window closes and stores its placement.
xdotool key alt+s
sleep 0.3
xdotool key Up Return
for _ in $(seq 100); do kill -0 "$E2E_KALVO" 2>/dev/null || break; sleep 0.1; done
kill -0 "$E2E_KALVO" 2>/dev/null && fail "the editor did not end after Konec"
E2E_KALVO=
grep -qi '^\[Okno\]' "$PROG/kalvo.ini" || fail "closing did not write section Okno"
grep -q '^Width=472' "$PROG/kalvo.ini" || fail "stored width is not 472"
grep -q '^Height=310' "$PROG/kalvo.ini" || fail "stored height is not 310"
echo "1 passed, 0 failed"

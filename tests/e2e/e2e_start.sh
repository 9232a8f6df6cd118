#!/bin/bash
# Under a window manager: what the start has to say (a layout it could not set, a start
# file it cannot open) comes once the main window is on the screen, one box after the
# other, each belonging to the window and centred over it.
BIN=$1
. "$(dirname "$0")/lib.sh"
E2E_SCREEN=1280x1024x24
e2e_start
e2e_wm
PROG="$E2E_TMP/program"
e2e_program "$PROG" "$BIN"
printf '[Okno]\nState=2\nLeft=560\nTop=420\nWidth=600\nHeight=400\n[Nastaveni]\nPrazdny=0\nUlozCZ=1\nUlozCZCislo=FFFF\n' \
  >"$PROG/kalvo.ini"
mkfifo "$E2E_TMP/roura"

"$PROG/kalvo" "$E2E_TMP/roura" >"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!

# box TEXT: the next message box is up over the shown window; then it is answered.
box() {
  local id="" w
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^(Information|Error|Warning|Confirm)$' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no box for $1"
  sleep 0.5
  w=$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$w" ] || fail "the box for $1 belongs to no window"
  case "$(net_title "$w")" in Kalvo*) ;; *) fail "the box for $1 belongs to \"$(net_title "$w")\"" ;; esac
  xwininfo -id "$w" | grep -q 'Map State: IsViewable' || fail "the box for $1 came before the main window was shown"
  read -r X Y W H < <(frame "$w")
  read -r BX BY BW BH < <(frame "$id")
  [ "$X" -ge 400 ] && [ "$Y" -ge 300 ] || fail "the main window is at $X,$Y, not where it was stored"
  [ $(( (BX + BW / 2) - (X + W / 2) )) -le 20 ] && [ $(( (X + W / 2) - (BX + BW / 2) )) -le 20 ] &&
    [ $(( (BY + BH / 2) - (Y + H / 2) )) -le 20 ] && [ $(( (Y + H / 2) - (BY + BH / 2) )) -le 20 ] ||
    fail "the box for $1 is centred at $((BX + BW / 2)),$((BY + BH / 2)), the window at $((X + W / 2)),$((Y + H / 2))"
  xdotool windowactivate --sync "$id" 2>/dev/null
  xdotool key Return
  for _ in $(seq 50); do xwininfo -id "$id" >/dev/null 2>&1 || break; sleep 0.1; done
}
box "the layout"
box "the pipe"
sleep 0.5
xdotool search --onlyvisible --name '^(Information|Error|Warning|Confirm)$' >/dev/null 2>&1 &&
  fail "a third box at the start"
kill -0 "$E2E_KALVO" 2>/dev/null || fail "the editor ended"
echo "1 passed, 0 failed"

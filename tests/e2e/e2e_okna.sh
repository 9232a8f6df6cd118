#!/bin/bash
# Under a window manager: a stored window larger than the screen, the history menu after
# it was opened empty, 260 insert texts in "Vložit", the save dialog after "Uložit soubor?",
# a long message box, the two user-text dialogs side by side and the spelling dialog over a
# word on the last visible line.
BIN=$1
. "$(dirname "$0")/lib.sh"
E2E_SCREEN=1280x1024x24
e2e_start
e2e_wm
PROG="$E2E_TMP/program"
e2e_program "$PROG" "$BIN"
printf '[Okno]\nState=2\nLeft=0\nTop=0\nWidth=1282\nHeight=1049\n' >"$PROG/kalvo.ini"
printf 'jedna\r\n' >"$E2E_TMP/a.txt"
# zaznam POPIS PRED: one insert text record, ASCII only.
zaznam() {
  printf '\x00'"\\x$(printf %02x ${#1})"'%s' "$1"; head -c $((30 - ${#1})) /dev/zero
  printf "\\x$(printf %02x ${#2})"'%s' "$2"; head -c $((20112 - 33 - ${#2})) /dev/zero
}
for i in $(seq 260); do zaznam "$(printf 'T%-29s' "$i" | tr ' ' W)" "<T$i>"; done >"$PROG/kalvo_pu.dtn"
for i in $(seq 300); do printf 'pes\r\n'; done >"$E2E_TMP/b.txt"
printf 'pess\r\n' >>"$E2E_TMP/b.txt"

"$PROG/kalvo" "$E2E_TMP/a.txt" >"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
WIN=$(wait_title '^Kalvo: .*/a\.txt$') || fail "no window for a.txt"
sleep 1

# The whole frame on the screen, the status bar with it.
read -r X Y W H < <(frame "$WIN")
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + W)) -le 1280 ] && [ $((Y + H)) -le 1024 ] ||
  fail "frame $W x $H at $X,$Y is not whole on the 1280x1024 screen"

# "Historie" opened while empty, then again with an entry: both times a menu one can see.
menu_videt() {
  local id g
  for id in $(xdotool search --onlyvisible --pid "$E2E_KALVO" 2>/dev/null); do
    [ "$id" = "$WIN" ] && continue
    g=$(xwininfo -id "$id" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w*h}')
    [ "$g" -gt 400 ] && return 0
  done
  return 1
}
xdotool windowactivate --sync "$WIN" 2>/dev/null
xdotool key alt+h; sleep 0.7
menu_videt || fail "the empty Historie menu shows nothing"
xdotool key Escape Escape; sleep 0.3
xdotool key ctrl+F4; sleep 0.5
xdotool key alt+h; sleep 0.7
menu_videt || fail "Historie shows nothing after it was opened empty"
xdotool key Return
wait_title '^Kalvo: .*/a\.txt$' >/dev/null || fail "the history entry did not open"

# 260 insert texts: every menu that holds them is whole on the screen, and the last text is
# reached from the keyboard through its submenu.
menu_na_obrazovce() {
  local id x y w h n=0
  for id in $(xdotool search --onlyvisible --pid "$E2E_KALVO" 2>/dev/null); do
    [ "$id" = "$WIN" ] && continue
    read -r x y w h < <(frame "$id")
    [ $((w * h)) -gt 400 ] || continue
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] ||
      fail "a menu of $w x $h at $x,$y is not whole on the screen"
    n=$((n + 1))
  done
  [ "$n" -ge "$1" ] || fail "$n menus show, $1 expected"
}
xdotool key alt+i; sleep 0.7
menu_na_obrazovce 1
xdotool key Up; sleep 0.3; xdotool key Right; sleep 0.7
menu_na_obrazovce 2
xdotool key Up Return; sleep 0.5
xdotool key ctrl+s; sleep 0.5
grep -q '<T260>' "$E2E_TMP/a.txt" || fail "the last insert text did not reach the document: $(head -c 80 "$E2E_TMP/a.txt")"

# A long path in Historie: the menu stays well within the screen's width.
xdotool key ctrl+F4; sleep 0.5
DLOUHA_CESTA="$E2E_TMP/$(printf 'slozka%.0s' $(seq 40))/$(printf 'dalsi%.0s' $(seq 30))/konec.txt"
sed -i "/^\[Historie\]/,/^\[/ s|^1=.*|1=$DLOUHA_CESTA|" "$PROG/kalvo.ini"
grep -q "^1=$DLOUHA_CESTA\$" "$PROG/kalvo.ini" || fail "no history entry to show"
xdotool key alt+h; sleep 0.7
for id in $(xdotool search --onlyvisible --pid "$E2E_KALVO" 2>/dev/null); do
  [ "$id" = "$WIN" ] && continue
  read -r X Y W H < <(frame "$id")
  [ $((W * H)) -gt 400 ] || continue
  [ "$X" -ge 0 ] && [ $((X + W)) -le 1280 ] && [ "$W" -le 800 ] ||
    fail "Historie with a long path is $W px wide at $X on the 1280 px screen"
done
xdotool key Escape Escape; sleep 0.3

# "Uložit jako" after "Uložit soubor?" belongs to the main window and stands over it.
xdotool key ctrl+n; sleep 0.3; xdotool type --delay 20 "text"; xdotool key ctrl+F4
wait_title '^Confirm$' >/dev/null || fail "no 'Uložit soubor?'"
xdotool key Return
DLG=$(wait_title '^Uložit jako$') || fail "no save dialog after Yes"
sleep 0.5
MAIN=$(xdotool search --name '^Kalvo: ' | head -n1)
OWNER=$(xprop -id "$DLG" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((OWNER))" = "$((WIN))" ] || fail "the save dialog belongs to $OWNER, not to the main window $WIN"
read -r X Y W H < <(frame "$WIN")
read -r DX DY DW DH < <(frame "$DLG")
[ $(( (DX + DW / 2) - (X + W / 2) )) -le 40 ] && [ $(( (X + W / 2) - (DX + DW / 2) )) -le 40 ] ||
  fail "the save dialog's centre is $((DX + DW / 2)), the window's $((X + W / 2))"
xdotool key Escape; sleep 0.5

# A long message: centred over the window by its wrapped size, whole on the screen.
DLOUHA="$E2E_TMP/$(printf 'd%.0s' $(seq 220))"
mkdir -p "$DLOUHA"
timeout 20 "$PROG/kalvo" "$DLOUHA" || fail "second start did not hand over"
BOX=$(wait_title '^(Information|Error|Warning)$') || fail "no message about the folder"
sleep 0.7
read -r BX BY BW BH < <(frame "$BOX")
[ "$BX" -ge 0 ] && [ $((BX + BW)) -le 1280 ] && [ "$BY" -ge 0 ] && [ $((BY + BH)) -le 1024 ] ||
  fail "the message box $BW x $BH at $BX,$BY is not whole on the screen"
[ $(( (BX + BW / 2) - (X + W / 2) )) -le 20 ] && [ $(( (X + W / 2) - (BX + BW / 2) )) -le 20 ] ||
  fail "the message box's centre is $((BX + BW / 2)), the window's $((X + W / 2))"
xdotool key Return; sleep 0.3

# The two user-text dialogs, both opened where nothing is stored: the second stands a title
# bar away from the first, so that both can be seen, and whole on the screen.
xdotool windowactivate --sync "$WIN"; sleep 0.3
xdotool key --clearmodifiers ctrl+F8
HU=$(wait_title '^Kalvo - HTML - vlastní$') || fail "no HTML user-text dialog"
sleep 0.7
xdotool windowactivate --sync "$WIN"; sleep 0.3
xdotool key --clearmodifiers ctrl+0
PU=$(wait_title '^Kalvo - VLOŽIT - vlastní$') || fail "no insert user-text dialog"
sleep 0.7
read -r HX HY _ _ < <(frame "$HU")
read -r PX PY PW PH < <(frame "$PU")
[ $((PX - HX)) -ge 20 ] && [ $((PY - HY)) -ge 20 ] ||
  fail "the second user-text dialog at $PX,$PY covers the first one's title bar at $HX,$HY"
[ "$PX" -ge 0 ] && [ "$PY" -ge 0 ] && [ $((PX + PW)) -le 1280 ] && [ $((PY + PH)) -le 1024 ] ||
  fail "the second user-text dialog $PW x $PH at $PX,$PY is not whole on the screen"
for d in "$PU" "$HU"; do xdotool windowactivate --sync "$d"; sleep 0.3; xdotool key Escape; sleep 0.3; done
xdotool windowactivate --sync "$WIN"; sleep 0.3

# The spelling dialog above a word on the last visible line leaves the word's highlight whole.
timeout 20 "$PROG/kalvo" "$E2E_TMP/b.txt" || fail "second start did not hand over b.txt"
wait_title '^Kalvo: .*/b\.txt$' >/dev/null || fail "b.txt did not open"
xdotool key F7
SP=$(wait_title '^Pravopis$') || fail "no spelling dialog"
sleep 0.7
import -window root "$E2E_TMP/pravopis.png"
read -r SX SY SW SH < <(frame "$SP")
# The selection's colour below the dialog: the part of the word's highlight it leaves.
DOLE=$((SY + SH))
BOX=$(convert "$E2E_TMP/pravopis.png" -crop "1280x$((1024 - DOLE))+0+$DOLE" +repage -fill black -fuzz 3% \
        +opaque "#308cc6" -trim -format '%h %Y' info: 2>/dev/null)
read -r VYSKA _ <<<"$BOX"
[ -n "$VYSKA" ] && [ "$VYSKA" -ge 10 ] || fail "the word's highlight above the spelling dialog is ${VYSKA:-0} px high"
echo "1 passed, 0 failed"

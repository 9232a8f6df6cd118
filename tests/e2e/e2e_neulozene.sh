#!/bin/bash
# Typed text survives a kill: type into a file, kill -9, start again, answer Yes
# (the default) to the recovery question, save: the file holds what was typed.
BIN=$1
. "$(dirname "$0")/lib.sh"
e2e_start
PROG="$E2E_TMP/program"
e2e_program "$PROG" "$BIN"
SOUBOR="$E2E_TMP/dopis.txt"
printf 'prvni\r\n' >"$SOUBOR"
OBNOVA="$HOME/.local/state/kalvo/neulozene"

"$PROG/kalvo" "$SOUBOR" >"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
WIN=$(wait_title '^Kalvo: .*/dopis\.txt$') || fail "the file did not open"
sleep 0.5
xdotool windowfocus --sync "$WIN" 2>/dev/null
xdotool key ctrl+End
xdotool type --delay 20 'psano pred zabitim'
ZAZNAM=
for _ in $(seq 100); do
  ZAZNAM=$(grep -rl --include='*.obnova' 'psano pred zabitim' "$OBNOVA" 2>/dev/null | head -n1)
  [ -n "$ZAZNAM" ] && break
  sleep 0.1
done
[ -n "$ZAZNAM" ] || fail "no recovery file holds the typed text"
[ "$(stat -c %a "$ZAZNAM")" = 600 ] || fail "the recovery file is not 0600"
[ "$(stat -c %a "$(dirname "$ZAZNAM")")" = 700 ] || fail "its folder is not 0700"
[ "$(stat -c %a "$HOME/.local/state/kalvo")" = 700 ] || fail "the state folder is not 0700"
kill -9 "$E2E_KALVO"
wait "$E2E_KALVO" 2>/dev/null
cmp -s "$SOUBOR" <(printf 'prvni\r\n') || fail "the file changed before a save"

"$PROG/kalvo" >>"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
BOX=$(wait_title '^Confirm$') || fail "no recovery question after the restart"
xdotool windowfocus --sync "$BOX" 2>/dev/null
xdotool key Return
WIN=$(wait_title '^Kalvo: .*/dopis\.txt$') || fail "the document did not come back"
xdotool windowfocus --sync "$WIN" 2>/dev/null
xdotool key ctrl+s
for _ in $(seq 50); do
  grep -q zabitim "$SOUBOR" && break
  sleep 0.1
done
printf 'prvni\r\npsano pred zabitim' | cmp - "$SOUBOR" || { od -c "$SOUBOR" | head; fail "saved text differs"; }
xdotool key ctrl+F6
for _ in $(seq 100); do kill -0 "$E2E_KALVO" 2>/dev/null || break; sleep 0.1; done
kill -0 "$E2E_KALVO" 2>/dev/null && fail "Konec bez uložení did not end the editor"
E2E_KALVO=
LEFT=$(find "$OBNOVA" -name '*.obnova' | wc -l)
[ "$LEFT" -eq 0 ] || fail "$LEFT recovery files left after a clean end"
echo "1 passed, 0 failed"

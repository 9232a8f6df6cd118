#!/bin/bash
# A Windows-1250 file from the command line, typed into and saved with Ctrl+S:
# the bytes on disk are the old ones plus what was typed, still in Windows 1250.
BIN=$1
. "$(dirname "$0")/lib.sh"
e2e_start
PROG="$E2E_TMP/program"
e2e_program "$PROG" "$BIN"
SOUBOR="$E2E_TMP/čeština.txt"
printf '\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\ndruh\xFD\r\n' >"$SOUBOR"

"$PROG/kalvo" "$SOUBOR" >"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
WIN=$(wait_title "^Kalvo: .*/čeština\.txt$") || fail "the file given on the command line did not open"
sleep 0.5
xdotool windowfocus --sync "$WIN" 2>/dev/null
xdotool key End
xdotool type --delay 20 ' abc'
wait_title "^Kalvo: .*/čeština\.txt$" >/dev/null
xdotool key ctrl+s
for _ in $(seq 50); do
  grep -q abc "$SOUBOR" && break
  sleep 0.1
done
printf '\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 abc\r\ndruh\xFD\r\n' >"$E2E_TMP/ocekavano"
cmp "$SOUBOR" "$E2E_TMP/ocekavano" || { od -c "$SOUBOR" | head; fail "saved bytes differ"; }
ls "$E2E_TMP" | grep -v -e '^čeština.txt$' -e '^ocekavano$' -e '^program$' -e '^home$' -e '^run$' \
  -e '^enchant$' -e '^kalvo.log$' -e '^xvfb.log$' -e '^display$' && fail "the save left a file behind"
xdotool key ctrl+F6
for _ in $(seq 100); do kill -0 "$E2E_KALVO" 2>/dev/null || break; sleep 0.1; done
kill -0 "$E2E_KALVO" 2>/dev/null && fail "Konec bez uložení did not end the editor"
E2E_KALVO=
echo "1 passed, 0 failed"

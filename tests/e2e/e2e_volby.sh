#!/bin/bash
# --help and --version of both programs: printed without a display, without an instance
# channel or a settings file made, and with a running editor left alone; an unknown
# option or, for the converter, any argument gives the usage on stderr and exit code 2.
KALVO=$1 KALVOMIG=$2 VERSION=$3
. "$(dirname "$0")/lib.sh"
e2e_start
PROG="$E2E_TMP/program"
e2e_program "$PROG" "$KALVO"
cp "$KALVOMIG" "$PROG/kalvomig"
LOG="$E2E_TMP/out"

# run EXPECTED-CODE PROGRAM ARGS...: stdout in $LOG.1, stderr in $LOG.2.
run() {
  local want=$1 code; shift
  timeout 10 "$@" >"$LOG.1" 2>"$LOG.2"; code=$?
  [ "$code" = "$want" ] || fail "$* ended with $code, not $want: $(cat "$LOG.2")"
}
empty() { [ ! -s "$1" ] || fail "$2: $(cat "$1")"; }

# No display at all: none of these may need one.
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  for p in kalvo kalvomig; do
    run 0 "$PROG/$p" --help
    grep -q "^Použití: $p " "$LOG.1" || fail "$p --help: no Czech usage: $(cat "$LOG.1")"
    grep -q -- "--version" "$LOG.1" || fail "$p --help does not name --version"
    empty "$LOG.2" "$p --help wrote to stderr"
    run 0 "$PROG/$p" -V
    [ "$(head -n1 "$LOG.1")" = "$p $VERSION" ] || fail "$p -V: $(cat "$LOG.1")"
    empty "$LOG.2" "$p -V wrote to stderr"
    run 2 "$PROG/$p" --nesmysl
    empty "$LOG.1" "$p --nesmysl wrote to stdout"
    grep -q "neznámá volba „--nesmysl“" "$LOG.2" || fail "$p --nesmysl: $(cat "$LOG.2")"
    grep -q "^Použití: $p " "$LOG.2" || fail "$p --nesmysl: no usage on stderr"
  done
  run 2 "$PROG/kalvomig" soubor.txt
  grep -q "^Použití: kalvomig" "$LOG.2" || fail "kalvomig with an argument: no usage on stderr"
) || exit 1
[ "$(ls -A "$PROG" | tr '\n' ' ')" = "kalvo kalvomig " ] || fail "left in the program folder: $(ls -A "$PROG")"
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "left in the runtime folder: $(ls -A "$XDG_RUNTIME_DIR")"
[ ! -e "$HOME/.config" ] || fail "a configuration folder was made"

# A running editor: the options neither hand anything over nor change its settings.
printf '[Nastaveni]\nPrazdny=0\n' >"$PROG/kalvo.ini"
printf 'a\r\n' >"$E2E_TMP/a.txt"
"$PROG/kalvo" "$E2E_TMP/a.txt" >"$E2E_TMP/kalvo.log" 2>&1 &
E2E_KALVO=$!
WIN=$(wait_title '^Kalvo: .*/a\.txt$') || fail "the editor did not start"
TITLE=$(xdotool getwindowname "$WIN")
cp "$PROG/kalvo.ini" "$E2E_TMP/ini.pred"
printf 'b\r\n' >"$E2E_TMP/b.txt"
run 0 "$PROG/kalvo" --version "$E2E_TMP/b.txt"
run 0 "$PROG/kalvo" "$E2E_TMP/b.txt" --help
run 2 "$PROG/kalvo" -x "$E2E_TMP/b.txt"
sleep 1
cmp -s "$PROG/kalvo.ini" "$E2E_TMP/ini.pred" || fail "the settings file changed: $(diff "$E2E_TMP/ini.pred" "$PROG/kalvo.ini")"
xdotool search --name '/b\.txt$' >/dev/null 2>&1 && fail "a file was handed over"
[ "$(xdotool getwindowname "$WIN")" = "$TITLE" ] || fail "the window changed: $(xdotool getwindowname "$WIN")"
# The file after "--" is handed over, so the instance was there to be reached.
run 0 "$PROG/kalvo" -- "$E2E_TMP/b.txt"
wait_title '^Kalvo: .*/b\.txt$' >/dev/null || fail "a file after -- was not handed over"
echo "1 passed, 0 failed"

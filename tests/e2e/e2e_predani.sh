#!/bin/bash
# Start and hand-over through the built editor: a settings file that cannot be
# written, names that a settings line cannot carry, four starts at once beside a
# big settings file, and a hand-over folder that belongs to somebody else (the user's
# own cache folder serves instead).
BIN=$1
. "$(dirname "$0")/lib.sh"
e2e_start
PASSED=0 FAILED=0
part() {
  if ( "$@" ); then PASSED=$((PASSED + 1)); else FAILED=$((FAILED + 1)); echo "FAIL in $1" >&2; fi
}

# Presses OK on every message box titled $1 that turns up within a moment; prints how many.
answer_boxes() {
  local n=0 id
  for _ in $(seq 30); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      xdotool windowfocus --sync "$id" 2>/dev/null; xdotool key Return
      n=$((n + 1)); sleep 0.3
    else
      sleep 0.1
    fi
  done
  echo "$n"
}

# The titles of tabs 1..N of window $1 (Alt+digit activates a tab).
tab_titles() {
  local i
  for i in $(seq "$2"); do
    xdotool windowfocus --sync "$1" 2>/dev/null; xdotool key "alt+$i"; sleep 0.3
    xdotool getwindowname "$1"
  done
}

unwritable_ini() {
  local prog="$E2E_TMP/p1" pid
  e2e_program "$prog" "$BIN"
  mkdir "$prog/kalvo.ini"    # refuses every write, even root's
  printf 'a\r\n' >"$E2E_TMP/a.txt"; printf 'b\r\n' >"$E2E_TMP/b.txt"; printf 'c\r\n' >"$E2E_TMP/c.txt"
  "$prog/kalvo" "$E2E_TMP/a.txt" "$E2E_TMP/b.txt" >"$E2E_TMP/p1.log" 2>&1 &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  [ "$(answer_boxes Error)" -ge 1 ] || { echo "no error report at start" >&2; return 1; }
  win=$(wait_title '^Kalvo: .*/b\.txt$') || { echo "start files not open (alive: $(kill -0 $pid 2>&1 && echo yes))" >&2; return 1; }
  timeout 20 "$prog/kalvo" "$E2E_TMP/c.txt" || { echo "hand-over not confirmed" >&2; return 1; }
  [ "$(answer_boxes Error)" -ge 1 ] || { echo "no error report at hand-over" >&2; return 1; }
  wait_title '^Kalvo: .*/c\.txt$' >/dev/null || { echo "handed-over file not open" >&2; return 1; }
  kill -0 $pid 2>/dev/null || { echo "the editor died" >&2; return 1; }
  tab_titles "$win" 3 | grep -c '/[abc]\.txt$' | grep -qx 3 || { echo "not all three files open" >&2; return 1; }
}

names_and_crowd() {
  local prog="$E2E_TMP/p2" pid win round i
  e2e_program "$prog" "$BIN"
  # About 1.3 MB of history lines make every rewrite of the settings file slow.
  { printf '[Nastaveni]\nPrazdny=0\n[Archiv]\n'
    seq 17000 | sed 's|.*|&=/home/uzivatel/dokumenty/projekty/stary_soubor_&_s_dlouhym_nazvem.txt|'; } >"$prog/kalvo.ini"
  "$prog/kalvo" >"$E2E_TMP/p2.log" 2>&1 &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  win=$(wait_title '^Kalvo$') || { echo "no window" >&2; return 1; }
  printf 'x\r\n' >"$E2E_TMP/trail.txt"; printf 'y\r\n' >"$E2E_TMP/trail.txt "
  timeout 20 "$prog/kalvo" "$E2E_TMP/trail.txt " || { echo "hand-over not confirmed" >&2; return 1; }
  wait_title '^Kalvo: .*/trail\.txt $' >/dev/null || { echo "'trail.txt ' did not arrive as itself" >&2; return 1; }
  xdotool windowfocus --sync "$win" 2>/dev/null; xdotool key ctrl+F4
  wait_title '^Kalvo$' >/dev/null || return 1
  for round in 1 2 3; do
    local pids=()
    for i in 1 2 3 4; do
      printf '%s\r\n' "$i" >"$E2E_TMP/r${round}_$i.txt"
      timeout 30 "$prog/kalvo" "$E2E_TMP/r${round}_$i.txt" & pids+=($!)
    done
    for i in "${pids[@]}"; do wait "$i" || { echo "round $round: a start failed" >&2; return 1; }; done
    sleep 1
    titles=$(tab_titles "$win" 4)
    got=$(echo "$titles" | sed -n "s|^Kalvo: .*/\(r${round}_[1-4]\.txt\)$|\1|p" | sort -u | wc -l)
    [ "$got" -eq 4 ] || { echo "round $round: $got of 4 files arrived: $titles" >&2; return 1; }
    for i in 1 2 3 4; do xdotool windowfocus --sync "$win" 2>/dev/null; xdotool key ctrl+F4; sleep 0.2; done
  done
}

foreign_folder() {
  if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "SKIP foreign_folder: two other users are needed (run as root with setpriv)"; return 0
  fi
  local t="$E2E_TMP/tmp" prog="$E2E_TMP/p3" rc
  chmod 711 "$E2E_TMP"; mkdir -m 1777 "$t"; mkdir -m 777 "$E2E_TMP/h3"; e2e_program "$prog" "$BIN"
  as() { setpriv --reuid="$1" --regid="$1" --clear-groups env -u XDG_RUNTIME_DIR TMPDIR="$t" \
           HOME="$E2E_TMP/h3" XDG_CONFIG_HOME="$E2E_TMP/h3/$1" "${@:2}"; }
  # Another user made the victim's folder first, open to everybody: the editor starts
  # all the same, with its lock and socket in the user's own cache folder.
  as 65533 mkdir -m 777 "$t/kalvo-65534"
  printf 'v\r\n' >"$E2E_TMP/v.txt"; chmod 644 "$E2E_TMP/v.txt"
  printf 'w\r\n' >"$E2E_TMP/w.txt"; chmod 644 "$E2E_TMP/w.txt"
  as 65534 "$prog/kalvo" "$E2E_TMP/v.txt" >"$E2E_TMP/p3.out" 2>"$E2E_TMP/p3.err" &
  local pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  wait_title '^Kalvo: .*/v\.txt$' >/dev/null || { echo "no window with a foreign folder: $(cat "$E2E_TMP/p3.err")" >&2; return 1; }
  timeout 20 env -u XDG_RUNTIME_DIR TMPDIR="$t" HOME="$E2E_TMP/h3" XDG_CONFIG_HOME="$E2E_TMP/h3/65534" \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$prog/kalvo" "$E2E_TMP/w.txt" \
    || { echo "hand-over not confirmed" >&2; return 1; }
  wait_title '^Kalvo: .*/w\.txt$' >/dev/null || { echo "handed-over file not open" >&2; return 1; }
  [ "$(stat -c %a "$E2E_TMP/h3/.cache/kalvo")" = 700 ] || { echo "the cache folder is not private" >&2; return 1; }
  [ -z "$(ls -A "$t/kalvo-65534")" ] || { echo "something was put into the foreign folder" >&2; return 1; }
}

part unwritable_ini
part names_and_crowd
part foreign_folder
echo "$PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]

# Shared by the end-to-end scripts: a private X server, program folder and home.
set -u
fail() { echo "FAIL: $*" >&2; exit 1; }

e2e_start() {
  E2E_TMP=$(mktemp -d)
  trap e2e_stop EXIT
  exec 3>"$E2E_TMP/display"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -noreset -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB=$!
  for _ in $(seq 100); do [ -s "$E2E_TMP/display" ] && break; sleep 0.1; done
  [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
  export XDG_RUNTIME_DIR="$E2E_TMP/run" ENCHANT_CONFIG_DIR="$E2E_TMP/enchant"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  export QT_QPA_PLATFORM=xcb
}

# e2e_wm: openbox on the server, for runs where frames, placement or focus matter.
e2e_wm() {
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_WM=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}

# frame ID: "X Y W H" of the window's outer frame, as the window manager drew it.
frame() {
  local x y w h ext
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
                                   /Width:/{print "w="$2} /Height:/{print "h="$2}')"
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  local l=0 r=0 t=0 b=0
  [ -n "$ext" ] && IFS=, read -r l r t b <<<"$ext"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

e2e_stop() {
  [ -n "${E2E_KEEP:-}" ] && { cat "$E2E_TMP/kalvo.log" >&2; xdotool search --name "Kalvo" getwindowname %@ >&2; }
  [ -n "${E2E_KALVO:-}" ] && kill "$E2E_KALVO" 2>/dev/null
  [ -n "${E2E_WM:-}" ] && kill "$E2E_WM" 2>/dev/null
  kill "$E2E_XVFB" 2>/dev/null
  rm -rf "$E2E_TMP"
}

# e2e_program DIR BIN: the editor as a user installs it by copying, in its own folder.
e2e_program() {
  mkdir -p "$1" && cp "$2" "$1/kalvo"
}

# net_title ID: the title a window manager shows (_NET_WM_NAME; xdotool matches WM_NAME,
# which Qt leaves without the application's display name).
net_title() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# wait_title REGEX: the id of a shown window whose title matches, or failure. xdotool
# matches without case, and Qt keeps unmapped helper windows named "kalvo": without
# --onlyvisible '^Kalvo$' could name one of those instead of the main window.
wait_title() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

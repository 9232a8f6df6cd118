# Shared by the end-to-end scripts: a private X server, program folder and home.
set -u
fail() { echo "FAIL: $*" >&2; exit 1; }

e2e_start() {
  E2E_TMP=$(mktemp -d)
  trap e2e_stop EXIT
  exec 3>"$E2E_TMP/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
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

e2e_stop() {
  [ -n "${E2E_KEEP:-}" ] && { cat "$E2E_TMP/kalvo.log" >&2; xdotool search --name "Kalvo" getwindowname %@ >&2; }
  [ -n "${E2E_KALVO:-}" ] && kill "$E2E_KALVO" 2>/dev/null
  kill "$E2E_XVFB" 2>/dev/null
  rm -rf "$E2E_TMP"
}

# e2e_program DIR BIN: the editor as a user installs it by copying, in its own folder.
e2e_program() {
  mkdir -p "$1" && cp "$2" "$1/kalvo"
}

# wait_title REGEX: the id of a window whose title matches, or failure.
wait_title() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

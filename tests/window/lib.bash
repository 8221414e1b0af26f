# Shared by the real-window tests: start the game under a virtual X server,
# find its window and drive it with xdotool.

# Re-runs the calling script under xvfb-run when there is no X display.
# -noreset: by default the server resets itself whenever its last client
# leaves, and a game started just after the previous one was killed could
# then find no display to connect to (a test that starts the game several
# times failed about once in sixteen runs that way).
ensure_display() {
  if [ -z "${DISPLAY:-}" ] || [ "${SDL_VIDEODRIVER:-}" = offscreen ]; then
    unset SDL_VIDEODRIVER
    exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" bash "$0" "$@"
  fi
}

# start_game BINARY LOG: starts the game in the background; sets GAME_PID.
# The keys are the default ones whatever the user's controls file says.
start_game() {
  SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=/nonexistent/pellmire-tests "$1" > "$2" 2>&1 &
  GAME_PID=$!
}

# Waits for the game's window; sets WID or fails.
wait_for_window() {
  WID=""
  for _ in $(seq 1 150); do
    WID=$(xdotool search --name '^Pellmire$' 2>/dev/null | head -n 1) || true
    [ -n "$WID" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || { echo "game exited before showing its window"; return 1; }
    sleep 0.2
  done
  echo "no window titled Pellmire appeared"
  return 1
}

# Waits until the window is shown (after every system has started).
wait_until_viewable() {
  for _ in $(seq 1 150); do
    xwininfo -id "$WID" 2>/dev/null | grep -q "IsViewable" && return 0
    sleep 0.2
  done
}

# press KEY...: holds each key for a few frames so a polled snapshot sees it.
press() {
  xdotool keydown --window "$WID" "$@"
  sleep 0.1
  xdotool keyup --window "$WID" "$@"
  sleep 0.1
}

# The last updated frame whose state the recorder (--record) has printed to
# the game's log "$log" (0 before the first line).
last_frame() {
  local frame
  frame=$(grep -o '^frame [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  echo "${frame:-0}"
}

# wait_frames COUNT: waits until at least COUNT more updated frames have run,
# counted in the game's own frames however slowly this machine draws them.
# The last state line may be up to 59 frames old, so the wait ends on the
# first state line 60 frames past the goal.
wait_frames() {
  local target=$(( $(last_frame) + $1 + 60 ))
  for _ in $(seq 1 3000); do
    [ "$(last_frame)" -ge "$target" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Waits up to SECONDS for the game to end; sets EXIT_CODE to its exit code,
# or to "timeout" after killing it. (Runs in the caller's shell: only the
# shell that started the game can collect its exit code.)
wait_for_exit() {
  local seconds=$1
  for _ in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      EXIT_CODE=$?
      return 0
    fi
    sleep 0.1
  done
  kill -9 "$GAME_PID" 2>/dev/null
  EXIT_CODE=timeout
}

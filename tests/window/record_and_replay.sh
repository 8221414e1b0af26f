#!/usr/bin/env bash
# A game recorded in a real window replays to the same states: the recorder
# and the replay print the state digest every 60 updated frames, and every
# line of the replay matches the recording's, through the menu, the bear
# picks, the round draw and some play. A damaged recording is refused.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/record.log"
recording="$scratch/game.replay"

SDL_AUDIODRIVER=dummy "$game" --record "$recording" > "$log" 2>&1 &
GAME_PID=$!
wait_for_window || { cat "$log"; exit 1; }
wait_until_viewable

# Waits until the recorder has printed the state of updated frame N: the
# game's own frames, however slowly this machine draws them.
wait_for_frame() {
  for _ in $(seq 1 1200); do
    grep -q "^frame $1 state " "$log" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
hold() {  # hold KEY for about half a second
  xdotool keydown --window "$WID" "$1"; sleep 0.5; xdotool keyup --window "$WID" "$1"; sleep 0.1
}

failed=0
# The logo gives way to the main menu after 120 frames.
wait_for_frame 240 || { echo "the recorder printed no state lines"; cat "$log"; failed=1; }
press Return           # Play
wait_for_frame 360
press d; press space; press ctrl
# The countdown, the round draw and the board take 8 s of game time.
wait_for_frame 1080
hold r                 # skip the tutorial
hold Right; hold s; hold a; hold Up
wait_for_frame 1320
press alt+F4
wait_for_exit 20
[ "$EXIT_CODE" = 0 ] || { echo "the recorded game exited with $EXIT_CODE"; failed=1; }
grep -q "^s [0-9]*$" "$recording" || { echo "the recording holds no seed: the round draw was not reached"; failed=1; }

grep "^frame " "$log" > "$scratch/recorded.lines"
(cd "$scratch" && timeout 120 "$game" --replay "$recording" > "$scratch/replay.log" 2>&1)
code=$?
[ "$code" = 0 ] || { tail -5 "$scratch/replay.log"; echo "the replay exited with $code"; failed=1; }
grep "^frame " "$scratch/replay.log" > "$scratch/replayed.lines"
count=$(wc -l < "$scratch/recorded.lines")
[ "$count" -ge 20 ] || { echo "only $count state lines were recorded"; failed=1; }
if ! diff -q "$scratch/recorded.lines" "$scratch/replayed.lines" > /dev/null; then
  echo "the replay's states differ from the recording's:"
  diff "$scratch/recorded.lines" "$scratch/replayed.lines" | head -5
  failed=1
fi

# Cut short: the closing line is gone.
head -n 50 "$recording" > "$scratch/cut.replay"
(cd "$scratch" && timeout 30 "$game" --replay "$scratch/cut.replay" > "$scratch/cut.log" 2>&1)
code=$?
[ "$code" != 0 ] && [ "$code" != 124 ] || { echo "a cut recording was played (exit $code)"; failed=1; }
grep -q "recording refused (cut short" "$scratch/cut.log" || { cat "$scratch/cut.log"; echo "no line refuses the cut recording"; failed=1; }
exit $failed

#!/usr/bin/env bash
# Free Play in a real window: the main menu's second button opens the list,
# Up from its first entry selects the last one (Push Ice), Enter plays it.
# Player 1 pushes its ice block round the rock onto its mark by keys, and
# the round's end lands back on the list: there Escape only goes back to the
# main menu's first screen, where a second Escape ends the game.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/game.log"

# Recording prints the state every 60 updated frames: the test waits in the
# game's own frames, however slowly this machine draws them.
SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=/nonexistent/pellmire-tests \
  "$game" --record "$scratch/game.replay" > "$log" 2>&1 &
GAME_PID=$!
wait_for_window || { cat "$log"; exit 1; }
wait_until_viewable

# hold KEY SECONDS: a short, measured walk (the route tolerates its spread).
hold() { xdotool keydown --window "$WID" "$1"; sleep "$2"; xdotool keyup --window "$WID" "$1"; sleep 0.1; }
# push KEY FRAMES: a push that ends against a rock or the rim; holding on is harmless.
push() { xdotool keydown --window "$WID" "$1"; wait_frames "$2"; xdotool keyup --window "$WID" "$1"; sleep 0.1; }

failed=0
fail() { echo "$1"; failed=1; }

wait_frames 240 || fail "the game printed no state lines"
press Down; press Return          # Free Play
wait_frames 60
press Up; press Return            # the last entry: Push Ice
wait_frames 60
grep -q "^Free Play: Push Ice$" "$log" || fail "Enter on the list's last entry did not start Push Ice"
# The tutorial holds the round for 7 s.
wait_frames 480

push a 180                        # left to the rock
hold s 0.6; hold a 0.28           # round below the block
push w 420                        # up to the top rim
hold d 1.0; hold w 0.32           # round to its right
push a 480                        # left past the rock to the rim
hold w 1.0; hold a 0.3            # over it
push s 600                        # down into the nook, onto the mark

for _ in $(seq 1 300); do
  grep -q "Free Play round over: player 1 won" "$log" && break
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.1
done
grep -q "Free Play round over: player 1 won; back to the Free Play list" "$log" ||
  fail "player 1's block on its mark did not end the round for player 1"

wait_frames 120
press Escape
wait_frames 60
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape ended the game: the round did not come back to the Free Play list"
press Escape
wait_for_exit 20
[ "$EXIT_CODE" = 0 ] || fail "Escape on the main menu's first screen did not end the game (exit: $EXIT_CODE)"
[ "$failed" = 0 ] || tail -n 20 "$log"
exit $failed

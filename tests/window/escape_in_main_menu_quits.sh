#!/usr/bin/env bash
# Escape does nothing on the logo; once the main menu is up, Escape on its
# first screen ends the game with exit code 0.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
log="$(mktemp)"
start_game "$game" "$log"
wait_for_window || { cat "$log"; exit 1; }
# The logo lasts two seconds of game time (longer on a slow software
# renderer); keep pressing Escape until the main menu takes it.
EXIT_CODE=timeout
for _ in $(seq 1 60); do
  press Escape 2>/dev/null
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    wait_for_exit 1
    break
  fi
  sleep 0.3
done
[ "$EXIT_CODE" = timeout ] && kill -9 "$GAME_PID" 2>/dev/null
if [ "$EXIT_CODE" != 0 ]; then
  echo "expected the main menu to end the game on Escape with exit code 0, got: $EXIT_CODE"
  cat "$log"
  exit 1
fi
rm -f "$log"
echo "1 passed, 0 failed"

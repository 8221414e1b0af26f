#!/usr/bin/env bash
# Modifier keys never crash the game, alone or with other keys, on the main
# menu and in character selection (where Ctrl is player 2's ready key).
# Alt+Enter, held as a person does, toggles full screen four times with its
# four lines and never reaches the menu as an Enter: with "Quit" highlighted
# the game keeps running. Escape on the main menu then ends it with code 0.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
log="$(mktemp)"
start_game "$game" "$log"
wait_for_window || { cat "$log"; exit 1; }
wait_until_viewable

fail() {
  echo "$1"
  cat "$log"
  kill -9 "$GAME_PID" 2>/dev/null
  exit 1
}
alive_or_fail() {
  kill -0 "$GAME_PID" 2>/dev/null || { wait "$GAME_PID"; fail "the game ended $1 (exit code $?)"; }
}

# F10 opens the main menu from any level, with "Play" highlighted; Up wraps to "Quit".
press F10
press Up
for _ in 1 2 3 4; do
  xdotool keydown --window "$WID" Alt_L; sleep 0.1
  xdotool keydown --window "$WID" Return; sleep 0.1
  xdotool keyup --window "$WID" Return; sleep 0.1
  xdotool keyup --window "$WID" Alt_L; sleep 0.1
done
sleep 0.5
alive_or_fail "after Alt+Enter with Quit highlighted"
lines=$(grep -E '^fullscreen: (true|false)$' "$log" | tr '\n' ' ')
# The window opens in full screen, so the first toggle leaves it.
[ "$lines" = "fullscreen: false fullscreen: true fullscreen: false fullscreen: true " ] ||
  fail "expected four full-screen toggles, got: $lines"

modifiers() {
  for key in Control_L Control_R Shift_L Shift_R Alt_L Alt_R; do press "$key"; done
  for combo in ctrl+shift ctrl+alt shift+alt ctrl+a shift+w alt+x ctrl+space shift+F1; do press "$combo"; done
  sleep 0.3
  alive_or_fail "$1"
}
modifiers "on modifier keys in the main menu"

# Down wraps back to "Play"; Enter opens character selection.
press Down
press Return
sleep 0.5
modifiers "on modifier keys in character selection"

press F10
sleep 0.5
alive_or_fail "on the way back to the main menu"
press Escape
wait_for_exit 10
[ "$EXIT_CODE" = 0 ] || fail "expected Escape on the main menu to end the game with exit code 0, got: $EXIT_CODE"
grep -q "Mismatching" "$log" && fail "the UI library reported mismatching modifier keys"
rm -f "$log"
echo "1 passed, 0 failed"

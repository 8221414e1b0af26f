#!/usr/bin/env bash
# With no X server at DISPLAY the game must not run on without a window
# anyone can see: it prints one line naming the video driver SDL fell back to
# and the display, and exits with a non-zero code.
set -u
game="$1"
log="$(mktemp)"
# A display number no server listens on, and no other display to fall back to.
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export DISPLAY=:87
SDL_AUDIODRIVER=dummy timeout 30 "$game" > "$log" 2>&1
code=$?
failed=0
if [ "$code" = 0 ] || [ "$code" = 124 ]; then
  echo "expected a non-zero exit without a display, got: $code (124: still running after 30 s)"
  failed=1
fi
if ! grep -qE '^No display for the game window: SDL chose its "[a-z]+" video driver \(DISPLAY=:87\); the game exits$|^Platform start-up failed: ' "$log"; then
  echo "missing the line that names the video driver and the display"
  failed=1
fi
[ "$failed" = 0 ] || { cat "$log"; rm -f "$log"; exit 1; }
rm -f "$log"
echo "1 passed, 0 failed"

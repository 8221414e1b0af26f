#!/usr/bin/env bash
# The game lists its graphics adapter, builds its renderer without a failed
# step and presents frames into its window: a capture of the window is not
# black (the clear colour is light grey), and the game still quits cleanly.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
log="$(mktemp)"
shot="$(mktemp --suffix=.png)"
start_game "$game" "$log"
wait_for_window || { cat "$log"; exit 1; }
# The window is shown once every system has started.
wait_until_viewable
sleep 1
failed=0
if ! import -window "$WID" "$shot" 2>/dev/null; then
  echo "could not capture the game window"
  failed=1
else
  # Mean brightness of the capture in 0..1; an unpresented window stays black.
  mean=$(convert "$shot" -colorspace Gray -format '%[fx:mean]' info:)
  if awk "BEGIN { exit !($mean < 0.2) }"; then
    echo "the window looks unpresented (mean brightness $mean)"
    failed=1
  fi
fi
press alt+F4 2>/dev/null
wait_for_exit 10
code=$EXIT_CODE
for line in "DISPLAY : List of GPU" "Using GPU : "; do
  grep -qF "$line" "$log" || { echo "missing start-up line: $line"; failed=1; }
done
if grep -E "^Fail to |^Shader |Error initializing particle" "$log"; then
  echo "a renderer start-up step failed"
  failed=1
fi
[ "$code" = 0 ] || { echo "expected exit code 0 after Alt+F4, got: $code"; failed=1; }
rm -f "$shot"
if [ "$failed" != 0 ]; then
  cat "$log"
  exit 1
fi
rm -f "$log"
echo "1 passed, 0 failed"

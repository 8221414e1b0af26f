#!/usr/bin/env bash
# The game opens a window titled "Pellmire" and ends with exit code 0 on Alt+F4.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
log="$(mktemp)"
start_game "$game" "$log"
wait_for_window || { cat "$log"; exit 1; }
sleep 1
press alt+F4
wait_for_exit 10
if [ "$EXIT_CODE" != 0 ]; then
  echo "expected exit code 0 after Alt+F4, got: $EXIT_CODE"
  cat "$log"
  exit 1
fi
echo "1 passed, 0 failed"

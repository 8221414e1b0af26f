#!/usr/bin/env bash
# The game reads the player's controls file from the config folder at
# start-up and names each line it cannot use, by file and line number.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
config="$(mktemp -d)"
log="$(mktemp)"
trap 'rm -rf "$config" "$log"' EXIT
mkdir -p "$config/pellmire"
printf '# mine\np1.right = L\np1.up = Nokey\np2.left = L\n' > "$config/pellmire/controls.txt"
SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$config" timeout 60 "$game" --frames 20 > "$log" 2>&1
status=$?
file="$config/pellmire/controls.txt"
expected=(
  "$file line 3: unknown key \"Nokey\"; p1.up keeps W"
  "$file line 4: p2.left = L is refused: that key is p1.right already; p2.left keeps Left"
)
failed=0
[ "$status" = 0 ] || { echo "the game exited with $status"; failed=1; }
for line in "${expected[@]}"; do
  grep -qxF "$line" "$log" || { echo "missing console line: $line"; failed=1; }
done
[ "$(grep -c "controls.txt" "$log")" = 2 ] || { echo "expected exactly two lines about the controls file"; failed=1; }
if [ "$failed" != 0 ]; then
  cat "$log"
  exit 1
fi
echo "1 passed, 0 failed"

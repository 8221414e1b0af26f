#!/usr/bin/env bash
# A broken DejaVuSans.ttf in the working folder (empty, text, cut short, a
# folder) never ends the game: it names the file on one line, falls back to
# the system font and shows its window. Each case runs the game on a scratch
# data root (PELLMIRE_DATA): a working folder of its own beside the real data
# folder.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
work_folder="$(pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
ln -s "$work_folder/../Assets" "$scratch/Assets"
system_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

make_font() {
  local font="$scratch/Game/DejaVuSans.ttf"
  rm -rf "$font"
  case "$1" in
    empty) : > "$font" ;;
    text) echo "not a font" > "$font" ;;
    cut_short) head -c 20000 "$system_font" > "$font" ;;
    folder) mkdir "$font" ;;
  esac
}

passed=0
failed=0
mkdir -p "$scratch/Game"
export PELLMIRE_DATA="$scratch"
for shader in "$work_folder"/*.glsl; do cp "$shader" "$scratch/Game/"; done
for case_name in empty text cut_short folder; do
  make_font "$case_name"
  log="$scratch/$case_name.log"
  cd "$scratch/Game"
  start_game "$game" "$log"
  cd "$work_folder"
  ok=1
  if wait_for_window; then
    wait_until_viewable
    kill -0 "$GAME_PID" 2>/dev/null || { echo "$case_name: the game ended after showing its window"; ok=0; }
  else
    ok=0
  fi
  grep -qE "^Font DejaVuSans.ttf cannot be used \(.+\); using $system_font\$" "$log" ||
    { echo "$case_name: missing the line naming the font file"; ok=0; }
  kill "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  if [ "$ok" = 1 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    cat "$log"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

#!/usr/bin/env bash
# A key moved by the player's controls file: it shows on the minigame's
# tutorial panel in place of the default, and it walks the bear in play.
# Player 1's "right" moves from D to L; the Snow Race (F1) is entered, its
# panel captured, skipped with R, and L held: player 1's pink bear goes right.
# PELLMIRE_SHOTS=<folder> keeps the captures there for a look.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.bash"
ensure_display "$@"
game="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/game.log"
mkdir -p "$scratch/config/pellmire"
printf 'p1.right = L\n' > "$scratch/config/pellmire/controls.txt"

# The recorder prints the state of every 60th updated frame: the waits below
# count the game's own frames, however slowly this machine draws them.
SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$scratch/config" "$game" --record "$scratch/game.replay" > "$log" 2>&1 &
GAME_PID=$!
wait_for_window || { cat "$log"; exit 1; }
wait_until_viewable
# hold KEY FRAMES: keeps KEY down for FRAMES updated frames.
hold() {
  xdotool keydown --window "$WID" "$1"
  wait_frames "$2"
  xdotool keyup --window "$WID" "$1"
}
# Mean x (in pixels of the half-size capture) of the pink bear's fur; empty
# when none shows. Lines of the capture read "x,y: (r,g,b) ...".
pink_x() {
  convert "$1" -filter point -resize 50% -depth 8 txt:- |
    awk -F'[(),: ]+' 'NR > 1 && $3 > 215 && $4 > 115 && $4 < 185 && $5 > 150 && $5 < 215 && $3 - $4 > 55 { sx += $1; n++ }
                      END { if (n > 10) printf "%.1f\n", sx / n }'
}

failed=0
wait_frames 60 || { echo "the recorder printed no frame lines"; cat "$log"; exit 1; }
press F1
# The level fades in and its panel bounces into place within two seconds;
# it stays up for seven.
wait_frames 200
import -window "$WID" "$scratch/panel.png" 2>/dev/null || { echo "could not capture the window"; failed=1; }
hold r 30
# "Ready", "Set", "Go".
wait_frames 240
import -window "$WID" "$scratch/before.png" 2>/dev/null
hold l 60
import -window "$WID" "$scratch/after.png" 2>/dev/null
press alt+F4
wait_for_exit 20

if [ -n "${PELLMIRE_SHOTS:-}" ]; then
  mkdir -p "$PELLMIRE_SHOTS" && cp "$scratch/panel.png" "$scratch/before.png" "$scratch/after.png" "$PELLMIRE_SHOTS/"
fi
# Player 1's box holds the caps: its "right" cap reads L. The cap must be
# drawn (dark outline and letter on the light box) where the page left it out.
ink=$(convert "$scratch/panel.png" -crop 40x40+430+517 -colorspace Gray -threshold 40% -format '%[fx:1-mean]' info: 2>/dev/null)
awk "BEGIN { exit !(${ink:-0} > 0.08) }" || { echo "no key cap is drawn at player 1's right key (ink $ink)"; failed=1; }
x0=$(pink_x "$scratch/before.png")
x1=$(pink_x "$scratch/after.png")
if [ -z "$x0" ] || [ -z "$x1" ]; then
  echo "player 1's bear was not found in the captures"
  failed=1
elif ! awk "BEGIN { exit !($x1 - $x0 > 8) }"; then
  echo "holding L did not walk player 1's bear right (x $x0 -> $x1, in half pixels)"
  failed=1
fi
[ "$EXIT_CODE" = 0 ] || { echo "the game exited with $EXIT_CODE"; failed=1; }
if [ "$failed" != 0 ]; then
  tail -n 20 "$log"
  exit 1
fi
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Starts the game under a virtual X server, optionally presses some keys, and
# saves a screenshot of the window, so the content can be judged in place.
#
# Usage: tools/screenshot.sh [GAME] [OUT.png] [SECONDS] [KEY ...]
#   GAME     the game binary (default: build/pellmire)
#   OUT.png  where to save the picture (default: /tmp/pellmire-shot.png)
#   SECONDS  wait before the keys and again before the shot (default: 4)
#   KEY      xdotool key names pressed in order, e.g. Return Down Escape
set -euo pipefail
script="$(realpath "${BASH_SOURCE[0]}")"
root="$(cd "$(dirname "$script")/.." && pwd)"
game="$(realpath "${1:-$root/build/pellmire}")"
out="$(realpath -m "${2:-/tmp/pellmire-shot.png}")"
wait_s="${3:-4}"
shift $(( $# < 3 ? $# : 3 ))
keys=("$@")

if [[ ! -x "$game" ]]; then
    echo "screenshot: no game binary at $game (build it first)" >&2
    exit 1
fi

inner() {
    SDL_AUDIODRIVER=dummy "$game" >/tmp/pellmire-shot.log 2>&1 &
    local pid=$!
    local wid
    wid="$(timeout 20 xdotool search --sync --name '^Pellmire$' | head -1)" || {
        echo "screenshot: the game window did not appear (see /tmp/pellmire-shot.log)" >&2
        kill "$pid" 2>/dev/null; return 1; }
    sleep "$wait_s"
    for k in "${keys[@]}"; do
        # Hold each key for a few frames: the game polls a keyboard snapshot.
        xdotool keydown --window "$wid" "$k"; sleep 0.1
        xdotool keyup --window "$wid" "$k"; sleep 0.4
    done
    [[ ${#keys[@]} -gt 0 ]] && sleep "$wait_s"
    import -window root "$out"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}
if [[ "${PELLMIRE_SHOT_INNER:-}" == 1 ]]; then
    inner
    exit
fi
cd "$root/Game"
# Run this same script again inside the virtual display.
PELLMIRE_SHOT_INNER=1 xvfb-run -a -s "-screen 0 1280x720x24" \
    bash "$script" "$game" "$out" "$wait_s" "${keys[@]}"
echo "saved $out"

#!/usr/bin/env bash
# Runs one fuzz target on a corpus seeded from the shipped data files.
#   run.sh BINARY READER runs N      a fixed number of inputs, fresh corpus (the suite's smoke run)
#   run.sh BINARY READER seconds N   N seconds, growing the corpus kept in the build folder
# Run from the game's working folder (Game/), as the readers expect.
set -euo pipefail
binary="$1"
reader="$2"
mode="$3"
amount="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$here/../Assets"

seeds=()
case "$reader" in
  level_file)
    for f in "$assets"/*.xml; do
      case "$(basename "$f")" in TexturePath.xml|Particles.xml) ;; *) seeds+=("$f") ;; esac
    done ;;
  texture_list) seeds=("$assets/TexturePath.xml") ;;
  particle_templates) seeds=("$assets/Particles.xml") ;;
  menu_file) seeds=("$assets/MenuPath.txt") ;;
  sound_list) seeds=("$assets/SoundPath.txt") ;;
  *) echo "run.sh: unknown reader $reader" >&2; exit 2 ;;
esac

# The readers print a line for every fault they meet: at thousands of inputs
# a second that output is closed (sanitizer reports still come through).
options=(-close_fd_mask=3 -dict="$here/$reader.dict" -max_len=65536 -timeout=20 -rss_limit_mb=4096)
if [ "$mode" = runs ]; then
  corpus="$(mktemp -d)"
  trap 'rm -rf "$corpus"' EXIT
  options+=(-runs="$amount" -seed=1)
else
  work="$(dirname "$binary")/fuzz-work/$reader"
  corpus="$work/corpus"
  mkdir -p "$corpus" "$work/crashes"
  options+=(-max_total_time="$amount" -print_final_stats=1 -artifact_prefix="$work/crashes/")
fi
cp "${seeds[@]}" "$corpus/"
echo "fuzz $reader: ${#seeds[@]} seed file(s), $mode $amount"
exec "$binary" "${options[@]}" "$corpus"

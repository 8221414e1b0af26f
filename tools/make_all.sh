#!/usr/bin/env bash
# Regenerates every generated file under Assets/ (textures, texture list,
# music, effects, sound list, menu description, particle templates) and the
# desktop icons.
set -euo pipefail
tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
py=/usr/bin/python3
"$py" "$tools/make_textures.py"
"$py" "$tools/make_audio.py"
"$py" "$tools/make_data.py"
"$py" "$tools/make_icons.py"

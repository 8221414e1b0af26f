#!/usr/bin/python3
"""Draws the desktop icon of Pellmire (two bears on a snowy tile) at the sizes
a Linux desktop asks for, into packaging/linux/icons/<size>/pellmire.png.
Deterministic: the same run gives the same files.

Usage: /usr/bin/python3 tools/make_icons.py
"""

import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
from art import Canvas, INK, SNOW, SNOW_SHADE, SKY_TOP, SKY_LOW, mix  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICON_DIR = os.path.join(ROOT, "packaging", "linux", "icons")
SIZES = (64, 128, 256)


def tile(size, fill, outline=None, width=0):
    c = Canvas(size, size)
    u = size / 64.0
    c.rect(2 * u, 2 * u, 62 * u, 62 * u, fill=fill, outline=outline,
           width=width, radius=12 * u)
    return c.finish()


def icon(size):
    u = size / 64.0
    c = Canvas(size, size)
    # Sky above a snow bank, so the bears read on light and dark desktop
    # themes alike.
    c.rect(0, 0, size, size, fill=SKY_LOW, outline=None)
    c.rect(0, 0, size, 30 * u, fill=mix(SKY_TOP, SKY_LOW, 0.35), outline=None)
    c.ellipse(32 * u, 60 * u, 36 * u, 16 * u, fill=SNOW, outline=None)
    c.ellipse(32 * u, 50 * u, 26 * u, 5 * u, fill=SNOW_SHADE, outline=None)
    # Player 2's bear behind and to the right, player 1's in front.
    fur2, scarf2 = art.SKINS["greenBear"]
    art.bear(c, 24 * u, 10 * u, 38 * u, fur2, scarf2, (-1, 1), 1)
    fur1, scarf1 = art.SKINS["pinkBear"]
    art.bear(c, 3 * u, 16 * u, 42 * u, fur1, scarf1, (1, 1), 1)
    scene = c.finish()
    # Cut the scene to the rounded tile, then draw the tile's edge over it.
    shape = tile(size, (255, 255, 255, 255)).getchannel("A")
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.paste(scene, (0, 0), shape)
    out.alpha_composite(tile(size, None, INK, 2.2 * u))
    return out


def main():
    for size in SIZES:
        folder = os.path.join(ICON_DIR, str(size))
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "pellmire.png")
        icon(size).save(path, optimize=True)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()

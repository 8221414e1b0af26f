#!/usr/bin/python3
"""Writes one PNG showing every texture of the texture list with its alias
and grid underneath, for reviewing the art at a glance.

Usage: /usr/bin/python3 tools/contact_sheet.py [OUT.png] [--filter TEXT]
Default output: /tmp/pellmire-contact-sheet.png
"""

import os
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "Assets")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
THUMB = 160
LABEL_H = 34
COLUMNS = 10


def checker(w, h, step=10):
    img = Image.new("RGBA", (w, h), (205, 212, 222, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range(0, w, step):
            if (x // step + y // step) % 2:
                d.rectangle([x, y, x + step - 1, y + step - 1],
                            fill=(228, 232, 238, 255))
    return img


def read_list():
    root = ET.parse(os.path.join(ASSETS, "TexturePath.xml")).getroot()
    group = root.find("TextureGroup1")
    folder = os.path.normpath(os.path.join(ASSETS, group.get("PATH")
                                           .replace("../Assets/", "")))
    ext = group.get("EXTENSION")
    for t in group.findall("Texture"):
        yield (t.get("NAME"), int(t.get("ROW", 0)), int(t.get("COL", 0)),
               os.path.join(folder, t.get("NAME") + ext))


def main(argv):
    out = "/tmp/pellmire-contact-sheet.png"
    filt = None
    args = list(argv)
    if "--filter" in args:
        i = args.index("--filter")
        filt = args[i + 1].lower()
        del args[i:i + 2]
    if args:
        out = args[0]
    entries = [e for e in read_list() if not filt or filt in e[0].lower()]
    rows = (len(entries) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGBA", (COLUMNS * THUMB, rows * (THUMB + LABEL_H)),
                      (40, 46, 66, 255))
    font = ImageFont.truetype(FONT, 13)
    d = ImageDraw.Draw(sheet)
    for i, (name, r, c, path) in enumerate(entries):
        x, y = (i % COLUMNS) * THUMB, (i // COLUMNS) * (THUMB + LABEL_H)
        cell = checker(THUMB - 8, THUMB - 8)
        try:
            img = Image.open(path).convert("RGBA")
            img.thumbnail((THUMB - 8, THUMB - 8), Image.LANCZOS)
            cell.alpha_composite(img, ((cell.width - img.width) // 2,
                                       (cell.height - img.height) // 2))
            size = "%dx%d" % Image.open(path).size
        except OSError:
            size = "MISSING"
        sheet.alpha_composite(cell, (x + 4, y + 4))
        d.text((x + THUMB / 2, y + THUMB + 2), name, font=font,
               fill=(255, 255, 255), anchor="ma")
        d.text((x + THUMB / 2, y + THUMB + 17), "%s  %dx%d" % (size, r, c),
               font=font, fill=(170, 180, 200), anchor="ma")
    sheet.save(out)
    print("%d textures -> %s" % (len(entries), out))


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/python3
"""Draws every Pellmire texture into Assets/textures/ and writes the texture
list Assets/TexturePath.xml. Deterministic: the same run gives the same files.

Usage: /usr/bin/python3 tools/make_textures.py [--only ALIAS ...]
"""

import math
import os
import sys

from PIL import Image, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
import scenes  # noqa: E402
from art import (Canvas, INK, SNOW, SNOW_SHADE, ICE, ICE_DEEP, RED, RED_DARK,
                 GREEN, GREEN_DARK, GOLD, GOLD_DARK, WOOD, WOOD_DARK, PINE,
                 PINE_DARK, WHITE, BLUE, STONE, PINK, PURPLE, YELLOW, ORANGE,
                 TEAL, mix)  # noqa: E402
from scenes import panel, title_text, backdrop  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "Assets")
TEXTURE_DIR = os.path.join(ASSETS, "textures")
# What the game reads: folder relative to its working folder, and extension.
LIST_PATH = "../Assets/textures/"
LIST_EXTENSION = ".png"

# alias -> (rows, cols, draw function returning an Image)
TEXTURES = {}


def texture(alias, rows=1, cols=1):
    def register(fn):
        TEXTURES[alias] = (rows, cols, fn)
        return fn
    return register


def simple(alias, rows=1, cols=1):
    """Register a texture made by calling fn(alias)."""
    def register(fn):
        TEXTURES[alias] = (rows, cols, lambda: fn(alias))
        return fn
    return register


def sheet(cells, cols, cw, ch):
    rows = (len(cells) + cols - 1) // cols
    img = Image.new("RGBA", (cw * cols, ch * rows), (0, 0, 0, 0))
    for i, cell in enumerate(cells):
        if cell is not None:
            img.alpha_composite(cell, ((i % cols) * cw, (i // cols) * ch))
    return img


def plain(w, h, colour):
    return Image.new("RGBA", (w, h), colour)


def label(txt, w, h, colour=WHITE, size=None, bg=None, outline=INK):
    c = Canvas(w, h)
    if bg:
        c.rect(w * 0.04, h * 0.1, w * 0.96, h * 0.9, fill=bg, outline=INK,
               width=h * 0.05, radius=h * 0.3)
    title_text(c, w / 2, h / 2, txt, size or h * 0.6, colour=colour,
               outline=outline, max_w=w * 0.86)
    return c.finish()


# ---------------------------------------------------------------------------
# Bears


for skin in art.SKINS:
    TEXTURES[skin] = (8, 3, (lambda s: lambda: art.bear_sheet(*art.SKINS[s]))(
        skin))


def portrait(fur, scarf, extra=None):
    c = Canvas(128, 128)
    c.circle(64, 64, 60, fill=mix(fur, WHITE, 0.75), outline=INK, width=3)
    art.bear(c, 8, 6, 112, fur, scarf, (0, 1), 1, extra=extra)
    return c.finish()


TEXTURES["bear_grizzly"] = (1, 1, lambda: portrait((150, 100, 70), RED))
TEXTURES["bear_panda"] = (1, 1, lambda: portrait((246, 246, 250), GREEN,
                                                 "panda"))
TEXTURES["bear_polar"] = (1, 1, lambda: portrait((236, 244, 252), BLUE))
TEXTURES["bear_space"] = (1, 1, lambda: portrait((180, 170, 230), GOLD,
                                                 "space"))


@texture("BearShadow")
def bear_shadow():
    c = Canvas(64, 50)
    c.soft_shadow(32, 25, 26, 17, strength=150)
    return c.finish()


def indicator_cell(txt, colour, below):
    """A name tag in the player's colour with a pointer towards the bear:
    pointing down when the tag floats above the bear, up when it hangs
    below it (near the top of the screen). The text fills most of the tag
    so that it stays readable at about 30 px of tag height."""
    w, h = 128, 88
    c = Canvas(w, h)
    top, bottom = (24, 84) if below else (4, 64)
    tip = (h - 6, 64) if not below else (6, 24)
    c.polygon([(w / 2 - 16, tip[1]), (w / 2 + 16, tip[1]), (w / 2, tip[0])],
              fill=colour, outline=INK, width=4)
    c.rect(6, top, w - 6, bottom, fill=colour, outline=INK, width=4,
           radius=18)
    c.rect(13, top + 6, w - 13, bottom - 6, fill=None,
           outline=mix(colour, WHITE, 0.5), width=2, radius=12)
    c.text(w / 2, (top + bottom) / 2 + 1, txt, 54, fill=WHITE, stroke=3,
           stroke_fill=INK)
    return c.finish()


def indicator(txt, colour):
    # Cell 0 floats above the bear, cell 1 hangs below it.
    return sheet([indicator_cell(txt, colour, False),
                  indicator_cell(txt, colour, True)], 2, 128, 88)


TEXTURES["Player1Indicate"] = (1, 2, lambda: indicator("P1", RED))
TEXTURES["Player2Indicate"] = (1, 2, lambda: indicator("P2", GREEN))


def player_ring(colour):
    """The player's colour on the ground round the bear's feet: a thick ring
    with dark edges and a pale rim, so that it reads on snow, on ice and on
    zones of its own colour alike."""
    # The canvas has the proportions of the ring's body (a wide box round
    # the feet); the ring itself is flatter.
    w, h = 128, 100
    c = Canvas(w, h)
    c.ellipse(w / 2, h / 2, 60, 28, fill=colour + (70,), outline=INK, width=5)
    c.ellipse(w / 2, h / 2, 55, 24, fill=None, outline=colour, width=8)
    c.ellipse(w / 2, h / 2, 46, 17, fill=None, outline=INK, width=3)
    c.ellipse(w / 2, h / 2, 62, 30, fill=None, outline=WHITE, width=2)
    return c.finish()


TEXTURES["PlayerRing1"] = (1, 1, lambda: player_ring(RED))
TEXTURES["PlayerRing2"] = (1, 1, lambda: player_ring(GREEN))


# ---------------------------------------------------------------------------
# Props


@texture("snowball")
def tex_snowball():
    c = Canvas(64, 64)
    art.snowball(c, 32, 32, 28, outline=3)
    return c.finish()


def tinted_snowball(tint):
    c = Canvas(32, 32)
    art.snowball(c, 16, 16, 14, tint=tint, outline=2)
    return c.finish()


TEXTURES["SnowballRed"] = (1, 1, lambda: tinted_snowball(RED))
TEXTURES["SnowballGreen"] = (1, 1, lambda: tinted_snowball(GREEN))


def fish(colour):
    c = Canvas(64, 64)
    body = mix(colour, WHITE, 0.35)
    c.polygon([(8, 32), (18, 20), (18, 44)], fill=body, outline=INK, width=2.5)
    c.ellipse(36, 32, 20, 12, fill=body, outline=INK, width=2.5)
    c.ellipse(38, 36, 14, 5, fill=mix(body, WHITE, 0.5))
    c.circle(47, 29, 2.6, fill=INK)
    c.arc(34, 32, 8, 300, 60, fill=INK, width=1.5)
    return c.finish()


def fist(colour):
    c = Canvas(64, 64)
    glove = mix(colour, WHITE, 0.1)
    c.rect(8, 24, 22, 42, fill=SNOW, outline=INK, width=2.5, radius=3)
    c.ellipse(38, 32, 20, 17, fill=glove, outline=INK, width=2.5)
    c.ellipse(30, 20, 8, 6, fill=glove, outline=INK, width=2)
    c.arc(44, 30, 10, 100, 200, fill=INK, width=1.5)
    c.circle(40, 26, 3, fill=mix(glove, WHITE, 0.6))
    return c.finish()


def firework(colour):
    c = Canvas(64, 64)
    for k in range(3):
        c.line([(4 + k * 3, 26 + k * 6), (16, 30 + k * 2)], fill=GOLD, width=2)
    c.polygon([(18, 22), (46, 22), (58, 32), (46, 42), (18, 42)],
              fill=colour, outline=INK, width=2.5)
    for x in (26, 34):
        c.line([(x, 22), (x, 42)], fill=WHITE, width=2.5)
    c.polygon([(18, 22), (10, 14), (24, 22)], fill=mix(colour, INK, 0.3),
              outline=INK, width=2)
    c.polygon([(18, 42), (10, 50), (24, 42)], fill=mix(colour, INK, 0.3),
              outline=INK, width=2)
    return c.finish()


for team, col in (("Red", RED), ("Green", GREEN)):
    TEXTURES["Fish" + team] = (1, 1, (lambda k: lambda: fish(k))(col))
    TEXTURES["Fist" + team] = (1, 1, (lambda k: lambda: fist(k))(col))
    TEXTURES["Firework" + team] = (1, 1, (lambda k: lambda: firework(k))(col))


def icicle_bolt(colour):
    c = Canvas(64, 32)
    c.polygon([(4, 16), (40, 6), (60, 16), (40, 26)],
              fill=mix(colour, WHITE, 0.45), outline=INK, width=2)
    c.polygon([(16, 16), (42, 11), (54, 16), (42, 21)], fill=WHITE)
    return c.finish()


TEXTURES["Laser"] = (1, 1, lambda: icicle_bolt(RED))
TEXTURES["Laser2"] = (1, 1, lambda: icicle_bolt(GREEN))
TEXTURES["Laser3"] = (1, 1, lambda: icicle_bolt(PURPLE))


@texture("UnivCoin")
def tex_coin():
    c = Canvas(64, 64)
    art.coin(c, 32, 32, 28)
    return c.finish()


def tex_key(colour):
    # The same picture is a key lying in the maze, drawn tall and narrow
    # (0.55 x 0.95), and a found-key icon drawn square at the very bottom of
    # the screen: this width distorts neither much, and the empty band at
    # the bottom keeps the icon's teeth above the screen edge.
    c = Canvas(96, 128)
    art.key(c, 48, 58, 104, colour)
    return c.finish()


TEXTURES["Key"] = (1, 1, lambda: tex_key(RED))
TEXTURES["Key2"] = (1, 1, lambda: tex_key(GREEN))


@texture("kings crown", 1, 2)
def tex_crown():
    lying = Canvas(128, 128)
    lying.soft_shadow(64, 100, 46, 12)
    art.crown(lying, 64, 70, 96, tilt=-14)
    for k in range(4):
        a = math.radians(40 + k * 90)
        art.snowflake(lying, 64 + 54 * math.cos(a), 64 + 48 * math.sin(a), 7,
                      colour=GOLD)
    # The carried crown sits on the holder's head: the crown object is centred
    # on the bear and twice its size, so the bear's head top lies at y 40 of
    # this cell, between ears that reach y 37.
    carried = Canvas(128, 128)
    art.crown(carried, 64, 31, 40)
    return sheet([lying.finish(), carried.finish()], 2, 128, 128)


@texture("crown_frame")
def tex_crown_frame():
    c = Canvas(256, 256)
    c.circle(128, 128, 116, fill=(255, 236, 160, 120), outline=GOLD_DARK,
             width=6)
    c.circle(128, 128, 100, fill=None, outline=(255, 250, 220), width=4)
    for k in range(8):
        a = math.radians(k * 45)
        art.snowflake(c, 128 + 108 * math.cos(a), 128 + 108 * math.sin(a), 9,
                      colour=GOLD)
    return c.finish()


@texture("Tree")
def tex_tree():
    c = Canvas(128, 128)
    c.soft_shadow(64, 118, 34, 7)
    art.pine_tree(c, 64, 120, 118)
    return c.finish()


@texture("rock")
def tex_rock():
    c = Canvas(128, 128)
    c.soft_shadow(64, 110, 52, 10)
    pts = [(14, 104), (22, 58), (48, 30), (82, 34), (110, 62), (116, 104)]
    c.polygon(pts, fill=STONE, outline=INK, width=4)
    c.polygon([(82, 34), (110, 62), (116, 104), (84, 104), (90, 66)],
              fill=mix(STONE, INK, 0.2))
    c.polygon([(26, 56), (48, 30), (82, 34), (100, 52), (76, 50), (56, 56),
               (40, 64)], fill=SNOW)
    c.polygon(pts, fill=None, outline=INK, width=4)
    return c.finish()


@texture("snowobstacle")
def tex_snow_pile():
    c = Canvas(128, 128)
    c.soft_shadow(64, 106, 56, 10)
    c.ellipse(64, 96, 56, 22, fill=SNOW_SHADE, outline=INK, width=3)
    c.ellipse(50, 78, 34, 28, fill=SNOW, outline=INK, width=3)
    c.ellipse(84, 84, 28, 20, fill=SNOW, outline=INK, width=3)
    c.ellipse(64, 96, 52, 14, fill=SNOW)
    c.circle(42, 68, 6, fill=WHITE)
    return c.finish()


def ice_block():
    c = Canvas(128, 128)
    c.rect(10, 10, 118, 118, fill=mix(ICE, WHITE, 0.2), outline=INK, width=4,
           radius=12)
    c.polygon([(10 + 8, 18), (60, 18), (18, 60)], fill=(255, 255, 255, 170))
    c.line([(80, 104), (104, 80)], fill=WHITE, width=5)
    c.line([(40, 96), (56, 80), (62, 88)], fill=ICE_DEEP, width=2.5)
    c.rect(10, 10, 118, 118, fill=None, outline=INK, width=4, radius=12)
    return c.finish()


TEXTURES["icecube"] = (1, 1, ice_block)
TEXTURES["ice block"] = (1, 1, ice_block)


@texture("Wall")
def tex_wall():
    c = Canvas(256, 32)
    c.rect(2, 3, 254, 29, fill=ICE, outline=INK, width=2.5, radius=6)
    for x in range(34, 256, 40):
        c.line([(x, 5), (x, 27)], fill=ICE_DEEP, width=2)
    c.rect(6, 5, 250, 11, fill=SNOW, radius=3)
    return c.finish()


def fence(w, h, vertical=False, flip=False):
    c = Canvas(w, h)
    if not vertical:
        for y in (h * 0.35, h * 0.65):
            c.rect(4, y - h * 0.08, w - 4, y + h * 0.08, fill=WOOD,
                   outline=INK, width=2)
        for x in range(16, w, 40):
            c.rect(x - 6, 6, x + 6, h - 4, fill=mix(WOOD, WHITE, 0.15),
                   outline=INK, width=2, radius=3)
            c.ellipse(x, 8, 8, 4, fill=SNOW)
    else:
        xs = (w * 0.35, w * 0.65)
        for x in xs:
            c.rect(x - w * 0.08, 4, x + w * 0.08, h - 4, fill=WOOD,
                   outline=INK, width=2)
        for y in range(16, h, 40):
            c.rect(6, y - 6, w - 6, y + 6, fill=mix(WOOD, WHITE, 0.15),
                   outline=INK, width=2, radius=3)
            c.ellipse(w * (0.3 if not flip else 0.7), y - 5, w * 0.22, 3,
                      fill=SNOW)
    img = c.finish()
    return img.transpose(Image.FLIP_LEFT_RIGHT) if flip else img


TEXTURES["fence"] = (1, 1, lambda: fence(256, 64))
TEXTURES["sidefence"] = (1, 1, lambda: fence(64, 256, True))
TEXTURES["sidefence-flip"] = (1, 1, lambda: fence(64, 256, True, True))


@texture("fencegoal")
def tex_fence_goal():
    c = Canvas(256, 128)
    c.rect(8, 20, 248, 120, fill=(255, 255, 255, 90), outline=INK, width=3)
    for x in range(8, 249, 20):
        c.line([(x, 20), (x, 120)], fill=(255, 255, 255, 200), width=1.5)
    for y in range(20, 121, 20):
        c.line([(8, y), (248, y)], fill=(255, 255, 255, 200), width=1.5)
    for x in (8, 248):
        c.rect(x - 7, 8, x + 7, 124, fill=RED, outline=INK, width=2.5,
               radius=4)
    c.rect(1, 8, 255, 22, fill=WHITE, outline=INK, width=2.5, radius=4)
    return c.finish()


@texture("pole")
def tex_pole():
    c = Canvas(32, 256)
    c.rect(10, 8, 22, 252, fill=WHITE, outline=INK, width=2.5, radius=5)
    for y in range(20, 250, 36):
        c.polygon([(11, y), (21, y - 10), (21, y + 6), (11, y + 16)],
                  fill=RED)
    c.rect(10, 8, 22, 252, fill=None, outline=INK, width=2.5, radius=5)
    c.circle(16, 10, 8, fill=GOLD, outline=INK, width=2)
    return c.finish()


@texture("check_point_flag")
def tex_checkpoint():
    c = Canvas(128, 128)
    c.soft_shadow(40, 116, 22, 6)
    art.flag(c, 40, 118, 110, GOLD)
    art.snowflake(c, 64, 46, 9, colour=WHITE)
    return c.finish()


def start_pad(colour, txt):
    c = Canvas(128, 128)
    c.ellipse(64, 64, 58, 58, fill=mix(colour, WHITE, 0.55), outline=INK,
              width=4)
    c.ellipse(64, 64, 44, 44, fill=None, outline=WHITE, width=4)
    title_text(c, 64, 64, txt, 34, colour=colour)
    return c.finish()


def end_flag(colour, txt):
    c = Canvas(128, 128)
    c.soft_shadow(64, 112, 44, 9)
    c.ellipse(64, 108, 44, 12, fill=mix(colour, WHITE, 0.6), outline=INK,
              width=3)
    art.flag(c, 40, 110, 100, colour)
    title_text(c, 88, 96, txt, 22, colour=WHITE)
    return c.finish()


TEXTURES["startp1"] = (1, 1, lambda: start_pad(RED, "P1"))
TEXTURES["startp2"] = (1, 1, lambda: start_pad(GREEN, "P2"))
TEXTURES["endp1"] = (1, 1, lambda: end_flag(RED, "P1"))
TEXTURES["endp2"] = (1, 1, lambda: end_flag(GREEN, "P2"))


@texture("FinishingLine")
def tex_finish():
    c = Canvas(256, 64)
    sq = 16
    for y in range(0, 64, sq):
        for x in range(0, 256, sq):
            dark = ((x + y) // sq) % 2
            c.rect(x, y, x + sq, y + sq, fill=INK if dark else WHITE)
    c.rect(1, 1, 255, 63, fill=None, outline=INK, width=2)
    return c.finish()


@texture("Base")
def tex_igloo():
    c = Canvas(128, 128)
    c.soft_shadow(64, 110, 58, 10)
    c.ellipse(64, 108, 58, 68, fill=SNOW, outline=INK, width=4)
    c.rect(0, 108, 128, 128, fill=(0, 0, 0, 0))
    img = c.finish()
    c = Canvas(128, 128)
    c.paste(img, 0, 0)
    for y in (62, 84):
        c.line([(14, y), (114, y)], fill=SNOW_SHADE, width=2.5)
    c.ellipse(64, 108, 20, 26, fill=(70, 90, 130), outline=INK, width=3)
    c.rect(4, 106, 124, 112, fill=SNOW_SHADE, outline=INK, width=2.5,
           radius=3)
    return c.finish()


def snowman_tex(angry=True, hat=INK, scarf=RED, arms_up=False, size=128):
    c = Canvas(size, size)
    c.soft_shadow(size / 2, size * 0.9, size * 0.3, size * 0.06)
    scenes.snowman(c, size / 2, size * 0.5, size * 0.9, angry, hat, scarf)
    if arms_up:
        art.snowball(c, size * 0.86, size * 0.3, size * 0.08, outline=2)
    return c.finish()


TEXTURES["Enemy"] = (1, 1, lambda: snowman_tex())
TEXTURES["Enemy2"] = (1, 1, lambda: snowman_tex(True, (90, 70, 150), BLUE))
TEXTURES["RangedEnemy"] = (1, 1, lambda: snowman_tex(True, RED_DARK, GOLD,
                                                     True))
# The arenas' snowmen: hat and scarf in the colour of the player whose igloo
# they march to, and the throwers in neither player's colour.
TEXTURES["SnowmanRed"] = (1, 1, lambda: snowman_tex(True, RED_DARK, RED))
TEXTURES["SnowmanGreen"] = (1, 1, lambda: snowman_tex(True, GREEN_DARK,
                                                      GREEN))
TEXTURES["SnowmanThrower"] = (1, 1, lambda: snowman_tex(True, PURPLE, GOLD,
                                                        True))


@texture("MOUSE")
def tex_field_mouse():
    c = Canvas(64, 64)
    c.line([(14, 44), (6, 36), (10, 26)], fill=PINK, width=2.5)
    c.ellipse(32, 42, 18, 13, fill=STONE, outline=INK, width=2.5)
    c.circle(44, 28, 10, fill=STONE, outline=INK, width=2.5)
    c.circle(40, 18, 6, fill=PINK, outline=INK, width=2)
    c.circle(52, 20, 6, fill=PINK, outline=INK, width=2)
    c.circle(47, 28, 2, fill=INK)
    c.circle(53, 33, 2.4, fill=PINK)
    return c.finish()


@texture("mouse")
def tex_cursor():
    c = Canvas(64, 64)
    pts = [(6, 4), (6, 50), (18, 40), (27, 60), (36, 56), (27, 36), (44, 36)]
    c.polygon([(x + 2, y + 3) for x, y in pts], fill=(43, 52, 84, 90))
    c.polygon(pts, fill=SNOW, outline=INK, width=3.5)
    c.polygon([(10, 12), (10, 30), (20, 22)], fill=ICE)
    return c.finish()


@texture("bubble")
def tex_bubble():
    c = Canvas(128, 128)
    c.circle(64, 64, 58, fill=(200, 235, 255, 90), outline=(120, 180, 230),
             width=4)
    c.arc(64, 64, 44, 200, 250, fill=WHITE, width=6)
    return c.finish()


@texture("EmitterCircle")
def tex_emitter_circle():
    c = Canvas(128, 128)
    for k in range(16):
        a0 = k * 22.5
        c.arc(64, 64, 56, a0, a0 + 12, fill=GOLD_DARK, width=4)
    art.snowflake(c, 64, 64, 26, colour=ICE_DEEP, width=4)
    return c.finish()


@texture("SpawnIndicator")
def tex_spawn_indicator():
    # Drawn light so that the level's white / red tint shows through.
    c = Canvas(128, 128)
    c.line([(64, 70), (64, 120)], fill=(200, 200, 210), width=6)
    c.polygon([(64, 9), (119, 104), (9, 104)], fill=(250, 250, 250),
              outline=INK, width=5)
    c.polygon([(64, 26), (104, 94), (24, 94)], fill=None,
              outline=(190, 190, 200), width=3)
    c.rect(58, 40, 70, 74, fill=INK, radius=5)
    c.circle(64, 86, 6.5, fill=INK)
    return c.finish()


@texture("directIndicator")
def tex_direct_indicator():
    c = Canvas(128, 128)
    pts = [(10, 48), (70, 48), (70, 22), (120, 64), (70, 106), (70, 80),
           (10, 80)]
    c.polygon(pts, fill=(255, 230, 120, 230), outline=INK, width=4)
    c.polygon([(18, 54), (76, 54), (76, 38), (104, 62), (18, 62)],
              fill=(255, 250, 210))
    c.polygon(pts, fill=None, outline=INK, width=4)
    return c.finish()


@texture("GridLocation")
def tex_grid_cell():
    c = Canvas(128, 128)
    c.rect(6, 6, 122, 122, fill=mix(ICE, WHITE, 0.3), outline=INK, width=4,
           radius=14)
    c.rect(18, 18, 110, 110, fill=None, outline=(255, 255, 255), width=3,
           radius=10)
    art.snowflake(c, 64, 64, 16, colour=(170, 210, 240), width=3)
    return c.finish()


@texture("BT")
def tex_bumper():
    c = Canvas(128, 128)
    c.circle(64, 64, 58, fill=PINK, outline=INK, width=4)
    c.circle(64, 64, 40, fill=WHITE, outline=INK, width=3)
    c.circle(64, 64, 22, fill=PINK, outline=INK, width=3)
    c.arc(64, 64, 50, 200, 250, fill=WHITE, width=5)
    return c.finish()


@texture("ball", 1, 6)
def tex_ball():
    cells = []
    for k in range(6):
        c = Canvas(128, 128)
        scenes.ball(c, 64, 64, 58, k)
        cells.append(c.finish())
    return sheet(cells, 6, 128, 128)


@texture("puck_1")
def tex_puck():
    c = Canvas(64, 64)
    c.ellipse(32, 38, 26, 14, fill=(40, 44, 60), outline=INK, width=2)
    c.rect(6, 26, 58, 38, fill=(40, 44, 60))
    c.ellipse(32, 26, 26, 14, fill=(80, 88, 110), outline=INK, width=2)
    c.arc(32, 26, 18, 200, 260, fill=(140, 150, 170), width=2)
    return c.finish()


@texture("ball_ring_empty")
def tex_ring():
    c = Canvas(256, 256)
    c.circle(128, 128, 118, fill=None, outline=INK, width=8)
    c.circle(128, 128, 116, fill=None, outline=ICE, width=5)
    c.circle(128, 128, 100, fill=None, outline=(255, 255, 255, 160), width=3)
    return c.finish()


@texture("boxing_ring(big)")
def tex_boxing_ring():
    c = Canvas(512, 512)
    c.rect(24, 24, 488, 488, fill=mix(ICE, WHITE, 0.4), outline=INK, width=6,
           radius=20)
    for inset, col in ((40, RED), (56, WHITE), (72, BLUE)):
        c.rect(inset, inset, 512 - inset, 512 - inset, fill=None, outline=col,
               width=6, radius=14)
    for x, y in ((40, 40), (472, 40), (40, 472), (472, 472)):
        c.circle(x, y, 18, fill=GOLD, outline=INK, width=4)
    art.snowflake(c, 256, 256, 60, colour=(200, 225, 245), width=8)
    return c.finish()


@texture("grasspatch2")
def tex_grass_patch():
    c = Canvas(128, 64)
    c.ellipse(64, 44, 58, 16, fill=SNOW_SHADE)
    for k in range(11):
        x = 14 + k * 10
        hgt = 20 + (k * 7) % 16
        c.polygon([(x - 5, 46), (x + (k % 3 - 1) * 4, 46 - hgt), (x + 5, 46)],
                  fill=GREEN if k % 2 else GREEN_DARK, outline=INK, width=1.5)
    c.ellipse(64, 50, 56, 10, fill=SNOW)
    return c.finish()


@texture("grass_2")
def tex_grass_tile():
    c = Canvas(128, 128, bg=mix(GREEN, WHITE, 0.35) + (255,))
    rng = art.rng_for("grass_2")
    for _ in range(60):
        x, y = rng.uniform(0, 128), rng.uniform(0, 128)
        c.line([(x, y), (x + rng.uniform(-2, 2), y - 6)], fill=GREEN_DARK,
               width=1.5)
    for _ in range(10):
        c.circle(rng.uniform(0, 128), rng.uniform(0, 128), rng.uniform(3, 7),
                 fill=(255, 255, 255, 200))
    return c.finish()


@texture("frogger")
def tex_frog():
    c = Canvas(128, 128)
    fg = mix(GREEN, YELLOW, 0.2)
    c.ellipse(64, 80, 44, 32, fill=fg, outline=INK, width=4)
    for s in (-1, 1):
        c.circle(64 + s * 22, 46, 16, fill=fg, outline=INK, width=4)
        c.circle(64 + s * 22, 46, 8, fill=WHITE)
        c.circle(64 + s * 22, 48, 4.5, fill=INK)
    c.arc(64, 78, 20, 20, 160, fill=INK, width=3)
    c.rect(32, 86, 96, 94, fill=RED, outline=INK, width=2, radius=3)
    c.polygon([(44, 30), (64, 6), (84, 30)], fill=RED, outline=INK, width=3)
    c.circle(64, 6, 6, fill=WHITE, outline=INK, width=2)
    return c.finish()


@texture("invisible")
def tex_invisible():
    return plain(16, 16, (0, 0, 0, 0))


TEXTURES["black"] = (1, 1, lambda: plain(16, 16, (0, 0, 0, 255)))
TEXTURES["white_space"] = (1, 1, lambda: plain(16, 16, (255, 255, 255, 255)))
TEXTURES["screen"] = (1, 1, lambda: plain(16, 16, (255, 255, 255, 0)))
TEXTURES["button"] = (1, 1, lambda: plain(16, 16, (255, 255, 255, 0)))


@texture("greyscale")
def tex_grey():
    c = Canvas(64, 64)
    c.rect(2, 2, 62, 62, fill=(60, 66, 90, 150), radius=8)
    return c.finish()


@texture("yellow")
def tex_yellow():
    c = Canvas(256, 98)
    c.rect(4, 6, 252, 92, fill=YELLOW, outline=INK, width=4, radius=24)
    c.rect(16, 14, 240, 30, fill=(255, 240, 170), radius=8)
    return c.finish()


def message_box(w, h, fill=(255, 255, 255, 230)):
    c = Canvas(w, h)
    panel(c, 8, 10, w - 8, h - 10, fill=fill, radius=h * 0.3)
    return c.finish()


TEXTURES["MessageBox"] = (1, 1, lambda: message_box(512, 128))
TEXTURES["MessageBoxcrown2"] = (1, 1, lambda: message_box(512, 128,
                                                          (255, 246, 214, 235)))


@texture("OverallScore")
def tex_overall_score():
    c = Canvas(512, 128)
    panel(c, 8, 10, 504, 118, fill=(248, 252, 255, 235), radius=36)
    art.crown(c, 60, 64, 64)
    art.crown(c, 452, 64, 64)
    return c.finish()


def score_plate(txt, colour):
    c = Canvas(128, 64)
    c.rect(4, 6, 124, 58, fill=mix(colour, WHITE, 0.2), outline=INK, width=3,
           radius=14)
    title_text(c, 64, 32, txt, 30)
    return c.finish()


TEXTURES["ScoreP1"] = (1, 1, lambda: score_plate("P1", RED))
TEXTURES["ScoreP2"] = (1, 1, lambda: score_plate("P2", GREEN))


def score_badge(txt, colour, tag_left):
    """The plate under a score the game writes as text in a top corner: a
    coloured player tag on one side, room for two digits on the other."""
    w, h = (188, 80) if tag_left else (168, 80)
    c = Canvas(w, h)
    c.rect(4, 4, w - 4, h - 6, fill=(248, 252, 255, 235), outline=INK,
           width=3, radius=24)
    x0 = 12 if tag_left else w - 84
    c.rect(x0, 14, x0 + 72, h - 16, fill=colour, outline=INK, width=3,
           radius=18)
    title_text(c, x0 + 36, h / 2 - 4, txt, 34)
    return c.finish()


def lives_plate(colour, heart_left):
    """The plate under a bear's "Lives Left" text: a heart in the player's
    colour at the outer end, room for the text beside it. Drawn for a
    10.6 x 1.35 unit object."""
    w, h = 628, 80
    c = Canvas(w, h)
    c.rect(4, 4, w - 4, h - 6, fill=(248, 252, 255, 235), outline=INK,
           width=3, radius=24)
    hx = 42 if heart_left else w - 42
    scenes.heart(c, hx + 2, h / 2 + 1, 20, INK)
    scenes.heart(c, hx, h / 2 - 1, 17, colour)
    return c.finish()


TEXTURES["LivesPlateP1"] = (1, 1, lambda: lives_plate(RED, True))
TEXTURES["LivesPlateP2"] = (1, 1, lambda: lives_plate(GREEN, False))


# The ball field's scores: text at 4 % and 94 % of the window width.
TEXTURES["ScoreBadgeP1"] = (1, 1, lambda: score_badge("P1", RED, True))
TEXTURES["ScoreBadgeP2"] = (1, 1, lambda: score_badge("P2", GREEN, False))


def clock_plate(w, h, radius, cx, r, hour, minute):
    """A plate the game writes a clock's text on, right of the clock face
    drawn at its left end (hands `minute` up, `hour` to the right)."""
    c = Canvas(w, h)
    c.rect(4, 4, w - 4, h - 6, fill=(248, 252, 255, 235), outline=INK,
           width=3, radius=radius)
    cy = h / 2 - 1
    c.circle(cx, cy, r, fill=ICE, outline=INK, width=3)
    c.line([(cx, cy), (cx, cy - minute)], fill=INK, width=3)
    c.line([(cx, cy), (cx + hour, cy + 4)], fill=INK, width=3)
    return c.finish()


@texture("TimeLeftPlate")
def tex_time_left_plate():
    """The arenas' clock plate: "Time Left: 90" is written on its right
    part, right of the clock face."""
    return clock_plate(384, 64, 22, 30, 19, 8, 11)


@texture("ClockPlate")
def tex_clock_plate():
    """The plate under Coin Rain's clock, which the game writes as text on
    its right part: a clock face on the left, like the score plates."""
    return clock_plate(192, 80, 24, 38, 22, 10, 13)


@texture("TimerCount")
def tex_timer():
    c = Canvas(128, 64)
    c.rect(4, 6, 124, 58, fill=ICE, outline=INK, width=3, radius=14)
    c.circle(32, 32, 18, fill=WHITE, outline=INK, width=3)
    c.line([(32, 32), (32, 20)], fill=INK, width=3)
    c.line([(32, 32), (41, 36)], fill=INK, width=3)
    c.text(84, 33, "0:60", 22, fill=INK)
    return c.finish()


# ---------------------------------------------------------------------------
# Words and digits


def digit(ch):
    # A clear rim on every side: the sampler wraps, so ink on one edge would
    # show as a thin line along the opposite one.
    c = Canvas(128, 128)
    title_text(c, 64, 61, ch, 102, colour=WHITE)
    return c.finish()


for n in range(10):
    TEXTURES["number%d" % n] = (1, 1, (lambda k: lambda: digit(str(k)))(n))


@texture("colon")
def tex_colon():
    c = Canvas(64, 128)
    for y in (44, 88):
        c.circle(32, y, 12, fill=WHITE, outline=INK, width=5)
    return c.finish()



TEXTURES["slash"] = (1, 1, lambda: label("/", 64, 128, size=76))
TEXTURES["round"] = (1, 1, lambda: label("Round", 192, 128, GOLD, 56))

for n in (1, 2, 3):
    TEXTURES["plus%d" % n] = (1, 1, (lambda k: lambda: label(
        "+%d" % k, 128, 128, GOLD, 76))(n))

TEXTURES["Ready"] = (1, 1, lambda: label("Ready", 384, 256, ORANGE, 130))
TEXTURES["Set"] = (1, 1, lambda: label("Set", 384, 256, YELLOW, 150))
TEXTURES["Go"] = (1, 1, lambda: label("Go!", 384, 256, GREEN, 170))


@texture("EndMessage")
def tex_end_message():
    c = Canvas(256, 256)
    c.circle(128, 128, 118, fill=(255, 255, 255, 220), outline=INK, width=6)
    c.circle(128, 128, 104, fill=None, outline=RED, width=5)
    title_text(c, 128, 102, "Hurry", 50, colour=RED)
    title_text(c, 128, 160, "up!", 64, colour=RED)
    return c.finish()


def win_banner(player, colour):
    w, h = 1024, 512
    c = Canvas(w, h, ss=2)
    c.polygon([(40, 190), (160, 190), (130, 260), (160, 330), (40, 330)],
              fill=mix(colour, INK, 0.3), outline=INK, width=6)
    c.polygon([(984, 190), (864, 190), (894, 260), (864, 330), (984, 330)],
              fill=mix(colour, INK, 0.3), outline=INK, width=6)
    c.rect(110, 150, 914, 380, fill=colour, outline=INK, width=8, radius=40)
    c.rect(130, 166, 894, 196, fill=mix(colour, WHITE, 0.35), radius=14)
    art.crown(c, 512, 96, 170)
    title_text(c, 512, 268, "Player %d wins!" % player, 104, colour=WHITE,
               max_w=760)
    rng = art.rng_for("win%d" % player)
    for _ in range(40):
        x, y = rng.uniform(20, 1004), rng.uniform(390, 500)
        col = rng.choice([RED, GREEN, GOLD, BLUE, PINK, WHITE])
        c.rect(x, y, x + 14, y + 8, fill=col, radius=2)
    for _ in range(14):
        art.snowflake(c, rng.uniform(20, 1004), rng.uniform(10, 140),
                      rng.uniform(8, 16), colour=WHITE)
    return c.finish()


TEXTURES["Player1Win"] = (1, 1, lambda: win_banner(1, RED))
TEXTURES["Player2Win"] = (1, 1, lambda: win_banner(2, GREEN))


def word_button(txt, colour=ICE):
    c = Canvas(256, 128)
    c.rect(10, 30, 246, 98, fill=colour, outline=INK, width=5, radius=30)
    c.fit_text(128, 64, txt, 44, 200, fill=INK)
    return c.finish()


TEXTURES["Start"] = (1, 1, lambda: word_button("Start", GOLD))
TEXTURES["Resume"] = (1, 1, lambda: word_button("Resume"))
TEXTURES["Quit"] = (1, 1, lambda: word_button("Quit", mix(RED, WHITE, 0.5)))
TEXTURES["No"] = (1, 1, lambda: word_button("No"))
TEXTURES["Credits"] = (1, 1, lambda: word_button("Credits"))


def name_banner(txt, colour):
    c = Canvas(512, 128)
    c.polygon([(8, 40), (60, 40), (48, 72), (60, 104), (8, 104)],
              fill=mix(colour, INK, 0.3), outline=INK, width=4)
    c.polygon([(504, 40), (452, 40), (464, 72), (452, 104), (504, 104)],
              fill=mix(colour, INK, 0.3), outline=INK, width=4)
    c.rect(40, 22, 472, 100, fill=colour, outline=INK, width=5, radius=18)
    title_text(c, 256, 61, txt, 54, colour=WHITE, max_w=400)
    return c.finish()


for name, col in (("snow dodge", BLUE), ("bouncy field", GREEN),
                  ("snow race", TEAL), ("garden race", mix(GREEN, YELLOW, 0.4)),
                  ("sercet garden", PURPLE)):
    TEXTURES[name] = (1, 1, (lambda t, k: lambda: name_banner(t, k))(
        name.title().replace("Sercet", "Secret"), col))


# ---------------------------------------------------------------------------
# Board (round sequencing) and podium

POOL_COLOURS = [TEAL, GOLD, BLUE, GREEN, PINK, ORANGE]


def icon(scene, colour, w=256):
    c = Canvas(w, w)
    c.rect(6, 6, w - 6, w - 6, fill=mix(colour, WHITE, 0.55), outline=INK,
           width=w * 0.025, radius=w * 0.12)
    scenes.SCENES[scene](c, w * 0.08, w * 0.08, w * 0.84, w * 0.84)
    return c.finish()


# The board lives in world units: the level file "lvlseltest" places every
# board piece at the shuffle window (-9, 0), and the pictures below are drawn
# on that grid so the pieces line up exactly.
BOARD_CENTRE = (-9.0, 0.0)
# The six minigames' places on the board, in pool order (ids 12..17).
BOARD_SLOTS = [(-11.32, -0.05), (-10.25, -3.35), (-6.184, -2.85),
               (-5.93, -0.21), (-6.59, 3.35), (-10.28, 3.34)]
BOARD_HALF = 6.0       # board, icon overlays and rim: scale (6, 6)
CARD_HALF = (7.0, 3.5)  # the shuffle cards: scale (7, 3.5), a 2:1 card that
                        # also carries the winner banner on the podium
BACKDROP_HALF = (23.0, 13.0)
STATION_R = 1.2        # a minigame's disc on the board
LIT_R = 1.5            # the same disc lifted while the shuffle shows it
HUB_R = 1.0            # the card back in the middle of the board


def board_canvas(px=512):
    """A canvas covering the board square, with a world -> pixel mapping."""
    c = Canvas(px, px)
    u = px / (2 * BOARD_HALF)

    def P(x, y):
        return ((x - BOARD_CENTRE[0] + BOARD_HALF) * u,
                (y - BOARD_CENTRE[1] + BOARD_HALF) * u)
    return c, u, P


def station_disc(index, r_px, ring=INK):
    """Minigame `index` of the pool as a round picture of radius r_px."""
    scene = scenes.POOL[index][3]
    colour = POOL_COLOURS[index]
    d = int(math.ceil(r_px * 2))
    pic = Canvas(d, d)
    pic.rect(0, 0, d, d, fill=mix(colour, WHITE, 0.55))
    # The scenes draw a framed field; a slightly larger box pushes the frame
    # outside the disc so only the picture shows.
    scenes.SCENES[scene](pic, -d * 0.06, -d * 0.06, d * 1.12, d * 1.12)
    img = pic.finish()
    mask = Canvas(d, d)
    mask.circle(d / 2, d / 2, d / 2 - 1, fill=WHITE)
    img.putalpha(mask.finish().getchannel("A"))
    framed = Canvas(d + 8, d + 8)
    framed.paste(img, 4, 4)
    framed.circle((d + 8) / 2, (d + 8) / 2, d / 2, fill=None, outline=ring,
                  width=max(3, d * 0.05))
    return framed.finish()


def paste_centred(c, img, x, y):
    c.paste(img, x - img.width / 2, y - img.height / 2)


@texture("selectionBoard")
def tex_selection_board():
    c, u, P = board_canvas()
    cx, cy = P(*BOARD_CENTRE)
    c.circle(cx, cy + 0.22 * u, 5.7 * u, fill=(43, 52, 84, 60))
    c.circle(cx, cy, 5.7 * u, fill=SNOW, outline=INK, width=0.12 * u)
    c.circle(cx, cy, 5.15 * u, fill=(236, 246, 253), outline=ICE_DEEP,
             width=0.06 * u)
    for k in range(24):
        a = math.radians(k * 15)
        art.snowflake(c, cx + 5.42 * u * math.cos(a), cy + 5.42 * u *
                      math.sin(a), 0.13 * u, colour=ICE_DEEP, width=0.04 * u)
    # The path the shuffle light runs along, in pool order and back round.
    pts = [P(*s) for s in BOARD_SLOTS]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        n = max(2, int(math.hypot(x1 - x0, y1 - y0) / (0.42 * u)))
        for i in range(1, n):
            t = i / n
            c.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 0.09 * u,
                     fill=ICE_DEEP)
    for i, slot in enumerate(BOARD_SLOTS):
        x, y = P(*slot)
        c.circle(x, y + 0.12 * u, (STATION_R + 0.08) * u,
                 fill=(43, 52, 84, 70))
        paste_centred(c, station_disc(i, STATION_R * u), x, y)
    return c.finish()


def lit_station(index):
    """Icon overlay for the moving card: minigame `index` lifted and glowing
    at its place on the board, everything else clear."""
    c, u, P = board_canvas()
    x, y = P(*BOARD_SLOTS[index])
    glow = Canvas(c.w, c.h)
    glow.circle(x, y, (LIT_R + 0.45) * u, fill=(255, 214, 90, 150))
    layer = glow.finish().filter(ImageFilter.GaussianBlur(0.22 * u))
    c.paste(layer, 0, 0)
    c.circle(x, y + 0.14 * u, (LIT_R + 0.14) * u, fill=(43, 52, 84, 90))
    c.circle(x, y, (LIT_R + 0.16) * u, fill=GOLD, outline=INK,
             width=0.07 * u)
    paste_centred(c, station_disc(index, LIT_R * u), x, y)
    return c.finish()


for i in range(len(scenes.POOL)):
    TEXTURES["level_%d" % (i + 1)] = (1, 1, (lambda k: lambda: lit_station(
        k))(i))


@texture("level_0")
def tex_card_back():
    # Drawn on the card's 2:1 grid: a round token in the board's middle.
    w, h = 512, 256
    u = w / (2 * CARD_HALF[0])
    c = Canvas(w, h)
    cx, cy, r = w / 2, h / 2, HUB_R * u
    c.circle(cx, cy + 0.08 * u, r, fill=(43, 52, 84, 80))
    c.circle(cx, cy, r, fill=BLUE, outline=INK, width=0.08 * u)
    c.circle(cx, cy, r * 0.78, fill=None, outline=WHITE, width=0.04 * u)
    art.snowflake(c, cx, cy, r * 0.55, colour=WHITE, width=0.07 * u)
    c.circle(cx, cy, r * 0.16, fill=GOLD, outline=INK, width=0.03 * u)
    return c.finish()


@texture("frame_set")
def tex_highlight_frame():
    # The board's rim of lights, on the board grid; it blinks on landing.
    c, u, P = board_canvas()
    cx, cy = P(*BOARD_CENTRE)
    c.circle(cx, cy, 5.72 * u, fill=None, outline=INK, width=0.36 * u)
    c.circle(cx, cy, 5.72 * u, fill=None, outline=GOLD, width=0.22 * u)
    for k in range(20):
        a = math.radians(k * 18 + 9)
        x, y = cx + 5.72 * u * math.cos(a), cy + 5.72 * u * math.sin(a)
        c.circle(x, y, 0.2 * u, fill=(255, 250, 215) if k % 2 else WHITE,
                 outline=INK, width=0.05 * u)
    return c.finish()


@texture("levelselection")
def tex_board():
    w, h = 1024, 576
    c = backdrop(w, h, "levelselection", trees=5)
    u = w / (2 * BACKDROP_HALF[0])

    def P(x, y):
        return (x + BACKDROP_HALF[0]) * u, (y + BACKDROP_HALF[1]) * u
    cx, cy = P(*BOARD_CENTRE)
    for k in range(12):
        a = math.radians(k * 30 + 15)
        art.snowflake(c, cx + 6.6 * u * math.cos(a), cy + 6.6 * u *
                      math.sin(a), 0.28 * u, colour=WHITE, width=0.07 * u)
    # The panel that names the minigame coming up.
    x0, y0 = P(2.6, -9.2)
    x1, y1 = P(19.6, 9.2)
    panel(c, x0, y0, x1, y1)
    tx, ty = P(11.1, -7.1)
    title_text(c, tx, ty, "Next up...", 1.9 * u, colour=GOLD)
    return c.finish()


@texture("playedMark")
def tex_played_mark():
    # Laid over a played minigame on the board: it stays readable underneath.
    c = Canvas(128, 128)
    c.circle(64, 64, 54, fill=(255, 255, 255, 150), outline=INK, width=5)
    c.circle(94, 94, 24, fill=GREEN, outline=INK, width=4)
    c.line([(82, 95), (91, 104), (106, 85)], fill=WHITE, width=7)
    return c.finish()


def mini_card(scene, colour, title):
    c = Canvas(256, 256)
    c.paste(icon(scene, colour, 256), 0, 0)
    c.rect(10, 190, 246, 244, fill=(255, 255, 255, 235), outline=INK,
           width=4, radius=14)
    c.fit_text(128, 217, title, 30, 220, fill=INK)
    return c.finish()


for i, (lid, title, tut, scene) in enumerate(scenes.POOL):
    TEXTURES["Mini%d" % (i + 1)] = (1, 1, (lambda s, k, t: lambda: mini_card(
        s, k, t))(scene, POOL_COLOURS[i], title))


@texture("levelPreview", 3, 6)
def tex_level_preview():
    # Cells 12..17 show the minigame of that level id; the rest stay empty.
    cells = [None] * 12 + [icon(p[3], POOL_COLOURS[i])
                           for i, p in enumerate(scenes.POOL)]
    return sheet(cells, 6, 256, 256)


@texture("level_name", 3, 6)
def tex_level_name():
    cells = [None] * 12
    for i, p in enumerate(scenes.POOL):
        c = Canvas(256, 64)
        c.rect(4, 6, 252, 58, fill=mix(POOL_COLOURS[i], WHITE, 0.2),
               outline=INK, width=3, radius=16)
        title_text(c, 128, 32, p[1], 34, max_w=224)
        cells.append(c.finish())
    return sheet(cells, 6, 256, 64)


@texture("stand")
def tex_podium():
    # 24 x 20 world units centred at (0, 2): the winner stands at
    # (0.7, -1.7), second at (-3.5, 0.2), the log at (4.9, 0.7).
    w, h = 512, 428
    ux, uy = w / 24.0, h / 20.0

    def X(x):
        return (x + 12) * ux

    def Y(y):
        return (y - 2 + 10) * uy
    c = Canvas(w, h)
    c.ellipse(X(0.7), Y(6.2), 10.5 * ux, 2.2 * uy, fill=SNOW_SHADE,
              outline=INK, width=3)
    steps = [(-3.5, 1.8, SNOW_SHADE, "2"), (4.9, 2.2, SNOW_SHADE, "3"),
             (0.7, -0.1, GOLD, "1")]
    for x, top, colour, txt in steps:
        half = 2.3
        c.rect(X(x - half), Y(top), X(x + half), Y(6.0),
               fill=mix(colour, WHITE, 0.35), outline=INK, width=4, radius=8)
        c.rect(X(x - half) + 6, Y(top) + 4, X(x + half) - 6, Y(top) + 16,
               fill=WHITE, radius=5)
        title_text(c, X(x), (Y(top) + Y(6.0)) / 2 + 6, txt, 50,
                   colour=GOLD if txt == "1" else WHITE)
    return c.finish()


@texture("absentLog")
def tex_log():
    c = Canvas(256, 186)
    c.soft_shadow(128, 160, 110, 14)
    c.rect(22, 70, 226, 150, fill=WOOD, outline=INK, width=5, radius=36)
    c.ellipse(226, 110, 26, 40, fill=(222, 180, 120), outline=INK, width=5)
    c.circle(226, 110, 14, fill=None, outline=WOOD, width=3)
    c.ellipse(110, 70, 80, 14, fill=SNOW)
    for x in (70, 120, 170):
        c.line([(x, 96), (x + 24, 96)], fill=WOOD_DARK, width=3)
    c.text(118, 124, "zzz", 26, fill=INK)
    return c.finish()


@texture("podiumBackdrop")
def tex_podium_backdrop():
    w, h = 1024, 576
    c = backdrop(w, h, "podium", trees=4, night=True)
    rng = art.rng_for("garland")
    for side in (0, 1):
        for k in range(18):
            t = k / 17
            x = w * (0.02 + 0.44 * t) if side == 0 else w * (0.54 + 0.44 * t)
            y = h * 0.1 + math.sin(t * math.pi) * h * 0.08
            c.circle(x, y, 8, fill=rng.choice([RED, GREEN, GOLD, BLUE]),
                     outline=INK, width=2)
    return c.finish()


# ---------------------------------------------------------------------------
# Character selection


def key_icon(txt):
    """One key of the "keyIcons" sheet: the key up, then pressed."""
    cells = []
    for pressed in (False, True):
        c = Canvas(128, 128)
        art.keycap(c, 64, 58, txt, 84 if len(txt) < 3 else 50,
                   pressed=pressed, base=WHITE)
        cells.append(c.finish())
    return cells


# The keys the players hold are shown in the game from these sheets, one key
# (or key and pressed key) per cell in the order of scenes.KEY_CAPS, so that
# a key moved by the player's controls file shows where its default did.
@texture("keyIcons", (2 * len(scenes.KEY_CAPS) + 15) // 16, 16)
def tex_key_icons():
    cells = [cell for label in scenes.KEY_CAPS for cell in key_icon(label)]
    return sheet(cells, 16, 128, 128)


# Caps of the tutorial pages, each at the middle of its cell (the sizes are
# the game's, from its KeyCaps.h).
@texture("keyCaps", (len(scenes.KEY_CAPS) + 9) // 10, 10)
def tex_key_caps():
    cw, ch, cap = scenes.KEY_CAP_CELL
    cells = []
    for label, width in scenes.KEY_CAP_ROWS:
        c = Canvas(cw, ch, ss=2)
        drawn = art.keycap(c, cw / 2, ch / 2, label, cap) / cap
        # The game spaces a row of caps by the widths of its table.
        if abs(drawn - width) > 0.01:
            raise SystemExit("src/game/gameplay/KeyCaps.cpp: the cap \"%s\" "
                             "is %.2f cap heights wide, not %.2f"
                             % (label, drawn, width))
        cells.append(c.finish())
    return sheet(cells, 10, cw, ch)


@texture("snowAnim", 1, 6)
def tex_snow_anim():
    cells = []
    for k in range(6):
        c = Canvas(128, 128)
        art.snowflake(c, 64, 64, 52, colour=WHITE, width=9, turn=k * 10)
        art.snowflake(c, 64, 64, 52, colour=ICE_DEEP, width=5, turn=k * 10)
        c.circle(64, 64, 10, fill=GOLD, outline=INK, width=3)
        cells.append(c.finish())
    return sheet(cells, 6, 128, 128)


@texture("readyMark")
def tex_ready_mark():
    c = Canvas(256, 256)
    c.circle(128, 128, 116, fill=None, outline=GOLD, width=10)
    c.circle(128, 128, 110, fill=None, outline=WHITE, width=3)
    c.rect(48, 196, 208, 244, fill=GOLD, outline=INK, width=5, radius=20)
    c.text(128, 220, "READY!", 32, fill=INK)
    return c.finish()


@texture("characterSelection")
def tex_char_select():
    w, h = 1024, 576
    c = backdrop(w, h, "characterSelection", trees=6)
    title_text(c, w / 2, h * 0.1, "Choose your bear!", 58, colour=GOLD)
    # The key icons beside and below each bear show the keys bound now (the
    # controls file may move them), so the hint names no key.
    for k, (colour, name) in enumerate(((RED, "Player 1"),
                                        (GREEN, "Player 2"))):
        x = w * (0.27 if k == 0 else 0.73)
        c.ellipse(x, h * 0.72, 150, 34, fill=mix(colour, WHITE, 0.55),
                  outline=INK, width=4)
        c.ellipse(x, h * 0.72, 120, 24, fill=None, outline=WHITE, width=3)
        c.rect(x - 120, h * 0.2, x + 120, h * 0.29, fill=colour, outline=INK,
               width=4, radius=22)
        c.text(x, h * 0.245, name, 34, fill=WHITE, stroke=2,
               stroke_fill=INK)
        c.text(x, h * 0.86, "Side keys choose,  lower key: ready",
               22, fill=INK, stroke=3, stroke_fill=WHITE)
    return c.finish()


# ---------------------------------------------------------------------------
# Backdrops


@texture("background")
def tex_background():
    return backdrop(1024, 576, "background").finish()


@texture("Level1BG")
def tex_level1():
    return backdrop(1024, 576, "Level1BG", trees=9).finish()


@texture("Level2BG")
def tex_level2():
    c = backdrop(1024, 576, "Level2BG", trees=4)
    c.ellipse(512, 420, 380, 110, fill=mix(ICE, WHITE, 0.2), outline=INK,
              width=4)
    for k in range(5):
        c.line([(300 + k * 90, 380 + (k % 2) * 30), (360 + k * 90, 410)],
               fill=WHITE, width=4)
    return c.finish()


def arena_floor(name, base, paths):
    """An arena seen from above: trodden paths from the middle edges to the
    igloos at both ends, drawn for the 44 x 24.8 unit floor."""
    w, h = 1024, 576
    rng = art.rng_for(name)
    c = Canvas(w, h, bg=base + (255,), ss=2)
    for _ in range(22):
        c.ellipse(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(60, 170),
                  rng.uniform(14, 40), fill=mix(base, WHITE, 0.45) + (110,))
    for _ in range(120):
        c.circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.8, 2.0),
                 fill=mix(base, INK, 0.25) + (120,))
    ux, uy = w / 44.0, h / 24.8
    for (x0, y0), (x1, y1) in paths:
        for sx in (-1, 1):
            c.line([(w / 2 + sx * x0 * ux, h / 2 + y0 * uy),
                    (w / 2 + sx * x1 * ux, h / 2 + y1 * uy)],
                   fill=mix(base, INK, 0.08) + (150,), width=34)
    return c


@texture("ArenaYard")
def tex_arena_yard():
    return arena_floor("ArenaYard", (236, 243, 251),
                       [((-3, -12.4), (18, 0)), ((-3, 12.4), (18, 0))]).finish()


@texture("ArenaLake")
def tex_arena_lake():
    c = arena_floor("ArenaLake", (232, 241, 250),
                    [((-4, -12.4), (18, 0)), ((-4, 12.4), (18, 0))])
    w, h = 1024, 576
    # The frozen lake in the middle, with a few cracks.
    c.ellipse(w / 2, h / 2, 250, 150, fill=mix(ICE, WHITE, 0.25),
              outline=mix(ICE_DEEP, INK, 0.2), width=6)
    for k in range(5):
        x = w / 2 - 160 + k * 80
        c.line([(x, h / 2 - 40 + (k % 2) * 50), (x + 40, h / 2 - 10 + (k % 2) * 40)],
               fill=WHITE, width=4)
    return c.finish()


@texture("ArenaRuins")
def tex_arena_ruins():
    """A paved court under light snow: worn flagstones in a staggered bond,
    drifts over them, and the trodden paths."""
    w, h = 1024, 576
    rng = art.rng_for("ArenaRuins")
    c = Canvas(w, h, bg=(214, 208, 196, 255), ss=2)
    row_h, stone_w = 72, 72
    for r in range(0, h // row_h + 1):
        offset = (r % 2) * stone_w / 3
        for k in range(-1, w // stone_w + 2):
            x = k * stone_w + offset
            y = r * row_h
            shade = rng.uniform(-0.06, 0.06)
            c.rect(x + 2, y + 2, x + stone_w - 2, y + row_h - 2,
                   fill=mix((226, 220, 208), INK, max(shade, 0)),
                   outline=(190, 182, 168), width=2, radius=6)
    for _ in range(26):
        c.ellipse(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(50, 150),
                  rng.uniform(14, 36), fill=(250, 252, 255, 80))
    ux, uy = w / 44.0, h / 24.8
    for sx in (-1, 1):
        for y0 in (-12.4, 12.4):
            c.line([(w / 2 + sx * -2 * ux, h / 2 + y0 * uy),
                    (w / 2 + sx * 18 * ux, h / 2)],
                   fill=(236, 242, 250, 120), width=34)
    for _ in range(16):
        art.snowflake(c, rng.uniform(0, w), rng.uniform(0, h),
                      rng.uniform(5, 9), colour=(255, 255, 255, 170), width=2)
    return c.finish()


@texture("RuinPillar")
def tex_ruin_pillar():
    c = Canvas(96, 128)
    c.soft_shadow(48, 118, 36, 7)
    c.rect(14, 104, 82, 120, fill=mix(STONE, INK, 0.15), outline=INK, width=3,
           radius=3)
    c.rect(22, 22, 74, 106, fill=STONE, outline=INK, width=3)
    for x in (34, 48, 62):
        c.line([(x, 26), (x, 102)], fill=mix(STONE, INK, 0.25), width=3)
    c.rect(12, 8, 84, 24, fill=mix(STONE, WHITE, 0.2), outline=INK, width=3,
           radius=3)
    c.ellipse(48, 9, 34, 6, fill=SNOW)
    return c.finish()


def floor_tiles(w, h, name, base, line, flakes=True):
    c = Canvas(w, h, bg=base + (255,), ss=2)
    step = 64
    for x in range(0, w + 1, step):
        c.line([(x, 0), (x, h)], fill=line, width=2)
    for y in range(0, h + 1, step):
        c.line([(0, y), (w, y)], fill=line, width=2)
    if flakes:
        rng = art.rng_for(name)
        for _ in range(30):
            art.snowflake(c, rng.uniform(0, w), rng.uniform(0, h),
                          rng.uniform(5, 10), colour=(255, 255, 255, 150),
                          width=2)
    return c


@texture("maze1")
def tex_maze_floor():
    return floor_tiles(1024, 576, "maze1", (226, 240, 232),
                       (206, 226, 214)).finish()


@texture("maze_bg2")
def tex_maze_floor2():
    c = floor_tiles(1024, 576, "maze_bg2", (232, 238, 250), (210, 220, 240))
    c.rect(6, 6, 1018, 570, fill=None, outline=PINE, width=12, radius=18)
    return c.finish()


@texture("ball_grass")
def tex_ball_field():
    w, h = 1024, 576
    c = Canvas(w, h, bg=(214, 240, 220, 255), ss=2)
    for k in range(8):
        if k % 2:
            c.rect(k * w / 8, 0, (k + 1) * w / 8, h, fill=(200, 232, 208))
    c.line([(w / 2, 20), (w / 2, h - 20)], fill=WHITE, width=6)
    c.circle(w / 2, h / 2, 80, fill=None, outline=WHITE, width=6)
    c.circle(w / 2, h / 2, 10, fill=WHITE)
    rng = art.rng_for("ball_grass")
    scenes.falling_snow(c, rng, 40)
    return c.finish()


@texture("ball_borders")
def tex_ball_borders():
    w, h = 1024, 576
    c = Canvas(w, h, ss=2)
    c.rect(8, 8, w - 8, h - 8, fill=None, outline=INK, width=26, radius=30)
    c.rect(8, 8, w - 8, h - 8, fill=None, outline=SNOW, width=18, radius=30)
    for x in range(60, w, 90):
        c.circle(x, 12, 6, fill=GOLD)
        c.circle(x, h - 12, 6, fill=GOLD)
    return c.finish()


# World layout of "minion2" the coin-rain art is drawn for: one tile is the
# whole 42.8 x 24 view (scale 21.4 x 12), so a texture pixel column maps to a
# fixed world x.
RUSH_W, RUSH_H = 1024, 576
RUSH_WORLD_W = 42.8
# Where the coins and snowballs fall: three lanes and the two side tracks.
RUSH_TRACKS = (-4.9, -2.9, -0.9, 0.9, 3.1)


def rush_px(world_x):
    return (world_x + RUSH_WORLD_W / 2) / RUSH_WORLD_W * RUSH_W


@texture("minion_rush_3")
def tex_scroller():
    # A ski run seen from above, scrolled downwards by the level. It must
    # tile top to bottom; the level's wrap overlaps neighbouring tiles by
    # about 50 px, so the top and bottom 64 px hold nothing but the
    # vertical tracks and flat colours (no seam shows where tiles overlap).
    w, h = RUSH_W, RUSH_H
    c = Canvas(w, h, bg=(236, 244, 252, 255), ss=2)
    run0, run1 = rush_px(-6.6), rush_px(4.8)
    c.rect(run0, -4, run1, h + 4, fill=(246, 250, 255))
    for x in (run0, run1):
        c.rect(x - 5, -4, x + 5, h + 4, fill=(214, 228, 244))
    for wx in RUSH_TRACKS:
        x = rush_px(wx)
        for dx in (-7, 7):
            c.rect(x + dx - 2.5, -4, x + dx + 2.5, h + 4, fill=(190, 212, 238))
    rng = art.rng_for("minion_rush_3")
    quiet = 64
    for _ in range(40):
        x, y = rng.uniform(run0 + 12, run1 - 12), rng.uniform(quiet, h - quiet)
        c.circle(x, y, rng.uniform(1.5, 3.5), fill=(214, 228, 244))
    # Forest beside the run, clear of the score texts in the top corners.
    for band in ((110, run0 - 40), (run1 + 40, 930)):
        for k in range(4):
            x = rng.uniform(*band)
            y = quiet + 70 + k * (h - 2 * quiet - 80) / 4 + rng.uniform(-8, 8)
            art.pine_tree(c, x, y, rng.uniform(70, 86))
        for _ in range(16):
            c.circle(rng.uniform(*band), rng.uniform(quiet, h - quiet),
                     rng.uniform(2, 4.5), fill=(214, 228, 244))
    return c.finish()


@texture("minion_floor")
def tex_minion_floor():
    # The snowbank the coin-rain bears stand on, across the whole view.
    w, h = 1024, 96
    c = Canvas(w, h, ss=2)
    rng = art.rng_for("minion_floor")
    top = [(0, h)]
    for k in range(33):
        top.append((k * w / 32, 18 + 6 * math.sin(k * 1.3) + rng.uniform(-2, 2)))
    top.append((w, h))
    c.polygon(top, fill=SNOW_SHADE, outline=None)
    c.polygon([(x, y + 10) for x, y in top[1:-1]] + [(w, h), (0, h)],
              fill=SNOW, outline=None)
    c.line(top[1:-1], fill=mix(SNOW_SHADE, INK, 0.35), width=3)
    for _ in range(40):
        c.circle(rng.uniform(0, w), rng.uniform(40, h - 6),
                 rng.uniform(2, 4), fill=(226, 236, 248))
    return c.finish()


def hedge(length, thick, name):
    """A snowy hedge seen from above, drawn lying down (left to right). Maze
    walls stretch it along its length, so the details are small and even."""
    c = Canvas(length, thick, ss=3)
    rng = art.rng_for(name)
    pad = 3
    c.rect(pad, pad, length - pad, thick - pad, fill=mix(PINE, WHITE, 0.12),
           outline=None, radius=thick * 0.3)
    for _ in range(int(length / 6)):
        x = rng.uniform(pad + 6, length - pad - 6)
        y = rng.uniform(pad + 6, thick - pad - 6)
        c.circle(x, y, rng.uniform(3, 6), fill=PINE_DARK if rng.random() < 0.5
                 else mix(PINE, WHITE, 0.3))
    for _ in range(int(length / 14)):
        x = rng.uniform(pad + 18, length - pad - 18)
        c.ellipse(x, thick / 2 + rng.uniform(-6, 6), rng.uniform(6, 12),
                  rng.uniform(3, 6), fill=(250, 252, 255, 235))
    c.rect(pad, pad, length - pad, thick - pad, fill=None,
           outline=PINE_DARK, width=4, radius=thick * 0.3)
    return c.finish()


TEXTURES["hedge"] = (1, 1, lambda: hedge(448, 64, "hedge"))
TEXTURES["hedge_v"] = (1, 1, lambda: hedge(448, 64, "hedge_v").transpose(
    Image.ROTATE_90))


# ---------------------------------------------------------------------------
# Goals


def goal(points, colour):
    c = Canvas(128, 128)
    c.rect(6, 6, 122, 122, fill=mix(colour, WHITE, 0.2), outline=INK,
           width=5, radius=18)
    c.rect(18, 18, 110, 110, fill=None, outline=WHITE, width=4, radius=12)
    for k in range(points):
        art.snowflake(c, 64 + (k - (points - 1) / 2) * 26, 100, 8,
                      colour=WHITE, width=2.5)
    title_text(c, 64, 56, str(points), 64, colour=WHITE)
    return c.finish()


for pts in (1, 2, 3):
    TEXTURES["Goal%d_1" % pts] = (1, 1, (lambda p: lambda: goal(p, RED))(pts))
    TEXTURES["Goal%d_2" % pts] = (1, 1, (lambda p: lambda: goal(p, GREEN))(
        pts))


# ---------------------------------------------------------------------------
# Particle sheet: 4 x 4 soft shapes, counted row-major from the top-left.

PARTICLE_CELLS = ["glow", "flake", "star", "paw", "ring", "dot", "heart",
                  "spark", "coin_glint", "puff", "confetti", "square",
                  "streak", "crown", "diamond", "blank"]


@texture("particles", 4, 4)
def tex_particles():
    from PIL import ImageFilter
    cells = []
    for kind in PARTICLE_CELLS:
        c = Canvas(64, 64)
        if kind == "glow":
            layer = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
            c2 = Canvas(64, 64)
            c2.circle(32, 32, 16, fill=WHITE)
            g = c2.img.filter(ImageFilter.GaussianBlur(28))
            c.img = Image.alpha_composite(layer, g)
            c.d = None
        elif kind == "flake":
            art.snowflake(c, 32, 32, 26, colour=WHITE, width=4)
        elif kind == "star":
            pts = []
            for k in range(10):
                r = 28 if k % 2 == 0 else 11
                a = math.radians(-90 + k * 36)
                pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
            c.polygon(pts, fill=WHITE)
        elif kind == "paw":
            art.paw(c, 32, 34, 22, WHITE)
        elif kind == "ring":
            c.circle(32, 32, 24, fill=None, outline=WHITE, width=6)
        elif kind == "dot":
            c.circle(32, 32, 20, fill=WHITE)
        elif kind == "heart":
            scenes.heart(c, 32, 30, 22, WHITE)
        elif kind == "spark":
            c.polygon([(32, 2), (38, 26), (62, 32), (38, 38), (32, 62),
                       (26, 38), (2, 32), (26, 26)], fill=WHITE)
        elif kind == "coin_glint":
            c.polygon([(32, 4), (36, 28), (60, 32), (36, 36), (32, 60),
                       (28, 36), (4, 32), (28, 28)], fill=WHITE)
            c.circle(32, 32, 8, fill=WHITE)
        elif kind == "puff":
            for dx, dy, r in ((-10, 4, 14), (10, 4, 14), (0, -8, 16)):
                c.circle(32 + dx, 32 + dy, r, fill=(255, 255, 255, 200))
        elif kind == "confetti":
            c.rect(18, 26, 46, 38, fill=WHITE, radius=3)
        elif kind == "square":
            c.rect(14, 14, 50, 50, fill=WHITE, radius=8)
        elif kind == "streak":
            c.ellipse(32, 32, 6, 28, fill=WHITE)
        elif kind == "crown":
            art.crown(c, 32, 34, 50)
            img = c.finish().convert("LA").convert("RGBA")
            cells.append(whiten(img))
            continue
        elif kind == "diamond":
            c.polygon([(32, 4), (54, 32), (32, 60), (10, 32)], fill=WHITE)
        cells.append(c.finish())
    return sheet(cells, 4, 64, 64)


def whiten(img):
    """Keep the shape, make every pixel white (particles are tinted)."""
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            r, g, b, a = px[x, y]
            lum = max(r, g, b)
            px[x, y] = (255, 255, 255, int(a * (0.5 + 0.5 * lum / 255)))
    return img


# ---------------------------------------------------------------------------
# Tutorials


# The pool minigames' pages leave their bears out: the game draws them in
# the picked skins (scenes.BEAR_SPOTS_NOTE). The how-to-play sheet, seen
# before anyone picks, keeps them.
# Every page leaves the players' key caps blank: the game puts the caps of
# the keys bound at the spots `tools/scenes.py --key-caps` prints for its
# table in src/game/gameplay/TutorialKeys.cpp.
_POOL_PAGES = {p[2] for p in scenes.POOL} | set(scenes.ARENA_PAGES.values())
for alias in scenes.TUTORIALS:
    TEXTURES[alias] = (1, 1, (lambda a: lambda: scenes.make_tutorial(
        a, bears=a not in _POOL_PAGES, keys=False))(alias))
# How-to cards, the size of a how-to sheet cell.
for card, page in scenes.HOW_TO_CARDS.items():
    TEXTURES[card] = (1, 1, (lambda p: lambda: scenes.make_tutorial(
        p, 640, 384, footer=""))(page))


# ---------------------------------------------------------------------------
# Menu screens (their aliases are the screen names in MenuPath.txt)


@texture("LogoScreen")
def tex_logo():
    w, h = 1024, 342
    c = Canvas(w, h, ss=2)
    rng = art.rng_for("logo")
    c.rect(8, 8, w - 8, h - 8, fill=(72, 104, 170), outline=INK, width=8,
           radius=60)
    for _ in range(40):
        c.circle(rng.uniform(30, w - 30), rng.uniform(30, h - 30),
                 rng.uniform(2, 5), fill=(255, 255, 255, 160))
    for x, s in ((120, 1), (w - 120, -1)):
        art.bear(c, x - 80, 90, 160, *(art.SKINS["redPlayer"] if s > 0
                                       else art.SKINS["greenPlayer"]),
                 facing=(s, 1), step=1)
    title_text(c, w / 2, h * 0.45, "Pellmire", 150, colour=SNOW)
    c.text(w / 2, h * 0.8, "a snowy party for two bears", 34, fill=GOLD,
           stroke=3, stroke_fill=INK)
    return c.finish()


@texture("MainMenu")
def tex_main_menu():
    # Drawn over the whole view (42 x 24 units); the buttons step down from
    # (-6, 2) to (0, 8), so the lower middle stays calm.
    w, h = 1024, 586
    c = backdrop(w, h, "MainMenu", trees=6)
    title_text(c, w / 2, h * 0.17, "Pellmire", 132, colour=SNOW)
    c.text(w / 2, h * 0.31, "Two bears. Three rounds. One crown.", 28,
           fill=INK, stroke=3, stroke_fill=WHITE)
    art.crown(c, w / 2 + 250, h * 0.08, 80, tilt=18)
    for x, skin, face in ((w * 0.1, "pinkBear", (1, 1)),
                          (w * 0.86, "greenBear", (-1, 1)),
                          (w * 0.76, "yellowBear", (-1, 1)),
                          (w * 0.2, "purpleBear", (1, 1))):
        size = 150 if x in (w * 0.1, w * 0.86) else 120
        c.soft_shadow(x, h * 0.9, size * 0.3, size * 0.07)
        art.bear(c, x - size / 2, h * 0.9 - size * 0.92, size,
                 *art.SKINS[skin], facing=face, step=1)
    art.snowball(c, w * 0.3, h * 0.9, 14)
    art.snowball(c, w * 0.68, h * 0.92, 12)
    c.text(w * 0.5, h * 0.965, "\u2191 \u2193  choose    Enter  select", 20,
           fill=INK, stroke=2, stroke_fill=WHITE)
    return c.finish()


@texture("CharSelectScreen")
def tex_char_select_screen():
    c = Canvas(256, 136)
    title_text(c, 128, 68, "Choose!", 56, colour=GOLD)
    return c.finish()


@texture("PauseScreen")
def tex_pause():
    # Buttons sit at y -2 .. 6 of the 16 unit high screen.
    w, h = 1024, 546
    c = Canvas(w, h, ss=2)
    panel(c, 30, 30, w - 30, h - 20, fill=(236, 246, 253, 245), radius=50)
    title_text(c, w / 2, h * 0.16, "Paused", 92, colour=ICE_DEEP)
    for x in (w * 0.16, w * 0.84):
        art.snowflake(c, x, h * 0.16, 34, colour=ICE_DEEP, width=7)
    return c.finish()


@texture("CreditsScreen")
def tex_credits():
    w, h = 1024, 576
    c = Canvas(w, h, ss=2)
    panel(c, 40, 40, w - 40, h - 30, fill=scenes.PAGE_FILL)
    title_text(c, w / 2, 100, "Credits", 76, colour=GOLD)
    lines = [("Game design, code and bears", "the Pellmire team"),
             ("Art, music and sounds", "made with our own little tools"),
             ("Font", "DejaVu Sans"),
             ("Thanks for playing!", "Press Esc to go back")]
    y = 190
    for head, body in lines:
        c.text(w / 2, y, head, 30, fill=INK)
        c.text(w / 2, y + 38, body, 26, fill=mix(INK, WHITE, 0.3),
               path=art.FONT_REGULAR)
        y += 88
    for x, skin in ((120, "pinkBear"), (w - 120, "purpleBear")):
        art.bear(c, x - 60, h - 190, 120, *art.SKINS[skin], facing=(0, 1))
    return c.finish()


def question_page(title, line):
    # Buttons at (-4, 2) and (4, 2) of the 20 x 10 unit screen.
    w, h = 1024, 512
    c = Canvas(w, h, ss=2)
    panel(c, 30, 30, w - 30, h - 24, fill=(248, 252, 255, 245), radius=60)
    title_text(c, w / 2, h * 0.22, title, 76, colour=RED)
    c.text(w / 2, h * 0.4, line, 30, fill=INK, path=art.FONT_REGULAR)
    return c.finish()


@texture("ConfirmQuitScreen")
def tex_confirm_quit():
    return question_page("Leave the game?", "The bears will miss you.")


@texture("ConfirmMainMenuScreen")
def tex_confirm_main_menu():
    return question_page("Leave this match?",
                         "Its rounds so far will not count.")


@texture("HowToPlayScreen", 2, 4)
def tex_how_to_play():
    # Cells 0-5: the pool minigames by level id 12-17; cell 6: the page
    # shown from the main menu.
    cw, ch = 640, 384
    cells = [scenes.make_tutorial(p[2], cw, ch, footer=scenes.HOW_TO_FOOTER)
             for p in scenes.POOL]
    cells.append(how_to_play_overview(cw, ch))
    cells.append(None)
    return sheet(cells, 4, cw, ch)


# The arenas' own how-to cards, the size of a how-to sheet cell.
for _level, _alias in scenes.ARENA_PAGES.items():
    TEXTURES["HowTo_GameLevel%d" % (_level - 4)] = (1, 1, (
        lambda a: lambda: scenes.make_tutorial(
            a, 640, 384, footer=scenes.HOW_TO_FOOTER))(_alias))


def how_to_play_overview(w, h):
    c = Canvas(w, h, ss=2)
    panel(c, 0.02 * w, 0.045 * h, 0.98 * w, 0.975 * h, fill=scenes.PAGE_FILL)
    title_text(c, w / 2, 0.13 * h, "How to play", 0.1 * h, colour=GOLD)
    lines = ["Two bears, one keyboard, three rounds.",
             "Each round is a minigame picked on the board.",
             "Win a round to score; most rounds wins the podium!",
             "A tutorial shows each minigame's rules first."]
    y = 0.26 * h
    for line in lines:
        c.fit_text(w / 2, y, line, 0.045 * h, 0.9 * w, fill=INK,
                   path=art.FONT_REGULAR)
        y += 0.075 * h
    for k, (label_, colour, keys) in enumerate(
            (("Player 1", RED, scenes.MOVE_KEYS[0]),
             ("Player 2", GREEN_DARK, scenes.MOVE_KEYS[1]))):
        bx = 0.045 * w + k * 0.47 * w
        y0, y1 = 0.6 * h, 0.86 * h
        c.rect(bx, y0, bx + 0.44 * w, y1, fill=mix(colour, WHITE, 0.86),
               outline=colour, width=0.004 * w, radius=0.03 * h)
        c.text(bx + 0.02 * w, (y0 + y1) / 2, label_, 0.05 * h, fill=colour,
               anchor="lm")
        scenes.key_cluster(c, bx + 0.32 * w, (y0 + y1) / 2, keys, 0.06 * h)
    c.text(w / 2, 0.93 * h,
           "Esc pauses or goes back    \u2022    Enter selects", 0.04 * h,
           fill=mix(INK, WHITE, 0.25))
    return c.finish()


# ---------------------------------------------------------------------------
# Menu buttons: 6 x 6 cells; a highlighted look sits 6 cells (one row)
# below the normal one.

BUTTON_CELLS = {12: "Resume", 13: "Main menu", 14: "Yes, leave",
                15: "Full screen", 17: "No", 24: "Play", 25: "Credits",
                26: "How to play", 27: "Quit", 29: "Yes, quit", 0: ""}


def menu_button(txt, lit):
    # The button object is 6 x 4 units but buttons stand 2 units apart, so
    # the pill only fills the middle band of the cell.
    w, h = 256, 168
    c = Canvas(w, h)
    y0, y1 = h * 0.29, h * 0.71
    if lit:
        c.rect(6, y0 - 8, w - 6, y1 + 8, fill=(255, 252, 228, 215),
               radius=(y1 - y0) / 2 + 8)
        c.rect(14, y0, w - 14, y1, fill=GOLD, outline=INK, width=5,
               radius=(y1 - y0) / 2)
        c.rect(30, y0 + 6, w - 30, y0 + 16, fill=(255, 244, 190),
               radius=5)
        for x in (30, w - 30):
            art.snowflake(c, x, (y0 + y1) / 2, 9, colour=WHITE, width=3)
        c.fit_text(w / 2, (y0 + y1) / 2 + 1, txt, 36, w - 90, fill=INK)
    else:
        c.rect(18, y0, w - 18, y1, fill=(232, 244, 252), outline=INK,
               width=4, radius=(y1 - y0) / 2)
        c.rect(34, y0 + 6, w - 34, y0 + 14, fill=WHITE, radius=4)
        c.fit_text(w / 2, (y0 + y1) / 2 + 1, txt, 32, w - 70,
                   fill=mix(INK, WHITE, 0.1))
    return c.finish()


@texture("MenuButtons", 6, 6)
def tex_menu_buttons():
    cells = [None] * 36
    for base, txt in BUTTON_CELLS.items():
        cells[base] = menu_button(txt, False)
        cells[base + 6] = menu_button(txt, True)
    return sheet(cells, 6, 256, 168)


# ---------------------------------------------------------------------------
# Free Play: the main menu's list of every minigame. The game draws the
# names as text over the panel at the left and the selected minigame's
# how-to card in the frame at the right; the picture spans 42 x 24 units.


def free_play_px(x, y, w, h):
    """World (x, y) on the Free Play picture -> its pixels."""
    return (x + 21.0) * w / 42.0, (y + 12.0) * h / 24.0


@texture("FreePlayScreen")
def tex_free_play_screen():
    w, h = 1024, 586
    c = backdrop(w, h, "FreePlayScreen", trees=5)
    title_text(c, w / 2, h * 0.085, "Free Play", 70, colour=SNOW)
    # The list: rows from y -6.3, 1.36 apart; the names start at x -17.3.
    x0, y0 = free_play_px(-19.6, -7.4, w, h)
    x1, y1 = free_play_px(-1.8, 10.0, w, h)
    panel(c, x0, y0, x1, y1, fill=scenes.PAGE_FILL, radius=24)
    # The card: centre (9.7, 0.3), half size (9.5, 5.7).
    cx0, cy0 = free_play_px(-0.2, -6.1, w, h)
    cx1, cy1 = free_play_px(19.6, 6.7, w, h)
    c.rect(cx0 + 4, cy0 + 7, cx1 + 4, cy1 + 7, fill=(43, 52, 84, 90),
           radius=22)
    c.rect(cx0, cy0, cx1, cy1, fill=(214, 234, 248, 255), outline=INK,
           width=4, radius=22)
    for x in (cx0 + 16, cx1 - 16):
        for y in (cy0 + 16, cy1 - 16):
            art.snowflake(c, x, y, 8, colour=ICE_DEEP, width=2.5)
    _, ty = free_play_px(0, 7.9, w, h)
    c.fit_text((cx0 + cx1) / 2, ty, "One round, just for fun: "
               "it counts for no match.", 19, cx1 - cx0,
               fill=INK, stroke=2, stroke_fill=WHITE)
    c.text(w * 0.5, h * 0.965,
           "\u2191 \u2193  choose    Enter  play    Esc  back", 20,
           fill=INK, stroke=2, stroke_fill=WHITE)
    return c.finish()


@texture("FreePlayRow")
def tex_free_play_row():
    """The highlight behind the selected name (16.6 x 1.32 units)."""
    w, h = 768, 64
    c = Canvas(w, h)
    c.rect(4, 6, w - 4, h - 4, fill=GOLD, outline=INK, width=3.5,
           radius=(h - 10) / 2)
    c.rect(24, 12, w - 24, 20, fill=(255, 244, 190), radius=4)
    art.snowflake(c, w - 30, h / 2 + 1, 12, colour=WHITE, width=3)
    return c.finish()


@texture("FreePlayCardLine")
def tex_free_play_card_line():
    """Laid over the how-to card's last line (11.2 x 0.5 units), on the
    card's own paper."""
    w, h = 672, 30
    c = Canvas(w, h, bg=scenes.PAGE_FILL)
    c.text(w / 2, h / 2, "Enter plays a round    \u2022    Esc goes back",
           21, fill=mix(INK, WHITE, 0.25))
    return c.finish()


@texture("FreePlayButton", 2, 6)
def tex_free_play_button():
    # The main menu's "Free Play": cell 0 normal, cell 6 highlighted, as
    # the shared button sheet pairs its looks.
    cells = [None] * 12
    cells[0] = menu_button("Free Play", False)
    cells[6] = menu_button("Free Play", True)
    return sheet(cells, 6, 256, 168)


# ---------------------------------------------------------------------------
# Push Ice (level file "rocklvl"): the rink, the bears' blocks and marks,
# the rocks that stop the blocks, and the level's how-to card.


# Push Ice has no start words, so nothing skips its tutorial page.
TEXTURES["PushIceTutorial"] = (1, 1, lambda: scenes.make_tutorial(
    "PushIceTutorial", footer="Play starts as this page fades    \u2022    "
    "Esc pauses", keys=False))
TEXTURES["HowTo_PushIceLevel"] = (1, 1, lambda: scenes.make_tutorial(
    "PushIceTutorial", 640, 384, footer=scenes.HOW_TO_FOOTER))


@texture("iceRink")
def tex_ice_rink():
    """The rink (35.8 x 21 units): glassy ice with skate scratches inside a
    snow rim; blocks keep to the ice."""
    w, h = 1024, 600
    rng = art.rng_for("iceRink")
    c = Canvas(w, h, ss=2)
    c.rect(0, 0, w, h, fill=(206, 234, 249), outline=None, radius=40)
    for _ in range(26):
        x, y = rng.uniform(40, w - 40), rng.uniform(40, h - 40)
        a = rng.uniform(0, math.pi)
        ln = rng.uniform(40, 140)
        c.line([(x, y), (x + math.cos(a) * ln, y + math.sin(a) * ln * 0.3)],
               fill=(255, 255, 255, 150), width=rng.uniform(1.5, 3))
    for _ in range(9):
        x, y = rng.uniform(60, w - 60), rng.uniform(60, h - 60)
        c.ellipse(x, y, rng.uniform(50, 120), rng.uniform(14, 30),
                  fill=(224, 243, 252, 160), outline=None)
    c.line([(w / 2, 24), (w / 2, h - 24)], fill=(236, 120, 124, 120),
           width=5)
    c.circle(w / 2, h / 2, 60, fill=None, outline=(120, 170, 220, 140),
             width=5)
    c.rect(3, 3, w - 3, h - 3, fill=None, outline=INK, width=6, radius=40)
    c.rect(12, 12, w - 12, h - 12, fill=None, outline=WHITE, width=5,
           radius=32)
    return c.finish()


def ice_block_for(colour):
    c = Canvas(128, 128)
    c.soft_shadow(64, 112, 54, 10)
    scenes.ice_cube(c, 64, 62, 54, colour)
    return c.finish()


TEXTURES["iceBlockP1"] = (1, 1, lambda: ice_block_for(RED))
TEXTURES["iceBlockP2"] = (1, 1, lambda: ice_block_for(GREEN_DARK))


def ice_mark_for(colour):
    c = Canvas(128, 128)
    scenes.ice_mark(c, 64, 64, 58, colour)
    return c.finish()


TEXTURES["iceMarkP1"] = (1, 1, lambda: ice_mark_for(RED))
TEXTURES["iceMarkP2"] = (1, 1, lambda: ice_mark_for(GREEN_DARK))


def rock_wall(w, h, name):
    """A rock drawn to fill its box: blocks and bears stop at its edges."""
    rng = art.rng_for(name)
    c = Canvas(w, h)
    c.rect(3, 3, w - 3, h - 3, fill=STONE, outline=INK, width=4,
           radius=min(w, h) * 0.3)
    for _ in range(max(2, h // 70)):
        y = rng.uniform(0.15, 0.85) * h
        c.line([(w * 0.2, y), (w * 0.5, y + 10), (w * 0.75, y - 4)],
               fill=mix(STONE, INK, 0.35), width=3)
    c.rect(w * 0.12, 8, w * 0.88, min(h * 0.3, 60), fill=SNOW,
           radius=min(w, h) * 0.2)
    c.rect(3, 3, w - 3, h - 3, fill=None, outline=INK, width=4,
           radius=min(w, h) * 0.3)
    return c.finish()


TEXTURES["iceRockTall"] = (1, 1, lambda: rock_wall(128, 448, "iceRockTall"))
TEXTURES["iceRockSmall"] = (1, 1, lambda: rock_wall(128, 128, "iceRockSmall"))


# ---------------------------------------------------------------------------
# Snowball minigames: the ground seen from above, a trodden path, the finish.


@texture("snowField")
def tex_snow_field():
    """Top-down snow: soft drifts, a few tracks and sparkles, kept quiet so
    the bears and the snowballs read clearly on it."""
    w, h = 1024, 576
    rng = art.rng_for("snowField")
    c = Canvas(w, h, bg=(232, 241, 250, 255), ss=2)
    for _ in range(18):
        c.ellipse(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(80, 190),
                  rng.uniform(18, 44), fill=(216, 230, 245, 100))
    for _ in range(16):
        c.ellipse(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(50, 130),
                  rng.uniform(12, 30), fill=(250, 253, 255, 120))
    for _ in range(140):
        c.circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.8, 2.0),
                 fill=(176, 198, 224, 150))
    for _ in range(40):
        art.snowflake(c, rng.uniform(0, w), rng.uniform(0, h),
                      rng.uniform(3, 6), colour=(255, 255, 255, 200), width=1.2)
    return c.finish()


@texture("snowPath")
def tex_snow_path():
    """A band of trodden snow running left to right, with paw prints."""
    w, h = 512, 128
    rng = art.rng_for("snowPath")
    c = Canvas(w, h, ss=2)
    top = [(x, 14 + 5 * math.sin(x / 37.0)) for x in range(0, w + 1, 16)]
    low = [(x, h - 14 + 5 * math.sin(x / 29.0 + 1.3)) for x in range(w, -1, -16)]
    c.polygon(top + low, fill=(205, 222, 240, 255))
    c.line(top, fill=(178, 200, 226), width=3)
    c.line(low, fill=(178, 200, 226), width=3)
    for _ in range(40):
        c.ellipse(rng.uniform(0, w), rng.uniform(30, h - 30), rng.uniform(10, 30),
                  rng.uniform(4, 9), fill=(220, 233, 247, 200))
    for k in range(9):
        x = 24 + k * 56
        y = h / 2 + (14 if k % 2 else -14)
        art.paw(c, x, y, 7, (168, 190, 218))
    return c.finish()


def goal_mat(w, h, colour, chequer=True):
    """A goal or home zone painted on the snow: a tinted mat, chequered at
    both ends when it is a finish."""
    c = Canvas(w, h)
    c.rect(4, 4, w - 4, h - 4, fill=mix(colour, WHITE, 0.55) + (235,),
           outline=INK, width=3, radius=10)
    if chequer:
        step = 12
        for i in range(0, (w - 16) // step):
            for y0, shade in ((8, i % 2), (h - 8 - step, (i + 1) % 2)):
                if shade:
                    c.rect(8 + i * step, y0, 8 + (i + 1) * step, y0 + step,
                           fill=INK, outline=None)
    c.rect(4, 4, w - 4, h - 4, fill=None, outline=INK, width=3, radius=10)
    art.snowflake(c, w / 2, h / 2, 22, colour=(255, 255, 255, 230), width=4)
    return c.finish()


TEXTURES["finishArea"] = (1, 1, lambda: goal_mat(128, 166, GOLD))
TEXTURES["sideZoneRed"] = (1, 1, lambda: goal_mat(128, 320, RED, False))
TEXTURES["sideZoneGreen"] = (1, 1, lambda: goal_mat(128, 320, GREEN, False))
# The maze exits along the bottom row: player 1's in its corner, player 2's
# the whole row to its left (the mats are the exit areas the rules test).
# Only their top edge shows at the bottom of the screen: chequered like a
# finish line.
TEXTURES["exitZoneRed"] = (1, 1, lambda: goal_mat(128, 160, RED))
TEXTURES["exitZoneGreen"] = (1, 1, lambda: goal_mat(1792, 128, GREEN))


@texture("finishFlag")
def tex_finish_flag():
    c = Canvas(128, 128)
    c.soft_shadow(40, 118, 26, 7)
    c.line([(36, 118), (36, 14)], fill=WOOD_DARK, width=6)
    cells = 5
    size = 13
    for row in range(3):
        for col in range(cells):
            fill = INK if (row + col) % 2 else WHITE
            x0 = 39 + col * size
            y0 = 16 + row * size + math.sin(col * 0.9) * 3
            c.polygon([(x0, y0), (x0 + size, y0 + math.sin((col + 1) * 0.9) * 3
                                  - math.sin(col * 0.9) * 3),
                       (x0 + size, y0 + size + math.sin((col + 1) * 0.9) * 3
                        - math.sin(col * 0.9) * 3), (x0, y0 + size)],
                      fill=fill, outline=None)
    c.rect(39, 16, 39 + cells * size, 16 + 3 * size + 3, fill=None,
           outline=INK, width=2.5)
    c.circle(36, 12, 5, fill=GOLD, outline=INK, width=2)
    return c.finish()


# ---------------------------------------------------------------------------


def write_texture_list(aliases):
    lines = ["<Textures>",
             '  <TextureGroup1 PATH="%s" EXTENSION="%s">' % (LIST_PATH,
                                                            LIST_EXTENSION)]
    for alias in aliases:
        rows, cols, _ = TEXTURES[alias]
        lines.append('    <Texture NAME="%s" ROW="%d" COL="%d"/>' % (
            alias, rows, cols))
    lines += ["  </TextureGroup1>", "</Textures>", ""]
    with open(os.path.join(ASSETS, "TexturePath.xml"), "w",
              newline="\n") as f:
        f.write("\n".join(lines))


def main(argv):
    only = set(argv[argv.index("--only") + 1:]) if "--only" in argv else None
    os.makedirs(TEXTURE_DIR, exist_ok=True)
    aliases = sorted(TEXTURES, key=str.lower)
    for alias in aliases:
        if only and alias not in only:
            continue
        rows, cols, draw = TEXTURES[alias]
        img = draw()
        if img.width % cols or img.height % rows:
            raise SystemExit("%s: %dx%d does not split into %dx%d cells" % (
                alias, img.width, img.height, rows, cols))
        # Drop PIL's metadata chunks so the bytes depend only on the pixels.
        img.save(os.path.join(TEXTURE_DIR, alias + LIST_EXTENSION),
                 optimize=True)
    write_texture_list(aliases)
    if not only:
        print("%d textures written to %s" % (len(aliases), TEXTURE_DIR))


if __name__ == "__main__":
    main(sys.argv[1:])

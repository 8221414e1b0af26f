"""Bigger pictures for Pellmire: backdrops, panels, banners, minigame icons
and the tutorial pages. Built from the props in art.py."""

import math

from PIL import Image

import art
from art import (Canvas, INK, SNOW, SNOW_SHADE, ICE, ICE_DEEP, SKY_TOP,
                 SKY_LOW, RED, RED_DARK, GREEN, GREEN_DARK, GOLD, GOLD_DARK,
                 WOOD, WOOD_DARK, PINE, WHITE, BLUE, STONE, mix)


def snow_hills(c, rng, horizon, colours=(SNOW_SHADE, SNOW), trees=6):
    """Rolling snow hills from `horizon` down, with a few pines."""
    w, h = c.w, c.h
    for layer, col in enumerate(colours):
        base = horizon + layer * (h - horizon) * 0.28
        pts = [(0, h)]
        phase = rng.uniform(0, math.tau)
        for i in range(0, 41):
            x = w * i / 40
            y = base + math.sin(i / 40 * math.tau * (1.2 + layer * 0.5)
                                + phase) * h * 0.035
            pts.append((x, y))
        pts.append((w, h))
        c.polygon(pts, fill=col)
        c.line(pts[1:-1], fill=mix(col, INK, 0.25), width=max(1, h / 300))
        if layer == 0:
            for _ in range(trees):
                x = rng.uniform(0.03, 0.97) * w
                art.pine_tree(c, x, base + h * 0.03, rng.uniform(0.1, 0.16) * h)


def sky(w, h, top=SKY_TOP, low=SKY_LOW, ss=2):
    return art.gradient_canvas(w, h, top, low, ss=ss)


def falling_snow(c, rng, count):
    for _ in range(count):
        x, y = rng.uniform(0, c.w), rng.uniform(0, c.h)
        r = rng.uniform(0.0025, 0.008) * c.w
        if rng.random() < 0.12:
            art.snowflake(c, x, y, r * 2.4, colour=(255, 255, 255, 220))
        else:
            c.circle(x, y, r, fill=(255, 255, 255, 210))


# The opaque paper of the pages that float over a level or a menu.
PAGE_FILL = (248, 252, 255, 255)


def panel(c, x0, y0, x1, y1, fill=(248, 252, 255, 240), border=INK,
          radius=None, width=None):
    r = radius if radius is not None else (y1 - y0) * 0.08
    wd = width if width is not None else max(2, c.h / 150)
    c.rect(x0 + wd, y0 + wd * 1.8, x1 + wd, y1 + wd * 1.8,
           fill=(43, 52, 84, 90), radius=r)
    c.rect(x0, y0, x1, y1, fill=fill, outline=border, width=wd, radius=r)
    # Snow cap along the top edge.
    cap = []
    n = 14
    for i in range(n + 1):
        x = x0 + r * 0.6 + (x1 - x0 - r * 1.2) * i / n
        cap.append((x, y0 + (4 if i % 2 else 9) * wd / 3))
    c.polygon([(x0 + r * 0.5, y0 - wd)] + cap + [(x1 - r * 0.5, y0 - wd)],
              fill=WHITE)


def title_text(c, x, y, txt, size, colour=WHITE, outline=INK, max_w=None):
    if max_w:
        while size > 8 and c.text_width(txt, size) > max_w:
            size -= 1
    c.text(x + size * 0.05, y + size * 0.08, txt, size, fill=outline,
           stroke=size * 0.12, stroke_fill=outline)
    c.text(x, y, txt, size, fill=colour, stroke=size * 0.12,
           stroke_fill=outline)


def backdrop(w, h, name, trees=7, night=False):
    rng = art.rng_for(name)
    top, low = ((52, 62, 112), (120, 140, 200)) if night else (SKY_TOP,
                                                                 SKY_LOW)
    c = sky(w, h, top, low)
    if night:
        for _ in range(60):
            c.circle(rng.uniform(0, w), rng.uniform(0, h * 0.5),
                     rng.uniform(0.6, 1.6) * w / 1024, fill=(255, 255, 230))
    else:
        c.circle(w * 0.84, h * 0.16, h * 0.07, fill=(255, 246, 200))
    snow_hills(c, rng, h * 0.55, trees=trees)
    falling_snow(c, rng, 70)
    return c


# ---------------------------------------------------------------------------
# Minigame pictures. Each draws a small scene into the box (x0, y0, w, h).

# While a list, mini_bear records its bears here instead of drawing them:
# the tutorial pages a minigame shows leave their two bears out, and the game
# draws them there in the skins the players picked (see BEAR_SPOTS_NOTE).
bear_spots = None


def mini_bear(c, cx, cy, size, skin, facing=(0, 1), step=1):
    if bear_spots is not None:
        frame = art.BEAR_ROWS.index(facing) * 3 + step
        bear_spots.append((cx / c.w, cy / c.h, size / c.w, frame))
        return
    fur, scarf = art.SKINS[skin]
    art.bear(c, cx - size / 2, cy - size / 2, size, fur, scarf, facing, step)


def scene_field(c, x0, y0, w, h, colour=(236, 246, 253)):
    c.rect(x0, y0, x0 + w, y0 + h, fill=colour, outline=INK,
           width=max(2, w / 120), radius=w * 0.05)


def scene_snow_race(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h)
    u = w / 100
    c.rect(x0 + 8 * u, y0 + h * 0.56, x0 + 30 * u, y0 + h * 0.88,
           fill=(255, 240, 170), outline=GOLD_DARK, width=u * 0.8,
           radius=u * 2)
    art.flag(c, x0 + 19 * u, y0 + h * 0.8, h * 0.28, GOLD)
    for tx, ty in [(52, 0.45), (70, 0.7), (40, 0.85)]:
        art.pine_tree(c, x0 + tx * u, y0 + h * ty, h * 0.28)
    for sx, sy in [(60, 0.25), (82, 0.5), (30, 0.35)]:
        art.arrow(c, x0 + (sx + 12) * u, y0 + h * sy, x0 + (sx + 2) * u,
                  y0 + h * sy, colour=ICE_DEEP, width=u * 1.1)
        art.snowball(c, x0 + sx * u, y0 + h * sy, 3.2 * u, outline=u * 0.5)
    mini_bear(c, x0 + 82 * u, y0 + h * 0.2, 16 * u, "redPlayer", (-1, 1), 0)
    mini_bear(c, x0 + 92 * u, y0 + h * 0.34, 16 * u, "greenPlayer", (-1, 1), 2)


def scene_crown(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h, (250, 244, 226))
    u = w / 100
    c.circle(x0 + 50 * u, y0 + h * 0.5, 17 * u, fill=(255, 236, 160),
             outline=GOLD_DARK, width=u)
    art.crown(c, x0 + 50 * u, y0 + h * 0.3, 16 * u)
    mini_bear(c, x0 + 50 * u, y0 + h * 0.58, 22 * u, "redPlayer", (0, 1), 1)
    mini_bear(c, x0 + 82 * u, y0 + h * 0.6, 20 * u, "greenPlayer", (-1, 0), 0)
    art.arrow(c, x0 + 72 * u, y0 + h * 0.6, x0 + 64 * u, y0 + h * 0.6,
              colour=GREEN_DARK, width=u * 1.2)
    c.text(x0 + 18 * u, y0 + h * 0.22, "8s", 11 * u, fill=GOLD_DARK,
           stroke=u * 0.9, stroke_fill=WHITE)


def scene_dodge(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h)
    u = w / 100
    # Each side is the goal of the bear starting on the other side, in the
    # colour of that bear's player.
    c.rect(x0 + 2 * u, y0 + h * 0.35, x0 + 12 * u, y0 + h * 0.65,
           fill=(200, 240, 205), radius=u * 2)
    c.rect(x0 + 88 * u, y0 + h * 0.35, x0 + 98 * u, y0 + h * 0.65,
           fill=(250, 200, 200), radius=u * 2)
    for i, sx in enumerate([26, 38, 50, 62, 74]):
        sy = 0.25 if i % 2 else 0.72
        art.snowball(c, x0 + sx * u, y0 + h * sy, 3 * u, outline=u * 0.5)
        d = 1 if i % 2 else -1
        art.arrow(c, x0 + sx * u, y0 + h * sy + d * 5 * u, x0 + sx * u,
                  y0 + h * sy + d * 13 * u, colour=ICE_DEEP, width=u)
    warn = (x0 + 50 * u, y0 + h * 0.1)
    c.polygon([(warn[0] - 5 * u, warn[1] + 8 * u), (warn[0], warn[1]),
               (warn[0] + 5 * u, warn[1] + 8 * u)], fill=RED, outline=INK,
              width=u * 0.6)
    c.text(warn[0], warn[1] + 5 * u, "!", 6 * u, fill=WHITE)
    mini_bear(c, x0 + 14 * u, y0 + h * 0.5, 16 * u, "redPlayer", (1, 0), 0)
    mini_bear(c, x0 + 86 * u, y0 + h * 0.5, 16 * u, "greenPlayer", (-1, 0), 2)
    art.arrow(c, x0 + 22 * u, y0 + h * 0.5, x0 + 34 * u, y0 + h * 0.5,
              colour=RED, width=u * 1.1)
    art.arrow(c, x0 + 78 * u, y0 + h * 0.5, x0 + 66 * u, y0 + h * 0.5,
              colour=GREEN_DARK, width=u * 1.1)


def scene_maze(c, x0, y0, w, h):
    """The maze as the level lays it out: the bears start in the bottom
    corners, each key lies high up on the far side, and each exit flag stands
    at the bottom under its key, next to where the other bear starts."""
    scene_field(c, x0, y0, w, h, (226, 240, 232))
    u = w / 100
    cell = 10 * u
    walls = ["##########", "#........#", "###.##.###", "#........#",
             "#.##..##.#", "#........#", "#........#"]
    # Centred, and no taller than a wide box allows, so that the corners
    # (keys, flags) stay inside the round board pictures too.
    ch = min((h - 5 * u) / len(walls), 6.2 * u)
    gy0 = y0 + (h - len(walls) * ch) / 2
    for r, row in enumerate(walls):
        for k, mark in enumerate(row):
            if mark == "#":
                bx, by = x0 + k * cell, gy0 + r * ch
                c.rect(bx + u * 0.4, by + u * 0.4, bx + cell - u * 0.4,
                       by + ch - u * 0.4, fill=mix(PINE, WHITE, 0.2),
                       outline=INK, width=u * 0.4, radius=u)

    def mid(r):
        return gy0 + (r + 0.5) * ch
    # Each bear's way: from its corner across to its key.
    art.arrow(c, x0 + 30 * u, mid(5), x0 + 72 * u, mid(1) + 1 * u,
              colour=mix(RED, WHITE, 0.2), width=u * 0.9)
    art.arrow(c, x0 + 70 * u, mid(5), x0 + 28 * u, mid(1) + 1 * u,
              colour=mix(GREEN_DARK, WHITE, 0.2), width=u * 0.9)
    art.key(c, x0 + 84 * u, mid(1), ch * 0.95, RED)
    art.key(c, x0 + 16 * u, mid(1), ch * 0.95, GREEN)
    # The exits are the bottom row: player 1's the right-hand corner,
    # player 2's all the rest of the row.
    base = gy0 + len(walls) * ch
    for ex0, ex1, colour in ((1, 80, GREEN), (80, 99, RED)):
        c.rect(x0 + ex0 * u, base - 1.6 * u, x0 + ex1 * u, base + 1.6 * u,
               fill=mix(colour, WHITE, 0.45), outline=INK, width=u * 0.4,
               radius=u * 0.8)
    mini_bear(c, x0 + 23 * u, mid(5) + 0.3 * ch, ch * 1.3, "redPlayer",
              (1, 0), 0)
    mini_bear(c, x0 + 77 * u, mid(5) + 0.3 * ch, ch * 1.3, "greenPlayer",
              (-1, 0), 2)


def scene_ball(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h, (222, 244, 226))
    u = w / 100
    c.line([(x0 + 50 * u, y0 + 3 * u), (x0 + 50 * u, y0 + h - 3 * u)],
           fill=WHITE, width=u)
    c.circle(x0 + 50 * u, y0 + h / 2, 10 * u, outline=WHITE, width=u)
    for side, col, colour_dark in ((-1, RED, RED_DARK), (1, GREEN, GREEN_DARK)):
        gx = x0 + 50 * u + side * 42 * u
        for pts, gy in ((2, 0.2), (1, 0.5), (3, 0.8)):
            c.rect(gx - 5 * u, y0 + h * gy - 5 * u, gx + 5 * u,
                   y0 + h * gy + 5 * u, fill=col, outline=INK, width=u * 0.5,
                   radius=u)
            c.text(gx, y0 + h * gy, str(pts), 6 * u, fill=WHITE)
    ball(c, x0 + 58 * u, y0 + h * 0.45, 4.5 * u, 0)
    mini_bear(c, x0 + 38 * u, y0 + h * 0.5, 16 * u, "redPlayer", (1, 0), 0)
    mini_bear(c, x0 + 70 * u, y0 + h * 0.62, 16 * u, "greenPlayer", (-1, 0), 2)
    art.arrow(c, x0 + 64 * u, y0 + h * 0.42, x0 + 80 * u, y0 + h * 0.3,
              colour=RED, width=u)


def scene_coin_rain(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h, (232, 240, 252))
    u = w / 100
    for lx in (30, 42, 54, 66, 78):
        c.line([(x0 + lx * u, y0 + 4 * u), (x0 + lx * u, y0 + h * 0.75)],
               fill=(200, 220, 240), width=u * 0.6)
    for lx, ly, kind in [(42, 0.18, "c"), (54, 0.32, "s"), (66, 0.22, "c"),
                         (30, 0.4, "c"), (78, 0.45, "s"), (54, 0.58, "c")]:
        if kind == "c":
            art.coin(c, x0 + lx * u, y0 + h * ly, 3.6 * u)
        else:
            art.snowball(c, x0 + lx * u, y0 + h * ly, 3.4 * u, outline=u * 0.5)
    # Player 1 plays on the right, as in the level.
    mini_bear(c, x0 + 62 * u, y0 + h * 0.82, 16 * u, "redPlayer", (0, -1), 0)
    mini_bear(c, x0 + 42 * u, y0 + h * 0.82, 16 * u, "greenPlayer", (0, -1), 2)
    art.arrow(c, x0 + 34 * u, y0 + h * 0.92, x0 + 22 * u, y0 + h * 0.92,
              colour=INK, width=u)
    art.arrow(c, x0 + 70 * u, y0 + h * 0.92, x0 + 82 * u, y0 + h * 0.92,
              colour=INK, width=u)


def scene_duel(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h)
    u = w / 100
    mini_bear(c, x0 + 15 * u, y0 + h * 0.5, 18 * u, "redPlayer", (1, 0), 0)
    mini_bear(c, x0 + 85 * u, y0 + h * 0.5, 18 * u, "greenPlayer", (-1, 0), 2)
    for k, (ex, ey) in enumerate([(60, 0.5), (55, 0.25), (58, 0.78)]):
        art.arrow(c, x0 + 26 * u, y0 + h * 0.5, x0 + ex * u, y0 + h * ey,
                  colour=RED, width=u)
        art.snowball(c, x0 + (ex + 4) * u, y0 + h * ey, 3 * u,
                     outline=u * 0.5)
    for k in range(3):
        heart(c, x0 + (8 + k * 7) * u, y0 + 8 * u, 3 * u, RED)
        heart(c, x0 + (78 + k * 7) * u, y0 + 8 * u, 3 * u, GREEN)


def grid_squares(c, gx0, gy0, gs, u):
    """The nine squares of the hopping grid, `gs` wide from (gx0, gy0)."""
    for r in range(3):
        for k in range(3):
            c.rect(gx0 + k * gs / 3 + u, gy0 + r * gs / 3 + u,
                   gx0 + (k + 1) * gs / 3 - u, gy0 + (r + 1) * gs / 3 - u,
                   fill=ICE, outline=INK, width=u * 0.5, radius=u * 1.5)


def scene_grid(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h)
    u = w / 100
    gs = min(w, h) * 0.8
    gx0, gy0 = x0 + (w - gs) / 2, y0 + (h - gs) / 2
    grid_squares(c, gx0, gy0, gs, u)
    mini_bear(c, gx0 + gs / 6, gy0 + gs / 6, gs / 3.6, "redPlayer")
    mini_bear(c, gx0 + gs * 5 / 6, gy0 + gs * 5 / 6, gs / 3.6, "greenPlayer")
    art.snowball(c, gx0 + gs / 2, gy0 + gs / 2, gs / 14, outline=u * 0.5)
    art.arrow(c, gx0 + gs / 6 + gs / 7, gy0 + gs / 6, gx0 + gs / 2 - gs / 10,
              gy0 + gs / 6, colour=RED, width=u)


def scene_coin_hunt(c, x0, y0, w, h):
    scene_field(c, x0, y0, w, h)
    u = w / 100
    for cx, cy in [(20, 0.3), (35, 0.7), (62, 0.25), (80, 0.6), (50, 0.5)]:
        art.coin(c, x0 + cx * u, y0 + h * cy, 3.5 * u)
    snowman(c, x0 + 66 * u, y0 + h * 0.5, 16 * u)
    mini_bear(c, x0 + 30 * u, y0 + h * 0.45, 16 * u, "redPlayer", (1, 1), 0)
    mini_bear(c, x0 + 82 * u, y0 + h * 0.3, 16 * u, "greenPlayer", (-1, 1), 2)


def scene_duel_hedge(c, x0, y0, w, h):
    """The duel as the level lays it out: a hedge down the middle, each
    bear in its own half, volleys flying into the other half from its far
    edges, a warning sign where they come in."""
    scene_field(c, x0, y0, w, h)
    u = w / 100
    c.rect(x0 + 48.5 * u, y0 + 2 * u, x0 + 51.5 * u, y0 + h - 2 * u,
           fill=mix(PINE, WHITE, 0.2), outline=INK, width=u * 0.4, radius=u)
    mini_bear(c, x0 + 22 * u, y0 + h * 0.55, 16 * u, "redPlayer", (1, 0), 0)
    mini_bear(c, x0 + 76 * u, y0 + h * 0.38, 16 * u, "greenPlayer", (-1, 0), 2)
    # Player 1's throws into the right half: across from the right edge,
    # down from the top, slanting towards the hedge.
    for sy in (0.2, 0.52, 0.84):
        art.snowball(c, x0 + 92 * u, y0 + h * sy, 2.6 * u, outline=u * 0.4)
        art.arrow(c, x0 + 88 * u, y0 + h * sy, x0 + 82 * u, y0 + h * sy,
                  colour=RED, width=u * 0.9)
    for sx in (60, 70):
        art.snowball(c, x0 + sx * u, y0 + h * 0.3, 2.6 * u, outline=u * 0.4)
        art.arrow(c, x0 + sx * u, y0 + h * 0.38, x0 + sx * u, y0 + h * 0.5,
                  colour=RED, width=u * 0.9)
    warn = (x0 + 81 * u, y0 + 3 * u)
    c.polygon([(warn[0] - 4 * u, warn[1] + 7 * u), (warn[0], warn[1]),
               (warn[0] + 4 * u, warn[1] + 7 * u)], fill=RED, outline=INK,
              width=u * 0.5)
    c.text(warn[0], warn[1] + 4.5 * u, "!", 5 * u, fill=WHITE)
    for k in range(3):
        heart(c, x0 + (6 + k * 6) * u, y0 + 7 * u, 2.5 * u, RED)
        heart(c, x0 + (57 + k * 6) * u, y0 + 7 * u, 2.5 * u, GREEN)


def scene_grid_lanes(c, x0, y0, w, h):
    """The grid with snowballs coming along a row, a column and a diagonal."""
    scene_field(c, x0, y0, w, h)
    u = w / 100
    gs = min(w, h) * 0.66
    gx0, gy0 = x0 + (w - gs) / 2, y0 + (h - gs) / 2
    grid_squares(c, gx0, gy0, gs, u)
    cell = gs / 3
    mini_bear(c, gx0 + cell / 2, gy0 + cell / 2, cell * 0.8, "redPlayer")
    mini_bear(c, gx0 + cell * 2.5, gy0 + cell * 2.5, cell * 0.8, "greenPlayer")
    # Along the middle row from the right, down the left column, and along
    # the rising diagonal.
    art.snowball(c, gx0 + gs + 8 * u, gy0 + cell * 1.5, 2.8 * u,
                 outline=u * 0.4)
    art.arrow(c, gx0 + gs + 4 * u, gy0 + cell * 1.5, gx0 + gs + 0.5 * u,
              gy0 + cell * 1.5, colour=ICE_DEEP, width=u)
    art.snowball(c, gx0 + cell / 2, gy0 - 5 * u, 2.8 * u, outline=u * 0.4)
    art.snowball(c, gx0 - 6 * u, gy0 + gs + 4 * u, 2.8 * u, outline=u * 0.4)
    art.arrow(c, gx0 - 3 * u, gy0 + gs + 1 * u, gx0 + 1 * u, gy0 + gs - 3 * u,
              colour=ICE_DEEP, width=u)
    # The hop: one square at a time.
    art.arrow(c, gx0 + cell * 0.8, gy0 + cell / 2, gx0 + cell * 1.25,
              gy0 + cell / 2, colour=RED, width=u)


def scene_coin_pairs(c, x0, y0, w, h):
    """The open field: coins in mirrored pairs, a pair of snowmen walking
    down, the clock at the top."""
    scene_field(c, x0, y0, w, h)
    u = w / 100
    c.line([(x0 + 50 * u, y0 + 12 * u), (x0 + 50 * u, y0 + h - 3 * u)],
           fill=(210, 226, 242), width=u * 0.6)
    for dx, cy in [(14, 0.3), (30, 0.72), (22, 0.55)]:
        for side in (-1, 1):
            art.coin(c, x0 + (50 + side * dx) * u, y0 + h * cy, 3.2 * u)
    for side in (-1, 1):
        snowman(c, x0 + (50 + side * 36) * u, y0 + h * 0.42, 13 * u)
        art.arrow(c, x0 + (50 + side * 36) * u, y0 + h * 0.6,
                  x0 + (50 + side * 36) * u, y0 + h * 0.72, colour=ICE_DEEP,
                  width=u * 0.9)
    c.rect(x0 + 40 * u, y0 + 3 * u, x0 + 60 * u, y0 + 11 * u, fill=WHITE,
           outline=INK, width=u * 0.4, radius=u * 2)
    c.text(x0 + 50 * u, y0 + 7 * u, "45", 5.5 * u, fill=INK)
    mini_bear(c, x0 + 44 * u, y0 + h * 0.5, 14 * u, "redPlayer", (-1, 1), 0)
    mini_bear(c, x0 + 56 * u, y0 + h * 0.5, 14 * u, "greenPlayer", (1, 1), 2)


def ice_cube(c, cx, cy, half, colour):
    """An ice block seen from above, its rim in the owning player's colour."""
    c.rect(cx - half, cy - half, cx + half, cy + half,
           fill=mix(ICE, WHITE, 0.25), outline=colour, width=half * 0.22,
           radius=half * 0.22)
    c.polygon([(cx - half * 0.7, cy - half * 0.7), (cx + half * 0.1,
               cy - half * 0.7), (cx - half * 0.7, cy + half * 0.1)],
              fill=(255, 255, 255, 190))
    c.line([(cx + half * 0.25, cy + half * 0.65), (cx + half * 0.65,
            cy + half * 0.25)], fill=WHITE, width=half * 0.12)
    c.rect(cx - half, cy - half, cx + half, cy + half, fill=None,
           outline=INK, width=half * 0.08, radius=half * 0.22)


def ice_mark(c, cx, cy, half, colour):
    """A bear's mark on the ice: a dashed square in its colour, a paw inside."""
    c.rect(cx - half, cy - half, cx + half, cy + half,
           fill=mix(colour, WHITE, 0.7), radius=half * 0.2)
    n = 6
    for side in range(4):
        for k in range(n):
            t0, t1 = (k + 0.2) / n, (k + 0.75) / n
            a = (-half + 2 * half * t0, -half + 2 * half * t1)
            if side == 0:
                pts = [(cx + a[0], cy - half), (cx + a[1], cy - half)]
            elif side == 1:
                pts = [(cx + a[0], cy + half), (cx + a[1], cy + half)]
            elif side == 2:
                pts = [(cx - half, cy + a[0]), (cx - half, cy + a[1])]
            else:
                pts = [(cx + half, cy + a[0]), (cx + half, cy + a[1])]
            c.line(pts, fill=colour, width=half * 0.12)
    art.paw(c, cx, cy, half * 0.6, mix(colour, WHITE, 0.2))


def scene_push_ice(c, x0, y0, w, h):
    """The rink as the level lays it out, mirrored: each bear pushes its
    block round a rock to its mark in the nook at its own end."""
    scene_field(c, x0, y0, w, h, (206, 234, 249))
    u = w / 100
    cy = y0 + h * 0.5
    for side, colour, skin in ((-1, RED, "redPlayer"),
                               (1, GREEN_DARK, "greenPlayer")):
        def X(v):
            return x0 + 50 * u + side * v * u
        # Rock, ledge under the mark, the mark, the block and its way there.
        art_rock(c, X(24), cy, 3 * u, 9 * u)
        art_rock(c, X(43), cy + 13 * u, 3.5 * u, 2.6 * u)
        ice_mark(c, X(43), cy + 7 * u, 3.5 * u, colour)
        ice_cube(c, X(12), cy, 3.5 * u, colour)
        path = [(X(17), cy), (X(17), y0 + h * 0.16), (X(43), y0 + h * 0.16),
                (X(43), cy + 1 * u)]
        c.line(path, fill=mix(colour, WHITE, 0.35), width=u * 0.9)
        art.arrow(c, path[-1][0], path[-1][1] - 4 * u, path[-1][0],
                  path[-1][1], colour=mix(colour, WHITE, 0.35), width=u * 0.9)
        mini_bear(c, X(5), cy + 1 * u, 14 * u, skin, (-side, 0), 1)


def art_rock(c, cx, cy, hw, hh):
    c.rect(cx - hw, cy - hh, cx + hw, cy + hh, fill=STONE, outline=INK,
           width=max(1.5, hw * 0.12), radius=hw * 0.45)
    c.rect(cx - hw * 0.8, cy - hh * 0.9, cx + hw * 0.5, cy - hh * 0.45,
           fill=SNOW, radius=hw * 0.3)


def heart(c, cx, cy, r, colour):
    c.circle(cx - r * 0.5, cy - r * 0.2, r * 0.55, fill=colour)
    c.circle(cx + r * 0.5, cy - r * 0.2, r * 0.55, fill=colour)
    c.polygon([(cx - r * 1.02, cy), (cx + r * 1.02, cy), (cx, cy + r)],
              fill=colour)


def snowman(c, cx, cy, size, angry=True, hat=INK, scarf=RED):
    u = size / 20
    c.circle(cx, cy + 5 * u, 6.5 * u, fill=SNOW, outline=INK, width=u * 0.8)
    c.circle(cx, cy - 4 * u, 4.8 * u, fill=SNOW, outline=INK, width=u * 0.8)
    c.rect(cx - 4.6 * u, cy - 0.5 * u, cx + 4.6 * u, cy + 1.4 * u, fill=scarf,
           outline=INK, width=u * 0.5, radius=u * 0.8)
    c.rect(cx - 3 * u, cy - 12.5 * u, cx + 3 * u, cy - 7.5 * u, fill=hat,
           outline=INK, width=u * 0.5)
    c.rect(cx - 4.5 * u, cy - 8.3 * u, cx + 4.5 * u, cy - 7 * u, fill=hat,
           outline=INK, width=u * 0.5)
    for s in (-1, 1):
        c.circle(cx + s * 1.7 * u, cy - 4.8 * u, 0.7 * u, fill=INK)
        if angry:
            c.line([(cx + s * 2.8 * u, cy - 6.6 * u),
                    (cx + s * 0.8 * u, cy - 5.8 * u)], fill=INK, width=u * 0.5)
    c.polygon([(cx, cy - 3.6 * u), (cx + 3.2 * u, cy - 2.9 * u),
               (cx, cy - 2.4 * u)], fill=art.ORANGE)
    for s in (-1, 1):
        c.line([(cx + s * 5.5 * u, cy + 2.5 * u), (cx + s * 9 * u,
                                                   cy - 1 * u)],
               fill=WOOD_DARK, width=u * 0.6)


def ball(c, cx, cy, r, turn):
    """The bouncy snow ball; `turn` (0..5) rotates its stripes."""
    c.circle(cx, cy, r, fill=SNOW, outline=INK, width=r * 0.12)
    a0 = math.radians(turn * 60)
    for k in range(3):
        a = a0 + k * 2 * math.pi / 3
        px, py = cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a)
        c.circle(px, py, r * 0.24, fill=[RED, BLUE, GOLD][k])
    c.circle(cx, cy, r * 0.2, fill=ICE_DEEP)
    c.arc(cx, cy, r * 0.78, 200, 250, fill=WHITE, width=r * 0.1)
    c.circle(cx, cy, r, fill=None, outline=INK, width=r * 0.12)


def igloo(c, cx, cy, r, ring):
    """An igloo seen from above and a little in front, on a ring of its
    player's colour."""
    c.ellipse(cx, cy + r * 0.55, r * 1.25, r * 0.5, fill=mix(ring, WHITE, 0.35),
              outline=INK, width=r * 0.08)
    c.ellipse(cx, cy, r, r * 0.85, fill=SNOW, outline=INK, width=r * 0.09)
    c.line([(cx - r * 0.85, cy - r * 0.1), (cx + r * 0.85, cy - r * 0.1)],
           fill=SNOW_SHADE, width=r * 0.06)
    c.ellipse(cx, cy + r * 0.45, r * 0.3, r * 0.38, fill=(70, 90, 130),
              outline=INK, width=r * 0.06)


def scene_arena(c, x0, y0, w, h, floor, shot, shooters=False, pillars=()):
    """Two igloos at the ends, snowmen in the players' colours marching to
    them, each bear shooting its own snowmen: a coin and a +1 where one
    fell."""
    scene_field(c, x0, y0, w, h, floor)
    u = w / 100
    for px, py in pillars:
        for sx in (-1, 1):
            cx = x0 + 50 * u + sx * px * u
            c.rect(cx - 2.6 * u, y0 + h * py - 4 * u, cx + 2.6 * u,
                   y0 + h * py + 4 * u, fill=STONE, outline=INK,
                   width=u * 0.5, radius=u)
    igloo(c, x0 + 8 * u, y0 + h * 0.5, 6 * u, RED)
    igloo(c, x0 + 92 * u, y0 + h * 0.5, 6 * u, GREEN)
    # Red snowmen walk to player 1's igloo on the left, green ones to the right.
    for sx, sy, scarf, tx in ((62, 0.2, RED, 30), (40, 0.8, GREEN, 70)):
        snowman(c, x0 + sx * u, y0 + h * sy, 15 * u,
                hat=mix(scarf, INK, 0.3), scarf=scarf)
        art.arrow(c, x0 + (sx + (-5 if tx < sx else 5)) * u, y0 + h * (sy + 0.1),
                  x0 + tx * u, y0 + h * 0.48, colour=mix(scarf, INK, 0.2),
                  width=u * 0.9)
    if shooters:
        snowman(c, x0 + 50 * u, y0 + h * 0.1, 10 * u, hat=art.PURPLE,
                scarf=GOLD)
    mini_bear(c, x0 + 22 * u, y0 + h * 0.42, 15 * u, "redPlayer", (1, -1), 0)
    mini_bear(c, x0 + 78 * u, y0 + h * 0.62, 15 * u, "greenPlayer", (-1, 1), 2)
    for k in range(2):
        shot(c, x0 + (30 + k * 7) * u, y0 + h * (0.36 - k * 0.05), u, RED)
        shot(c, x0 + (70 - k * 7) * u, y0 + h * (0.68 + k * 0.05), u, GREEN)
    art.coin(c, x0 + 28 * u, y0 + h * 0.74, 3.2 * u)
    c.text(x0 + 28 * u, y0 + h * 0.6, "+1", 6 * u, fill=GOLD_DARK,
           stroke=u * 0.6, stroke_fill=WHITE)


def shot_snowball(c, cx, cy, u, colour):
    art.snowball(c, cx, cy, 1.6 * u, tint=mix(colour, WHITE, 0.5),
                 outline=u * 0.4)


def shot_fish(c, cx, cy, u, colour):
    c.ellipse(cx, cy, 2.6 * u, 1.3 * u, fill=mix(colour, WHITE, 0.3),
              outline=INK, width=u * 0.4)
    c.polygon([(cx - 2.4 * u, cy), (cx - 4 * u, cy - 1.3 * u),
               (cx - 4 * u, cy + 1.3 * u)], fill=colour, outline=INK,
              width=u * 0.3)


def shot_firework(c, cx, cy, u, colour):
    c.rect(cx - 2.6 * u, cy - 0.9 * u, cx + 1.6 * u, cy + 0.9 * u,
           fill=colour, outline=INK, width=u * 0.4, radius=u * 0.3)
    c.polygon([(cx + 1.6 * u, cy - 1.1 * u), (cx + 3.6 * u, cy),
               (cx + 1.6 * u, cy + 1.1 * u)], fill=GOLD, outline=INK,
              width=u * 0.3)


def scene_arena_yard(c, x0, y0, w, h):
    scene_arena(c, x0, y0, w, h, (240, 246, 252), shot_snowball)


def scene_arena_lake(c, x0, y0, w, h):
    scene_arena(c, x0, y0, w, h, (214, 236, 250), shot_fish, shooters=True)


def scene_arena_ruins(c, x0, y0, w, h):
    scene_arena(c, x0, y0, w, h, (232, 226, 214), shot_firework,
                shooters=True, pillars=((30, 0.16), (30, 0.86)))


SCENES = {
    "arena_yard": scene_arena_yard, "arena_lake": scene_arena_lake,
    "arena_ruins": scene_arena_ruins,
    "snow_race": scene_snow_race, "crown": scene_crown, "dodge": scene_dodge,
    "maze": scene_maze, "ball": scene_ball, "coin_rain": scene_coin_rain,
    "duel": scene_duel, "grid": scene_grid, "coin_hunt": scene_coin_hunt,
    "duel_hedge": scene_duel_hedge, "grid_lanes": scene_grid_lanes,
    "coin_pairs": scene_coin_pairs,
}
SCENES["push_ice"] = scene_push_ice


# ---------------------------------------------------------------------------
# Tutorial pages.

MOVE_KEYS = (["W", "A", "S", "D"], ["\u2191", "\u2190", "\u2193", "\u2192"])
SIDE_KEYS = (["A", "D"], ["\u2190", "\u2192"])


def key_cluster(c, cx, cy, keys, size, place=art.keycap):
    """WASD-style cluster for four keys, or a row for fewer. Each cap goes
    through place(c, x, y, label, size)."""
    if len(keys) == 4:
        up, left, down, right = keys
        place(c, cx, cy - size * 0.58, up, size)
        for k, lab in zip((-1, 0, 1), (left, down, right)):
            place(c, cx + k * size * 1.12, cy + size * 0.62, lab, size)
    else:
        n = len(keys)
        widths = [max(size, c.text_width(k, size * 0.46) + size * 0.45)
                  for k in keys]
        total = sum(widths) + size * 0.2 * (n - 1)
        x = cx - total / 2
        for k, wd in zip(keys, widths):
            place(c, x + wd / 2, cy, k, size)
            x += wd + size * 0.2


def game_source(name):
    """The text of the game's source file src/game/gameplay/<name>."""
    import os
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                        "src", "game", "gameplay", name)
    with open(path) as f:
        return f.read()


def read_key_caps():
    """(label, width in cap heights) of the game's key caps, in the order of
    its table (src/game/gameplay/KeyCaps.cpp): the cells of the key-cap
    sheets."""
    import re
    body = game_source("KeyCaps.cpp").split("// KEY CAP ROWS BEGIN")[1]
    body = body.split("// KEY CAP ROWS END")[0]
    return [(l.encode().decode("unicode_escape"), float(w)) for l, w in
            re.findall(r'\{[^{}"]*,\s*"((?:[^"\\]|\\.)*)",\s*([\d.]+)f\}',
                       body)]


KEY_CAP_ROWS = read_key_caps()
KEY_CAPS = [label for label, _ in KEY_CAP_ROWS]


def read_key_cap_cell():
    """(cell width, cell height, cap height) of the "keyCaps" sheet in its
    pixels, as the game's KeyCaps.h has them."""
    import re
    text = game_source("KeyCaps.h")
    return tuple(int(float(re.search(r"%s = ([\d.]+)f;" % name, text).group(1)))
                 for name in ("kKeyCapCellWidth", "kKeyCapCellHeight",
                              "kKeyCapHeight"))


KEY_CAP_CELL = read_key_cap_cell()

# The default keys of each player's actions as their caps read (the game's
# kPlayerKeys). A page names its keys by these labels; on a page drawn with
# blank caps, the game puts the bound key's cap on each of them.
PLAYER_ACTION_LABELS = (
    {"W": "up", "A": "left", "S": "down", "D": "right", "Space": "ready",
     "1": "horizontalAction", "2": "verticalAction", "3": "diagonalAction"},
    {"\u2191": "up", "\u2190": "left", "\u2193": "down", "\u2192": "right",
     "Ctrl": "ready", "0": "horizontalAction", "1": "verticalAction",
     "3": "diagonalAction"},
)


def blank_caps(player, w, h, caps):
    """A place() for key_cluster that leaves the caps of `player`'s keys off
    the page and records them in `caps` as (player, action, x, y, height),
    page fractions; other keys are drawn."""
    def place(c, x, y, label, size):
        action = PLAYER_ACTION_LABELS[player].get(label)
        if action is None:
            return art.keycap(c, x, y, label, size)
        caps.append((player, action, x / w, y / h, size / h))
    return place


# The line under a tutorial: before a round R skips it; the pause menu's
# how-to pages show the same page, where R does nothing.
TUTORIAL_FOOTER = "Hold R to skip    \u2022    Esc pauses"
HOW_TO_FOOTER = "Esc goes back to the pause menu"


def tutorial_page(w, h, title, scene, lines, p1_keys, p2_keys, p1_note="move",
                  p2_note="move", p1_right=False, footer=TUTORIAL_FOOTER,
                  caps=None):
    """A full tutorial page: title, picture, rule lines and both key sets.

    Only the rounded panel is drawn: the page floats over the level (or the
    menu) it explains, with the level showing round its corners. With a
    `caps` list the players' keys are left blank and listed there (see
    blank_caps)."""
    c = art.Canvas(w, h, ss=2)
    panel(c, 0.02 * w, 0.045 * h, 0.98 * w, 0.975 * h, fill=PAGE_FILL)
    title_text(c, w / 2, 0.13 * h, title, 0.1 * h, colour=art.GOLD,
               max_w=0.8 * w)
    SCENES[scene](c, 0.045 * w, 0.23 * h, 0.43 * w, 0.43 * h)
    # Rule text: one size for the whole block, as large as fits.
    tx, max_w = 0.51 * w, 0.45 * w
    size = 0.048 * h
    def width_of(line, sz):
        body = line.lstrip("* ")
        return c.text_width(body, sz) + (0.032 * w if line[:1] in "* " else 0)
    while size > 8 and max(width_of(l, size) for l in lines) > max_w:
        size -= 0.5
    ty = 0.235 * h
    for line in lines:
        bullet = line.startswith("*")
        cont = line.startswith("  ")
        text = line.lstrip("* ")
        if bullet:
            art.snowflake(c, tx + 0.011 * w, ty + size * 0.6, size * 0.38,
                          colour=ICE_DEEP, width=size * 0.12)
        c.text(tx + (0.032 * w if bullet or cont else 0), ty, text, size,
               fill=INK, anchor="la",
               path=art.FONT_REGULAR if bullet or cont else art.FONT_BOLD)
        ty += size * 1.42
    # Key legend for both players.
    y0, y1 = 0.69 * h, 0.915 * h
    ksize = 0.052 * h
    for k, (label, colour, keys, note) in enumerate(
            (("Player 1", RED, p1_keys, p1_note),
             ("Player 2", GREEN_DARK, p2_keys, p2_note))):
        bx = 0.045 * w + (1 - k if p1_right else k) * 0.47 * w
        bw = 0.44 * w
        c.rect(bx, y0, bx + bw, y1, fill=mix(colour, WHITE, 0.86),
               outline=colour, width=0.004 * w, radius=0.03 * h)
        c.text(bx + 0.02 * w, (y0 + y1) / 2, label, 0.045 * h, fill=colour,
               anchor="lm")
        kx = bx + 0.17 * w
        for group, caption in zip(keys, note.split("|")):
            gw = (len(group) if len(group) < 4 else 3.3) * ksize * 1.2
            key_cluster(c, kx + gw / 2, (y0 + y1) / 2 - 0.015 * h, group,
                        ksize, art.keycap if caps is None
                        else blank_caps(k, w, h, caps))
            c.text(kx + gw / 2, y1 - 0.025 * h, caption, 0.03 * h, fill=INK,
                   path=art.FONT_REGULAR)
            kx += gw + 0.025 * w
    c.text(w / 2, 0.948 * h, footer, 0.036 * h, fill=mix(INK, WHITE, 0.25))
    return c.finish()


TUTORIALS = {
    # alias: (title, scene, rule lines, p1 key groups, p2 key groups, notes)
    "ForestMazeTutorial": (
        "Snow Race", "snow_race",
        ["Race to the finish!",
         "* Snowballs sweep the field in waves.",
         "* Hide behind trees: they stop snowballs.",
         "* A hit sends you back to the start",
         "  (or to your last checkpoint).",
         "* First bear to reach the finish wins."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move", "move"),
    "CrownTutorial": (
        "King's Crown", "crown",
        ["Grab the crown and keep it!",
         "* Hold the crown for 8 seconds to win.",
         "* After 2 seconds with the crown, bumping",
         "  into the other bear hands it over.",
         "* The holder is a bit slower: run!"],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move", "move"),
    "FroggerTutorial": (
        "Snow Dodge", "dodge",
        ["Cross to the other side!",
         "* Red signs warn you: a wall of",
         "  snowballs comes every 3 seconds.",
         "* A hit sends you back to the start.",
         "* Trees block the snowballs.",
         "* First to reach the far side wins."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move", "move"),
    "MazeRunTutorial": (
        "Maze Run", "maze",
        ["Find your key, then get out!",
         "* Red key and exit for Player 1,",
         "  green key and exit for Player 2.",
         "* Your key is on the far side: take",
         "  it down to your exit, the coloured",
         "  strip along the bottom edge.",
         "* First bear out with its key wins."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move", "move"),
    "BallTutorial": (
        "Bouncy Field", "ball",
        ["Push the ball into the other goals!",
         "* Player 1 scores on the green goals,",
         "  Player 2 on the red goals.",
         "* Middle goal 1 point, top 2, bottom 3.",
         "* First bear past 14 points wins."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move", "move"),
    "MinionRunTutorial": (
        "Coin Rain", "coin_rain",
        ["Catch the falling coins!",
         "* Coin: +1 point.  Snowball: -1 and dizzy.",
         "* Bump the other bear twice to shove it.",
         "* Most coins after 60 seconds wins;",
         "  a tie plays 15 more seconds."],
        [SIDE_KEYS[0]], [SIDE_KEYS[1]], "left / right", "left / right"),
    "ArenaTutorial": (
        "Snowball Duel", "duel",
        ["Throw snowballs at the other bear!",
         "* Three throws: across, down, diagonal.",
         "* Each throw reloads in 2 seconds.",
         "* Three lives each: lose them all",
         "  and the round is over."],
        [MOVE_KEYS[0], ["1", "2", "3"]], [MOVE_KEYS[1], ["0", "1", "3"]],
        "move|throw", "move|throw (num pad)"),
    "MemoryHuntTutorial": (
        "Grid Hop", "grid",
        ["Hop around the nine squares!",
         "* One hop per key press.",
         "* Dodge the snowballs: three lives each.",
         "* You cannot hop onto the other bear."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "hop", "hop"),
    "CoinHuntTutorial": (
        "Coin Hunt", "coin_hunt",
        ["Collect the most coins in 45 seconds!",
         "* Snowmen slow you down: keep away.",
         "* A tie plays 15 more seconds."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move", "move"),
    # The three survival and coin minigames outside the round pool. Their
    # tutorials count down without start words and cannot be skipped.
    "Tutorial_MiniLevel4": (
        "Snowball Duel", "duel_hedge",
        ["Hit the other bear with snowballs!",
         "* Three throws into the other half:",
         "  across, from above, slanting.",
         "* Red signs and arrows warn of a throw;",
         "  each throw is ready again after 2 s.",
         "* A hit costs a life. Three lives each:",
         "  the last bear with lives wins."],
        [MOVE_KEYS[0], ["1", "2", "3"]], [MOVE_KEYS[1], ["0", "1", "3"]],
        "move|throw", "move|num pad"),
    "Tutorial_MiniLevel5": (
        "Coin Hunt", "coin_pairs",
        ["Collect the most coins in 45 seconds!",
         "* Coins come in pairs, one on each side.",
         "* Snowmen slow you down: keep away.",
         "* Armed snowmen throw snowballs that",
         "  stun you for a second.",
         "* A tie plays 15 more seconds."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move", "move"),
    "Tutorial_MiniLevel6": (
        "Grid Hop", "grid_lanes",
        ["Hop around the nine squares!",
         "* One hop per key press; you cannot",
         "  hop onto the other bear.",
         "* Snowballs fly along the rows, columns",
         "  and diagonals, faster and faster.",
         "* A hit costs a life. Three lives each:",
         "  the last bear with lives wins."],
        [MOVE_KEYS[0]], [MOVE_KEYS[1]], "hop", "hop"),
}
TUTORIALS["PushIceTutorial"] = (
    "Push Ice", "push_ice",
    ["Push your ice block onto your mark!",
     "* Walk into a block to push it.",
     "* Blocks stop at rocks and at the rim.",
     "* Your mark waits in the nook at your end:",
     "  go round the rock, then push it down.",
     "* Either bear can push either block."],
    [MOVE_KEYS[0]], [MOVE_KEYS[1]], "move / push", "move / push")

# The arenas' fire keys: the ready keys of character selection.
FIRE_KEYS = (["Space"], ["Ctrl"])
ARENA_RULES = ["Most points after 90 seconds wins!",
               "* Snowmen in your colour march to your",
               "  igloo: hit them and they drop a coin.",
               "* Coin: +1.  Snowman at your igloo: -1.",
               "* Hits on the other colour make it grow."]
STUN_RULE = "* Gold scarves throw back: a hit stuns."
TUTORIALS.update({
    "IglooGuardTutorial": (
        "Igloo Guard", "arena_yard",
        ARENA_RULES + ["* Three snowballs knock a snowman out.",
                       "* Grab the coins before the other bear!"],
        [MOVE_KEYS[0], FIRE_KEYS[0]], [MOVE_KEYS[1], FIRE_KEYS[1]],
        "move|throw", "move|throw"),
    "FrozenLakeTutorial": (
        "Frozen Lake", "arena_lake",
        ARENA_RULES + ["* Fish fly three at a time, not far.",
                       STUN_RULE],
        [MOVE_KEYS[0], FIRE_KEYS[0]], [MOVE_KEYS[1], FIRE_KEYS[1]],
        "move|throw", "move|throw"),
    "AncientRuinsTutorial": (
        "Ancient Ruins", "arena_ruins",
        ARENA_RULES + ["* One firework per snowman; 2 s reload.",
                       STUN_RULE],
        [MOVE_KEYS[0], FIRE_KEYS[0]], [MOVE_KEYS[1], FIRE_KEYS[1]],
        "move|fire", "move|fire"),
})

# The arenas' pages, by level id 5 to 7. Like the pool's pages they leave
# their bears out for the picked skins (the arena rows' pageBears); their
# how-to cards keep the bears.
ARENA_PAGES = {5: "IglooGuardTutorial", 6: "FrozenLakeTutorial",
               7: "AncientRuinsTutorial"}

# Pages with a footer of their own: these tutorials cannot be skipped, and
# the round starts as the page fades out.
PAGE_FOOTERS = {
    alias: "The round starts as this page fades    \u2022    Esc pauses"
    for alias in ("Tutorial_MiniLevel4", "Tutorial_MiniLevel5",
                  "Tutorial_MiniLevel6")
}

# Each of those minigames also has a how-to card of its own: its page,
# smaller, without the footer.
HOW_TO_CARDS = {"HowTo_MiniLevel4": "Tutorial_MiniLevel4",
                "HowTo_MiniLevel5": "Tutorial_MiniLevel5",
                "HowTo_MiniLevel6": "Tutorial_MiniLevel6"}

def read_pool():
    """Minigames of the round pool as the game's level table lists them, in
    its order: (level id, board name, tutorial page alias, scene). A pool
    row's name is the title of its tutorial page, which names the scene."""
    import os
    import re
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                       "src", "game", "flow")
    with open(os.path.join(src, "LevelIds.h")) as f:
        ids = dict(re.findall(r"(LEVEL_\w+) = (\d+),", f.read()))
    with open(os.path.join(src, "LevelRegistry.cpp")) as f:
        table = f.read()
    pool = []
    for row in table.split("{.id = ")[1:]:
        if ".inPool = true" not in row:
            continue
        level = int(ids[re.match(r"\w+", row).group(0)])
        name = re.search(r'\.name = "([^"]*)"', row).group(1)
        alias = next(a for a, t in TUTORIALS.items() if t[0] == name)
        pool.append((level, name, alias, TUTORIALS[alias][1]))
    return pool


# Minigames of the round pool, by level id, with their board name.
POOL = read_pool()


# Minigames whose player 1 plays on the right: their pages show player 1's
# bear and keys on the right.
P1_RIGHT = {"MinionRunTutorial"}

BEAR_SPOTS_NOTE = """The pool tutorial pages are drawn without their bears;
the game's level table (src/game/flow/LevelRegistry.cpp, each pool row's
pageBears) places the picked skins at these spots (page fractions of
the centre x, y and the size from the page width, and the sheet cell)."""


def make_tutorial(alias, w=1024, h=576, bears=True, footer=None, keys=True):
    """A tutorial page; with bears=False its two bears are left out and
    their spots kept in tutorial_bear_spots; with keys=False the players'
    key caps are left out and kept in tutorial_key_caps. Without a footer
    the page gets its own (PAGE_FOOTERS) or the skippable tutorials' one."""
    global bear_spots
    if footer is None:
        footer = PAGE_FOOTERS.get(alias, TUTORIAL_FOOTER)
    title, scene, lines, k1, k2, n1, n2 = TUTORIALS[alias]
    bear_spots = None if bears else []
    caps = None if keys else []
    try:
        page = tutorial_page(w, h, title, scene, lines, k1, k2, n1, n2,
                             alias in P1_RIGHT, footer, caps)
        if not bears:
            tutorial_bear_spots[alias] = bear_spots
        if not keys:
            tutorial_key_caps[alias] = caps
    finally:
        bear_spots = None
    return page


tutorial_bear_spots = {}
tutorial_key_caps = {}


def print_key_caps():
    """Prints the rows of the game's table of key caps on tutorial pages
    (src/game/gameplay/TutorialKeys.cpp) for every page."""
    for alias in TUTORIALS:
        make_tutorial(alias, bears=alias not in {p[2] for p in POOL},
                      keys=False)
        for player, action, x, y, size in tutorial_key_caps[alias]:
            print('    {"%s", Player::%s, &PlayerKeys::%s, %.4ff, %.4ff, '
                  '%.4ff},' % (alias, ("One", "Two")[player], action, x, y,
                               size))


if __name__ == "__main__":
    import sys
    if "--key-caps" in sys.argv:
        print_key_caps()
        sys.exit(0)
    # Prints the bear spots of the pool pages as the level table's pageBears.
    pages = [(level, alias) for level, _, alias, _ in POOL]
    pages += sorted(ARENA_PAGES.items())
    for level, alias in pages:
        make_tutorial(alias, bears=False)
        (x1, y1, s1, f1), (x2, y2, s2, f2) = tutorial_bear_spots[alias]
        print("     .pageBears = {true, {{%.4ff, %.4ff, %.4ff, %d}, "
              "{%.4ff, %.4ff, %.4ff, %d}}}},  // %d %s"
              % (x1, y1, s1, f1, x2, y2, s2, f2, level, alias))

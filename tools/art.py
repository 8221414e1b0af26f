"""Drawing kit shared by the Pellmire texture generators.

Everything is drawn on a supersampled canvas and shrunk at the end, so the
outlines stay smooth. Coordinates given to the canvas are in final pixels.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
FONT_BOLD = FONT_DIR + "DejaVuSans-Bold.ttf"
FONT_REGULAR = FONT_DIR + "DejaVuSans.ttf"
FONT_CONDENSED = FONT_DIR + "DejaVuSansCondensed-Bold.ttf"

# One soft winter palette for the whole game.
INK = (43, 52, 84)            # outlines and text
SNOW = (248, 251, 255)
SNOW_SHADE = (214, 230, 244)
ICE = (196, 229, 246)
ICE_DEEP = (128, 190, 228)
SKY_TOP = (150, 200, 238)
SKY_LOW = (214, 236, 250)
NIGHT = (52, 62, 112)
RED = (232, 86, 90)
RED_DARK = (176, 52, 64)
GREEN = (84, 188, 110)
GREEN_DARK = (46, 132, 78)
GOLD = (255, 205, 72)
GOLD_DARK = (214, 150, 38)
PINK = (246, 152, 188)
PURPLE = (168, 128, 218)
YELLOW = (250, 214, 92)
ORANGE = (248, 156, 72)
TEAL = (72, 190, 196)
BLUE = (92, 146, 226)
WOOD = (172, 114, 72)
WOOD_DARK = (122, 78, 50)
PINE = (58, 142, 104)
PINE_DARK = (36, 100, 76)
STONE = (150, 160, 178)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1); keeps alpha if a has it."""
    out = tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))
    return out + tuple(a[3:4])


def alpha(c, a):
    return tuple(c[:3]) + (int(a),)


_font_cache = {}


def font(size, path=FONT_BOLD):
    key = (path, int(size))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(path, max(1, int(size)))
    return _font_cache[key]


def _is_translucent(value):
    return (isinstance(value, tuple) and len(value) == 4
            and isinstance(value[3], int) and value[3] < 255)


def blended(method):
    """PIL replaces pixels when it draws on an RGBA image; draw translucent
    colours on a layer of their own and blend that layer in instead."""
    def wrapper(self, *args, **kw):
        if not any(_is_translucent(v) for v in list(args) + list(kw.values())):
            return method(self, *args, **kw)
        saved = self.d
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        self.d = ImageDraw.Draw(layer)
        try:
            result = method(self, *args, **kw)
        finally:
            self.d = saved
        self.img.alpha_composite(layer)
        return result
    return wrapper


class Canvas:
    """An RGBA image drawn at `ss` times its size and shrunk by `finish`."""

    def __init__(self, w, h, bg=(0, 0, 0, 0), ss=4):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), bg)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, v):
        return v * self.ss

    def _w(self, width):
        return max(0, int(round(width * self.ss)))

    @blended
    def ellipse(self, cx, cy, rx, ry, fill=None, outline=INK, width=0):
        s = self.ss
        box = [(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s]
        self.d.ellipse(box, fill=fill, outline=outline if width else None,
                       width=self._w(width))

    def circle(self, cx, cy, r, fill=None, outline=INK, width=0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    @blended
    def rect(self, x0, y0, x1, y1, fill=None, outline=INK, width=0, radius=0):
        s = self.ss
        box = [x0 * s, y0 * s, x1 * s, y1 * s]
        if radius > 0:
            self.d.rounded_rectangle(box, radius=radius * s, fill=fill,
                                     outline=outline if width else None,
                                     width=self._w(width))
        else:
            self.d.rectangle(box, fill=fill, outline=outline if width else None,
                             width=self._w(width))

    @blended
    def polygon(self, pts, fill=None, outline=INK, width=0):
        s = self.ss
        p = [(x * s, y * s) for x, y in pts]
        if fill is not None:
            self.d.polygon(p, fill=fill)
        if width:
            self.d.line(p + [p[0]], fill=outline, width=self._w(width),
                        joint="curve")
            for x, y in p:
                r = self._w(width) / 2
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=outline)

    @blended
    def line(self, pts, fill=INK, width=1, round_caps=True):
        s = self.ss
        p = [(x * s, y * s) for x, y in pts]
        self.d.line(p, fill=fill, width=self._w(width), joint="curve")
        if round_caps:
            r = self._w(width) / 2
            for x, y in (p[0], p[-1]):
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    @blended
    def arc(self, cx, cy, r, start, end, fill=INK, width=1):
        s = self.ss
        self.d.arc([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s],
                   start, end, fill=fill, width=self._w(width))

    @blended
    def text(self, x, y, txt, size, fill=INK, stroke=0, stroke_fill=WHITE,
             anchor="mm", path=FONT_BOLD, spacing=0.25, align="center"):
        f = font(size * self.ss, path)
        self.d.multiline_text((x * self.ss, y * self.ss), txt, font=f,
                              fill=fill, anchor=anchor,
                              stroke_width=self._w(stroke),
                              stroke_fill=stroke_fill,
                              spacing=spacing * size * self.ss, align=align)

    def text_width(self, txt, size, path=FONT_BOLD):
        f = font(size * self.ss, path)
        box = self.d.textbbox((0, 0), txt, font=f)
        return (box[2] - box[0]) / self.ss

    def fit_text(self, x, y, txt, size, max_w, **kw):
        """Draw text, shrinking it until it fits max_w pixels."""
        path = kw.get("path", FONT_BOLD)
        while size > 6 and self.text_width(txt, size, path) > max_w:
            size -= 1
        self.text(x, y, txt, size, **kw)
        return size

    def paste(self, other, x, y):
        """Paste another finished image (final pixels) with its alpha."""
        img = other if isinstance(other, Image.Image) else other.finish()
        big = img.convert("RGBa").resize((img.width * self.ss,
                                          img.height * self.ss),
                                         Image.LANCZOS).convert("RGBA")
        self.img.alpha_composite(big, (int(x * self.ss), int(y * self.ss)))

    def soft_shadow(self, cx, cy, rx, ry, strength=90):
        """Blurred dark ellipse, for things standing on snow."""
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        ld = ImageDraw.Draw(layer)
        s = self.ss
        ld.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s],
                   fill=(30, 40, 80, strength))
        layer = layer.filter(ImageFilter.GaussianBlur(ry * s * 0.35))
        self.img.alpha_composite(layer)

    def finish(self):
        # Shrink with premultiplied alpha so edges do not pick up the colour
        # of fully transparent pixels.
        small = self.img.convert("RGBa").resize((self.w, self.h),
                                                Image.LANCZOS)
        return small.convert("RGBA")


def vertical_gradient(w, h, top, bottom):
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        c = mix(top, bottom, t)
        for x in range(w):
            px[x, y] = c + (255,)
    return img


def gradient_canvas(w, h, top, bottom, ss=4):
    c = Canvas(w, h, ss=ss)
    g = vertical_gradient(w, h, top, bottom).resize((w * ss, h * ss))
    c.img.paste(g, (0, 0))
    return c


# ---------------------------------------------------------------------------
# Small props reused in many pictures. Each takes a canvas, a centre and a
# size in final pixels.


def snowflake(c, cx, cy, r, colour=WHITE, width=None, turn=0.0):
    width = width or max(1.0, r * 0.16)
    for k in range(6):
        a = math.radians(60 * k + turn)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        c.line([(cx, cy), (ex, ey)], fill=colour, width=width)
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
            c.line([(mx, my), (mx + r * 0.32 * math.cos(b),
                               my + r * 0.32 * math.sin(b))],
                   fill=colour, width=width * 0.8)


def sprinkle_snow(c, rng, count, rmin, rmax, colour=(255, 255, 255, 200),
                  area=None):
    x0, y0, x1, y1 = area or (0, 0, c.w, c.h)
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(rmin, rmax)
        c.circle(x, y, r, fill=colour)


def snowball(c, cx, cy, r, tint=None, outline=2.0):
    body = SNOW if tint is None else mix(SNOW, tint, 0.55)
    c.circle(cx, cy, r, fill=body, outline=INK, width=outline)
    c.ellipse(cx + r * 0.15, cy + r * 0.25, r * 0.65, r * 0.5,
              fill=SNOW_SHADE if tint is None else mix(body, tint, 0.35))
    c.circle(cx - r * 0.35, cy - r * 0.35, r * 0.22, fill=WHITE)
    c.circle(cx, cy, r, fill=None, outline=INK, width=outline)


def pine_tree(c, cx, base_y, h, snow=True):
    w = h * 0.62
    c.rect(cx - h * 0.07, base_y - h * 0.16, cx + h * 0.07, base_y,
           fill=WOOD, outline=INK, width=h * 0.025)
    layers = [(base_y - h * 0.14, h * 0.50, w * 0.5),
              (base_y - h * 0.42, h * 0.40, w * 0.40),
              (base_y - h * 0.66, h * 0.34, w * 0.30)]
    for by, th, hw in layers:
        pts = [(cx - hw, by), (cx, by - th), (cx + hw, by)]
        c.polygon(pts, fill=PINE, outline=INK, width=h * 0.03)
        c.polygon([(cx, by - th), (cx + hw, by), (cx + hw * 0.25, by)],
                  fill=PINE_DARK)
        c.polygon(pts, fill=None, outline=INK, width=h * 0.03)
        if snow:
            sw = hw * 0.55
            c.polygon([(cx - sw, by - th * 0.45), (cx, by - th - 0.5),
                       (cx + sw, by - th * 0.45), (cx + sw * 0.3, by - th * 0.35),
                       (cx - sw * 0.1, by - th * 0.5),
                       (cx - sw * 0.5, by - th * 0.33)],
                      fill=SNOW)


def coin(c, cx, cy, r):
    c.circle(cx, cy, r, fill=GOLD_DARK, outline=INK, width=r * 0.12)
    c.circle(cx - r * 0.06, cy - r * 0.06, r * 0.8, fill=GOLD)
    paw(c, cx - r * 0.06, cy - r * 0.02, r * 0.5, GOLD_DARK)
    c.arc(cx - r * 0.06, cy - r * 0.06, r * 0.62, 200, 250, fill=WHITE,
          width=r * 0.1)


def paw(c, cx, cy, r, colour):
    c.ellipse(cx, cy + r * 0.3, r * 0.55, r * 0.45, fill=colour)
    for k, (dx, dy) in enumerate([(-0.62, -0.28), (-0.22, -0.62),
                                  (0.22, -0.62), (0.62, -0.28)]):
        c.circle(cx + dx * r, cy + dy * r, r * 0.22, fill=colour)


def crown(c, cx, cy, w, tilt=0.0):
    h = w * 0.62
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    pts = [(x0, y1), (x0, y0 + h * 0.2), (x0 + w * 0.22, y0 + h * 0.5),
           (cx, y0), (x1 - w * 0.22, y0 + h * 0.5), (x1, y0 + h * 0.2),
           (x1, y1)]
    if tilt:
        a = math.radians(tilt)
        pts = [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a),
                cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
               for x, y in pts]
    c.polygon(pts, fill=GOLD, outline=INK, width=w * 0.05)
    band_y = y1 - h * 0.22
    if not tilt:
        c.rect(x0, band_y, x1, y1, fill=GOLD_DARK, outline=INK,
               width=w * 0.05)
        for k, col in enumerate([RED, BLUE, RED]):
            c.circle(x0 + w * (0.25 + 0.25 * k), band_y + h * 0.11, w * 0.055,
                     fill=col)
        for px, py in [(x0, y0 + h * 0.2), (cx, y0), (x1, y0 + h * 0.2)]:
            c.circle(px, py, w * 0.06, fill=SNOW, outline=INK, width=w * 0.03)


def key(c, cx, cy, h, colour):
    """An upright key, bow at the top."""
    r = h * 0.2
    c.circle(cx, cy - h * 0.28, r, fill=colour, outline=INK, width=h * 0.045)
    c.circle(cx, cy - h * 0.28, r * 0.42, fill=SNOW, outline=INK,
             width=h * 0.03)
    c.rect(cx - h * 0.055, cy - h * 0.1, cx + h * 0.055, cy + h * 0.45,
           fill=colour, outline=INK, width=h * 0.04)
    for ty in (0.28, 0.4):
        c.rect(cx + h * 0.04, cy + h * (ty - 0.045), cx + h * 0.16,
               cy + h * (ty + 0.045), fill=colour, outline=INK, width=h * 0.03)
    c.line([(cx - r * 0.5, cy - h * 0.4), (cx - r * 0.2, cy - h * 0.45)],
           fill=WHITE, width=h * 0.03)


def flag(c, x, base_y, h, colour, checker=False):
    c.line([(x, base_y), (x, base_y - h)], fill=WOOD_DARK, width=h * 0.06)
    pts = [(x, base_y - h), (x + h * 0.55, base_y - h * 0.82),
           (x, base_y - h * 0.62)]
    c.polygon(pts, fill=colour, outline=INK, width=h * 0.035)
    c.circle(x, base_y - h, h * 0.05, fill=GOLD, outline=INK, width=h * 0.02)


def arrow(c, x0, y0, x1, y1, colour=INK, width=4):
    c.line([(x0, y0), (x1, y1)], fill=colour, width=width)
    a = math.atan2(y1 - y0, x1 - x0)
    hl = width * 2.6
    for side in (-1, 1):
        b = a + math.pi + side * 0.5
        c.line([(x1, y1), (x1 + hl * math.cos(b), y1 + hl * math.sin(b))],
               fill=colour, width=width)


def keycap(c, cx, cy, label, size, pressed=False, base=SNOW, colour=INK):
    """A keyboard key with its label, size = key height in pixels."""
    w = max(size, c.text_width(label, size * 0.46) + size * 0.45)
    drop = size * 0.12
    off = drop * 0.8 if pressed else 0
    c.rect(cx - w / 2, cy - size / 2 + drop, cx + w / 2, cy + size / 2 + drop,
           fill=mix(base, INK, 0.35), outline=INK, width=size * 0.06,
           radius=size * 0.18)
    top = mix(base, INK, 0.08) if pressed else base
    c.rect(cx - w / 2, cy - size / 2 + off, cx + w / 2,
           cy + size / 2 - drop * 0.2 + off, fill=top, outline=INK,
           width=size * 0.06, radius=size * 0.18)
    c.text(cx, cy - drop * 0.1 + off, label, size * 0.46, fill=colour)
    return w


# ---------------------------------------------------------------------------
# Bears.

SKINS = {
    "pinkBear": (PINK, TEAL),
    "greenBear": (mix(GREEN, WHITE, 0.15), ORANGE),
    "purpleBear": (PURPLE, YELLOW),
    "yellowBear": (YELLOW, BLUE),
    "redPlayer": (mix(RED, WHITE, 0.1), SNOW),
    "greenPlayer": (GREEN, SNOW),
}

# Facing (x, y) for each row of a bear sheet, +y towards the viewer.
BEAR_ROWS = [(0, 1), (0, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (-1, -1),
             (1, -1)]


def bear(c, ox, oy, size, fur, scarf, facing=(0, 1), step=1, extra=None):
    """A chubby bear filling a size x size box at (ox, oy).

    step 0 and 2 are the two strides of the walk, step 1 the passing pose.
    extra: None, "panda", "space" for the editor portraits.
    """
    u = size / 64.0
    fx, fy = facing
    ow = 2.6 * u
    dark = mix(fur, INK, 0.25)
    light = mix(fur, WHITE, 0.6)
    if extra == "panda":
        dark = (50, 54, 70)
    stride = (step - 1)            # -1, 0, 1
    bob = -1.2 * u if step == 1 else 0.0

    def P(x, y):
        return ox + x * u, oy + y * u

    # Feet: front/back views lift one foot, side views swing them.
    side = fx != 0 and fy == 0
    feet = []
    if side:
        feet = [(32 + stride * 7 * fx, 56), (32 - stride * 7 * fx, 56)]
    else:
        spread = 9 if fx == 0 else 7
        feet = [(32 - spread + fx * 2, 56 - (3 if stride < 0 else 0)),
                (32 + spread + fx * 2, 56 - (3 if stride > 0 else 0))]
    for fxp, fyp in feet:
        x, y = P(fxp, fyp)
        c.ellipse(x, y, 6.5 * u, 4.8 * u, fill=dark, outline=INK, width=ow)
        if fy > 0:
            c.ellipse(x, y + 0.6 * u, 3.2 * u, 2.2 * u, fill=light)

    # Body.
    bx, by = P(32 + fx * 1.5, 43 + bob / u)
    c.ellipse(bx, by, 14.5 * u, 13 * u, fill=fur, outline=INK, width=ow)
    if fy > 0:
        c.ellipse(bx + fx * 3 * u, by + 2.5 * u, 8.5 * u, 8 * u, fill=light)
    if fy < 0:
        tx, ty = P(32 - fx * 4, 50 + bob / u)
        c.circle(tx, ty, 3.6 * u, fill=light, outline=INK, width=ow * 0.8)

    # Arms swing opposite to the legs.
    for sgn in (-1, 1):
        if side and sgn == fx:
            continue
        swing = -stride * sgn * 2.5
        ax, ay = P(32 + sgn * 14 + fx * 1.5, 44 + swing + bob / u)
        if side:
            ax, ay = P(32 - fx * 2 + stride * 4 * fx, 45 + bob / u)
            c.ellipse(ax, ay, 3.6 * u, 5.2 * u, fill=dark, outline=INK,
                      width=ow * 0.7)
            continue
        c.ellipse(ax, ay, 4.8 * u, 6.2 * u, fill=dark, outline=INK, width=ow)

    # Head.
    hx, hy = P(32 + fx * 2.5, 22 + bob / u)
    for sgn in (-1, 1):
        ex, ey = hx + (sgn * 11 - fx * 3) * u, hy - 11 * u
        c.circle(ex, ey, 5.6 * u, fill=fur, outline=INK, width=ow)
        if fy >= 0:
            c.circle(ex + fx * 0.8 * u, ey + 0.6 * u, 2.8 * u, fill=light)
    c.ellipse(hx, hy, 15.5 * u, 14 * u, fill=fur, outline=INK, width=ow)
    # Scarf: a band with a tail that flutters on the back.
    sx, sy = P(32 + fx * 1.5, 36.5 + bob / u)
    c.rect(sx - 12.5 * u, sy - 3 * u, sx + 12.5 * u, sy + 3 * u, fill=scarf,
           outline=INK, width=ow * 0.8, radius=3 * u)
    tail_x = 32 + (-fx * 9 if fx else 7)
    tx, ty = P(tail_x, 39 + bob / u)
    if fy <= 0 or fx != 0:
        c.rect(tx - 2.6 * u, ty - 1 * u, tx + 2.6 * u, ty + 8 * u + stride * u,
               fill=scarf, outline=INK, width=ow * 0.8, radius=1.5 * u)

    if extra == "space":
        c.ellipse(hx, hy, 19 * u, 18 * u, fill=(210, 240, 255, 90),
                  outline=(230, 245, 255), width=1.8 * u)
        c.arc(hx, hy, 15 * u, 200, 250, fill=WHITE, width=2 * u)

    if fy >= 0:
        # Face shifts towards where the bear looks.
        shift = fx * (8 if fy == 0 else 4.5)
        fcx, fcy = hx + shift * u, hy + 1.5 * u
        eye_gap = 5.2 if fy > 0 and fx == 0 else 4.2
        eyes = [-1, 1] if fy > 0 else [fx]
        for sgn in eyes:
            ex = fcx + sgn * eye_gap * u - (fx * 1.5 * u if fy == 0 else 0)
            if extra == "panda":
                c.ellipse(ex, fcy - 1.5 * u, 3.6 * u, 4.2 * u, fill=dark)
            c.ellipse(ex, fcy - 1.5 * u, 2.0 * u, 2.5 * u, fill=INK)
            c.circle(ex + 0.7 * u, fcy - 2.4 * u, 0.8 * u, fill=WHITE)
        if fy > 0:
            for sgn in (-1, 1):
                c.ellipse(fcx + sgn * 9 * u, fcy + 3 * u, 2.8 * u, 1.7 * u,
                          fill=alpha(mix(RED, PINK, 0.4), 150))
        snx = fcx + fx * (4 if fy == 0 else 1.5) * u
        c.ellipse(snx, fcy + 4.2 * u, 5.4 * u, 4.2 * u, fill=light,
                  outline=INK, width=ow * 0.7)
        c.ellipse(snx + fx * 1.5 * u, fcy + 2.8 * u, 2.2 * u, 1.6 * u,
                  fill=INK)
        if fy > 0:
            c.arc(snx, fcy + 4.8 * u, 2.2 * u, 20, 160, fill=INK,
                  width=0.9 * u)
    elif fx != 0:
        # Seen from behind at an angle: just the tip of the snout.
        c.ellipse(hx + fx * 14 * u, hy + 4 * u, 3 * u, 2.6 * u, fill=light,
                  outline=INK, width=ow * 0.7)
        c.ellipse(hx, hy, 15.5 * u, 14 * u, fill=None, outline=INK, width=ow)


# Pixel size of one bear sheet cell. The character selection shows a cell at
# about 174 px on a 1280x720 screen, so the cell is at least that big: drawn
# larger, the sprite is only ever shrunk there (sharp) instead of stretched
# (soft). The minigames' 30 px bears read the texture's mipmaps, and 192 keeps
# every cell whole down to the 3 px level (192 = 3 * 2^6), so small mip levels
# never blend neighbouring poses.
BEAR_CELL = 192


def bear_sheet(fur, scarf, cell=BEAR_CELL):
    sheet = Image.new("RGBA", (cell * 3, cell * 8), (0, 0, 0, 0))
    for row, facing in enumerate(BEAR_ROWS):
        for col in range(3):
            c = Canvas(cell, cell)
            bear(c, 0, 0, cell, fur, scarf, facing, col)
            sheet.alpha_composite(c.finish(), (col * cell, row * cell))
    return sheet


def rng_for(name):
    """A random stream that depends only on the texture's name."""
    return random.Random(sum((i + 1) * ord(ch) for i, ch in enumerate(name)))

#!/usr/bin/python3
"""Writes the menu description Assets/MenuPath.txt and the particle templates
Assets/Particles.xml.

Usage: /usr/bin/python3 tools/make_data.py
"""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "Assets")

# ---------------------------------------------------------------------------
# Menu: the game addresses the pages by position, so their order is fixed:
# logo, main menu, character selection, pause, credits, confirm quit, how to
# play, then the pages added since. Each page's picture is the texture of the same name. Entries are
# listed top to bottom as they stand on the page, so Down moves down.
MENU = [
    ("LogoScreen", []),
    ("MainMenu", ["Play", "FreePlayButton", "HowToPlayButton", "Credits",
                  "QuitGame"]),
    ("CharSelectScreen", []),
    ("PauseScreen", ["ResumeGame", "MainMenuButton", "FullScreen",
                     "HowToPlayButton", "QuitGame"]),
    ("CreditsScreen", []),
    # "No" comes first: it is the one drawn highlighted when the question
    # opens, and the first entry is the one Enter acts on.
    ("ConfirmQuitScreen", ["NoQuit", "ConfirmQuitGame"]),
    ("HowToPlayScreen", []),
    # Asked before the pause menu's "Main menu" leaves the match; "No" first
    # as on the quit question.
    ("ConfirmMainMenuScreen", ["NoQuit", "ConfirmMainMenu"]),
    # Every minigame by name, drawn by the game from its level table.
    ("FreePlayScreen", []),
]


def write_menu():
    # Only lines holding the two keywords count, so the notes here avoid them.
    lines = ["# Pellmire menus. Each page lists its entries first, then the",
             "# page line itself: name, then its number in the game's order.",
             ""]
    for index, (name, buttons) in enumerate(MENU):
        lines += ["Button : %s" % b for b in buttons]
        lines.append("Screen : %s : %d" % (name, index))
    with open(os.path.join(ASSETS, "MenuPath.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------------------
# Particle templates. Cells of the "particles" sheet (4 x 4, row-major):
GLOW, FLAKE, STAR, PAW, RING, DOT, HEART, SPARK, GLINT, PUFF, CONFETTI, \
    SQUARE, STREAK, CROWN, DIAMOND = range(15)

DEFAULTS = dict(radius=1.0, scale=(0.1, 0.1, 0.0), velocity=(0, 0, 0),
                force=(0, 0, 0), start_min=(0.1, 0.1), start_max=(0.1, 0.1),
                end_min=(0.1, 0.1), end_max=(0.1, 0.1), rotation=0.0,
                spin_min=0.0, spin_max=0.0, colour_start_min=(1, 1, 1),
                colour_start_max=(1, 1, 1), colour_end_min=(1, 1, 1),
                colour_end_max=(1, 1, 1), alpha=(1.0, 0.0), speed=(0.0, 0.0),
                lifetime=1.0, max_particles=20, emit_rate=10.0, uv=DOT,
                depth_offset=0.0)


def footprints(colour, drift=(0, 0, 0)):
    # Sizes in world units; a bear is one unit across.
    return dict(scale=(0.04, 0.04, 0), velocity=drift, start_min=(0.2, 0.2),
                start_max=(0.2, 0.2), end_min=(0.16, 0.16),
                end_max=(0.16, 0.16), colour_start_min=colour,
                colour_start_max=colour, colour_end_min=colour,
                colour_end_max=colour, alpha=(0.85, 0.0), lifetime=1.3,
                max_particles=14, emit_rate=7.0, uv=PAW, depth_offset=-0.001)


def burst(colour_a, colour_b, push=(0, 0, 0), uv=SPARK, rate=45.0,
          life=0.45):
    return dict(scale=(0.2, 0.2, 0), velocity=push, force=(0, 3.0, 0),
                start_min=(0.16, 0.16), start_max=(0.28, 0.28),
                end_min=(0.02, 0.02), end_max=(0.04, 0.04), spin_min=-0.2,
                spin_max=0.2, colour_start_min=colour_a,
                colour_start_max=colour_b, colour_end_min=colour_b,
                colour_end_max=(1, 1, 1), alpha=(1.0, 0.0), speed=(1.5, 3.5),
                lifetime=life, max_particles=40, emit_rate=rate, uv=uv,
                depth_offset=0.01)


TEMPLATES = {
    "FootPrint_red": footprints((0.95, 0.5, 0.52)),
    "FootPrint_yellow": footprints((0.62, 0.9, 0.42)),
    # In the coin rain the ground scrolls down, so the prints go with it.
    "FootPrint_red_move": footprints((0.95, 0.5, 0.52), (0, 4.0, 0)),
    "FootPrint_yellow_move": footprints((0.62, 0.9, 0.42), (0, 4.0, 0)),
    "spark_explode_right": burst((1.0, 0.75, 0.2), (1.0, 0.95, 0.6),
                                 push=(3.0, 0, 0)),
    "spark_explode_left": burst((1.0, 0.75, 0.2), (1.0, 0.95, 0.6),
                                push=(-3.0, 0, 0)),
    "crown_spark_explode": burst((1.0, 0.8, 0.25), (1.0, 1.0, 0.7), uv=STAR,
                                 rate=60.0, life=0.6),
    "RedGoal": dict(burst((1.0, 0.3, 0.32), (1.0, 0.75, 0.5), uv=STAR,
                          rate=30.0, life=0.7), force=(0, -1.0, 0),
                    speed=(1.0, 2.5)),
    "GreenGoal": dict(burst((0.35, 0.9, 0.45), (0.8, 1.0, 0.6), uv=STAR,
                            rate=30.0, life=0.7), force=(0, -1.0, 0),
                      speed=(1.0, 2.5)),
    # Snowball trails: puffs that grow and fade behind the ball.
    "SnowIndicator": dict(scale=(0.1, 0.1, 0), start_min=(0.24, 0.24),
                          start_max=(0.32, 0.32), end_min=(0.4, 0.4),
                          end_max=(0.6, 0.6), colour_start_min=(0.92, 0.96, 1),
                          colour_start_max=(1, 1, 1),
                          colour_end_min=(0.75, 0.86, 1),
                          colour_end_max=(0.85, 0.92, 1), alpha=(0.7, 0.0),
                          speed=(0.0, 0.3), lifetime=0.5, max_particles=24,
                          emit_rate=30.0, uv=PUFF, depth_offset=-0.001),
    "SnowIndicator2": dict(scale=(0.12, 0.05, 0), start_min=(0.12, 0.12),
                           start_max=(0.2, 0.2), end_min=(0.04, 0.04),
                           end_max=(0.08, 0.08), spin_min=-0.1, spin_max=0.1,
                           colour_start_min=(0.85, 0.93, 1),
                           colour_start_max=(1, 1, 1),
                           colour_end_min=(0.7, 0.82, 1),
                           colour_end_max=(0.9, 0.95, 1), alpha=(0.9, 0.0),
                           speed=(0.1, 0.5), lifetime=0.6, max_particles=24,
                           emit_rate=28.0, uv=FLAKE, depth_offset=-0.001),
    "CoinIndicator": dict(scale=(0.15, 0.1, 0), start_min=(0.16, 0.16),
                          start_max=(0.24, 0.24), end_min=(0.02, 0.02),
                          end_max=(0.04, 0.04), spin_min=-0.15, spin_max=0.15,
                          colour_start_min=(1.0, 0.85, 0.3),
                          colour_start_max=(1, 1, 0.7),
                          colour_end_min=(1.0, 0.7, 0.2),
                          colour_end_max=(1, 0.9, 0.5), alpha=(1.0, 0.0),
                          speed=(0.0, 0.4), lifetime=0.45, max_particles=14,
                          emit_rate=20.0, uv=GLINT, depth_offset=-0.001),
    # The glow over a key lying in the maze.
    "player": dict(scale=(0.2, 0.3, 0), velocity=(0, -0.5, 0),
                   start_min=(0.6, 0.6), start_max=(0.8, 0.8),
                   end_min=(0.9, 0.9), end_max=(1.1, 1.1),
                   colour_start_min=(1, 0.95, 0.6),
                   colour_start_max=(1, 1, 0.85),
                   colour_end_min=(1, 0.85, 0.4), colour_end_max=(1, 1, 0.7),
                   alpha=(0.55, 0.0), speed=(0.0, 0.2), lifetime=1.2,
                   max_particles=10, emit_rate=6.0, uv=GLOW,
                   depth_offset=-0.001),
    # Confetti falling over the podium from just above the view.
    "sparkle_shower": dict(scale=(20.0, 1.0, 0), velocity=(0, 2.5, 0),
                           force=(0, 0.6, 0), start_min=(0.24, 0.24),
                           start_max=(0.4, 0.4), end_min=(0.2, 0.2),
                           end_max=(0.32, 0.32), spin_min=-0.12,
                           spin_max=0.12, colour_start_min=(0.3, 0.3, 0.3),
                           colour_start_max=(1, 1, 1),
                           colour_end_min=(0.3, 0.3, 0.3),
                           colour_end_max=(1, 1, 1), alpha=(1.0, 0.6),
                           speed=(0.0, 0.8), lifetime=7.0, max_particles=400,
                           emit_rate=50.0, uv=CONFETTI, depth_offset=0.001),
    "snow": dict(scale=(21.0, 1.0, 0), velocity=(0, 1.6, 0),
                 start_min=(0.1, 0.1), start_max=(0.24, 0.24),
                 end_min=(0.1, 0.1), end_max=(0.24, 0.24), spin_min=-0.03,
                 spin_max=0.03, colour_start_min=(0.9, 0.95, 1),
                 colour_start_max=(1, 1, 1), colour_end_min=(0.9, 0.95, 1),
                 colour_end_max=(1, 1, 1), alpha=(0.9, 0.3),
                 speed=(0.0, 0.4), lifetime=12.0, max_particles=250,
                 emit_rate=18.0, uv=FLAKE, depth_offset=0.001),
    "default": dict(scale=(0.3, 0.3, 0), start_min=(0.2, 0.2),
                    start_max=(0.3, 0.3), end_min=(0.06, 0.06),
                    end_max=(0.1, 0.1), alpha=(1.0, 0.0), speed=(0.5, 1.0),
                    lifetime=1.0, max_particles=30, emit_rate=15.0, uv=DOT,
                    depth_offset=0.001),
}


def spread(lo, hi):
    """The emitter draws min + random(min .. max), counting the minimum
    twice, so to get values between lo and hi the file holds lo / 2 and
    hi - lo / 2."""
    return ([a / 2 for a in lo], [b - a / 2 for a, b in zip(lo, hi)])


def fmt(v):
    return ("%.4f" % v).rstrip("0").rstrip(".") if v != int(v) else "%d" % v


def xyz(tag, v, names=("X", "Y", "Z")):
    attrs = " ".join('%s="%s"' % (n, fmt(x)) for n, x in zip(names, v))
    return "        <%s %s/>" % (tag, attrs)


def template_xml(name, props):
    t = dict(DEFAULTS, **props)
    for a, b in (("start_min", "start_max"), ("end_min", "end_max"),
                 ("colour_start_min", "colour_start_max"),
                 ("colour_end_min", "colour_end_max")):
        t[a], t[b] = spread(t[a], t[b])
    out = ["    <!--%s emitter-->" % name,
           '    <E_CIRCLE NAME="%s">' % name,
           '        <SUB_PROPERTIES RADIUS="%s"/>' % fmt(t["radius"]),
           xyz("EMITTER_SCALE", t["scale"]),
           xyz("OVERALL_VELOCITY", t["velocity"]),
           xyz("FORCE", t["force"]),
           xyz("STARTSIZE_MIN", t["start_min"], ("X", "Y")),
           xyz("STARTSIZE_MAX", t["start_max"], ("X", "Y")),
           xyz("ENDSIZE_MIN", t["end_min"], ("X", "Y")),
           xyz("ENDSIZE_MAX", t["end_max"], ("X", "Y")),
           '        <ROTATION EMITTER="%s" MIN="%s" MAX="%s"/>' % (
               fmt(t["rotation"]), fmt(t["spin_min"]), fmt(t["spin_max"])),
           xyz("COLOURSTART_MIN", t["colour_start_min"]),
           xyz("COLOURSTART_MAX", t["colour_start_max"]),
           xyz("COLOUREND_MIN", t["colour_end_min"]),
           xyz("COLOUREND_MAX", t["colour_end_max"]),
           '        <ALPHA START="%s" END="%s"/>' % tuple(map(fmt,
                                                            t["alpha"])),
           '        <SPEED MIN="%s" MAX="%s"/>' % tuple(map(fmt, t["speed"])),
           '        <DETAILS LIFETIME="%s" MAX_PARTICLES="%d" EMIT_RATE="%s" '
           'UV_INDEX="%d"/>' % (fmt(t["lifetime"]), t["max_particles"],
                                fmt(t["emit_rate"]), t["uv"]),
           '        <DETAILS_2 DEPTH_OFFSET="%s"/>' % fmt(t["depth_offset"]),
           "    </E_CIRCLE>"]
    return out


def write_particles():
    # The root element must be the very first node: no declaration before it.
    lines = ["<EMITTER_PROPERTIES>"]
    for name in sorted(TEMPLATES):
        lines += template_xml(name, TEMPLATES[name])
    lines.append("</EMITTER_PROPERTIES>")
    with open(os.path.join(ASSETS, "Particles.xml"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_menu()
    write_particles()

#!/usr/bin/python3
"""Proves that both bears can finish the maze level, and prints a walk.

Reads the level file the game loads (default Assets/maze9.xml), takes every
TREE box as solid (the bears are pushed out of trees and nothing else blocks
them), and searches the places a bear's centre can stand on a fine lattice:
a bear is a 1 x 1 box that moves only while strictly inside x (-19, 19),
y (-11.5, 11.5). For each bear it needs spawn -> its key area -> its exit.

The walk it prints keeps to the middle of the corridors and turns only at
right angles, so a scripted test can follow it one arrow key at a time.

Usage: /usr/bin/python3 tools/check_maze.py [LEVEL.xml] [--map]
Exit status 0 when both walks exist, 1 otherwise.
"""

import heapq
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The rules the maze level applies by position (world units, +y down).
BEAR_HALF = 0.5
FIELD_X, FIELD_Y = 19.0, 11.5
BEARS = [
    # name, spawn, key area (x0, x1, y0, y1), exit area
    ("player 1", (-17.538, 10.191), (17.9599, 18.9592, -5.9144, -4.9151),
     (16.0, 18.0, 11.0, 13.5)),
    ("player 2", (17.252, 10.191), (-15.6236, -14.6651, -7.1019, -6.1026),
     (-18.5, 16.5, 11.0, 13.5)),
]
STEP = 0.125
# Corridor middles are preferred: standing closer than this to a hedge costs.
COMFORT = 1.0


def read_boxes(path):
    root = ET.parse(path).getroot()
    objects = root.find("GAMEOBJECTS")
    if objects is None:
        raise SystemExit("%s: no GAMEOBJECTS element" % path)
    boxes = []
    for obj in objects:
        body, tf = obj.find("BODY"), obj.find("TRANSFORM")
        if obj.tag != "TREE" or body is None or tf is None:
            continue
        if not obj.get("ALIVE", "0") in ("1", "true"):
            continue
        scale, pos = tf.find("SCALE"), tf.find("POSITION")
        sx, sy = float(scale.get("X", 0)), float(scale.get("Y", 0))
        if body.get("SHAPE") == "BC":  # a circle of the larger radius
            sx = sy = max(sx, sy)
        boxes.append((float(pos.get("X", 0)), float(pos.get("Y", 0)), sx, sy))
    return boxes


def gap(px, py, box):
    """How far a bear at (px, py) is from the box (<= 0: touching/inside)."""
    bx, by, sx, sy = box
    return max(abs(px - bx) - (BEAR_HALF + sx), abs(py - by) - (BEAR_HALF + sy))


class Lattice:
    """Bear-centre places spaced STEP apart, anchored at one spawn."""

    def __init__(self, boxes, anchor):
        self.boxes, self.ax, self.ay = boxes, anchor[0], anchor[1]
        self.i0 = -int((FIELD_X + self.ax) / STEP)
        self.i1 = int((FIELD_X - self.ax) / STEP)
        self.j0 = -int((FIELD_Y + self.ay) / STEP)
        self.j1 = int((FIELD_Y - self.ay) / STEP)
        self.clearance = {}

    def point(self, node):
        return self.ax + node[0] * STEP, self.ay + node[1] * STEP

    def clear(self, node):
        c = self.clearance.get(node)
        if c is None:
            px, py = self.point(node)
            c = min((gap(px, py, b) for b in self.boxes), default=99.0)
            self.clearance[node] = c
        return c

    def free(self, node):
        i, j = node
        return (self.i0 <= i <= self.i1 and self.j0 <= j <= self.j1
                and self.clear(node) > -1e-6)

    def inside(self, node, area):
        px, py = self.point(node)
        return area[0] <= px <= area[1] and area[2] <= py <= area[3]

    def walk(self, start, area):
        """Cheapest way from start into area, or None."""
        if not self.free(start):
            return None
        best = {start: 0.0}
        came = {}
        heap = [(0.0, start)]
        while heap:
            cost, node = heapq.heappop(heap)
            if cost > best[node]:
                continue
            if self.inside(node, area):
                path = [node]
                while path[-1] in came:
                    path.append(came[path[-1]])
                return path[::-1]
            i, j = node
            for nxt in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
                if not self.free(nxt):
                    continue
                step = 1.0 + 6.0 * max(0.0, COMFORT - self.clear(nxt))
                if cost + step < best.get(nxt, 1e18):
                    best[nxt] = cost + step
                    came[nxt] = node
                    heapq.heappush(heap, (cost + step, nxt))
        return None


def middle(area, x_margin, y_range=None):
    """The part of an area a walk should aim for: away from its edges (and,
    for an exit, where a bear can stand: no lower than y 11.5)."""
    x0, x1, y0, y1 = area
    if y_range:
        y0, y1 = y_range
    else:
        cy = (y0 + y1) / 2
        y0, y1 = cy - 0.2, cy + 0.2
    return (x0 + x_margin, x1 - x_margin, y0, y1)


def corners(lattice, path):
    """The path's end points and the places where it turns."""
    pts = [path[0]]
    for a, b, c in zip(path, path[1:], path[2:]):
        if (b[0] - a[0], b[1] - a[1]) != (c[0] - b[0], c[1] - b[1]):
            pts.append(b)
    pts.append(path[-1])
    pts = [lattice.point(p) for p in pts]
    # Jogs shorter than a frame or two of walking are lattice noise.
    tidy = [pts[0]]
    for p in pts[1:-1]:
        if abs(p[0] - tidy[-1][0]) + abs(p[1] - tidy[-1][1]) >= 0.3:
            tidy.append(p)
    tidy.append(pts[-1])
    return tidy


def ascii_map(boxes):
    rows = []
    for y in range(-13, 13):
        line = ""
        for x in range(-22, 23):
            # Hedges are laid on whole units: columns centred on whole x,
            # rows between whole y.
            solid = any(abs(x - b[0]) < b[2] and abs(y + 0.5 - b[1]) < b[3]
                        for b in boxes)
            line += "#" if solid else "."
        rows.append("%4d %s" % (y, line))
    return "\n".join(rows)


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    path = args[0] if args else os.path.join(ROOT, "Assets", "maze9.xml")
    boxes = read_boxes(path)
    if "--map" in argv:
        print(ascii_map(boxes))
    ok = True
    for name, spawn, key_area, exit_area in BEARS:
        lattice = Lattice(boxes, spawn)
        # Aiming at the middle of each area also proves the area itself.
        key_spot = middle(key_area, (key_area[1] - key_area[0]) / 2 - 0.2)
        exit_spot = middle(exit_area, 0.8, (11.1, 11.4))
        to_key = lattice.walk((0, 0), key_spot)
        to_exit = lattice.walk(to_key[-1], exit_spot) if to_key else None
        if not to_key or not to_exit:
            print("%s: NO WAY from the spawn %s to the %s" % (
                name, spawn, "key" if not to_key else "exit"))
            ok = False
            continue
        length = (len(to_key) + len(to_exit) - 2) * STEP
        print("%s: spawn -> key -> exit, %.1f units" % (name, length))
        for leg, p in (("key", to_key), ("exit", to_exit)):
            pts = corners(lattice, p)
            print("  to %-4s %s" % (leg, " ".join(
                "(%g, %g)" % (round(x, 1), round(y, 1)) for x, y in pts)))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

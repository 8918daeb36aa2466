#!/usr/bin/env python3
"""Writes the pictures of the eight maps and their ambience as SVG in the house style.

    scripts/make_maps.py        # (re)writes assets/sprites/maps/*.svg and assets/sprites/Element/*.svg

Map grounds are drawn in the world units of the map templates, 100 SVG units to a world unit:
a ground of 9.875 x 14 world units has the viewBox 0 0 987.5 1400, its centre at the map's
origin. The other maps show only the middle 3.4 units across at their size, so what makes a
map recognisable stands there; the home map is seen 5.5 units across. Everything is flat with
chunky rounded shapes, light from the top left and the dark brown outline of the house style.
Scattered trees, rocks and tufts come from a generator seeded per picture, so the files change
only when this script does.
"""
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "sprites"

OUTLINE = "#5a3a2a"
C = {
    "pink": "#f4a7b9", "pink_shade": "#d9879c", "grass": "#8cc56a", "grass_dark": "#6aa84f",
    "soil": "#a9744f", "soil_dark": "#7d5436", "water": "#5fb8e0", "water_deep": "#3a8fc4",
    "sand": "#f1d9a0", "wood": "#c68a4f", "stone": "#a7a9ac", "sky": "#bfe6ff", "cloud": "#ffffff",
    "cream": "#fff4dc", "gold": "#ffc83d", "diamond": "#67d3f5", "red": "#f0675a", "yellow": "#ffd45c",
    "blue": "#6cb6f0", "green": "#7cc55a",
}
MAP_WIDTH = 9.875


def shade(hex_colour, factor):
    """The colour darkened (factor < 1) or lightened (factor > 1)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(v * factor) for v in (r, g, b))
    else:
        r, g, b = (int(v + (255 - v) * (factor - 1)) for v in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


class Svg:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.defs, self.body = [], []

    def add(self, text):
        self.body.append(text)

    def gradient(self, name, top, bottom):
        """A vertical gradient, the light colour at the top left."""
        self.defs.append(f'<linearGradient id="{name}" x1="0" y1="0" x2="0.3" y2="1">'
                         f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                         '</linearGradient>')

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w:g}" height="{self.h:g}" '
                f'viewBox="0 0 {self.w:g} {self.h:g}">{defs}' + "".join(self.body) + "</svg>\n")


def stroke(width):
    return (f'stroke="{OUTLINE}" stroke-width="{width:g}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def rect(svg, x, y, w, h, fill, r=0, line=0, extra=""):
    outline = stroke(line) if line else ""
    svg.add(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}" {outline} {extra}/>')


def ellipse(svg, cx, cy, rx, ry, fill, line=0, extra=""):
    outline = stroke(line) if line else ""
    svg.add(f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}" {outline} {extra}/>')


def path(svg, d, fill="none", line=0, colour=OUTLINE, extra=""):
    outline = (f'stroke="{colour}" stroke-width="{line:g}" stroke-linejoin="round" stroke-linecap="round"'
               if line else "")
    svg.add(f'<path d="{d}" fill="{fill}" {outline} {extra}/>')


def tree(svg, x, y, s, leaf=None):
    """A round tree whose trunk stands at (x, y); s is its crown radius."""
    leaf = leaf or C["grass_dark"]
    line = max(2.0, s / 8)
    ellipse(svg, x, y + s * 0.15, s * 0.8, s * 0.25, "#000000", extra='opacity="0.15"')
    rect(svg, x - s * 0.18, y - s * 0.7, s * 0.36, s * 0.8, C["wood"], r=s * 0.1, line=line)
    ellipse(svg, x, y - s * 1.2, s, s * 0.9, leaf, line=line)
    ellipse(svg, x - s * 0.35, y - s * 1.5, s * 0.4, s * 0.28, shade(leaf, 1.35))
    ellipse(svg, x + s * 0.35, y - s * 0.85, s * 0.45, s * 0.25, shade(leaf, 0.85))


def pine(svg, x, y, s):
    line = max(2.0, s / 8)
    rect(svg, x - s * 0.15, y - s * 0.4, s * 0.3, s * 0.5, C["wood"], r=s * 0.08, line=line)
    for i, (w, top) in enumerate(((1.0, 1.3), (0.8, 1.9), (0.55, 2.4))):
        base = y - s * 0.3 - i * s * 0.55
        path(svg, f"M{x - s * w:g} {base:g} L{x:g} {y - s * top - s * 0.3:g} L{x + s * w:g} {base:g} Z",
             fill=shade(C["grass_dark"], 1 - i * 0.08), line=line)
    ellipse(svg, x - s * 0.2, y - s * 1.6, s * 0.15, s * 0.3, shade(C["grass_dark"], 1.4))


def rock(svg, x, y, s, colour=None):
    colour = colour or C["stone"]
    line = max(2.0, s / 8)
    path(svg, f"M{x - s:g} {y:g} Q{x - s:g} {y - s * 0.9:g} {x - s * 0.2:g} {y - s:g} "
              f"Q{x + s * 0.9:g} {y - s * 0.9:g} {x + s:g} {y:g} Z", fill=colour, line=line)
    ellipse(svg, x - s * 0.35, y - s * 0.6, s * 0.3, s * 0.15, shade(colour, 1.35))


def tuft(svg, x, y, s, colour):
    path(svg, f"M{x - s:g} {y:g} L{x - s * 0.4:g} {y - s * 1.2:g} L{x:g} {y - s * 0.2:g} "
              f"L{x + s * 0.4:g} {y - s * 1.3:g} L{x + s:g} {y:g} Z", fill=colour)


def fence(svg, x1, y, x2, s=18):
    line = max(2.0, s / 6)
    rect(svg, x1, y - s * 1.4, x2 - x1, s * 0.35, C["wood"], r=s * 0.15, line=line)
    rect(svg, x1, y - s * 0.8, x2 - x1, s * 0.35, C["wood"], r=s * 0.15, line=line)
    n = max(1, int((x2 - x1) / (s * 2.2)))
    for i in range(n + 1):
        px = x1 + (x2 - x1) * i / n - s * 0.25
        rect(svg, px, y - s * 2, s * 0.5, s * 2, shade(C["wood"], 1.1), r=s * 0.2, line=line)


def vfence(svg, x, y1, y2, s=18):
    line = max(2.0, s / 6)
    rect(svg, x - s * 0.2, y1, s * 0.4, y2 - y1, C["wood"], r=s * 0.2, line=line)
    n = max(1, int((y2 - y1) / (s * 2.2)))
    for i in range(n + 1):
        py = y1 + (y2 - y1) * i / n - s * 0.3
        rect(svg, x - s * 0.35, py, s * 0.7, s * 0.6, shade(C["wood"], 1.1), r=s * 0.2, line=line)


def scatter(svg, rng, count, area, draw, keep_out=()):
    """Calls draw(x, y) at `count` random points of area (x0, y0, x1, y1) outside the keep-out
    rectangles, drawn from the top down so that lower things cover higher ones."""
    points = []
    tries = 0
    while len(points) < count and tries < count * 50:
        tries += 1
        x, y = rng.uniform(area[0], area[2]), rng.uniform(area[1], area[3])
        if any(k[0] <= x <= k[2] and k[1] <= y <= k[3] for k in keep_out):
            continue
        points.append((x, y))
    for x, y in sorted(points, key=lambda p: p[1]):
        draw(x, y)


def ground(name, height, base, light):
    w, h = MAP_WIDTH * 100, height * 100
    svg = Svg(w, h)
    svg.gradient("ground", light, base)
    rect(svg, 0, 0, w, h, "url(#ground)")
    return svg, w, h


def home():
    rng = random.Random(6)
    svg, w, h = ground("home", 17.2, C["grass_dark"], shade(C["grass"], 1.1))
    cx, cy = w / 2, h / 2
    # The village's paths of sand: one up the middle, one across each area's lower edge where the
    # decoration rows stand.
    rect(svg, cx - 45, 60, 90, h - 120, C["sand"], r=45, line=6)
    for y in (-1.9, 1.45, 4.65):
        py = cy - y * 100
        rect(svg, 80, py - 30, w - 160, 60, C["sand"], r=30, line=6)
    # A pond at the lower left.
    ellipse(svg, 220, h - 330, 170, 110, C["water_deep"], line=7)
    ellipse(svg, 210, h - 340, 150, 92, C["water"])
    ellipse(svg, 170, h - 375, 50, 18, "#ffffff", extra='opacity="0.5"')
    # Flower beds along the central path.
    for py in range(150, int(h) - 100, 240):
        for side in (-1, 1):
            x = cx + side * 85
            ellipse(svg, x, py, 16, 16, C["pink"], line=3)
            ellipse(svg, x, py, 6, 6, C["yellow"])
    # Fences around the village edge and trees beyond them.
    fence(svg, 60, 120, w - 60, s=20)
    fence(svg, 60, h - 60, w - 60, s=20)
    keep = [(80, 100, w - 80, h - 100)]
    scatter(svg, rng, 40, (10, 40, w - 10, h - 10), lambda x, y: tree(svg, x, y, rng.uniform(40, 60)), keep)
    scatter(svg, rng, 60, (20, 20, w - 20, h - 20), lambda x, y: tuft(svg, x, y, 10, shade(C["grass"], 1.2)),
            [(cx - 60, 0, cx + 60, h)])
    return svg


def farm():
    rng = random.Random(5)
    svg, w, h = ground("farm", 14, C["grass_dark"], shade(C["grass"], 1.1))
    cx = w / 2
    rect(svg, cx - 30, 0, 60, h, C["sand"], r=30)
    # The plots and their soil are map objects of their own; the ground is a meadow with the lane.
    # Fences between the fields and the meadows.
    vfence(svg, cx - 215, 100, h - 100)
    vfence(svg, cx + 215, 100, h - 100)
    # Hay bales and a scarecrow-like pole outside the fields.
    for y in (250, 700, 1150):
        ellipse(svg, cx - 300, y, 45, 35, C["yellow"], line=5)
        path(svg, f"M{cx - 330:g} {y - 10:g} Q{cx - 300:g} {y + 5:g} {cx - 270:g} {y - 10:g}", line=4,
             colour=shade(C["yellow"], 0.7))
    keep = [(cx - 240, 60, cx + 240, h - 60)]
    scatter(svg, rng, 26, (10, 40, w - 10, h - 10), lambda x, y: tree(svg, x, y, rng.uniform(38, 55)), keep)
    scatter(svg, rng, 50, (20, 20, w - 20, h - 20), lambda x, y: tuft(svg, x, y, 10, shade(C["grass"], 1.2)), keep)
    return svg


def fish():
    rng = random.Random(4)
    svg, w, h = ground("fish", 14, shade(C["sand"], 0.92), shade(C["sand"], 1.1))
    cx = w / 2
    # The ponds, the lake and its jetties are map objects of their own; a strip of lake water
    # runs across the top part, where the fishing spots stand.
    rect(svg, 0, 0, w, 330, C["water_deep"])
    rect(svg, 0, 0, w, 300, C["water"])
    for k in range(6):
        ex = 80 + k * 160
        path(svg, f"M{ex:g} 150 Q{ex + 20:g} 135 {ex + 40:g} 150", line=5, colour="#ffffff", extra='opacity="0.7"')
    # Reeds and palms around.
    scatter(svg, rng, 30, (10, 30, w - 10, h - 10),
            lambda x, y: tuft(svg, x, y, 16, C["grass_dark"]), [(cx - 280, 60, cx + 330, h - 60)])
    scatter(svg, rng, 18, (10, 40, w - 10, h - 10), lambda x, y: tree(svg, x, y, rng.uniform(36, 50), C["grass"]),
            [(cx - 300, 40, cx + 340, h - 40)])
    return svg


def lumbering():
    rng = random.Random(3)
    svg, w, h = ground("lumbering", 14, shade(C["grass_dark"], 0.85), C["grass"])
    cx = w / 2
    # A soil track up the middle, log piles and stumps beside it.
    path(svg, f"M{cx:g} 0 C{cx - 80:g} 400 {cx + 80:g} 900 {cx:g} {h:g}", line=90, colour=C["soil"])
    path(svg, f"M{cx:g} 0 C{cx - 80:g} 400 {cx + 80:g} 900 {cx:g} {h:g}", line=60, colour=shade(C["soil"], 1.15))
    for y in (330, 820, 1250):
        for k in range(3):
            ellipse(svg, cx + 110 + k * 28, y - k * 4, 16, 40, C["wood"], line=4,
                    extra=f'transform="rotate(90 {cx + 110 + k * 28:g} {y - k * 4:g})"')
        ellipse(svg, cx - 120, y + 60, 30, 18, C["wood"], line=4)
        ellipse(svg, cx - 120, y + 56, 20, 10, shade(C["wood"], 1.3))
    keep = [(cx - 80, 0, cx + 80, h)]
    scatter(svg, rng, 70, (10, 40, w - 10, h - 10), lambda x, y: pine(svg, x, y, rng.uniform(34, 48)), keep)
    return svg


def mining():
    rng = random.Random(2)
    svg, w, h = ground("mining", 14, shade(C["stone"], 0.8), shade(C["stone"], 1.1))
    cx = w / 2
    # The mine mouth at the top, rails down the middle, ore rocks on both sides.
    path(svg, f"M{cx - 160:g} 330 L{cx - 160:g} 180 Q{cx:g} 40 {cx + 160:g} 180 L{cx + 160:g} 330 Z",
         fill=C["soil_dark"], line=8)
    path(svg, f"M{cx - 100:g} 330 L{cx - 100:g} 210 Q{cx:g} 120 {cx + 100:g} 210 L{cx + 100:g} 330 Z",
         fill="#3a2a20")
    rect(svg, cx - 175, 170, 30, 170, C["wood"], r=8, line=5)
    rect(svg, cx + 145, 170, 30, 170, C["wood"], r=8, line=5)
    for x in (cx - 40, cx + 40):
        rect(svg, x - 6, 330, 12, h - 330, "#6b6d70")
    for y in range(350, int(h), 60):
        rect(svg, cx - 70, y, 140, 18, C["wood"], r=6, line=3)
    for y in (500, 900, 1250):
        for side in (-1, 1):
            rock(svg, cx + side * 220, y, 70)
            ellipse(svg, cx + side * 230, y - 30, 12, 10, C["gold"], line=3)
            ellipse(svg, cx + side * 195, y - 45, 10, 8, C["diamond"], line=3)
    keep = [(cx - 300, 0, cx + 300, h)]
    scatter(svg, rng, 50, (10, 40, w - 10, h - 10), lambda x, y: rock(svg, x, y, rng.uniform(30, 60)), keep)
    return svg


def zoo():
    rng = random.Random(7)
    svg, w, h = ground("zoo", 14, C["grass_dark"], shade(C["grass"], 1.1))
    cx = w / 2
    # A sandy lane from top to bottom, widening into the open area where the free animals roam
    # (below the first two enclosures); the enclosures themselves are objects of the map.
    rect(svg, cx - 40, 0, 80, h, C["sand"], r=40, line=5)
    ellipse(svg, cx, 800, 135, 172, C["sand"], line=5)
    for x, y in ((cx - 80, 760), (cx + 70, 860), (cx - 30, 920), (cx + 50, 700)):
        tuft(svg, x, y, 14, C["grass_dark"])
    keep = [(cx - 330, 60, cx + 330, h - 60)]
    scatter(svg, rng, 28, (10, 40, w - 10, h - 10), lambda x, y: tree(svg, x, y, rng.uniform(38, 55)), keep)
    return svg


def trade():
    rng = random.Random(8)
    svg, w, h = ground("trade", 12, C["water_deep"], C["water"])
    cx = w / 2
    # Sea at the top, a sandy quay at the bottom, a long pier with a boat.
    rect(svg, 0, 720, w, h - 720, C["sand"])
    path(svg, f"M0 720 Q{w / 4:g} 690 {w / 2:g} 720 T{w:g} 720", fill=C["sand"], line=6)
    for y in range(120, 700, 110):
        for x in range(40, int(w), 160):
            ox = x + (y // 110 % 2) * 80
            path(svg, f"M{ox:g} {y:g} q20 -12 40 0", line=5, colour="#ffffff", extra='opacity="0.6"')
    rect(svg, cx - 60, 230, 120, 520, C["wood"], r=12, line=6)
    for y in range(250, 740, 40):
        rect(svg, cx - 55, y, 110, 6, shade(C["wood"], 0.8))
    # The boat beside the pier.
    path(svg, f"M{cx + 90:g} 330 L{cx + 330:g} 330 L{cx + 290:g} 420 L{cx + 130:g} 420 Z", fill=C["red"], line=7)
    rect(svg, cx + 200, 180, 14, 150, C["wood"], r=5, line=4)
    path(svg, f"M{cx + 214:g} 190 L{cx + 300:g} 300 L{cx + 214:g} 300 Z", fill=C["cream"], line=5)
    # Crates and barrels on the quay.
    for x, y in ((cx - 200, 880), (cx + 140, 900), (cx - 150, 1050), (cx + 190, 1060)):
        rect(svg, x, y, 70, 70, C["wood"], r=10, line=5)
        path(svg, f"M{x + 8:g} {y + 8:g} L{x + 62:g} {y + 62:g}", line=4, colour=shade(C["wood"], 0.75))
    ellipse(svg, cx + 20, 980, 32, 40, shade(C["wood"], 0.9), line=5)
    scatter(svg, rng, 14, (10, 800, w - 10, h - 10), lambda x, y: tree(svg, x, y, rng.uniform(36, 48), C["grass"]),
            [(cx - 260, 700, cx + 280, h)])
    return svg


def adventure():
    rng = random.Random(9)
    svg, w, h = ground("adventure", 12, shade(C["sand"], 0.9), shade(C["sand"], 1.15))
    cx = w / 2
    # A treasure-map land: hills, mountains, a winding dotted trail and a flag.
    for x, y, s in ((cx - 120, 260, 130), (cx + 140, 330, 110), (cx - 30, 180, 90)):
        path(svg, f"M{x - s:g} {y:g} L{x:g} {y - s * 1.3:g} L{x + s:g} {y:g} Z", fill=C["stone"], line=7)
        path(svg, f"M{x - s * 0.3:g} {y - s * 0.9:g} L{x:g} {y - s * 1.3:g} L{x + s * 0.3:g} {y - s * 0.9:g} Z",
             fill="#ffffff")
    for x, y in ((cx - 200, 700), (cx + 200, 820), (cx - 100, 980)):
        ellipse(svg, x, y, 110, 55, C["grass"], line=5)
    path(svg, f"M{cx:g} {h - 60:g} C{cx - 260:g} 950 {cx + 260:g} 700 {cx:g} 420", line=14,
         colour=C["soil_dark"], extra='stroke-dasharray="30 26"')
    rect(svg, cx - 6, 300, 12, 130, C["wood"], r=5, line=4)
    path(svg, f"M{cx + 6:g} 305 L{cx + 90:g} 335 L{cx + 6:g} 365 Z", fill=C["red"], line=5)
    ellipse(svg, cx + 170, 560, 60, 40, C["water"], line=5)
    scatter(svg, rng, 24, (10, 40, w - 10, h - 10), lambda x, y: tree(svg, x, y, rng.uniform(30, 42)),
            [(cx - 300, 100, cx + 300, h)])
    return svg


def daylight(name, colour, opacity):
    """A tint laid over a whole map for one phase of the day."""
    svg = Svg(100, 100)
    rect(svg, 0, 0, 100, 100, colour, extra=f'opacity="{opacity:g}"')
    return svg


def sun_glow():
    # A warm glow from the top left: a faint tint over the map and the sun's halo in its corner
    # (flat fills, which every SVG reader draws alike).
    svg = Svg(100, 100)
    rect(svg, 0, 0, 100, 100, "#fff6c8", extra='opacity="0.08"')
    svg.body.append('<circle cx="15" cy="5" r="45" fill="#fff6c8" opacity="0.3"/>')
    return svg


def cloud(seed):
    rng = random.Random(seed)
    svg = Svg(256, 128)
    svg.gradient("c", "#ffffff", "#e3f1fb")
    puffs = [(70, 78, 46), (118, 58, 54), (172, 72, 44), (205, 88, 30), (45, 92, 28)]
    for x, y, r in puffs:
        r += rng.randint(-4, 4)
        svg.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#c)" {stroke(8)}/>')
    rect(svg, 40, 80, 180, 40, "url(#c)", r=20)
    for x, y, r in puffs:
        svg.add(f'<circle cx="{x}" cy="{y}" r="{r - 4}" fill="url(#c)"/>')
    ellipse(svg, 100, 45, 22, 9, "#ffffff")
    return svg


def bird(pose, wings_up):
    """A small round bird seen from the side (facing left), from above or from below."""
    svg = Svg(128, 128)
    body, wing = "#ffffff", "#dfe9f2"
    line = 4
    if pose == "side":
        ellipse(svg, 64, 70, 34, 24, body, line=line)
        wy = 36 if wings_up else 96
        path(svg, f"M58 64 Q70 {wy} 96 {wy + (8 if wings_up else -8)} Q84 70 74 72 Z", fill=wing, line=line)
        path(svg, "M28 66 L12 72 L28 76 Z", fill=C["yellow"], line=line)
        ellipse(svg, 42, 62, 5, 5, OUTLINE)
        path(svg, "M96 70 L116 62 L112 80 Z", fill=wing, line=line)
    else:
        ellipse(svg, 64, 64, 20, 30, body, line=line)
        span = 56 if wings_up else 40
        for side in (-1, 1):
            path(svg, f"M{64 + side * 16} 60 Q{64 + side * span} {44 if wings_up else 70} {64 + side * (span + 6)} 58 "
                      f"Q{64 + side * 40} 76 {64 + side * 16} 74 Z", fill=wing, line=line)
        head_y = 34 if pose == "up" else 94
        ellipse(svg, 64, head_y, 12, 12, body, line=line)
        tip = head_y - 16 if pose == "up" else head_y + 16
        path(svg, f"M58 {head_y + (-8 if pose == 'up' else 8)} L64 {tip} L70 {head_y + (-8 if pose == 'up' else 8)} Z",
             fill=C["yellow"], line=line)
    return svg


def water_bird(frame):
    """A duck rising from the water, frame 0 (head up) to 3 (off the water, wings open)."""
    svg = Svg(128, 128)
    lift = frame * 10
    ellipse(svg, 64, 104, 46 - frame * 6, 10, C["water_deep"], extra=f'opacity="{0.7 - frame * 0.15:g}"')
    for k in range(frame + 1):
        path(svg, f"M{30 - k * 8} 104 q6 -8 12 0 M{86 + k * 8} 104 q6 -8 12 0", line=4, colour="#ffffff")
    ellipse(svg, 64, 88 - lift, 30, 20, "#f7f2e8", line=4)
    ellipse(svg, 40, 70 - lift, 14, 13, C["grass_dark"], line=4)
    path(svg, f"M28 {68 - lift} L14 {72 - lift} L28 {77 - lift} Z", fill=C["yellow"], line=4)
    ellipse(svg, 37, 66 - lift, 3, 3, OUTLINE)
    if frame >= 2:
        path(svg, f"M66 {84 - lift} Q84 {44 - lift} 110 {48 - lift} Q94 {80 - lift} 76 {90 - lift} Z",
             fill="#dfe9f2", line=4)
    return svg


def main():
    maps = OUT / "maps"
    element = OUT / "Element"
    maps.mkdir(parents=True, exist_ok=True)
    element.mkdir(parents=True, exist_ok=True)
    for name, make in (("home", home), ("farm", farm), ("fish", fish), ("lumbering", lumbering),
                       ("mining", mining), ("zoo", zoo), ("trade", trade), ("adventure", adventure)):
        (maps / f"{name}.svg").write_text(make().text())
    (maps / "light_earlyMorning.svg").write_text(daylight("earlyMorning", "#ffb37a", 0.18).text())
    (maps / "light_dayTime.svg").write_text(sun_glow().text())
    (maps / "light_dusk.svg").write_text(daylight("dusk", "#f0675a", 0.22).text())
    (maps / "light_night.svg").write_text(daylight("night", "#1c2a5a", 0.45).text())
    for i in range(3):
        (element / f"cloud_{i}.svg").write_text(cloud(i).text())
    for pose in ("up", "down", "side"):
        for k, up in enumerate((True, False)):
            (element / f"bird_{pose}_{k}.svg").write_text(bird(pose, up).text())
    for frame in range(4):
        (element / f"birdwater_{frame}.svg").write_text(water_bird(frame).text())


if __name__ == "__main__":
    main()

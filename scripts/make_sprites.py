#!/usr/bin/env python3
"""Draws the game's pictures as SVG files under assets/sprites/, in the house style of
assets/sprites/README.md (palette, outline, light from the top left).

    scripts/make_sprites.py            # (re)writes every picture listed below
    scripts/make_sprites.py --list     # prints the sprite paths it writes, one a line

A sprite path P is the file assets/sprites/P.svg. Families of pictures come from a few shapes and
a colour per id: every row of the tables that name a picture (items and their growth stages, fish
and fry, wood, ore, fertilizer and fodder, books, weapons and drawings, dishes, coffee, gifts and
store offers, technologies, trade routes, buildings, decorations, enemies, kings, pig portraits),
so a new or renumbered row gets its icon when this script runs again. The pig (four directions,
walking cycle and one pose per row of PigAnimationData), the visitors, the zoo animals, the marks,
the speech bubble, the window kit, the logos and the start and story pictures are drawn here by
hand, as shapes in code. The output is the same on every run, so the committed files change only
when this script or the tables do. Python standard library only.

It lists what it wrote in assets/sprites/generated.txt and deletes, on the next run, the pictures
of that list it no longer draws; files it did not write are never touched.

The sets of pictures that no table or template names yet (window kit, pig frames, marks, bubble,
visitors, animal frames, the fixed paths of the panels) are listed in assets/sprites/sets.json,
which the contact sheet and the picture test read.
"""
import argparse
import colorsys
import csv
import hashlib
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

# The palette of the house style.
OUTLINE = "#5a3a2a"
PIG, PIG_SHADE, SNOUT = "#f4a7b9", "#d9879c", "#e8899f"
GRASS, GRASS_DARK = "#8cc56a", "#6aa84f"
SOIL, SOIL_DARK = "#a9744f", "#7d5436"
WATER, WATER_DEEP = "#5fb8e0", "#3a8fc4"
SAND, WOOD, STONE = "#f1d9a0", "#c68a4f", "#a7a9ac"
SKY, CLOUD = "#bfe6ff", "#ffffff"
PANEL, FRAME = "#fff4dc", "#8b5a3c"
GREEN, YELLOW, RED, BLUE = "#7cc55a", "#ffd45c", "#f0675a", "#6cb6f0"
TEXT, GOLD, DIAMOND = "#4a3426", "#ffc83d", "#67d3f5"
WHITE = "#ffffff"
# A few more colours for the produce, picked to sit with the palette.
ORANGE, PURPLE, CREAM, DARK = "#f59a3c", "#b58ee0", "#fbe7b5", "#6b5a66"

# ---------------------------------------------------------------------------------------------
# Colours and the picture writer


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def shade(c, f=0.85):
    """The colour darkened by 1 - f (the house shade is 15 % darker)."""
    return hexc(*(v * f for v in rgb(c)))


def light(c, t=0.35):
    """The colour moved towards white by t (the highlight)."""
    return hexc(*(v + (255 - v) * t for v in rgb(c)))


def hue_color(key, sat=0.55, val=0.92):
    """A colour of the key's own, the same at every run."""
    h = int(hashlib.sha1(str(key).encode()).hexdigest()[:8], 16)
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, sat, val)
    return hexc(r * 255, g * 255, b * 255)


class Pic:
    """One SVG picture of w x h pixels. Elements are added as SVG text; `line` is the outline
    width (1/32 of the picture's size). At most one linear gradient, lighter top left."""

    def __init__(self, w=128, h=None):
        self.w, self.h = w, h or w
        self.line = max(2.0, min(self.w, self.h) / 32)
        self.parts = []
        self.gradient = None

    def stroke(self, width=None):
        return ('stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"'
                % (OUTLINE, width if width is not None else self.line))

    def fill(self, color):
        """The gradient of the colour on the first call (the picture's main shape), a plain
        fill afterwards."""
        if self.gradient is None:
            self.gradient = color
            return "url(#g)"
        return color

    def add(self, *parts):
        self.parts.extend(parts)
        return self

    def body(self):
        """The shapes with the gradient replaced by its plain colour, to place in another picture."""
        plain = self.gradient if self.gradient and self.gradient.startswith("#") else PIG
        return "".join(self.parts).replace("url(#g)", plain)

    def svg(self):
        defs = ""
        if self.gradient and self.gradient.startswith("#"):
            defs = ('<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
                    '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                    "</linearGradient></defs>" % (light(self.gradient, 0.25), shade(self.gradient)))
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                "%s%s</svg>\n" % (self.w, self.h, self.w, self.h, defs, "".join(self.parts)))


# Shapes: each returns SVG text. `s` is the stroke attribute text ("" for none).


def ellipse(cx, cy, rx, ry, fill, s=""):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>' % (cx, cy, rx, ry, fill, s)


def circle(cx, cy, r, fill, s=""):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, s)


def rect(x, y, w, h, fill, s="", r=0):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, r, fill, s)


def path(d, fill, s=""):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, s)


def poly(points, fill, s=""):
    return '<polygon points="%s" fill="%s" %s/>' % (" ".join("%g,%g" % p for p in points), fill, s)


def line(x1, y1, x2, y2, color, width):
    return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            % (x1, y1, x2, y2, color, width))


def pen(color, width):
    """A stroke of a colour of its own (no outline colour), round ends."""
    return 'stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"' % (color, width)


def group(parts, transform):
    return '<g transform="%s">%s</g>' % (transform, "".join(parts))


def shine(cx, cy, rx, ry):
    """The highlight of a shape lit from the top left."""
    return ellipse(cx, cy, rx, ry, WHITE, 'fill-opacity="0.45"')


def star(cx, cy, r, fill, s="", points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, s)


def placed(pic, x, y, scale):
    """Another picture's shapes, placed at (x, y) and scaled."""
    return group([pic.body()], "translate(%g %g) scale(%g)" % (x, y, scale))


def leaf(cx, cy, size, color, s):
    return path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx, cy, cx + size, cy - size * 0.2, cx + size * 0.4,
                                                     cy - size, cx - size * 0.3, cy - size * 0.6, cx, cy), color, s)


def word_pick(name, table, default):
    """The value of the longest word of the table found in the name; the default without one."""
    best = None
    for word, value in table:
        if word in name and (best is None or len(word) > len(best[0])):
            best = (word, value)
    return best[1] if best else default


# ---------------------------------------------------------------------------------------------
# Icon families (128 x 128)


def coin(p, cx=64, cy=64, r=46):
    p.add(circle(cx, cy, r, p.fill(GOLD), p.stroke()),
          circle(cx, cy, r * 0.7, "none", pen(shade(GOLD, 0.8), p.line)),
          ellipse(cx, cy + r * 0.05, r * 0.32, r * 0.24, shade(GOLD, 0.8)),
          ellipse(cx - r * 0.11, cy + r * 0.05, r * 0.06, r * 0.09, shade(GOLD, 0.6)),
          ellipse(cx + r * 0.11, cy + r * 0.05, r * 0.06, r * 0.09, shade(GOLD, 0.6)),
          shine(cx - r * 0.45, cy - r * 0.45, r * 0.2, r * 0.12))
    return p


def gem(p, cx=64, cy=66, r=46, color=DIAMOND):
    top, mid = cy - r * 0.7, cy - r * 0.2
    p.add(poly([(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, mid), (cx, cy + r * 0.9), (cx - r, mid)],
               p.fill(color), p.stroke()),
          poly([(cx - r * 0.55, top), (cx - r * 0.2, mid), (cx - r, mid)], light(color, 0.4)),
          poly([(cx - r * 0.2, mid), (cx + r * 0.2, mid), (cx, cy + r * 0.9)], light(color, 0.2)),
          path("M%g %g L%g %g" % (cx - r, mid, cx + r, mid), "none", p.stroke(p.line * 0.6)),
          shine(cx - r * 0.35, top + r * 0.2, r * 0.18, r * 0.08))
    return p


def bolt(p, color=YELLOW):
    p.add(poly([(74, 10), (30, 72), (60, 72), (50, 118), (98, 52), (68, 52), (82, 10)], p.fill(color), p.stroke()),
          shine(66, 28, 5, 9))
    return p


def log_pile(p, color=WOOD):
    for i in range(2):
        y = 84 - i * 36
        x = 14 + i * 8
        p.add(rect(x, y - 16, 92, 34, p.fill(color) if i == 0 else color, p.stroke(), 16),
              ellipse(x + 78, y + 1, 14, 17, light(color, 0.45), p.stroke()),
              ellipse(x + 78, y + 1, 6, 8, "none", pen(shade(color, 0.75), p.line * 0.7)),
              line(x + 14, y - 4, x + 56, y - 4, shade(color, 0.8), p.line * 0.7))
    return p


def rock(p, color=STONE, crystal=None):
    p.add(path("M18 96 Q14 60 40 44 Q60 26 86 40 Q114 54 110 92 Q106 112 64 112 Q22 112 18 96 Z",
               p.fill(color), p.stroke()),
          path("M40 70 Q52 62 64 70", "none", pen(shade(color, 0.75), p.line * 0.8)),
          shine(44, 56, 12, 7))
    if crystal:
        for cx, cy, h in ((58, 84, 34), (80, 88, 26), (40, 92, 20)):
            p.add(poly([(cx - 7, cy), (cx - 5, cy - h + 8), (cx, cy - h), (cx + 5, cy - h + 8), (cx + 7, cy)],
                       crystal, p.stroke(p.line * 0.8)),
                  line(cx - 2, cy - h + 10, cx - 2, cy - 4, light(crystal, 0.55), p.line * 0.6))
    return p


def sack(p, color=CREAM, emblem=None):
    p.add(path("M30 50 Q24 112 64 114 Q104 112 98 50 Q86 40 64 42 Q42 40 30 50 Z", p.fill(color), p.stroke()),
          path("M40 46 L34 24 Q64 14 94 24 L88 46", color, p.stroke()),
          path("M38 46 Q64 54 90 46", "none", p.stroke()),
          shine(46, 66, 8, 14))
    if emblem:
        p.add(group([emblem], "translate(40 62) scale(0.375)"))
    return p


def produce(p, shape, color):
    """A crop or fruit: sheaf, root, tuber, cob, gourd, round, pair."""
    s = p.stroke()
    if shape == "sheaf":
        p.add(rect(46, 80, 36, 10, SOIL, s, 4))
        for dx in (-18, 0, 18):
            p.add(line(64, 112, 64 + dx * 1.4, 44, shade(color, 0.8), p.line * 1.2))
            for k in range(4):
                p.add(ellipse(64 + dx * 1.4 * (1 - k * 0.08), 30 + k * 11, 7, 10, p.fill(color), s))
    elif shape == "root":
        p.add(path("M40 44 Q64 36 88 44 Q80 90 64 118 Q48 90 40 44 Z", p.fill(color), s),
              line(52, 62, 60, 62, shade(color, 0.75), p.line * 0.8), line(58, 82, 66, 82, shade(color, 0.75), p.line * 0.8),
              leaf(56, 42, 22, GRASS, s), leaf(70, 42, 20, GRASS_DARK, s), shine(50, 54, 4, 8))
    elif shape == "tuber":
        p.add(path("M22 74 Q20 40 60 38 Q104 36 108 70 Q110 104 64 104 Q24 106 22 74 Z", p.fill(color), s))
        for x, y in ((44, 60), (76, 56), (88, 80), (56, 86)):
            p.add(ellipse(x, y, 3, 2.5, shade(color, 0.7)))
        p.add(shine(42, 50, 12, 6))
    elif shape == "cob":
        p.add(path("M50 110 Q34 70 52 22 Q64 12 76 22 Q94 70 78 110 Z", p.fill(color), s))
        for y in range(32, 104, 12):
            p.add(line(54, y, 74, y, shade(color, 0.8), p.line * 0.6))
        p.add(path("M62 112 Q30 98 24 56 Q44 76 56 80 Z", GRASS, s),
              path("M66 112 Q98 98 104 56 Q84 76 72 80 Z", GRASS_DARK, s), shine(58, 34, 4, 8))
    elif shape == "gourd":
        p.add(ellipse(64, 74, 50, 38, p.fill(color), s),
              path("M64 38 Q48 74 64 112 M64 38 Q80 74 64 112 M36 44 Q26 74 36 104 M92 44 Q102 74 92 104",
                   "none", pen(shade(color, 0.75), p.line * 0.8)),
              rect(58, 22, 12, 20, SOIL_DARK, s, 4), leaf(70, 32, 18, GRASS, s), shine(40, 56, 10, 6))
    elif shape == "pair":
        p.add(path("M46 78 Q58 30 72 18 M82 82 Q78 40 72 18", "none", p.stroke(p.line * 1.2)),
              circle(44, 88, 24, p.fill(color), s), circle(84, 92, 22, color, s),
              leaf(72, 20, 22, GRASS, s), shine(36, 80, 6, 4), shine(78, 84, 6, 4))
    else:  # round
        p.add(circle(64, 72, 44, p.fill(color), s),
              path("M64 34 Q62 22 70 14", "none", p.stroke(p.line * 1.2)),
              leaf(68, 26, 24, GRASS, s), shine(44, 54, 12, 8))
    return p


def fish(p, color, stripes=False, cx=64, cy=64, scale=1.0):
    parts = [path("M96 64 L122 40 Q116 64 122 88 Z", shade(color), p.stroke()),
             ellipse(64, 64, 44, 28, p.fill(color), p.stroke()),
             path("M52 38 Q64 24 80 40", light(color, 0.2), p.stroke(p.line * 0.8)),
             path("M58 70 Q66 84 76 72", "none", p.stroke(p.line * 0.8)),
             shine(48, 52, 12, 5)]
    if stripes:
        for x in (60, 74):
            parts.append(path("M%g 40 Q%g 64 %g 88" % (x, x - 6, x), "none", pen(shade(color, 0.7), p.line)))
    parts += [circle(38, 58, 6, WHITE, p.stroke(p.line * 0.6)), circle(37, 58, 3, OUTLINE)]
    p.add(group(parts, "translate(%g %g) scale(%g) translate(-64 -64)" % (cx, cy, scale)))
    return p


def book(p, color, bands=1):
    s = p.stroke()
    p.add(rect(26, 18, 76, 94, p.fill(color), s, 8), rect(32, 98, 70, 14, CREAM, s, 4),
          line(38, 18, 38, 98, shade(color, 0.7), p.line))
    for i in range(bands):
        p.add(star(70, 42 + i * 18, 9, GOLD, p.stroke(p.line * 0.6)))
    p.add(shine(52, 30, 10, 5))
    return p


def weapon_shape(p, kind, color):
    """Weapons, shields and tools; `color` is the metal (or the wood of a club or bow)."""
    s = p.stroke()
    if kind == "sword":
        p.add(poly([(60, 14), (68, 14), (70, 84), (58, 84)], p.fill(color), s),
              rect(40, 82, 48, 10, GOLD, s, 5), rect(58, 92, 12, 22, WOOD, s, 4), circle(64, 116, 6, GOLD, s),
              line(64, 22, 64, 76, light(color, 0.6), p.line * 0.6))
    elif kind == "bow":
        p.add(path("M42 12 Q110 64 42 116", "none", pen(OUTLINE, p.line * 3.4)),
              path("M42 12 Q110 64 42 116", "none", pen(color, p.line * 1.8)),
              line(42, 12, 42, 116, OUTLINE, p.line * 0.6),
              line(30, 64, 104, 64, WOOD, p.line * 1.2), poly([(104, 56), (118, 64), (104, 72)], STONE, s))
        p.gradient = color
    elif kind == "axe":
        # A diagonal handle with a wedge of a blade whose edge curves outwards.
        p.add(group([rect(58, 18, 12, 100, WOOD, s, 5),
                     path("M68 26 L94 14 Q112 40 94 68 L68 56 Z", p.fill(color), s),
                     line(92, 22, 92, 60, light(color, 0.6), p.line * 0.7)], "rotate(-25 64 64)"))
    elif kind == "club":
        p.add(path("M56 118 L50 60 Q44 14 70 12 Q96 14 84 60 L72 118 Z", p.fill(color), s), shine(62, 28, 6, 8))
    elif kind == "spear":
        p.add(rect(59, 36, 10, 84, WOOD, s, 5), poly([(64, 6), (78, 40), (50, 40)], p.fill(color), s),
              rect(50, 38, 28, 8, GOLD, s, 4))
    elif kind == "sling":
        d = "M64 118 L64 70 L40 24 M64 70 L88 24"
        p.add(path(d, "none", pen(OUTLINE, p.line * 4)), path(d, "none", pen(WOOD, p.line * 2.4)),
              path("M40 28 Q64 54 88 28", "none", pen(RED, p.line)))
        p.gradient = WOOD
    elif kind == "shield":
        p.add(path("M64 12 Q92 24 110 22 Q112 84 64 116 Q16 84 18 22 Q36 24 64 12 Z", p.fill(color), s),
              path("M64 26 Q84 34 98 34 Q98 78 64 102 Q30 78 30 34 Q44 34 64 26 Z", "none", pen(shade(color, 0.75), p.line)),
              star(64, 62, 14, GOLD, p.stroke(p.line * 0.6)), shine(42, 34, 8, 5))
    elif kind == "hoe":
        p.add(rect(30, 56, 10, 64, WOOD, s, 4), rect(30, 50, 68, 10, WOOD, s, 4),
              path("M90 40 L112 44 L110 80 L92 74 Z", p.fill(color), s))
    elif kind == "net":
        p.add(rect(76, 60, 10, 60, WOOD, s, 4), circle(56, 44, 34, p.fill(light(WATER, 0.7)), s))
        for i in range(-2, 3):
            p.add(line(56 + i * 11, 16, 56 + i * 11, 72, OUTLINE, p.line * 0.5),
                  line(28, 44 + i * 11, 84, 44 + i * 11, OUTLINE, p.line * 0.5))
    elif kind == "rod":
        d = "M24 116 Q60 60 108 14"
        p.add(path(d, "none", pen(OUTLINE, p.line * 3)), path(d, "none", pen(WOOD, p.line * 1.5)),
              line(108, 14, 108, 86, OUTLINE, p.line * 0.5), circle(108, 90, 7, p.fill(RED), s), circle(34, 100, 9, STONE, s))
    elif kind == "abacus":
        p.add(rect(18, 22, 92, 84, p.fill(light(WOOD, 0.6)), s, 8))
        for row in range(4):
            y = 40 + row * 16
            p.add(line(22, y, 106, y, OUTLINE, p.line * 0.5))
            for k in range(3):
                p.add(ellipse(36 + k * 14 + row * 6, y, 6, 6, RED, p.stroke(p.line * 0.6)))
    elif kind == "pickaxe":
        p.add(rect(59, 30, 10, 90, WOOD, s, 5), path("M16 46 Q64 4 112 46 Q64 26 16 46 Z", p.fill(color), s))
    elif kind == "bucket":
        p.add(path("M28 44 L40 112 L88 112 L100 44 Z", p.fill(color), s), ellipse(64, 44, 36, 10, shade(color, 0.8), s),
              path("M30 44 Q64 -4 98 44", "none", s), path("M44 40 Q54 30 64 40 Q74 30 84 40", "none", pen(GRASS, p.line * 1.4)))
    elif kind == "quill":
        p.add(path("M30 110 Q48 40 108 14 Q96 70 40 102 Z", p.fill(WHITE), s), line(30, 112, 80, 46, OUTLINE, p.line * 0.6))
    elif kind == "hammer":
        p.add(rect(59, 40, 10, 80, WOOD, s, 5), rect(28, 14, 72, 34, p.fill(color), s, 8), shine(42, 24, 8, 4))
    elif kind == "ladle":
        p.add(rect(60, 14, 10, 70, WOOD, s, 5), path("M32 80 Q32 118 66 118 Q98 118 98 80 Z", p.fill(color), s))
    elif kind == "magnifier":
        p.add(line(78, 78, 112, 112, OUTLINE, p.line * 4.5), line(78, 78, 112, 112, WOOD, p.line * 2.6),
              circle(54, 54, 34, p.fill(light(SKY, 0.2)), s), circle(54, 54, 30, "none", pen(color, p.line)),
              shine(44, 42, 10, 6))
    else:
        book(p, RED, 1)
    return p


WEAPON_WORDS = [("弓", "bow"), ("弩", "bow"), ("弹弓", "sling"), ("剑", "sword"), ("刀", "sword"), ("斧", "axe"),
                ("枪", "spear"), ("棒", "club"), ("盾", "shield"), ("锄", "hoe"), ("网", "net"), ("竿", "rod"),
                ("算盘", "abacus"), ("镐", "pickaxe"), ("桶", "bucket"), ("笔", "quill"), ("锤", "hammer"),
                ("勺", "ladle"), ("放大镜", "magnifier"), ("书", "book")]
MATERIAL_WORDS = [("伐木", "#c9d1d9"), ("木", WOOD), ("铁", "#9aa5b1"), ("铜", "#d98a4f"), ("银", "#dfe6ec"), ("金", GOLD),
                  ("神圣", "#fff1a8"), ("精灵", GRASS), ("星辰", "#a6b8ff"), ("龙", RED)]


def weapon_icon(name, kind_id, level):
    kind = word_pick(name, WEAPON_WORDS, {1: "sword", 2: "shield"}.get(kind_id, "hammer"))
    metal = word_pick(name, MATERIAL_WORDS, "#c9d1d9" if level < 4 else GOLD)
    if kind in ("club", "bow"):
        metal = word_pick(name, MATERIAL_WORDS, WOOD)
    return weapon_shape(Pic(), kind, metal)


def drawing_icon(kind_id, level):
    p = Pic()
    s = p.stroke()
    p.add(rect(14, 18, 100, 92, p.fill(BLUE), s, 10), rect(14, 18, 100, 12, shade(BLUE, 0.8), s, 5))
    for i in range(3):
        p.add(line(22, 46 + i * 22, 106, 46 + i * 22, light(BLUE, 0.4), p.line * 0.4))
    inner = weapon_shape(Pic(), {1: "sword", 2: "shield"}.get(kind_id, "hammer"), WHITE)
    p.add(group(["".join(inner.parts).replace("url(#g)", WHITE)], "translate(36 30) scale(0.44)"))
    for i in range(max(1, min(6, level))):
        p.add(circle(28 + i * 14, 98, 4.5, GOLD, p.stroke(p.line * 0.5)))
    return p


def dish_icon(name):
    p = Pic()
    s = p.stroke()
    kinds = [("汤", ("bowl", "#f3c15a")), ("沙拉", ("plate", GRASS)), ("土豆", ("plate", "#d9a85c")),
             ("面包", ("plate", "#e0a35a")), ("鱼", ("fish", "#f0a36a")), ("派", ("pie", "#e88a5a")),
             ("饼", ("pie", ORANGE)), ("果酱", ("jar", ORANGE)), ("冰沙", ("cup", "#f7a8b8")), ("饭团", ("rice", WHITE)),
             ("蛋糕", ("pie", PIG)), ("羹", ("bowl", "#ff8a5c")), ("寿司", ("rice", WHITE))]
    kind, color = word_pick(name, kinds, ("plate", hue_color(name)))
    if kind == "bowl":
        p.add(path("M16 58 Q18 112 64 112 Q110 112 112 58 Z", p.fill(WHITE), s), ellipse(64, 58, 48, 12, color, s),
              path("M50 40 Q44 28 54 18 M72 40 Q66 28 76 18", "none", pen(light(color, 0.4), p.line)))
    elif kind == "cup":
        p.add(path("M36 30 L46 114 L82 114 L92 30 Z", p.fill(color), s), ellipse(64, 30, 28, 8, light(color, 0.4), s),
              line(74, 30, 88, 6, RED, p.line * 1.4), circle(54, 26, 8, RED, s))
    elif kind == "jar":
        p.add(rect(30, 38, 68, 76, p.fill(color), s, 18), rect(34, 22, 60, 18, RED, s, 6), rect(42, 64, 44, 26, CREAM, s, 6))
    elif kind == "rice":
        p.add(ellipse(64, 108, 52, 12, light(BLUE, 0.7), s), path("M64 22 Q74 22 106 92 Q106 100 96 100 L32 100 Q22 100 22 92 Q54 22 64 22 Z", p.fill(WHITE), s),
              rect(42, 76, 44, 24, DARK, s, 4), star(64, 56, 8, GOLD))
    else:
        p.add(ellipse(64, 84, 56, 26, p.fill(WHITE), s), ellipse(64, 80, 40, 16, light(BLUE, 0.7)))
        if kind == "fish":
            fish(p, color, cx=64, cy=70, scale=0.55)
        elif kind == "pie":
            p.add(path("M28 80 Q64 30 100 80 Z", color, s), path("M44 70 L56 58 M62 68 L76 54", "none", p.stroke(p.line * 0.7)))
        else:
            for x, y, r in ((48, 72, 14), (70, 66, 16), (84, 78, 12), (60, 82, 12)):
                p.add(circle(x, y, r, color, s))
    p.add(shine(40, 46, 8, 5))
    return p


def coffee_icon(level):
    p = Pic()
    s = p.stroke()
    coffee = ["#7a4a2a", "#b07a4f", "#c89a6a", "#d6a25a", GOLD][max(0, min(4, level - 1))]
    p.add(path("M52 32 Q46 22 56 12 M72 32 Q66 22 76 12", "none", pen(light(coffee, 0.5), p.line)),
          ellipse(64, 108, 52, 10, WHITE, s), path("M24 44 Q24 104 64 104 Q104 104 104 44 Z", p.fill(WHITE), s),
          path("M102 56 Q124 56 120 74 Q116 88 98 84", "none", s), ellipse(64, 44, 40, 10, coffee, s),
          ellipse(64, 44, 16, 4, light(coffee, 0.6)))
    for i in range(level):
        p.add(star(40 + i * 12, 78, 5, GOLD, p.stroke(p.line * 0.4)))
    return p


def gift_icon(color, ribbon=RED):
    p = Pic()
    s = p.stroke()
    p.add(rect(20, 52, 88, 62, p.fill(color), s, 8), rect(14, 38, 100, 22, light(color, 0.2), s, 6),
          rect(56, 38, 16, 76, ribbon, s), path("M64 38 Q40 8 34 28 Q34 40 64 38 Q88 40 94 28 Q88 8 64 38 Z", ribbon, s),
          shine(32, 46, 8, 4))
    return p


def pile_icon(which, count):
    p = Pic()
    p.gradient = GOLD if which == "coin" else DIAMOND
    spots = [(64, 70), (40, 84), (88, 84), (64, 94), (30, 60), (98, 60), (52, 48), (78, 48)][:count]
    for x, y in sorted(spots, key=lambda t: t[1]):
        q = coin(Pic()) if which == "coin" else gem(Pic())
        p.add(group([q.body()], "translate(%g %g) scale(0.42) translate(-64 -64)" % (x, y)))
    return p


BADGE_SYMBOLS = [("丰收", "up"), ("产量", "up"), ("收益", "coin"), ("快速", "clock"), ("攻速", "clock"), ("迟缓", "clock"),
                 ("生命", "heart"), ("敌血", "heart"), ("攻击", "sword"), ("敌攻", "sword"), ("暴击", "star"), ("多重", "star"),
                 ("队伍", "flag"), ("探索", "flag"), ("满意", "heart"), ("发现", "eye"), ("建造", "hammer"), ("鱼", "fish")]


def badge_icon(name, frame_color, high):
    """A technology: a round badge with a symbol of what it improves; gold rim when advanced."""
    p = Pic()
    s = p.stroke()
    p.add(circle(64, 64, 54, p.fill(light(frame_color, 0.2)), s), circle(64, 64, 40, PANEL, pen(GOLD if high else shade(frame_color), p.line * 1.5)))
    sym = word_pick(name, BADGE_SYMBOLS, "star")
    if sym == "up":
        p.add(poly([(64, 32), (90, 62), (74, 62), (74, 94), (54, 94), (54, 62), (38, 62)], GREEN, s))
    elif sym == "clock":
        p.add(circle(64, 64, 28, WHITE, s), line(64, 64, 64, 44, OUTLINE, p.line), line(64, 64, 78, 70, OUTLINE, p.line))
    elif sym == "heart":
        p.add(path("M64 94 Q30 70 36 50 Q44 34 64 50 Q84 34 92 50 Q98 70 64 94 Z", RED, s))
    elif sym == "coin":
        p.add(group([coin(Pic()).body()], "translate(64 64) scale(0.6) translate(-64 -64)"))
    elif sym == "flag":
        p.add(line(48, 96, 48, 32, OUTLINE, p.line * 1.4), path("M48 34 L90 44 L48 58 Z", RED, s))
    elif sym == "eye":
        p.add(ellipse(64, 64, 28, 16, WHITE, s), circle(64, 64, 9, BLUE, s))
    elif sym == "fish":
        p.add(group([fish(Pic(), WATER).body()], "translate(64 64) scale(0.5) translate(-64 -64)"))
    elif sym in ("sword", "hammer"):
        p.add(group([weapon_shape(Pic(), sym, "#c9d1d9").body()], "translate(64 64) scale(0.5) translate(-64 -64)"))
    else:
        p.add(star(64, 64, 28, GOLD, s))
    if "削弱" in name or "迟缓" in name:
        p.add(line(36, 92, 92, 36, RED, p.line * 1.5))
    if high:
        p.add(star(100, 24, 12, GOLD, s))
    p.add(shine(36, 34, 10, 6))
    return p


def building_icon(kind, roof=None):
    p = Pic()
    s = p.stroke()
    roof = roof or hue_color(kind, 0.5, 0.85)
    if kind == "statuary":
        p.add(rect(34, 96, 60, 18, STONE, s, 4), ellipse(64, 66, 26, 30, p.fill(GOLD), s), circle(64, 40, 18, GOLD, s),
              ellipse(64, 44, 8, 6, shade(GOLD, 0.8), s))
        return p
    p.add(rect(26, 58, 76, 56, p.fill(CREAM), s, 6), path("M14 62 L64 18 L114 62 Z", roof, s),
          rect(54, 82, 20, 32, WOOD, s, 4), rect(34, 70, 14, 14, light(SKY, 0.2), s, 3), rect(80, 70, 14, 14, light(SKY, 0.2), s, 3),
          shine(40, 44, 8, 4))
    # A sign on the roof tells the buildings apart: what is made or done inside.
    sign = BUILDING_SIGNS.get(kind)
    if sign:
        p.add(circle(64, 46, 15, PANEL, p.stroke(p.line * 0.7)), placed(sign(), 50, 32, 0.22))
    return p


BUILDING_SIGNS = {
    "pub": lambda: coffee_icon(1), "market": lambda: coin(Pic()), "smithy": lambda: weapon_shape(Pic(), "hammer", "#c9d1d9"),
    "school": lambda: book(Pic(), BLUE, 1), "technology": lambda: badge_icon("丰收", GREEN, False),
    "warTechnology": lambda: weapon_shape(Pic(), "sword", "#c9d1d9"), "restaurant": lambda: dish_icon("汤"),
    "visitorCenter": lambda: pig_head(Pic()), "fryTechnology": lambda: fish(Pic(), WATER),
    "seedTechnology": lambda: produce(Pic(), "sheaf", GOLD), "tradeScene": lambda: gem(Pic()),
    "king": lambda: Pic().add(crown(64, 90, 90, GOLD)), "fertilizer": lambda: Pic().add(leaf(40, 110, 80, GRASS, "")),
    "fodder": lambda: produce(Pic(), "sheaf", GRASS), "fightHouse": lambda: weapon_shape(Pic(), "shield", "#c9d1d9"),
    "farmHouse": lambda: produce(Pic(), "root", "#f08a3c"), "fishHouse": lambda: fish(Pic(), WATER, True),
}

# The farm house and the fish house of the home map: one model per home level, not BuildingData rows.
OTHER_HOUSES = ("farmHouse", "fishHouse")


def building_model(kind, level):
    """The map picture of a home building at a level (1 to 5), 256 x 256 with its ground line at
    the bottom: a cottage that gains a chimney, a second floor, a tower with a flag and a golden
    trim as it grows; the roof colour and the sign tell the kinds apart."""
    p = Pic(256)
    s = p.stroke()
    roof = hue_color(kind, 0.5, 0.85)
    wall = [CREAM, CREAM, light(SAND, 0.3), light(SAND, 0.3), WHITE][level - 1]
    width = 132 + 16 * min(level, 3)
    left = 128 - width / 2
    floors = 1 if level < 3 else 2
    top = 236 - 62 * floors
    p.add(ellipse(128, 240, width / 2 + 28, 12, "#000000", 'fill-opacity="0.15"'))
    if level >= 4:
        # A side tower with a flag, the highest levels' mark.
        p.add(rect(left + width - 26, top - 46, 40, 236 - top + 46, light(STONE, 0.2), s, 6),
              path("M%g %g L%g %g L%g %g Z" % (left + width - 32, top - 44, left + width - 6, top - 84,
                                              left + width + 20, top - 44), roof, s),
              line(left + width - 6, top - 84, left + width - 6, top - 122, OUTLINE, p.line),
              path("M%g %g L%g %g L%g %g Z" % (left + width - 6, top - 122, left + width + 30, top - 112,
                                              left + width - 6, top - 100), GOLD if level == 5 else RED, s))
    if level >= 2:
        p.add(rect(left + 22, top - 50, 22, 40, STONE, s, 4), ellipse(left + 33, top - 62, 12, 8, WHITE, 'fill-opacity="0.7"'))
    p.add(rect(left, top, width, 236 - top, p.fill(wall), s, 10))
    if floors == 2:
        p.add(line(left + 6, top + 62, left + width - 6, top + 62, shade(wall, 0.8), p.line * 0.8))
    p.add(path("M%g %g L128 %g L%g %g Z" % (left - 18, top + 6, top - 70, left + width + 18, top + 6), roof, s),
          shine(96, top - 24, 20, 8))
    if level == 5:
        p.add(path("M%g %g L128 %g L%g %g" % (left - 18, top + 6, top - 70, left + width + 18, top + 6), "none",
                   pen(GOLD, p.line * 1.4)))
    p.add(rect(110, 186, 36, 50, WOOD, s, 8), circle(138, 212, 3, OUTLINE))
    for row in range(floors):
        y = 190 - row * 62
        for x in (left + 20, left + width - 48):
            p.add(rect(x, y - 4, 28, 28, light(SKY, 0.2), s, 5), line(x + 14, y - 2, x + 14, y + 22, OUTLINE, p.line * 0.6))
            if level >= 2 and row == 0:
                p.add(rect(x - 3, y + 26, 34, 8, SOIL, s, 3), circle(x + 7, y + 26, 5, PIG), circle(x + 21, y + 26, 5, YELLOW))
    sign = BUILDING_SIGNS.get(kind)
    if sign:
        p.add(circle(128, top - 22, 24, PANEL, p.stroke(p.line * 0.7)), placed(sign(), 106, top - 44, 0.34))
    for k in range(level):
        p.add(star(128 - (level - 1) * 11 + k * 22, 250, 8, GOLD, p.stroke(p.line * 0.4)))
    return p


def zoo_sign():
    """The signpost toward the zoo on the home map: a post, a board and a pony's head."""
    p = Pic(256)
    s = p.stroke()
    p.add(ellipse(128, 240, 50, 10, "#000000", 'fill-opacity="0.15"'),
          rect(116, 110, 24, 130, p.fill(WOOD), s, 6),
          path("M40 40 L200 40 L232 86 L200 132 L40 132 Z", p.fill(light(WOOD, 0.25)), s),
          shine(70, 56, 20, 6))
    p.add(placed(animal("pony", SAND), 62, 30, 0.9))
    return p


def statue_model(level):
    """The statue of the home square: a plinth that grows with the level, the pig hero on top."""
    p = Pic(256)
    s = p.stroke()
    h = 40 + 14 * level
    p.add(ellipse(128, 240, 90, 12, "#000000", 'fill-opacity="0.15"'),
          rect(60, 236 - h, 136, h, p.fill(STONE), s, 10), rect(48, 222, 160, 16, shade(STONE), s, 6),
          shine(86, 236 - h + 14, 18, 6))
    p.add(placed(pig_head(Pic(), body=GOLD if level >= 3 else light(STONE, 0.4)), 64, 236 - h - 118, 1.0))
    for k in range(level):
        p.add(star(128 - (level - 1) * 11 + k * 22, 236 - h / 2, 8, GOLD, p.stroke(p.line * 0.4)))
    return p


def home_pieces():
    """The pieces of the home map's plots and areas."""
    out = {}
    pad = Pic(256, 160)
    s = pad.stroke()
    pad.add(rect(10, 14, 236, 132, pad.fill(SOIL), s, 36), rect(30, 26, 196, 30, light(SOIL, 0.25), "", 15),
            rect(30, 104, 196, 28, SOIL_DARK, "", 14))
    out["home/plot"] = pad
    site = Pic(256)
    s = site.stroke()
    site.add(ellipse(128, 238, 110, 12, "#000000", 'fill-opacity="0.15"'),
             rect(40, 150, 176, 86, site.fill(WOOD), s, 8))
    for x in (52, 100, 148, 196):
        site.add(line(x, 236, x, 90, SOIL_DARK, site.line * 1.6))
    site.add(line(44, 120, 212, 120, SOIL_DARK, site.line * 1.4), line(44, 160, 212, 100, SOIL_DARK, site.line),
             rect(150, 196, 56, 40, STONE, s, 6), rect(58, 170, 40, 30, light(WOOD, 0.2), s, 4),
             path("M180 60 L210 60 L210 90", "none", pen(YELLOW, 10)), line(210, 60, 210, 30, OUTLINE, site.line),
             shine(80, 160, 20, 6))
    out["home/site"] = site
    marker = Pic(128)
    s = marker.stroke()
    marker.add(circle(64, 64, 52, marker.fill(GREEN), s), rect(56, 32, 16, 64, WHITE, "", 6), rect(32, 56, 64, 16, WHITE, "", 6),
               shine(44, 40, 12, 6))
    out["home/build_marker"] = marker
    for name, color, up in (("home/move_pick", BLUE, True), ("home/move_drop", YELLOW, False)):
        arrow = Pic(128)
        s = arrow.stroke()
        pts = [(64, 14), (110, 64), (82, 64), (82, 114), (46, 114), (46, 64), (18, 64)]
        if not up:
            pts = [(x, 128 - y) for x, y in pts]
        arrow.add(poly(pts, arrow.fill(color), s), shine(50, 40 if up else 88, 10, 5))
        out[name] = arrow
    cover = Pic(512, 256)
    s = cover.stroke(8)
    for cx, cy, r in ((60, 150, 70), (150, 110, 90), (260, 100, 100), (370, 115, 90), (455, 150, 70)):
        cover.add(circle(cx, cy, r, "#eef3f8", s))
    cover.add(rect(10, 150, 492, 96, "#eef3f8", s, 40))
    for cx, cy, r in ((60, 150, 62), (150, 110, 82), (260, 100, 92), (370, 115, 82), (455, 150, 62)):
        cover.add(circle(cx, cy, r, "#eef3f8"))
    cover.add(rect(18, 150, 476, 88, "#eef3f8", "", 36), rect(226, 126, 60, 50, GOLD, cover.stroke(6), 10),
              path("M238 128 L238 108 Q256 84 274 108 L274 128", "none", pen(OUTLINE, 10)),
              circle(256, 150, 7, OUTLINE), shine(150, 70, 40, 14))
    out["home/lock_cover"] = cover
    sparkle = Pic(256)
    s = sparkle.stroke()
    for cx, cy, r, color in ((128, 120, 60, GOLD), (60, 70, 26, YELLOW), (200, 60, 30, WHITE), (70, 200, 24, WHITE),
                             (196, 190, 28, YELLOW)):
        sparkle.add(star(cx, cy, r, color, s, 4, 0.35))
    out["home/unlock_effect"] = sparkle
    done = Pic(256)
    s = done.stroke()
    for k in range(8):
        a = k * math.pi / 4
        done.add(star(128 + math.cos(a) * 90, 128 + math.sin(a) * 90, 18, [GOLD, WHITE][k % 2], s, 4, 0.4))
    done.add(star(128, 128, 40, GOLD, s, 5, 0.5))
    out["home/completed_effect"] = done
    return out


DECORATION_SHAPES = [("花", "flowers"), ("栅栏", "fence"), ("灯笼", "lantern"), ("喷泉", "fountain"), ("许愿", "fountain"),
                     ("桌", "table"), ("秋千", "swing"), ("风车", "windmill"), ("凉亭", "pavilion"), ("气球", "balloons"),
                     ("稻草人", "scarecrow"), ("拱门", "arch"), ("雕塑", "statue"), ("钟楼", "tower"), ("树", "tree")]


def decoration_icon(name):
    p = Pic()
    s = p.stroke()
    kind = word_pick(name, DECORATION_SHAPES, "flowers")
    if kind == "flowers":
        p.add(rect(22, 82, 84, 30, p.fill(WOOD), s, 8))
        for i, c in enumerate((RED, YELLOW, PURPLE, PIG)):
            x = 34 + i * 20
            p.add(line(x, 82, x, 56, GRASS_DARK, p.line), star(x, 50, 11, c, s, 5, 0.7), circle(x, 50, 3, YELLOW))
    elif kind == "fence":
        p.gradient = WOOD
        for x in (20, 52, 84):
            p.add(path("M%g 112 L%g 40 L%g 28 L%g 40 L%g 112 Z" % (x, x, x + 12, x + 24, x + 24), "url(#g)", s))
        p.add(rect(12, 60, 104, 10, shade(WOOD), s, 4), rect(12, 88, 104, 10, shade(WOOD), s, 4))
    elif kind == "lantern":
        p.add(rect(50, 70, 28, 42, p.fill(STONE), s, 4), rect(34, 48, 60, 26, STONE, s, 6), rect(48, 52, 32, 18, YELLOW, s, 4),
              path("M30 48 L64 18 L98 48 Z", shade(STONE), s))
    elif kind == "fountain":
        p.add(path("M64 44 Q40 30 30 80 M64 44 Q88 30 98 80", "none", pen(WATER, p.line * 1.4)),
              ellipse(64, 96, 52, 18, p.fill(STONE), s), ellipse(64, 92, 40, 10, WATER), rect(58, 46, 12, 48, STONE, s, 4))
    elif kind == "windmill":
        p.add(path("M44 114 L54 44 L74 44 L84 114 Z", p.fill(CREAM), s))
        for a in (0, 90, 180, 270):
            p.add(group([rect(60, 6, 8, 40, WOOD, s, 3)], "rotate(%d 64 46)" % (a + 20)))
        p.add(circle(64, 46, 6, RED, s))
    elif kind == "balloons":
        p.gradient = RED
        for x, y, c in ((44, 44, RED), (80, 38, BLUE), (62, 26, YELLOW)):
            p.add(line(x, y + 22, 64, 114, OUTLINE, p.line * 0.5), ellipse(x, y, 18, 22, c, s), shine(x - 6, y - 8, 4, 6))
    elif kind == "tree":
        p.add(rect(56, 78, 16, 36, WOOD, s, 5), circle(64, 52, 38, p.fill(GRASS), s))
        for x, y in ((48, 40), (78, 52), (60, 66)):
            p.add(star(x, y, 7, YELLOW))
    elif kind == "tower":
        p.add(rect(40, 40, 48, 74, p.fill(CREAM), s, 4), path("M32 42 L64 8 L96 42 Z", RED, s), circle(64, 66, 14, WHITE, s),
              line(64, 66, 64, 56, OUTLINE, p.line * 0.7), line(64, 66, 72, 70, OUTLINE, p.line * 0.7))
    elif kind == "scarecrow":
        p.add(line(64, 40, 64, 118, WOOD, p.line * 2), rect(24, 52, 80, 12, WOOD, s, 5), rect(44, 50, 40, 40, p.fill(BLUE), s, 8),
              circle(64, 34, 16, SAND, s), path("M40 24 L88 24 L76 10 L52 10 Z", SOIL, s))
    elif kind == "statue":
        p.add(rect(36, 92, 56, 22, STONE, s, 4), ellipse(64, 62, 24, 30, p.fill(light(STONE, 0.2)), s), circle(64, 36, 14, light(STONE, 0.2), s))
    elif kind == "arch":
        p.gradient = RED
        for i, c in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE)):
            r = 50 - i * 8
            p.add(path("M%g 110 A%g %g 0 0 1 %g 110" % (64 - r, r, r, 64 + r), "none", pen(c, p.line * 2)))
    elif kind == "table":
        p.add(rect(16, 54, 96, 16, p.fill(WOOD), s, 6), rect(26, 70, 10, 40, WOOD, s, 3), rect(92, 70, 10, 40, WOOD, s, 3),
              line(22, 58, 106, 58, RED, p.line))
    else:  # swing, pavilion
        top = path("M14 24 L64 4 L114 24 Z", p.fill(RED), s) if kind == "pavilion" else rect(26, 14, 76, 10, p.fill(WOOD), s, 4)
        p.add(path("M20 114 L36 20 M92 20 L108 114", "none", s), top,
              line(52, 24, 52, 80, OUTLINE, p.line * 0.6), line(76, 24, 76, 80, OUTLINE, p.line * 0.6), rect(44, 80, 40, 10, WOOD, s, 3))
    p.add(shine(30, 30, 8, 5))
    return p


def creature(p, body, face="cute", ears="round", extra=None):
    """A round creature: enemies (angry) and fertilizer monsters (cute)."""
    s = p.stroke()
    if ears == "pointy":
        p.add(poly([(30, 46), (36, 14), (54, 34)], shade(body), s), poly([(98, 46), (92, 14), (74, 34)], shade(body), s))
    elif ears == "round":
        p.add(circle(32, 40, 14, shade(body), s), circle(96, 40, 14, shade(body), s))
    elif ears == "leaf":
        p.add(leaf(62, 36, 28, GRASS, s))
    p.add(path("M18 80 Q18 34 64 34 Q110 34 110 80 Q110 116 64 116 Q18 116 18 80 Z", p.fill(body), s))
    if ears == "cap":
        p.add(path("M12 62 Q64 -6 116 62 Q64 52 12 62 Z", RED, s), circle(44, 34, 6, WHITE), circle(80, 28, 7, WHITE))
    p.add(shine(40, 54, 10, 6))
    if face == "angry":
        p.add(line(36, 62, 54, 70, OUTLINE, p.line), line(92, 62, 74, 70, OUTLINE, p.line),
              circle(48, 78, 5, OUTLINE), circle(80, 78, 5, OUTLINE), path("M52 100 Q64 92 76 100", "none", p.stroke()))
    else:
        p.add(circle(48, 76, 6, OUTLINE), circle(80, 76, 6, OUTLINE), circle(46, 74, 2, WHITE), circle(78, 74, 2, WHITE),
              path("M54 92 Q64 100 74 92", "none", p.stroke()), ellipse(36, 90, 7, 4, SNOUT, 'fill-opacity="0.8"'),
              ellipse(92, 90, 7, 4, SNOUT, 'fill-opacity="0.8"'))
    if extra:
        p.add(extra)
    return p


ENEMY_LOOKS = [("兔", ("#e9e4dc", "pointy")), ("松鼠", (WOOD, "round")), ("刺猬", (SOIL, "pointy")), ("乌鸦", (DARK, "none")),
               ("狼", ("#8d99a6", "pointy")), ("狐", (ORANGE, "pointy")), ("猫", ("#c9a27a", "pointy")), ("蘑菇", ("#f3e3c3", "cap")),
               ("蝙蝠", (PURPLE, "pointy")), ("熊", (SOIL_DARK, "round")), ("蝎", ("#c8643a", "none")), ("蛇", (SAND, "none")),
               ("鹫", (SOIL, "none")), ("木乃伊", ("#efe6cf", "none")), ("法老", (GOLD, "none")), ("雪", ("#eef6ff", "round")),
               ("冰", (DIAMOND, "pointy")), ("企鹅", ("#4b5a6e", "none")), ("巨人", ("#9fd6f2", "round")), ("蜥蜴", (RED, "none")),
               ("熔岩", ("#e0583a", "none")), ("火鸟", (ORANGE, "leaf")), ("恶魔", ("#b0405a", "pointy")), ("龙", ("#d94a3a", "pointy"))]


def crown(cx, cy, w, color):
    return poly([(cx - w / 2, cy), (cx - w / 2, cy - w * 0.5), (cx - w / 4, cy - w * 0.25), (cx, cy - w * 0.6),
                 (cx + w / 4, cy - w * 0.25), (cx + w / 2, cy - w * 0.5), (cx + w / 2, cy)], color,
                'stroke="%s" stroke-width="4" stroke-linejoin="round"' % OUTLINE)


def pig_head(p, cx=64, cy=68, r=44, body=PIG, back="", front="", face=True):
    s = p.stroke()
    ear = PIG_SHADE if body == PIG else shade(body)
    p.add(back,
          poly([(cx - r * 0.9, cy - r * 0.35), (cx - r * 0.75, cy - r * 1.05), (cx - r * 0.25, cy - r * 0.8)], ear, s),
          poly([(cx + r * 0.9, cy - r * 0.35), (cx + r * 0.75, cy - r * 1.05), (cx + r * 0.25, cy - r * 0.8)], ear, s),
          ellipse(cx, cy, r, r * 0.88, p.fill(body), s), shine(cx - r * 0.45, cy - r * 0.45, r * 0.22, r * 0.12))
    if face:
        p.add(ellipse(cx, cy + r * 0.2, r * 0.36, r * 0.26, SNOUT, s),
              ellipse(cx - r * 0.12, cy + r * 0.2, r * 0.06, r * 0.1, OUTLINE), ellipse(cx + r * 0.12, cy + r * 0.2, r * 0.06, r * 0.1, OUTLINE),
              circle(cx - r * 0.42, cy - r * 0.12, r * 0.09, OUTLINE), circle(cx + r * 0.42, cy - r * 0.12, r * 0.09, OUTLINE),
              circle(cx - r * 0.45, cy - r * 0.16, r * 0.035, WHITE), circle(cx + r * 0.39, cy - r * 0.16, r * 0.035, WHITE),
              ellipse(cx - r * 0.62, cy + r * 0.22, r * 0.14, r * 0.08, SNOUT, 'fill-opacity="0.7"'),
              ellipse(cx + r * 0.62, cy + r * 0.22, r * 0.14, r * 0.08, SNOUT, 'fill-opacity="0.7"'))
    p.add(front)
    return p


def portrait(role_id, gender):
    """A pig's portrait: the head with a mark of its own (spots, a bow, a leaf)."""
    p = Pic()
    s = p.stroke()
    n = int(role_id) % 7
    tint = [PIG, "#f7b8a0", "#f2b3c9", "#e9a0a8", "#f6c0c0", "#eab0b8", "#f4a7b9"][n]
    bow = [RED, PURPLE, BLUE, YELLOW][n % 4]
    front = ""
    if gender == "female":
        front = path("M70 26 Q86 10 94 26 Q86 38 70 26 Z M70 26 Q54 10 46 26 Q54 38 70 26 Z", bow, s) + circle(70, 26, 5, bow, s)
    elif n % 3 == 1:
        front = ellipse(84, 56, 10, 8, PIG_SHADE)
    elif n % 3 == 2:
        front = leaf(58, 30, 22, GRASS, s)
    return pig_head(p, 64, 72, 46, tint, front=front)


# ---------------------------------------------------------------------------------------------
# The pig on the maps: four directions, a walking cycle, and the work poses (128 x 128, feet at
# the bottom centre)


PROP_WORDS = [("Watering", "can"), ("Lumbering", "axe"), ("Mining", "pickaxe"), ("CatchBug", "net"), ("Harvest_Farm", "basket"),
              ("Harvest_Fish", "fish"), ("PutFish", "fish"), ("FeedFish", "seedbag"), ("Seed", "seedbag"), ("FeedAnimal", "bucket"),
              ("CleanAnimal", "brush"), ("Music", "note"), ("ReadBook", "book"), ("SitDrink", "cup"), ("SitEat", "plate"),
              ("Trade", "crate"), ("Write", "quill"), ("Sleep", "zzz"), ("Clap", "clap"), ("LumberingPutWood", "log"),
              ("MiningPutMine", "ore")]


def prop_shape(kind, x, y, sw, frame):
    """What a working pig holds, at its hand (x, y); frame 0 or 1 moves it."""
    s = 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (OUTLINE, sw)
    if kind == "can":
        return (rect(x - 12, y - 10, 24, 20, BLUE, s, 4) + line(x + 12, y - 6, x + 24, y - 16, OUTLINE, sw * 1.6)
                + circle(x + 27, y - 10 + frame * 6, 3, WATER) + circle(x + 31, y - 2 + frame * 6, 3, WATER))
    if kind in ("axe", "pickaxe"):
        head = ("M2 -30 Q18 -34 20 -20 Q18 -8 2 -12 Z" if kind == "axe" else "M-20 -26 Q0 -42 20 -26 Q0 -34 -20 -26 Z")
        return group([rect(-3, -30, 6, 38, WOOD, s, 2), path(head, "#c9d1d9", s)],
                     "translate(%g %g) rotate(%d)" % (x, y, -35 if frame else 20))
    if kind == "net":
        return group([rect(-3, -8, 6, 30, WOOD, s, 2), circle(0, -20, 12, light(WATER, 0.7), s)],
                     "translate(%g %g) rotate(%d)" % (x, y, -30 if frame else 15))
    if kind in ("basket", "ore"):
        fruit = (circle(x - 6, y - 8, 5, RED, s) + circle(x + 5, y - 9, 5, ORANGE, s)) if kind == "basket" else \
            (circle(x - 5, y - 8, 6, STONE, s) + circle(x + 6, y - 7, 5, GOLD, s))
        return fruit + path("M%g %g L%g %g L%g %g L%g %g Z" % (x - 16, y - 6, x + 16, y - 6, x + 12, y + 12, x - 12, y + 12), WOOD, s)
    if kind == "fish":
        return group([ellipse(0, 0, 14, 8, WATER, s), poly([(12, 0), (22, -8), (22, 8)], WATER_DEEP, s), circle(-7, -2, 2, OUTLINE)],
                     "translate(%g %g) rotate(%d)" % (x, y - frame * 4, -10 if frame else 10))
    if kind == "seedbag":
        return rect(x - 10, y - 10, 20, 20, CREAM, s, 6) + "".join(
            circle(x + 14 + i * 5, y + 6 + frame * 8 + i * 4, 2.5, SOIL_DARK) for i in range(3))
    if kind == "bucket":
        return path("M%g %g L%g %g L%g %g L%g %g Z" % (x - 12, y - 10, x + 12, y - 10, x + 9, y + 12, x - 9, y + 12), STONE, s) + \
            path("M%g %g Q%g %g %g %g Z" % (x - 10, y - 10, x, y - 18 - frame * 4, x + 10, y - 10), GRASS, s)
    if kind == "brush":
        return group([rect(-3, -20, 6, 24, WOOD, s, 2), rect(-10, -28, 20, 10, YELLOW, s, 3)],
                     "translate(%g %g) rotate(%d)" % (x, y, -20 if frame else 20))
    if kind == "note":
        return group([circle(0, 0, 6, OUTLINE), line(5, 0, 5, -20, OUTLINE, sw), path("M5 -20 Q14 -16 12 -8", "none", s)],
                     "translate(%g %g)" % (x + 6, y - 30 - frame * 8))
    if kind == "book":
        return rect(x - 16, y - 12, 32, 22, RED, s, 3) + rect(x - 13, y - 9, 11, 16, CREAM) + rect(x + 2, y - 9, 11, 16, CREAM) + \
            line(x, y - 12, x, y + 10, OUTLINE, sw * 0.8)
    if kind == "cup":
        return rect(x - 8, y - 10 - frame * 6, 16, 18, WHITE, s, 3) + rect(x - 6, y - 8 - frame * 6, 12, 4, "#b07a4f")
    if kind == "plate":
        return ellipse(x, y + 4, 18, 6, WHITE, s) + circle(x - 4, y - 2 - frame * 2, 6, ORANGE, s) + circle(x + 6, y - 1, 5, GRASS, s)
    if kind == "crate":
        return rect(x - 16, y - 14 - frame * 4, 32, 26, WOOD, s, 3) + line(x - 16, y - 1 - frame * 4, x + 16, y - 1 - frame * 4, OUTLINE, sw * 0.7)
    if kind == "log":
        return rect(x - 20, y - 10 - frame * 4, 40, 18, WOOD, s, 9) + ellipse(x + 14, y - 1 - frame * 4, 6, 8, light(WOOD, 0.45), s)
    if kind == "quill":
        return rect(x - 14, y - 8, 28, 20, WHITE, s, 2) + path("M%g %g Q%g %g %g %g Z" % (x + 2, y + 2, x + 8 + frame * 4, y - 16, x + 18, y - 24), WHITE, s)
    if kind == "zzz":
        out = ""
        for i in range(2):
            bx, by = x - 40 + i * 12, y - 46 - i * 14 - frame * 4
            out += path("M%g %g L%g %g L%g %g L%g %g" % (bx, by, bx + 9, by, bx, by + 9, bx + 9, by + 9), "none", pen(BLUE, sw))
        return out
    if kind == "clap":
        return "".join(star(x + dx, y - 36 - frame * 4, 6, YELLOW, s) for dx in (-60, 0))
    return ""


def pig_body(view, step=0, pose="walk", frame=0, outfit=None, body=PIG, prop=None):
    """One pig frame. view: down, up or left (right is the mirror of left). step: the walking
    phase 0..3. pose: walk, idle, sit, crouch, sleep, swim, trip, clap."""
    p = Pic()
    s = p.stroke()
    sw = p.line
    walking = pose == "walk"
    bob = [0, -3, 0, -3][step] if walking else (-2 if frame else 0)
    lift = [(0, 5), (3, 0), (5, 0), (0, 3)][step] if walking else (0, 0)
    low = {"sit": 10, "crouch": 12, "sleep": 24, "swim": 14}.get(pose, 0)
    limb = PIG_SHADE if body == PIG else shade(body)
    if pose != "swim":
        p.add(ellipse(64, 118, 34, 6, OUTLINE, 'fill-opacity="0.18"'))
    if view in ("down", "up"):
        if pose in ("sit",):
            p.add(ellipse(44, 110, 12, 8, limb, s), ellipse(84, 110, 12, 8, limb, s))
        elif pose not in ("sleep", "swim"):
            p.add(rect(42, 96 - lift[0] + low * 0.5, 14, 22 - low * 0.5, limb, s, 6),
                  rect(72, 96 - lift[1] + low * 0.5, 14, 22 - low * 0.5, limb, s, 6))
        cy = 84 + bob + low
        p.add(ellipse(64, cy, 34, 28, p.fill(body), s))
        if outfit:
            p.add(path("M31 %g Q64 %g 97 %g Q94 %g 64 %g Q34 %g 31 %g Z" % (cy - 2, cy + 8, cy - 2, cy + 22, cy + 28, cy + 22, cy - 2), outfit, s))
        if view == "up":
            p.add(path("M60 %g q10 -4 6 -12 q-8 -2 -6 6" % (cy + 12), "none", p.stroke(sw * 0.8)))
        head = Pic()
        head.gradient = body  # the body holds the picture's gradient; the head is filled plain
        hy = 52 + bob + low
        pig_head(head, 64, hy, 32, body, face=view == "down" and pose != "sleep")
        if outfit:
            head.add(path("M40 %g Q64 %g 88 %g L84 %g Q64 %g 44 %g Z" % (hy - 20, hy - 48, hy - 20, hy - 16, hy - 24, hy - 16), outfit, s))
        p.add(head.body())
        if pose == "sleep" and view == "down":
            p.add(ellipse(64, hy + 6, 11, 8, SNOUT, s), path("M42 %g q6 4 12 0 M74 %g q6 4 12 0" % (hy - 4, hy - 4), "none", p.stroke(sw * 0.8)))
        hand = 82 + bob + low
        up = 10 if pose == "clap" and frame else 0
        p.add(circle(30, hand - up, 8, limb, s), circle(98, hand - up, 8, limb, s))
        if prop:
            p.add(prop_shape(prop, 100, hand - 6, sw, frame))
    else:
        if pose == "sit":
            p.add(ellipse(44, 112, 12, 7, limb, s), ellipse(86, 112, 12, 7, limb, s))
        elif pose not in ("sleep", "swim"):
            for x, l in ((40, lift[0]), (52, lift[1]), (80, lift[1]), (92, lift[0])):
                p.add(rect(x - 6, 98 - l + low * 0.5, 12, 20 - low * 0.5, limb, s, 5))
        cy = 86 + bob + low
        p.add(path("M104 %g q10 -10 4 -16 q-8 -2 -4 6" % (cy - 4), "none", p.stroke(sw * 0.8)),
              ellipse(70, cy, 38, 24, p.fill(body), s))
        if outfit:
            p.add(path("M36 %g Q70 %g 106 %g Q102 %g 70 %g Q40 %g 36 %g Z" % (cy - 4, cy + 6, cy - 4, cy + 18, cy + 24, cy + 18, cy - 4), outfit, s))
        hy = 60 + bob + low
        p.add(poly([(42, hy - 20), (52, hy - 40), (62, hy - 22)], limb, s),
              circle(44, hy, 26, body, s), shine(34, hy - 12, 7, 4),
              ellipse(20, hy + 6, 9, 11, SNOUT, s), ellipse(17, hy + 4, 2, 3.5, OUTLINE), ellipse(23, hy + 4, 2, 3.5, OUTLINE),
              ellipse(42, hy + 10, 5, 3, SNOUT, 'fill-opacity="0.7"'))
        if outfit:
            p.add(path("M22 %g Q44 %g 66 %g L62 %g Q44 %g 26 %g Z" % (hy - 14, hy - 46, hy - 14, hy - 10, hy - 20, hy - 10), outfit, s))
        if pose == "sleep":
            p.add(path("M30 %g q5 4 10 0" % (hy - 4), "none", p.stroke(sw * 0.8)))
        else:
            p.add(circle(34, hy - 5, 3.5, OUTLINE), circle(33, hy - 6, 1.2, WHITE))
        # The front hand, under the snout, holds what the pig works with.
        p.add(circle(30, cy + 10, 8, limb, s))
        if prop:
            p.add(prop_shape(prop, 18, cy + 6, sw, frame))
    if pose == "swim":
        p.add(path("M4 100 Q20 92 36 100 T68 100 T100 100 T124 100 L124 124 Q64 132 4 124 Z", WATER, 'fill-opacity="0.9" ' + s))
    if pose == "trip":
        p.parts = [group(p.parts, "rotate(%d 64 112)" % (-16 if frame else 8))]
    return p


def mirrored(p):
    q = Pic(p.w, p.h)
    q.gradient = p.gradient
    q.parts = [group(p.parts, "translate(%d 0) scale(-1 1)" % p.w)]
    return q


FRONT_POSES = ("Clap", "Music1", "Music2", "Sit", "SitChair", "SitDrink", "SitEat", "Sleep", "SleepAwake", "ReadBook",
               "Harvest_Farm", "Harvest_Fish", "Seed", "Watering", "FeedAnimal", "CleanAnimal", "FeedFish", "PutFish",
               "TradeIn", "TradeOut", "Swim1", "Swim2", "Swim3", "LumberingPutWood", "MiningPutMine")


def pig_frames(name, outfit=None, body=PIG):
    """The frames of one pig animation (the name of a PigAnimationData row)."""
    direction = "down"
    for word, view in (("Down", "down"), ("Up", "up"), ("Left", "left"), ("Right", "right")):
        if word in name:
            direction = view
    if name in FRONT_POSES:
        direction = "down"
    pose, count = "idle", 2
    if name.startswith(("Walk", "Run", "LumberingUp", "LumberingDown", "LumberingLeft", "LumberingRight")) or \
            name in ("MiningUp", "MiningDown", "MiningWalkRight"):
        pose, count = "walk", 4
    elif name.startswith("Trip"):
        pose = "trip"
    elif name.startswith(("Crouch", "CatchBug")):
        pose = "crouch"
    elif name.startswith("Sit"):
        pose = "sit"
    elif name == "Sleep":
        pose = "sleep"
    elif name.startswith("Swim"):
        pose = "swim"
    elif name == "Clap":
        pose = "clap"
    prop = word_pick(name, PROP_WORDS, None)
    view = "left" if direction == "right" else direction
    frames = []
    for i in range(count):
        p = pig_body(view, step=i if pose == "walk" else 0, pose=pose, frame=i % 2, outfit=outfit, body=body, prop=prop)
        frames.append(mirrored(p) if direction == "right" else p)
    return frames


VISITOR_OUTFITS = [BLUE, YELLOW, GREEN, PURPLE, RED, ORANGE, DIAMOND]
VISITOR_ANIMATIONS = ["WalkDown", "WalkUp", "WalkLeft", "WalkRight", "IdleDown"]


# ---------------------------------------------------------------------------------------------
# Zoo animals: the icon and the frames of their idle, walk and play clips


ANIMAL_LOOKS = [("羊", ("sheep", WHITE)), ("牛", ("cow", WHITE)), ("鸡", ("chick", YELLOW)), ("鸭", ("duck", "#fff1a8")),
                ("兔", ("rabbit", "#f3ede4")), ("马", ("pony", WOOD)), ("孔雀", ("peacock", "#4aa3c8")), ("熊猫", ("panda", WHITE))]


def animal(kind, color, step=0, play=False, idle=0):
    p = Pic()
    s = p.stroke()
    bob = [0, -3, 0, -3][step] - idle * 2
    lift = [(0, 5), (3, 0), (5, 0), (0, 3)][step]
    jump = -12 if play else 0
    dy = bob + jump
    p.add(ellipse(64, 118, 36, 6, OUTLINE, 'fill-opacity="0.18"'))
    if kind in ("chick", "duck", "peacock"):
        if kind == "peacock":
            for i, a in enumerate(range(-60, 61, 30)):
                p.add(group([ellipse(0, -34, 12, 30, GREEN if i % 2 else "#3f8fb0", s), circle(0, -54, 6, GOLD, s)],
                            "translate(84 %g) rotate(%d)" % (84 + dy, a)))
        beak = [(30, 56 + dy), (16, 62 + dy), (30, 66 + dy)] if kind != "duck" else [(30, 56 + dy), (10, 60 + dy), (30, 66 + dy)]
        p.add(line(56, 100 + dy, 56 - lift[0], 116, ORANGE, p.line * 1.2), line(72, 100 + dy, 72 - lift[1], 116, ORANGE, p.line * 1.2),
              ellipse(64, 86 + dy, 34, 26, p.fill(color), s), circle(46, 58 + dy, 20, color, s), poly(beak, ORANGE, s),
              circle(42, 54 + dy, 3.5, OUTLINE), path("M60 %g Q80 %g 92 %g" % (84 + dy, 74 + dy, 88 + dy), "none", p.stroke(p.line * 0.8)),
              shine(40, 46 + dy, 6, 4))
        if kind == "peacock":
            p.add(line(46, 38 + dy, 46, 28 + dy, OUTLINE, p.line * 0.6), circle(46, 26 + dy, 3, GOLD))
        return p
    leg = OUTLINE if kind == "panda" else (DARK if kind == "sheep" else shade(color))
    for x, l in ((40, lift[0]), (52, lift[1]), (78, lift[1]), (90, lift[0])):
        p.add(rect(x - 6, 96 - l + jump * 0.5, 12, 22, leg, s, 5))
    if kind == "sheep":
        p.gradient = WHITE
        for x, y in ((44, 76), (64, 70), (84, 76), (52, 92), (76, 92), (96, 86)):
            p.add(circle(x, y + dy, 16, "url(#g)", s))
        p.add(ellipse(70, 82 + dy, 34, 18, WHITE), ellipse(32, 64 + dy, 16, 18, DARK, s), circle(27, 60 + dy, 3, WHITE),
              ellipse(44, 52 + dy, 8, 5, DARK, s))
        return p
    p.add(ellipse(68, 84 + dy, 40, 24, p.fill(color), s))
    hy = 58 + dy
    if kind == "cow":
        p.add(ellipse(60, 80 + dy, 12, 9, OUTLINE), ellipse(88, 88 + dy, 10, 8, OUTLINE),
              path("M22 %g q-8 -10 -2 -16 M46 %g q8 -10 2 -16" % (hy - 12, hy - 12), "none", p.stroke()),
              ellipse(34, hy, 20, 22, WHITE, s), ellipse(30, hy + 14, 14, 9, PIG, s), circle(28, hy - 4, 3, OUTLINE))
    elif kind == "rabbit":
        p.add(ellipse(30, hy - 30, 7, 20, color, s), ellipse(44, hy - 30, 7, 20, color, s), ellipse(30, hy - 30, 3, 13, PIG),
              circle(36, hy, 20, color, s), circle(108, 80 + dy, 9, WHITE, s), ellipse(22, hy + 6, 4, 3, PIG), circle(28, hy - 4, 3, OUTLINE))
    elif kind == "pony":
        p.add(path("M46 %g Q38 %g 20 %g Q12 %g 22 %g Q38 %g 54 %g Z" % (hy + 30, hy, hy - 10, hy + 4, hy + 18, hy + 18, hy + 30), color, s),
              path("M48 %g Q60 %g 60 %g" % (hy - 10, hy + 4, hy + 26), "none", pen(SOIL_DARK, p.line * 2)),
              path("M106 %g Q122 %g 110 %g" % (80 + dy, 96 + dy, 110 + dy), "none", pen(SOIL_DARK, p.line * 2)), circle(28, hy - 2, 3, OUTLINE))
    elif kind == "panda":
        p.add(rect(42, 74 + dy, 56, 14, OUTLINE, "", 7), circle(22, hy - 18, 8, OUTLINE), circle(50, hy - 18, 8, OUTLINE),
              circle(36, hy, 22, WHITE, s), ellipse(28, hy, 6, 7, OUTLINE), ellipse(44, hy, 6, 7, OUTLINE),
              circle(28, hy - 1, 2, WHITE), circle(44, hy - 1, 2, WHITE), ellipse(36, hy + 10, 5, 3, OUTLINE))
    p.add(shine(52, 72 + dy, 10, 5))
    return p


# ---------------------------------------------------------------------------------------------
# Window kit, marks, bubble, logos, start and story pictures


def button(color, state):
    p = Pic(256, 112)
    s = p.stroke(6)
    if state == "disabled":
        color = "#c8c2b8"
    press = 6 if state == "pressed" else 0
    p.add(rect(4, 14, 248, 94, shade(color, 0.7), s, 28),
          rect(4, 4 + press, 248, 94 - press, p.fill(color), s, 28),
          rect(24, 14 + press, 120, 14, WHITE, 'fill-opacity="0.4"', 7))
    return p


def panel(header=None):
    p = Pic(512, 512)
    s = p.stroke(12)
    p.add(rect(8, 8, 496, 496, p.fill(FRAME), s, 48), rect(32, 32, 448, 448, PANEL, p.stroke(8), 32),
          rect(48, 48, 180, 16, WHITE, 'fill-opacity="0.6"', 8))
    if header:
        p.add(rect(96, 4, 320, 72, header, s, 30), rect(120, 16, 120, 14, WHITE, 'fill-opacity="0.4"', 7))
    return p


def kit():
    out = {}
    for name, color in (("green", GREEN), ("yellow", YELLOW), ("red", RED), ("blue", BLUE)):
        out["ui/kit/button_%s" % name] = button(color, "normal")
        out["ui/kit/button_%s_pressed" % name] = button(color, "pressed")
    out["ui/kit/button_disabled"] = button(GREEN, "disabled")
    out["ui/kit/panel"] = panel()
    out["ui/kit/panel_titled"] = panel(YELLOW)
    inner = Pic(256, 256)
    inner.add(rect(6, 6, 244, 244, inner.fill(light(FRAME, 0.8)), inner.stroke(8), 28))
    out["ui/kit/panel_inner"] = inner
    for state, color in (("on", PANEL), ("off", light(FRAME, 0.55))):
        t = Pic(192, 96)
        t.add(path("M6 92 L6 30 Q6 6 30 6 L162 6 Q186 6 186 30 L186 92 Z", t.fill(color), t.stroke(6)))
        if state == "on":
            t.add(rect(24, 18, 70, 10, WHITE, 'fill-opacity="0.6"', 5))
        out["ui/kit/tab_%s" % state] = t
    c = Pic()
    c.add(circle(64, 64, 56, c.fill(RED), c.stroke()), line(44, 44, 84, 84, WHITE, 14), line(84, 44, 44, 84, WHITE, 14),
          shine(42, 34, 12, 7))
    out["ui/icons/close"] = c
    track = Pic(512, 48)
    track.add(rect(4, 8, 504, 32, track.fill(shade(light(FRAME, 0.6))), track.stroke(4), 16))
    out["ui/kit/slider_track"] = track
    fill = Pic(512, 48)
    fill.add(rect(4, 8, 504, 32, fill.fill(GREEN), fill.stroke(4), 16), rect(20, 14, 200, 8, WHITE, 'fill-opacity="0.45"', 4))
    out["ui/kit/slider_fill"] = fill
    knob = Pic(96, 96)
    knob.add(circle(48, 48, 40, knob.fill(YELLOW), knob.stroke(4)), shine(34, 32, 10, 6))
    out["ui/kit/slider_knob"] = knob
    dot = Pic(48, 48)
    dot.add(circle(24, 24, 20, dot.fill(RED), pen(WHITE, 4)), shine(17, 15, 5, 3))
    out["ui/kit/reddot"] = dot
    out["ui/icons/coin"] = coin(Pic())
    out["ui/icons/diamond"] = gem(Pic())
    out["ui/icons/stamina"] = bolt(Pic())
    return out


def heart(p, color):
    return p.add(path("M48 84 Q10 58 16 34 Q24 14 48 32 Q72 14 80 34 Q86 58 48 84 Z", p.fill(color), p.stroke(4)))


def marks():
    """The seven marks over a pig's head, and its speech bubble."""
    out = {}

    def base(color):
        p = Pic(96, 96)
        p.add(circle(48, 48, 40, p.fill(color), p.stroke(4)), shine(32, 30, 9, 5))
        return p
    p = base(YELLOW)
    p.add(rect(42, 20, 12, 38, OUTLINE, "", 6), circle(48, 72, 7, OUTLINE))
    out["role/marks/ExclamationMark"] = p
    p = base(BLUE)
    p.add(path("M34 38 Q34 20 50 20 Q66 20 64 36 Q62 46 50 50 L50 58", "none", pen(WHITE, 10)), circle(50, 72, 6, WHITE))
    out["role/marks/QuestionMark"] = p
    p = base(GREEN)
    p.add(circle(30, 50, 6, WHITE), circle(48, 50, 6, WHITE), circle(66, 50, 6, WHITE))
    out["role/marks/StayMark"] = p
    p = base(light(GREEN, 0.3))
    p.add(path("M28 44 Q48 64 68 44", "none", pen(WHITE, 8)), circle(34, 36, 5, WHITE), circle(62, 36, 5, WHITE))
    out["role/marks/Stay1Mark"] = p
    p = Pic(96, 96)
    p.add(circle(48, 40, 30, p.fill(YELLOW), p.stroke(4)), rect(36, 64, 24, 20, STONE, p.stroke(4), 6), line(48, 48, 48, 30, OUTLINE, 4),
          line(8, 18, 16, 24, GOLD, 5), line(88, 18, 80, 24, GOLD, 5), shine(36, 28, 8, 5))
    out["role/marks/IdeaMark"] = p
    p = heart(Pic(96, 96), RED)
    p.add(shine(30, 32, 8, 5))
    out["role/marks/MoodMark"] = p
    p = Pic(96, 96)
    p.add(path("M40 70 L40 22 L80 14 L80 62", "none", pen(OUTLINE, 6)), circle(30, 70, 12, p.fill(PURPLE), p.stroke(4)),
          circle(70, 62, 12, PURPLE, p.stroke(4)))
    out["role/marks/SingMark"] = p
    b = Pic(320, 200)
    b.add(path("M40 8 L280 8 Q312 8 312 40 L312 120 Q312 152 280 152 L150 152 L118 192 L112 152 L40 152 Q8 152 8 120 L8 40 Q8 8 40 8 Z",
               b.fill(WHITE), b.stroke(8)), rect(30, 24, 90, 14, SKY, 'fill-opacity="0.8"', 7))
    out["role/bubble"] = b
    return out


def scenery(w, h):
    """A picture of a whole screen or map: outlines of 1/108 of its width (10 px at 1080), so
    that its shapes read like the icons' at the size it is seen."""
    p = Pic(w, h)
    p.line = max(4.0, w / 108)
    return p


def landscape(w, h, horizon, sky=SKY, ground=GRASS):
    p = scenery(w, h)
    s = p.stroke()
    p.add(rect(0, 0, w, h, p.fill(sky)), circle(w * 0.86, h * 0.40, min(w, h) * 0.07, GOLD, s))
    for cx, cy, r in ((0.15, 0.08, 0.06), (0.12, 0.36, 0.05)):
        p.add(ellipse(w * cx, h * cy, w * r * 1.6, w * r * 0.7, CLOUD, s),
              ellipse(w * cx + w * r * 0.6, h * cy - w * r * 0.4, w * r, w * r * 0.6, CLOUD, s))
    p.add(path("M0 %g Q%g %g %g %g T%g %g L%g %g L0 %g Z" % (h * horizon, w * 0.25, h * (horizon - 0.08), w * 0.5, h * horizon,
                                                          w, h * horizon, w, h, h), GRASS_DARK, s),
          path("M0 %g Q%g %g %g %g L%g %g L0 %g Z" % (h * (horizon + 0.06), w * 0.6, h * (horizon - 0.02), w, h * (horizon + 0.07), w, h, h), ground, s))
    return p


def logos():
    out = {}
    p = Pic(512, 512)
    p.add(circle(256, 256, 236, p.fill(GRASS), p.stroke(16)), path("M44 320 Q256 230 468 320 Q420 470 256 490 Q92 470 44 320 Z", GRASS_DARK),
          circle(256, 256, 236, "none", p.stroke(16)), circle(390, 130, 44, GOLD, p.stroke(12)))
    head = pig_head(Pic(), 64, 68, 44)
    p.add(group([head.body().replace('stroke-width="4"', 'stroke-width="3.2"')], "translate(96 92) scale(2.5)"))
    out["logo/maker"] = p
    e = Pic(512, 512)
    s = e.stroke(16)
    e.gradient = BLUE
    for i in range(8):
        e.add(group([rect(222, 20, 68, 80, shade(BLUE), s, 16)], "rotate(%d 256 256)" % (i * 45)))
    e.add(circle(256, 256, 180, "url(#g)", s), circle(256, 256, 112, PANEL, s),
          ellipse(256, 262, 74, 54, SNOUT, s), ellipse(230, 262, 13, 22, OUTLINE), ellipse(282, 262, 13, 22, OUTLINE),
          shine(176, 160, 40, 22))
    out["logo/engine"] = e
    # The start window's background: a morning over the pig village; the loading screen's keeps
    # the lowest band free for its tips.
    out["ui/start/background"] = village(((140, 1400, 2.6, "down", False), (640, 1500, 2.2, "left", False),
                                          (800, 1250, 1.6, "left", True)))
    out["ui/loading/background"] = village(((120, 1160, 2.0, "down", False), (700, 1220, 1.8, "left", True)))
    return out


def village(pigs):
    bg = landscape(1080, 1920, 0.56)
    for x, y, sc, roof in ((90, 880, 2.2, RED), (720, 860, 2.4, BLUE), (420, 930, 1.8, YELLOW)):
        bg.add(placed(building_icon("house", roof), x, y, sc))
    for x, y, sc, view, mirror in pigs:
        pig = pig_body(view, 1, "walk")
        pig.gradient = PIG
        if mirror:
            pig = mirrored(pig)
        bg.add(placed(pig, x, y, sc))
    return bg


STORY = {
    "scene_00": ("sunrise", None), "scene_01": ("village", None), "scene_02": ("harbour", None),
    "plot_01": ("sunrise", "IdleDown"), "plot_02": ("village", "WalkDown"), "plot_03": ("farm", "Watering"),
    "plot_04": ("pond", "Harvest_Fish"), "plot_05": ("forest", "LumberingCutRight"), "plot_06": ("mine", "MiningDown"),
    "plot_07": ("harbour", "TradeIn"), "plot_08": ("zoo", "FeedAnimal"), "plot_09": ("adventure", "RunRight"),
    "plot_10": ("village", "Clap"),
}


def story_picture(place, action):
    ground = {"mine": SOIL, "harbour": SAND, "adventure": SAND}.get(place, GRASS)
    sky = "#ffd9a8" if place == "sunrise" else SKY
    p = landscape(900, 900, 0.5, sky, ground)
    s = p.stroke()
    if place in ("pond", "harbour"):
        p.add(ellipse(640, 700, 300, 130, WATER, s), ellipse(620, 690, 200, 60, light(WATER, 0.3)))
    if place == "harbour":
        p.add(path("M520 620 L800 620 L760 690 L560 690 Z", WOOD, s), line(660, 620, 660, 420, OUTLINE, 10),
              path("M668 430 L790 590 L668 590 Z", WHITE, s))
    if place == "farm":
        for i in range(3):
            p.add(rect(440 + i * 140, 560, 110, 260, SOIL, s, 24))
            for k in range(3):
                p.add(leaf(480 + i * 140, 620 + k * 70, 40, GRASS, s))
    if place == "forest":
        for x in (520, 660, 800):
            p.add(rect(x - 18, 480, 36, 160, WOOD, s, 10), circle(x, 420, 90, GRASS_DARK, s))
    if place == "mine":
        p.add(path("M420 700 Q440 400 640 400 Q840 400 860 700 Z", STONE, s), path("M560 700 Q580 540 640 540 Q700 540 720 700 Z", DARK, s))
    if place == "zoo":
        p.add(placed(animal("sheep", WHITE), 560, 500, 2.2), placed(animal("cow", WHITE), 640, 640, 1.6))
    if place in ("village", "sunrise"):
        for x, roof in ((520, RED), (700, BLUE)):
            p.add(placed(building_icon("house", roof), x, 320, 1.6))
    if place == "adventure":
        p.add(path("M420 460 L560 240 L700 460 Z", STONE, s), path("M600 460 L760 200 L900 460 Z", shade(STONE), s))
    if action:
        frames = pig_frames(action)
        pig = frames[min(1, len(frames) - 1)]
        pig.gradient = PIG
        p.add(placed(pig, 60, 380, 3.4))
    else:
        for x, y, sc, view in ((120, 440, 2.8, "down"), (440, 560, 2.0, "left")):
            pig = pig_body(view, 1, "walk" if view == "left" else "idle")
            pig.gradient = PIG
            p.add(placed(pig, x, y, sc))
    return p


# Pictures the panels name by a fixed path.
# Index 9 is the guide's own (the tutorial tasks), 16 and 17 those of the story and daily tasks.
SCENE_ICONS = ["home", "farm", "fish", "lumbering", "mining", "trade", "adventure", "zoo", "free", "guide", "school",
               "smithy", "restaurant", "technology", "warTechnology", "gift", "story", "daily"]


def signpost_icon():
    """The guide's signpost: a wooden post with a green arrow pointing the way."""
    p = Pic()
    s = p.stroke()
    p.add(rect(56, 40, 16, 78, p.fill(WOOD), s, 5), ellipse(64, 116, 30, 7, shade(GRASS), s),
          path("M22 24 L88 24 L108 41 L88 58 L22 58 Z", GREEN, s), shine(40, 32, 12, 5),
          path("M26 76 L84 76 L84 100 L26 100 L12 88 Z", YELLOW, s))
    return p


def storybook_icon():
    """An open storybook with a heart on its left page."""
    p = Pic()
    s = p.stroke()
    p.add(path("M64 34 Q40 22 14 28 L14 102 Q40 96 64 108 Z", p.fill(CREAM), s),
          path("M64 34 Q88 22 114 28 L114 102 Q88 96 64 108 Z", CREAM, s),
          path("M50 52 Q50 44 42 44 Q34 44 34 54 Q34 64 42 74 Q50 66 50 52 Z", RED, ""),
          line(74, 50, 102, 46, shade(CREAM, 0.7), 4), line(74, 64, 102, 60, shade(CREAM, 0.7), 4),
          line(74, 78, 96, 75, shade(CREAM, 0.7), 4), line(64, 34, 64, 108, OUTLINE, p.line),
          shine(32, 38, 10, 4))
    return p


def calendar_icon():
    """A day of the calendar, ticked off."""
    p = Pic()
    s = p.stroke()
    p.add(rect(20, 26, 88, 88, p.fill(PANEL), s, 12), path("M20 38 Q20 26 32 26 L96 26 Q108 26 108 38 L108 50 L20 50 Z", RED, s),
          rect(38, 14, 10, 22, STONE, s, 4), rect(80, 14, 10, 22, STONE, s, 4),
          path("M40 82 L56 96 L88 64", "none", pen(GREEN, 12)), shine(40, 34, 10, 4))
    return p


def scene_icon(kind):
    p = Pic()
    p.add(circle(64, 64, 58, p.fill(PANEL), p.stroke()))
    inner = {"home": lambda: building_icon("house", RED), "farm": lambda: produce(Pic(), "sheaf", GOLD),
             "fish": lambda: fish(Pic(), WATER), "lumbering": lambda: weapon_shape(Pic(), "axe", "#c9d1d9"),
             "mining": lambda: weapon_shape(Pic(), "pickaxe", "#c9d1d9"), "trade": lambda: gift_icon(WOOD, GOLD),
             "adventure": lambda: weapon_shape(Pic(), "sword", "#c9d1d9"), "zoo": lambda: animal("sheep", WHITE),
             "free": lambda: portrait(4001, "male"), "school": lambda: book(Pic(), BLUE, 1),
             "smithy": lambda: weapon_shape(Pic(), "hammer", "#c9d1d9"), "restaurant": lambda: dish_icon("汤"),
             "technology": lambda: badge_icon("丰收", GREEN, False), "warTechnology": lambda: badge_icon("攻击", RED, False),
             "gift": lambda: gift_icon(PIG), "guide": signpost_icon, "story": storybook_icon,
             "daily": calendar_icon}[kind]()
    p.add(placed(inner, 24, 24, 0.625))
    return p


def scaled(pic, factor):
    big = Pic(int(pic.w * factor), int(pic.h * factor))
    big.gradient = pic.gradient
    big.parts = [group(pic.parts, "scale(%g)" % factor)]
    return big


def fixed_pictures():
    out = {}
    for i, kind in enumerate(SCENE_ICONS):
        out["Textures/tool/icon/sceneicon_%d" % i] = scene_icon(kind)
    for i, kind in enumerate(("sword", "shield", "ring")):
        p = Pic()
        p.add(rect(8, 8, 112, 112, p.fill(light(FRAME, 0.7)), p.stroke(), 20))
        if kind == "ring":
            p.add(circle(64, 64, 30, "none", pen(shade(light(FRAME, 0.7), 0.75), 10)))
        else:
            p.add(group([weapon_shape(Pic(), kind, STONE).body()], "translate(64 64) scale(0.7) translate(-64 -64)").replace("<g ", '<g opacity="0.35" ', 1))
        p.add(circle(92, 92, 20, GREEN, p.stroke()), line(92, 82, 92, 102, WHITE, 6), line(82, 92, 102, 92, WHITE, 6))
        out["Textures/tool/icon/weaponaddicon_%d" % i] = p
    out["Textures/tool/starsword"] = weapon_shape(Pic(), "sword", "#a6b8ff")
    out["Textures/tool/starsword"].add(star(96, 30, 14, GOLD, out["Textures/tool/starsword"].stroke()))
    sign = Pic()
    sign.add(circle(64, 64, 56, sign.fill(STONE), sign.stroke()), path("M48 48 Q48 28 66 28 Q84 30 82 46 Q80 58 66 62 L66 74", "none", pen(WHITE, 12)),
             circle(66, 94, 7, WHITE))
    out["Textures/role/sign_11"] = sign
    box = Pic()
    box.add(rect(14, 40, 100, 76, box.fill(WOOD), box.stroke(), 10), rect(8, 28, 112, 20, shade(WOOD), box.stroke(), 6))
    out["UIImages/UI_1012_0"] = box
    full = Pic()
    full.add(rect(14, 40, 100, 76, full.fill(WOOD), full.stroke(), 10))
    for x in (40, 64, 88):
        full.add(group([fish(Pic(), WATER).body()], "translate(%d 40) rotate(-70) scale(0.36) translate(-64 -64)" % x))
    full.add(rect(8, 60, 112, 18, shade(WOOD), full.stroke(), 6), star(100, 24, 12, GOLD, full.stroke()))
    out["UIImages/UI_1012_1"] = full
    out["UIImages/UI_12_2max_23"] = heart(Pic(96, 96), "#d8cfc4")
    out["UIImages/UI_12_2max_24"] = heart(Pic(96, 96), RED).add(shine(30, 32, 8, 5))
    out["UIImages/UI_12_2max_262"] = badge_icon("攻击", YELLOW, False)
    out["UIImages/UI_12_2max_263"] = badge_icon("探索", YELLOW, False)
    out["UIImages/UI_12_2max_264"] = badge_icon("暴击", YELLOW, False)
    for name, crystal in (("mining_49", None), ("mining_50", "#d98a4f"), ("mining_51", "#dfe6ec"), ("mining_61", GOLD)):
        out["Textures/scenes/" + name] = scaled(rock(Pic(), STONE, crystal), 2)
    for level in range(5):
        metal = [STONE, "#d98a4f", "#dfe6ec", GOLD, DIAMOND][level]
        st = Pic(256, 256)
        st.add(rect(40, 196, 176, 52, st.fill(STONE), st.stroke(8), 12))
        st.add(placed(pig_head(Pic(), 64, 68, 44, metal), 128 - 64 * (1.3 + level * 0.1), 20 + (4 - level) * 8, 1.3 + level * 0.1))
        for k in range(level + 1):
            st.add(star(128 - level * 16 + k * 32, 222, 11, GOLD, st.stroke(3)))
        out["Textures/scenes/statuary_%d" % level] = st
    return out


# ---------------------------------------------------------------------------------------------
# The resource lands: plots, ponds, fishing jetties, covers, bridges, signs and the harbour


def land_pictures():
    """The map objects of the farm, fish and trade maps, drawn at 128 px a world unit."""
    out = {}
    # A locked plot: a meadow patch with a little wooden sign.
    p = Pic(192, 192)
    s = p.stroke(6)
    p.add(rect(12, 28, 168, 152, p.fill(GRASS), s, 36))
    for x, y in ((44, 70), (120, 60), (70, 140), (150, 150), (40, 160)):
        p.add(path("M%g %g q4 -14 8 0 q4 -12 8 0" % (x, y), "none", pen(GRASS_DARK, 5)))
    p.add(rect(88, 78, 16, 70, WOOD, s, 4), rect(58, 60, 76, 40, light(WOOD, 0.2), s, 10), shine(80, 70, 14, 5))
    out["lands/plot_locked"] = p
    # Tilled soil with furrows: the idle and growing plot.
    p = Pic(192, 192)
    s = p.stroke(6)
    p.add(rect(12, 24, 168, 156, p.fill(SOIL), s, 30))
    for k in range(4):
        p.add(rect(30, 44 + k * 34, 132, 14, SOIL_DARK, "", 7))
    p.add(rect(30, 36, 132, 6, light(SOIL, 0.3), "", 3), shine(50, 46, 18, 6))
    out["lands/plot_soil"] = p
    # A plot being prepared: soil with stakes and a rope.
    p = Pic(192, 192)
    s = p.stroke(6)
    p.add(rect(12, 24, 168, 156, p.fill(light(SOIL, 0.25)), s, 30))
    for x, y in ((30, 40), (162, 40), (30, 164), (162, 164)):
        p.add(rect(x - 6, y - 26, 12, 36, WOOD, s, 3))
    p.add(path("M30 30 L162 30 L162 154 L30 154 Z", "none", pen(YELLOW, 5)))
    p.add(path("M70 120 l24 -40 l24 40 z", ORANGE, s), rect(66, 118, 56, 10, WHITE, s, 4))
    out["lands/plot_building"] = p
    # The pond: a sandy rim with water, empty and being dug.
    for name, water in (("pond", WATER), ("pond_building", light(SAND, 0.1))):
        p = Pic(192, 192)
        s = p.stroke(6)
        p.add(ellipse(96, 100, 86, 78, p.fill(shade(SAND, 0.92)), s), ellipse(96, 102, 68, 60, water, s))
        if water == WATER:
            p.add(ellipse(74, 80, 24, 8, WHITE, 'opacity="0.5"'),
                  path("M90 126 q10 -8 20 0 M60 110 q8 -6 16 0", "none", pen(WHITE, 4)))
        else:
            p.add(path("M70 118 l26 -44 l26 44 z", ORANGE, s), rect(66, 116, 60, 10, WHITE, s, 4))
        out["lands/" + name] = p
    p = Pic(192, 192)
    s = p.stroke(6)
    p.add(ellipse(96, 100, 86, 78, p.fill(GRASS), s))
    p.add(rect(88, 70, 16, 70, WOOD, s, 4), rect(58, 52, 76, 40, light(WOOD, 0.2), s, 10), shine(80, 62, 14, 5))
    out["lands/pond_locked"] = p
    # The water surface over a grown batch.
    p = Pic(192, 192)
    p.add(ellipse(96, 102, 68, 60, p.fill(WATER_DEEP)), ellipse(80, 84, 28, 9, WHITE, 'opacity="0.45"'))
    out["lands/pond_sea"] = p
    # A fishing jetty over the lake, and the lake itself.
    p = Pic(192, 192)
    s = p.stroke(6)
    p.add(rect(60, 20, 72, 160, p.fill(WOOD), s, 10))
    for k in range(6):
        p.add(line(64, 40 + k * 24, 128, 40 + k * 24, shade(WOOD, 0.75), 4))
    p.add(rect(52, 150, 16, 36, shade(WOOD), s, 4), rect(124, 150, 16, 36, shade(WOOD), s, 4))
    out["lands/jetty"] = p
    p = Pic(512, 256)
    s = p.stroke(8)
    p.add(rect(8, 8, 496, 240, p.fill(WATER), s, 60), ellipse(140, 70, 70, 16, WHITE, 'opacity="0.45"'))
    for x, y in ((300, 120), (400, 180), (160, 190)):
        p.add(path("M%g %g q14 -10 28 0" % (x, y), "none", pen(WHITE, 6)))
    out["lands/lake"] = p
    # The cover over a part not yet opened: a dense hedge of bushes.
    p = Pic(512, 256)
    s = p.stroke(8)
    p.add(rect(8, 40, 496, 208, p.fill(GRASS_DARK), s, 40))
    for i, x in enumerate(range(40, 500, 70)):
        p.add(circle(x, 60 + (i % 2) * 14, 46, GRASS if i % 2 else light(GRASS_DARK, 0.15), s))
    for x, y in ((110, 170), (260, 150), (400, 190), (330, 210), (180, 215)):
        p.add(circle(x, y, 8, RED, p.stroke(3)))
    out["lands/cover"] = p
    # The fish map's bridge: broken, and finished.
    for name, broken in (("bridge_broken", True), ("bridge", False)):
        p = Pic(256, 128)
        s = p.stroke(6)
        planks = range(20, 236, 24)
        p.add(rect(10, 34, 236, 12, p.fill(shade(WOOD)), s, 5), rect(10, 86, 236, 12, shade(WOOD), s, 5))
        for i, x in enumerate(planks):
            if broken and 4 <= i <= 5:
                continue
            p.add(rect(x, 40, 20, 52, light(WOOD, 0.15), s, 4))
        out["lands/" + name] = p
    # Marks over a plot: water wanted, ripe, the hammer of a possible expansion, work in hand.
    p = Pic(96, 96)
    s = p.stroke()
    p.add(path("M48 10 C70 40 78 52 78 62 A30 30 0 0 1 18 62 C18 52 26 40 48 10 Z", p.fill(WATER), s), shine(38, 56, 8, 10))
    out["lands/sign_water"] = p
    p = Pic(96, 96)
    s = p.stroke()
    p.add(circle(48, 48, 40, p.fill(YELLOW), s), star(48, 50, 26, GOLD, s), shine(32, 30, 10, 6))
    out["lands/sign_ripe"] = p
    p = Pic(96, 96)
    s = p.stroke()
    p.add(rect(42, 30, 12, 58, p.fill(WOOD), s, 4), rect(16, 12, 64, 26, STONE, s, 8), shine(30, 18, 10, 4))
    out["lands/hammer"] = p
    p = Pic(96, 96)
    s = p.stroke()
    p.add(circle(48, 48, 40, p.fill(CREAM), s))
    for k, x in enumerate((30, 48, 66)):
        p.add(circle(x, 50, 7, [ORANGE, YELLOW, GREEN][k], p.stroke(2)))
    out["lands/in_action"] = p
    # The collect bubble, the sparkle of a finished plot, the worker signs.
    p = Pic(128, 128)
    s = p.stroke()
    p.add(circle(64, 58, 50, p.fill(WHITE), s), path("M50 104 L64 124 L78 104 Z", WHITE, s), shine(44, 36, 14, 8))
    out["lands/bubble"] = p
    p = Pic(128, 128)
    s = p.stroke(3)
    for x, y, r in ((64, 60, 30), (30, 30, 14), (100, 36, 12), (36, 100, 10), (98, 96, 14)):
        p.add(star(x, y, r, p.fill(GOLD) if r == 30 else YELLOW, s, 4, 0.35))
    out["lands/sparkle"] = p
    for name, plus in (("worker_sign_empty", True), ("worker_sign", False)):
        p = Pic(128, 128)
        s = p.stroke()
        p.add(rect(56, 64, 16, 60, WOOD, s, 4), rect(12, 12, 104, 64, p.fill(light(WOOD, 0.3)), s, 14))
        if plus:
            p.add(circle(64, 44, 20, GREEN, s), line(64, 32, 64, 56, WHITE, 7), line(52, 44, 76, 44, WHITE, 7))
        else:
            p.add(placed(pig_head(Pic()), 64 - 64 * 0.42, 44 - 68 * 0.42, 0.42))
        out["lands/" + name] = p
    # The harbour in three looks: a jetty, a quay with a crane, a port with a warehouse.
    for level in range(3):
        p = Pic(384, 256)
        s = p.stroke(8)
        p.add(rect(8, 120, 368, 128, p.fill(light(WOOD, 0.1)), s, 20))
        for k in range(8):
            p.add(line(20 + k * 46, 130, 20 + k * 46, 240, shade(WOOD, 0.75), 4))
        if level >= 1:
            p.add(rect(40, 30, 20, 100, STONE, s, 4), rect(40, 24, 130, 18, STONE, s, 4),
                  line(160, 42, 160, 90, DARK, 4), rect(146, 90, 28, 22, ORANGE, s, 4))
        if level >= 2:
            p.add(rect(220, 40, 140, 84, light(RED, 0.2), s, 8), path("M210 44 L290 8 L370 44 Z", RED, s),
                  rect(270, 76, 40, 48, shade(WOOD), s, 4))
        for x in range(2 + level):
            p.add(rect(60 + x * 52, 150, 40, 34, ORANGE if x % 2 else YELLOW, s, 6))
        out["lands/harbour_%d" % level] = p
    out.update(zoo_pictures())
    return out


def zoo_pictures():
    """The zoo's enclosures (192 x 166, 128 px a world unit) in their three looks and the mark of
    an enclosure that lacks animals or a keeper."""
    out = {}

    def fence_ring(p, s, top=True):
        # Posts round the pen, rails between them; the front rail lower so the animals show.
        for x in range(14, 190, 34):
            p.add(rect(x - 6, 12, 12, 34, WOOD, s, 4), rect(x - 6, 128, 12, 34, WOOD, s, 4))
        for y in (22, 36, 138, 150):
            p.add(rect(10, y, 172, 7, light(WOOD, 0.15), s, 3))
        for x in (8, 172):
            p.add(rect(x, 20, 12, 130, WOOD, s, 4))

    # Open: a meadow with a trough and a tuft of hay inside its fence.
    p = Pic(192, 166)
    s = p.stroke(6)
    p.add(rect(10, 18, 172, 136, p.fill(GRASS), s, 24))
    for x, y in ((46, 70), (140, 64), (96, 110), (150, 112)):
        p.add(path("M%g %g q4 -12 8 0 q4 -10 8 0" % (x, y), "none", pen(GRASS_DARK, 5)))
    p.add(rect(30, 96, 46, 20, shade(WOOD), s, 6), rect(34, 98, 38, 8, WATER, "", 4))
    p.add(ellipse(148, 86, 18, 11, YELLOW, s), shine(48, 48, 20, 7))
    fence_ring(p, s)
    out["lands/zoo_pen"] = p
    # Locked: trampled ground behind a closed rope, with a little sign.
    p = Pic(192, 166)
    s = p.stroke(6)
    p.add(rect(10, 18, 172, 136, p.fill(shade(GRASS, 0.95)), s, 24))
    for x, y in ((40, 60), (130, 120), (70, 130), (150, 56)):
        p.add(path("M%g %g q4 -12 8 0 q4 -10 8 0" % (x, y), "none", pen(GRASS_DARK, 5)))
    p.add(rect(88, 58, 16, 66, WOOD, s, 4), rect(60, 42, 72, 38, light(WOOD, 0.2), s, 10), shine(80, 52, 14, 5))
    out["lands/zoo_pen_locked"] = p
    # Being built: sand with stakes, a rope and a cone.
    p = Pic(192, 166)
    s = p.stroke(6)
    p.add(rect(10, 18, 172, 136, p.fill(light(SAND, 0.05)), s, 24))
    for x, y in ((28, 40), (164, 40), (28, 146), (164, 146)):
        p.add(rect(x - 6, y - 24, 12, 34, WOOD, s, 3))
    p.add(path("M28 30 L164 30 L164 136 L28 136 Z", "none", pen(YELLOW, 5)))
    p.add(path("M72 112 l24 -42 l24 42 z", ORANGE, s), rect(68, 110, 56, 10, WHITE, s, 4))
    out["lands/zoo_pen_building"] = p
    # The mark: a food bowl with a paw over it.
    p = Pic(96, 96)
    s = p.stroke()
    p.add(circle(48, 48, 40, p.fill(CREAM), s))
    p.add(path("M22 56 L74 56 L66 76 L30 76 Z", ORANGE, s))
    p.add(ellipse(48, 38, 10, 8, SOIL_DARK), circle(34, 26, 5, SOIL_DARK), circle(48, 20, 5, SOIL_DARK),
          circle(62, 26, 5, SOIL_DARK), shine(32, 30, 8, 5))
    out["lands/zoo_sign"] = p
    # The empty cell's add sign: a green disc with a white cross.
    p = Pic(96, 96)
    s = p.stroke()
    p.add(circle(48, 48, 40, p.fill(GREEN), s), line(48, 26, 48, 70, WHITE, 10), line(26, 48, 70, 48, WHITE, 10),
          shine(32, 30, 10, 6))
    out["lands/zoo_add"] = p
    return out


# ---------------------------------------------------------------------------------------------
# The families, one picture per table row


def rows(table):
    with open(ASSETS / "tables" / (table + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def gi(row, key, default=0):
    try:
        return int(row.get(key) or default)
    except ValueError:
        return default


PRODUCE_WORDS = [("小麦", ("sheaf", GOLD)), ("稻", ("sheaf", "#ffe07a")), ("胡萝卜", ("root", ORANGE)), ("萝卜", ("root", WHITE)),
                 ("土豆", ("tuber", "#d9a85c")), ("玉米", ("cob", YELLOW)), ("南瓜", ("gourd", ORANGE)), ("苹果", ("round", RED)),
                 ("橙", ("round", ORANGE)), ("桃", ("round", "#f7a8b8")), ("樱桃", ("pair", "#e0404a")), ("葡萄", ("pair", PURPLE)),
                 ("草莓", ("root", RED)), ("番茄", ("round", RED)), ("西瓜", ("round", GREEN))]
FISH_WORDS = [("鲫", "#b8c4a0"), ("鲤", ORANGE), ("草鱼", "#9fbf7a"), ("鳜", "#c9a86a"), ("锦鲤", "#ff8a5c"), ("沙丁", "#a6c8e0"),
              ("鲭", "#6f9fc0"), ("鲷", "#f28a8a"), ("石斑", "#b08a6a"), ("金枪", "#5a7fa8")]
WOOD_WORDS = [("松", "#d8a56a"), ("桦", "#efe0c0"), ("橡", WOOD), ("红", "#b8563a"), ("乌", "#5a4a48")]
ORE_WORDS = [("铜", "#d98a4f"), ("铁", "#9aa5b1"), ("银", "#dfe6ec"), ("金", GOLD), ("秘银", "#7fe0d0"), ("水晶", DIAMOND)]
OTHER_WORDS = [("花", "flowers"), ("蜂蜜", "honey"), ("毛线", "yarn"), ("蛋糕", "cake"), ("铃铛", "bell"), ("橡果", "acorn"),
               ("徽章", "badge"), ("鱼籽", "roe"), ("券", "ticket"), ("粪", "manure"), ("草", "grass"), ("锄", "hoe")]


def other_item(name, item_id):
    """Gifts, tickets and the other plain items."""
    kind = word_pick(name, OTHER_WORDS, "gift")
    p = Pic()
    s = p.stroke()
    if kind == "flowers":
        return decoration_icon("花")
    if kind == "hoe":
        return weapon_shape(p, "hoe", "#c9d1d9")
    if kind == "honey":
        p.add(rect(28, 40, 72, 74, p.fill(GOLD), s, 20), rect(32, 24, 64, 20, WOOD, s, 6),
              path("M40 44 Q44 66 52 62 Q56 74 62 56", "none", pen(light(GOLD, 0.5), 6)))
    elif kind == "yarn":
        p.add(path("M100 96 Q118 110 110 122", "none", p.stroke()), circle(64, 64, 46, p.fill(PIG), s),
              path("M24 50 Q64 30 102 58 M22 74 Q64 50 106 80 M40 102 Q70 70 96 100", "none", p.stroke(p.line * 0.7)))
    elif kind == "cake":
        p.add(rect(20, 62, 88, 48, p.fill(CREAM), s, 10), path("M20 72 Q64 52 108 72 L108 62 Q64 40 20 62 Z", WHITE, s),
              rect(58, 30, 12, 26, BLUE, s, 4), path("M64 30 Q56 20 64 12 Q72 20 64 30 Z", YELLOW, s))
    elif kind == "bell":
        p.add(circle(64, 24, 7, "none", s), path("M26 96 Q28 40 64 30 Q100 40 102 96 Z", p.fill(DIAMOND), s),
              rect(20, 92, 88, 14, light(DIAMOND, 0.4), s, 7), circle(64, 112, 8, GOLD, s))
    elif kind == "acorn":
        p.add(ellipse(64, 78, 34, 38, p.fill(GOLD), s), path("M26 60 Q64 22 102 60 Q64 70 26 60 Z", shade(GOLD, 0.7), s),
              line(64, 36, 68, 20, OUTLINE, p.line * 1.3))
    elif kind == "badge":
        p.add(poly([(44, 70), (30, 120), (52, 108), (64, 124), (64, 70)], RED, s), poly([(84, 70), (98, 120), (76, 108), (64, 124), (64, 70)], BLUE, s),
              circle(64, 56, 40, p.fill(STONE), s), star(64, 56, 22, GOLD, s))
    elif kind == "roe":
        p.gradient = "#ff9a6a"
        for x, y in ((44, 50), (70, 44), (90, 64), (56, 76), (80, 90), (40, 96), (62, 104)):
            p.add(circle(x, y, 14, "url(#g)", s), shine(x - 4, y - 5, 4, 3))
    elif kind == "ticket":
        p.add(path("M12 36 L116 36 L116 56 Q104 64 116 72 L116 92 L12 92 L12 72 Q24 64 12 56 Z", p.fill(YELLOW), s),
              path("M80 50 Q94 50 94 64 Q94 78 80 78", "none", p.stroke()), poly([(80, 42), (80, 58), (70, 50)], OUTLINE),
              line(30, 54, 60, 54, OUTLINE, p.line * 0.8), line(30, 74, 52, 74, OUTLINE, p.line * 0.8))
    elif kind == "manure":
        p.add(path("M20 108 Q18 86 40 84 Q34 62 60 58 Q58 36 76 30 Q80 50 92 58 Q110 70 96 86 Q114 92 108 108 Z", p.fill(SOIL_DARK), s),
              path("M70 20 Q64 10 72 4 M88 26 Q84 16 92 10", "none", p.stroke(p.line * 0.7)))
    elif kind == "grass":
        p.gradient = GRASS
        for i, x in enumerate((30, 48, 64, 80, 98)):
            p.add(path("M%g 114 Q%g 60 %g %g Q%g 70 %g 114 Z" % (x - 10, x - 4, x + (6 if i % 2 else -6), 24 + (i % 3) * 10, x + 4, x + 10),
                       "url(#g)" if i % 2 == 0 else GRASS_DARK, s))
    else:
        return gift_icon(hue_color(item_id))
    return p


def growth_stage(shape, color, stage, stages):
    """A plot's plant at a growth stage: sown soil, a sprout, leaves, more leaves, the crop showing, ripe."""
    p = Pic()
    s = p.stroke()
    p.add(ellipse(64, 106, 50, 16, p.fill(SOIL), s), ellipse(64, 102, 36, 9, SOIL_DARK))
    if stage == 0:
        for x in (50, 64, 78):
            p.add(circle(x, 100, 3, CREAM))
        return p
    t = stage / max(1, stages - 1)
    h = 14 + 56 * t
    p.add(line(64, 102, 64, 102 - h, GRASS_DARK, p.line * 1.4), leaf(64, 102 - h * 0.5, 12 + 18 * t, GRASS, s),
          group([leaf(0, 0, 12 + 16 * t, GRASS_DARK, s)], "translate(64 %g) scale(-1 1)" % (102 - h * 0.35)))
    if stage >= stages - 2:
        size = 0.36 if stage < stages - 1 else 0.56
        p.add(placed(produce(Pic(), shape, color), 64 - 64 * size, 100 - h - 70 * size, size))
    return p


def fry_stage(color, stage):
    """A fish pond's brood: roe, small fry, a grown fish."""
    p = Pic()
    s = p.stroke()
    p.add(ellipse(64, 72, 58, 46, p.fill(WATER), s), ellipse(64, 66, 44, 30, light(WATER, 0.25)))
    if stage == 0:
        for x, y in ((48, 64), (62, 74), (76, 62), (58, 56), (72, 80)):
            p.add(circle(x, y, 6, "#ff9a6a", p.stroke(p.line * 0.5)))
    else:
        for x, y, sc in ([(44, 60, 0.28), (82, 78, 0.28), (70, 52, 0.24)] if stage == 1 else [(64, 68, 0.62)]):
            fish(p, color, cx=x, cy=y, scale=sc)
    return p


def families():
    out = {}
    items = rows("ItemsData")
    by_id = {r["ItemID"]: r for r in items}
    for r in items:
        pic_path, kind, name = r["Picture"], r["Type"], r["Name"]
        iid = gi(r, "ItemID")
        related = by_id.get(r.get("CorItemID", ""), {}).get("Name", name)
        if pic_path:
            if iid == 1:
                pic = coin(Pic())
            elif iid == 4:
                pic = gem(Pic())
            elif kind == "resources" and "木" in name:
                pic = log_pile(Pic(), WOOD)
            elif kind == "resources" and "石" in name:
                pic = rock(Pic(), STONE)
            elif kind in ("crop", "fruit"):
                pic = produce(Pic(), *word_pick(name, PRODUCE_WORDS, ("round", hue_color(iid))))
            elif kind == "seed":
                shape, color = word_pick(related, PRODUCE_WORDS, ("round", hue_color(iid)))
                pic = sack(Pic(), CREAM if "树苗" not in name else light(WOOD, 0.3), produce(Pic(), shape, color).body())
                if "树苗" in name:
                    pic.add(leaf(90, 40, 18, GRASS, pic.stroke()))
            elif kind in ("freshwaterFish", "saltwaterFish"):
                pic = fish(Pic(), word_pick(name, FISH_WORDS, hue_color(iid)), stripes=kind == "saltwaterFish")
            elif kind == "fry":
                color = word_pick(related, FISH_WORDS, hue_color(iid))
                pic = Pic()
                fish(pic, color, cx=72, cy=72, scale=0.6)
                fish(pic, color, cx=40, cy=100, scale=0.4)
                for x, y, rr in ((28, 30, 8), (44, 16, 5), (100, 28, 6)):
                    pic.add(circle(x, y, rr, light(WATER, 0.5), pic.stroke(pic.line * 0.6)))
            elif kind == "wood":
                pic = log_pile(Pic(), word_pick(name, WOOD_WORDS, WOOD))
            elif kind == "ore":
                pic = rock(Pic(), STONE, word_pick(name, ORE_WORDS, hue_color(iid)))
            elif kind == "fertilizer":
                pic = sack(Pic(), SOIL, leaf(64, 80, 40, GRASS, 'stroke="%s" stroke-width="8"' % OUTLINE))
            else:
                pic = other_item(name, iid)
            out[pic_path] = pic
        stages = [x for x in (r.get("AnimatorArrary") or "").split("|") if x]
        if kind == "seed":
            shape, color = word_pick(related, PRODUCE_WORDS, ("round", hue_color(iid)))
            for i, sp in enumerate(stages):
                out[sp] = growth_stage(shape, color, i, len(stages))
        elif kind == "fry":
            for i, sp in enumerate(stages):
                out[sp] = fry_stage(word_pick(related, FISH_WORDS, hue_color(iid)), i)
    for r in rows("BookData"):
        color = word_pick(r["BookName"], [("力量", RED), ("智力", BLUE), ("勤奋", GREEN), ("幸运", GOLD)], hue_color(r["BookID"]))
        out[r["Icon"]] = book(Pic(), color, max(1, min(3, gi(r, "Level", 1))))
    for r in rows("WeaponData"):
        for key in ("Picture", "Model"):
            if r.get(key):
                out[r[key]] = weapon_icon(r["Name"], gi(r, "WeaponType", 1), gi(r, "Level", 1))
    for r in rows("WeapondrawingData"):
        out[r["Picture"]] = drawing_icon(gi(r, "DrawingType", 1), gi(r, "WeaponLevel", 1))
    for r in rows("FoodData"):
        out[r["Picture"]] = dish_icon(r["FoodName"])
    for r in rows("CoffeeData"):
        out[r["Icon"]] = coffee_icon(max(1, min(5, gi(r, "Level", 1))))
    for r in rows("FertilizerFodderData"):
        if not r["Picture"]:
            continue
        level = max(1, min(5, gi(r, "Level", 1)))
        if r["Type"] == "1":
            pic = weapon_shape(Pic(), "bucket", [STONE, "#d98a4f", "#dfe6ec", GOLD, DIAMOND][level - 1])
        else:
            pic = sack(Pic(), [SOIL, "#b8845a", "#8a6a4a", GOLD, PURPLE][level - 1],
                       leaf(64, 80, 40, GRASS, 'stroke="%s" stroke-width="8"' % OUTLINE))
        for k in range(level):
            pic.add(star(30 + k * 17, 112, 7, GOLD, pic.stroke(pic.line * 0.5)))
        out[r["Picture"]] = pic
    for index, r in enumerate(rows("FertilizerMonsterData")):
        n = index % 10
        color = [SOIL, GRASS, "#f3e3c3", ORANGE, "#6a8a4a", PIG, SOIL_DARK, PURPLE, DIAMOND, GOLD][n]
        ears = ["none", "leaf", "cap", "leaf", "round", "leaf", "round", "none", "leaf", "leaf"][n]
        out[r["Picture"]] = creature(Pic(), color, "cute", ears)
    for r in rows("EnemyData"):
        color, ears = word_pick(r["Name"], ENEMY_LOOKS, (hue_color(r["EnemyID"]), "round"))
        extra = crown(64, 34, 44, GOLD) if r.get("IsBoss") == "True" else None
        out[r["Picture"]] = creature(Pic(), color, "angry", ears, extra)
    for r in rows("InPurchasingData"):
        size = 2 + (gi(r, "ID") % 4) * 2
        if r["Type"] in ("diamond", "coin"):
            out[r["Icon"]] = pile_icon(r["Type"], size)
        else:
            out[r["Icon"]] = gift_icon(hue_color(r["ID"], 0.45, 0.95), GOLD)
    for r in rows("StorePageData"):
        out[r["Icon"]] = [gift_icon(PIG), pile_icon("diamond", 3), pile_icon("coin", 3)][gi(r, "pageIndex") % 3]
    for table, color in (("TechnologyData", GREEN), ("WarTechnologyData", RED)):
        for r in rows(table):
            if r["Picture"]:
                out[r["Picture"]] = badge_icon(r["TechnologyName"], color, r.get("IsHighLevel") == "True" or "高级" in r["TechnologyName"])
    for r in rows("TradeRoutesData"):
        color = hue_color(r["TradeRouteID"], 0.5, 0.9)
        ship = Pic()
        s = ship.stroke()
        ship.add(line(64, 80, 64, 14, OUTLINE, ship.line * 1.3), path("M68 18 L108 72 L68 72 Z", WHITE, s),
                 path("M60 24 L26 72 L60 72 Z", light(color, 0.3), s), path("M64 14 L84 20 L64 26 Z", color, s),
                 path("M14 78 L114 78 L98 110 L30 110 Z", ship.fill(WOOD), s),
                 path("M8 118 Q24 110 40 118 T72 118 T104 118 T124 118", "none", pen(WATER, 4)))
        out[r["Icon"]] = ship
        m = Pic(512, 512)
        s = m.stroke(16)
        m.add(path("M24 40 L488 24 L472 472 L40 488 Z", m.fill(SAND), s),
              ellipse(300, 400, 90, 40, WATER, 'fill-opacity="0.6"'), ellipse(160, 150, 70, 46, GRASS, 'fill-opacity="0.7"'),
              path("M96 400 Q180 300 260 330 T420 120", "none", 'stroke="%s" stroke-width="12" stroke-dasharray="24 20" stroke-linecap="round"' % RED),
              line(396, 96, 444, 144, RED, 18), line(444, 96, 396, 144, RED, 18), circle(96, 400, 22, color, s))
        out[r["Map"]] = m
    for r in rows("BuildingData"):
        out[r["Picture"]] = building_icon(r["BuildingType"])
        for level, model in enumerate(r["BuildingPrefab"].split("|"), start=1):
            if model:
                out[model] = statue_model(level) if r["BuildingType"] == "statuary" else building_model(r["BuildingType"], level)
    for kind in OTHER_HOUSES:
        for level in range(1, 6):
            out["buildings/%s/level%d" % (kind, level)] = building_model(kind, level)
    out["buildings/zooHouse/sign"] = zoo_sign()
    for r in rows("DecorationData"):
        out[r["PicPath"]] = decoration_icon(r["Name"])
    for r in rows("KingData"):
        color = word_pick(r["KingName"], [("森林", GRASS), ("沙漠", SAND), ("雪", "#eef6ff"), ("火", RED), ("海洋", WATER),
                                        ("天空", SKY)], hue_color(r["KingID"]))
        out[r["KingPic"]] = pig_head(Pic(), 64, 76, 42, PIG, back=circle(64, 70, 58, color, 'stroke="%s" stroke-width="4"' % OUTLINE),
                                     front=crown(64, 40, 48, GOLD))
    for r in rows("RoleData"):
        out[r["Picture"]] = portrait(r["RoleID"], r["Gender"])
    islands = [GRASS, SAND, "#eef6ff", "#e0583a"]
    for r in rows("ResourcesAdventureData"):
        if r["Icon"] and r["Icon"] not in out:
            n = sum(1 for k in out if k.startswith(r["Icon"].rsplit("/", 1)[0] + "/")) % 4
            isl = Pic()
            s = isl.stroke()
            isl.add(ellipse(64, 90, 58, 26, isl.fill(WATER), s), path("M20 90 Q30 50 64 46 Q98 50 108 90 Z", islands[n], s),
                    path("M50 52 L64 20 L78 52 Z", [GRASS_DARK, SOIL, WHITE, DARK][n], s), shine(36, 76, 10, 4))
            out[r["Icon"]] = isl
    for r in rows("AnimalData"):
        kind, color = word_pick(r["Name"], ANIMAL_LOOKS, ("pony", hue_color(r["AnimalID"])))
        out[r["Picture"]] = animal(kind, color)
    return out


def smithy_scene(band):
    """The smithy's inside at a level band: a plank hut with a small forge (0), a stone forge
    with a chimney (1), a big hall with a weapon rack (2). 860 x 420, the pig stands at the right."""
    p = Pic(860, 420)
    s = p.stroke(8)
    wall = [WOOD, STONE, "#c9a27a"][band]
    p.add(rect(4, 4, 852, 412, p.fill(wall), s, 40))
    if band == 0:
        for x in range(90, 860, 110):
            p.add(line(x, 12, x, 296, shade(wall, 0.8), 6))
    else:
        for y in range(40, 290, 64):
            for x in range(20 + (y // 64 % 2) * 50, 840, 100):
                p.add(rect(x, y, 90, 54, shade(wall, 0.93), p.stroke(4), 10))
    p.add(rect(4, 296, 852, 120, SOIL_DARK, s, 30))
    forge_w = [180, 220, 260][band]
    p.add(rect(50, 150, forge_w, 150, shade(STONE, 0.8), s, 26),
          ellipse(50 + forge_w / 2, 200, forge_w * 0.32, 34, ORANGE, s),
          ellipse(50 + forge_w / 2, 206, forge_w * 0.18, 20, YELLOW))
    if band >= 1:
        p.add(rect(50 + forge_w / 2 - 40, 12, 80, 140, shade(STONE, 0.7), s, 12))
    p.add(path("M400 250 L520 250 L500 280 L470 280 L470 320 L520 330 L400 330 L450 320 L450 280 L420 280 Z", DARK, s),
          rect(380, 238, 160, 20, shade(DARK, 1.2), s, 8))
    if band == 2:
        p.add(rect(600, 60, 220, 24, WOOD, s, 10))
        for i, color in enumerate([STONE, GOLD, BLUE]):
            x = 630 + i * 70
            p.add(rect(x, 84, 16, 140, color, s, 6), rect(x - 16, 170, 48, 14, WOOD, s, 6))
    p.add(shine(200, 60, 150, 30))
    return p


def trade_boat():
    """A small sailing boat seen from the side, bow to the right, for the trade run's map."""
    p = Pic(128, 128)
    s = p.stroke()
    p.add(path("M14 78 L114 78 L98 108 L30 108 Z", p.fill(RED), s),
          rect(60, 18, 8, 62, WOOD, s, 3),
          path("M70 22 L108 70 L70 70 Z", WHITE, s),
          path("M58 30 L58 70 L26 70 Z", CREAM, s),
          ellipse(64, 116, 46, 6, WATER_DEEP, 'fill-opacity="0.5"'),
          shine(40, 84, 14, 5))
    return p


def workshops():
    out = {"ui/smithy/scene%d" % band: smithy_scene(band) for band in range(3)}
    out["ui/trade/boat"] = trade_boat()
    return out


# ---------------------------------------------------------------------------------------------
# The restaurant, the pub, the market's merchants and the travelling tradesmen


def standing_pig(outfit, body=PIG, hat=None, pack=None):
    """A pig standing to the front in an outfit, with a hat colour and a pack behind it."""
    pig = pig_body("down", 0, "idle", outfit=outfit, body=body)
    pig.gradient = body
    p = Pic()
    s = p.stroke()
    if pack:
        p.add(rect(30, 44, 68, 56, pack, s, 12), rect(38, 36, 52, 14, shade(pack), s, 6))
    p.add(pig.body())
    if hat:
        p.add(ellipse(64, 34, 40, 9, hat, s), path("M42 34 Q44 8 64 8 Q84 8 86 34 Z", hat, s),
              rect(44, 26, 40, 7, shade(hat, 0.7), "", 3))
    return p


def waiter():
    p = standing_pig(WHITE)
    s = p.stroke()
    p.add(line(94, 76, 108, 56, OUTLINE, p.line), ellipse(108, 54, 20, 5, STONE, s),
          path("M94 52 Q108 30 122 52 Z", light(STONE, 0.4), s), circle(108, 31, 3, STONE, s))
    p.add(path("M54 62 L64 70 L74 62 L74 70 L64 66 L54 70 Z", RED, p.stroke(p.line * 0.6)))
    return p


def kitchen_stove():
    p = Pic()
    s = p.stroke()
    p.add(rect(18, 60, 92, 56, p.fill(STONE), s, 8), rect(30, 78, 68, 28, DARK, s, 6),
          path("M44 92 Q52 80 56 92 Q62 78 68 92 Q76 80 84 92 Z", ORANGE, ""),
          rect(36, 30, 56, 32, light(STONE, 0.3), s, 8), rect(30, 26, 68, 10, shade(STONE), s, 4),
          path("M50 20 Q44 12 52 4 M66 20 Q60 12 68 4 M82 20 Q76 12 84 4", "none", pen(WHITE, p.line)),
          shine(34, 68, 8, 4))
    return p


def closed_sign():
    p = Pic(260, 160)
    s = p.stroke(6)
    p.add(line(70, 6, 50, 40, OUTLINE, 5), line(190, 6, 210, 40, OUTLINE, 5), circle(130, 10, 7, STONE, s),
          rect(16, 36, 228, 112, p.fill(WOOD), s, 18), rect(30, 50, 200, 84, light(WOOD, 0.25), p.stroke(4), 12),
          path("M112 70 A24 24 0 1 0 142 112 A20 20 0 1 1 112 70 Z", GOLD, p.stroke(4)),
          star(170, 74, 9, GOLD, p.stroke(3)), star(186, 106, 6, GOLD, p.stroke(3)), rect(36, 54, 60, 8, WHITE, 'fill-opacity="0.45"', 4))
    return p


def room(w, h, wall, floor, level):
    p = scenery(w, h)
    s = p.stroke()
    p.add(rect(0, 0, w, h, p.fill(wall)), rect(0, h * 0.68, w, h * 0.32, floor, s))
    for k in range(8):
        p.add(line(k * w / 8, h * 0.68, k * w / 8 - 30, h, shade(floor, 0.85), p.line * 0.6))
    return p


def restaurant_room(level):
    w, h = 880, 320
    wall = [CREAM, "#f7d9b8", "#f3c9c0"][level]
    p = room(w, h, wall, WOOD, level)
    s = p.stroke()
    for x in ([440] if level == 0 else [260, 620] if level == 1 else [150, 440, 730]):
        p.add(rect(x - 60, 40, 120, 90, light(SKY, 0.3), s, 12), line(x, 40, x, 130, OUTLINE, p.line * 0.6),
              line(x - 60, 85, x + 60, 85, OUTLINE, p.line * 0.6))
        if level >= 1:
            p.add(path("M%g 34 Q%g 80 %g 134 L%g 34 Z" % (x - 72, x - 40, x - 72, x - 50), RED, s),
                  path("M%g 34 Q%g 80 %g 134 L%g 34 Z" % (x + 72, x + 40, x + 72, x + 50), RED, s))
    tables = 2 + level
    for k in range(tables):
        x = w * (k + 1) / (tables + 1)
        p.add(ellipse(x, 250, 70, 18, WHITE, s), rect(x - 8, 252, 16, 50, WOOD, s, 4),
              path("M%g 250 L%g 232 L%g 250 Z" % (x - 70, x, x + 70), light(RED, 0.6), ""),
              placed(dish_icon("汤"), x - 20, 212, 0.32))
    if level == 2:
        p.add(line(440, 0, 440, 24, OUTLINE, p.line * 0.6), path("M400 24 L480 24 L468 44 L412 44 Z", GOLD, s),
              circle(420, 52, 6, GOLD, s), circle(440, 54, 6, GOLD, s), circle(460, 52, 6, GOLD, s))
        for x in (40, 840):
            p.add(rect(x - 20, 170, 40, 44, WOOD, s, 6), circle(x, 150, 30, GRASS, s), circle(x - 14, 138, 16, GRASS_DARK, s))
    return p


def pub_room(level):
    w, h = 880, 320
    p = room(w, h, ["#c99a6a", "#b98558", "#a8744c"][level], SOIL, level)
    s = p.stroke()
    p.add(rect(60, 150, 760, 70, p.fill(WOOD), s, 12), rect(50, 140, 780, 20, shade(WOOD), s, 8))
    for k in range(3 + level):
        x = 120 + k * 150
        p.add(rect(x - 20, 100, 40, 42, light(GOLD, 0.5), s, 8), ellipse(x, 102, 20, 6, WHITE, s))
    for k in range(1 + level):
        x = 80 + k * 110
        p.add(ellipse(x + 600, 60 + (k % 2) * 10, 44, 34, WOOD, s), ellipse(x + 600, 60 + (k % 2) * 10, 12, 34, shade(WOOD), ""))
    for x in (220, 660):
        p.add(line(x, 0, x, 30, OUTLINE, p.line * 0.6), circle(x, 40, 14, GOLD, s), shine(x - 4, 36, 4, 3))
    return p


MERCHANT_LOOKS = {"farm": (GREEN, lambda: produce(Pic(), "sheaf", GOLD)), "fish": (BLUE, lambda: fish(Pic(), WATER)),
                  "woodore": (WOOD, lambda: log_pile(Pic())), "weapondrawing": ("#9aa5b1", lambda: drawing_icon(1, 2)),
                  "decoration": (PURPLE, lambda: decoration_icon("花")), "coffee": ("#8a5a3c", lambda: coffee_icon(2))}


def merchant(family):
    hat, goods = MERCHANT_LOOKS[family]
    p = Pic()
    s = p.stroke()
    head = pig_head(Pic(), 58, 66, 38)
    head.gradient = PIG
    p.add(rect(14, 96, 100, 28, p.fill(WOOD), s, 8), head.body(),
          ellipse(58, 34, 40, 9, hat, s), path("M36 34 Q38 6 58 6 Q78 6 80 34 Z", hat, s),
          circle(100, 92, 24, PANEL, s), placed(goods(), 80, 72, 0.32))
    return p


def tradesman(tid):
    outfit = [ORANGE, SAND, light(BLUE, 0.4)][tid % 3]
    hat = [GRASS_DARK, RED, WHITE][tid % 3]
    return standing_pig(outfit, hat=hat, pack=[WOOD, "#b8563a", STONE][tid % 3])


def tradesman_cart():
    p = Pic()
    s = p.stroke()
    p.add(rect(14, 50, 100, 44, p.fill(WOOD), s, 8), line(114, 70, 126, 90, OUTLINE, p.line),
          rect(22, 30, 24, 24, GOLD, s, 4), rect(50, 24, 28, 30, light(RED, 0.3), s, 4), ellipse(94, 42, 18, 14, GRASS, s),
          circle(36, 102, 16, shade(WOOD, 0.7), s), circle(36, 102, 5, STONE, s),
          circle(92, 102, 16, shade(WOOD, 0.7), s), circle(92, 102, 5, STONE, s), shine(28, 58, 8, 4))
    return p


def shop_pictures():
    out = {"shops/waiter": waiter(), "shops/kitchen_stove": kitchen_stove(), "shops/closed_sign": closed_sign(),
           "shops/tradesman_cart": tradesman_cart()}
    for level in range(3):
        out["shops/restaurant_room_%d" % level] = restaurant_room(level)
        out["shops/pub_room_%d" % level] = pub_room(level)
    for k, (outfit, body) in enumerate(((BLUE, PIG), (YELLOW, "#f7b8a0"), (GREEN, "#e9a0a8"), (PURPLE, PIG),
                                        (ORANGE, "#f6c0c0"))):
        guest = pig_body("down", 0, "idle", outfit=outfit, body=body)
        guest.gradient = body
        out["shops/pub_guest_%d" % k] = guest
    for family in MERCHANT_LOOKS:
        out["shops/merchant_" + family] = merchant(family)
    for r in rows("TravellingTradesmanData"):
        out["shops/tradesman_" + r["ID"]] = tradesman(int(r["ID"]))
    return out


# The lumbering and mining maps: trees, stumps, warehouses, wood piles, the rock face and the cart


def woodland_pictures():
    """The map objects of the lumbering and mining maps, drawn at 128 px a world unit."""
    out = {}
    pine, pine_dark = "#5aa05a", "#3f7f46"
    # A standing pine: three tiers over a short trunk.
    p = Pic(128, 192)
    s = p.stroke(5)
    p.add(rect(54, 140, 20, 42, WOOD, s, 5))
    p.add(poly([(64, 18), (110, 150), (18, 150)], p.fill(pine), s))
    p.add(poly([(64, 50), (100, 120), (28, 120)], light(pine, 0.12), s),
          poly([(64, 24), (90, 84), (38, 84)], light(pine, 0.22), s), shine(52, 62, 8, 14))
    out["woodlands/tree"] = p
    # The stump left after a cut, with its rings.
    p = Pic(128, 96)
    s = p.stroke(5)
    p.add(rect(40, 36, 48, 40, p.fill(WOOD), s, 8), ellipse(64, 36, 24, 10, light(WOOD, 0.45), s),
          ellipse(64, 36, 12, 5, "none", pen(shade(WOOD, 0.75), 3)), path("M28 80 Q64 70 100 80", "none", pen(GRASS_DARK, 5)))
    out["woodlands/stump"] = p
    # Leaves shaken off a tree under the axe.
    p = Pic(128, 128)
    s = p.stroke(3)
    for x, y, c in ((30, 36, pine), (92, 28, light(pine, 0.2)), (60, 70, pine_dark), (100, 84, pine), (24, 96, light(pine, 0.3))):
        p.add(leaf(x, y, 14, c, s))
    out["woodlands/leaves"] = p
    # A sapling growing back from the stump.
    p = Pic(128, 128)
    s = p.stroke(4)
    p.add(line(64, 112, 64, 58, pine_dark, 6), leaf(48, 62, 18, p.fill(GRASS), s), leaf(80, 52, 18, GRASS, s),
          star(96, 30, 10, YELLOW, p.stroke(3)), star(30, 40, 7, YELLOW, p.stroke(3)))
    out["woodlands/sprout"] = p
    # The puff a falling tree leaves.
    p = Pic(128, 128)
    s = p.stroke(4)
    for x, y, r in ((44, 76, 26), (80, 70, 30), (62, 48, 24), (96, 92, 16), (30, 98, 14)):
        p.add(circle(x, y, r, p.fill(CLOUD) if r == 26 else CLOUD, s))
    out["woodlands/puff"] = p
    # The warehouse: a building site before the plot opens, then a wooden shed.
    p = Pic(256, 192)
    s = p.stroke(6)
    p.add(rect(20, 120, 216, 56, p.fill(light(SOIL, 0.25)), s, 14))
    for x in (40, 216):
        p.add(rect(x - 7, 40, 14, 100, WOOD, s, 4))
    p.add(line(40, 60, 216, 60, shade(WOOD), 8))
    out["woodlands/warehouse_empty"] = p
    for name, wall in (("warehouse", WOOD), ("mine_warehouse", STONE)):
        p = Pic(256, 192)
        s = p.stroke(6)
        p.add(rect(30, 70, 196, 108, p.fill(wall), s, 10))
        p.add(poly([(14, 78), (128, 16), (242, 78)], RED if wall == WOOD else shade(WOOD), s),
              rect(96, 104, 64, 74, shade(wall, 0.7), s, 6), line(128, 104, 128, 178, OUTLINE, 4), shine(60, 90, 16, 6))
        out["woodlands/" + name] = p
    # One pile of logs in the warehouse yard.
    p = Pic(128, 96)
    s = p.stroke(4)
    for i, (x, y) in enumerate(((20, 56), (64, 56), (42, 26))):
        p.add(rect(x, y, 52, 30, p.fill(WOOD) if i == 0 else WOOD, s, 13), ellipse(x + 44, y + 15, 9, 13, light(WOOD, 0.45), s))
    out["woodlands/wood_pile"] = p
    # The rock face of a mining plot: a grey cliff with a dusty floor.
    p = Pic(384, 256)
    s = p.stroke(8)
    p.add(rect(8, 90, 368, 158, p.fill(light(SAND, 0.05)), s, 30),
          path("M8 120 Q40 20 120 40 Q190 0 260 36 Q330 10 376 110 L376 130 L8 130 Z", shade(STONE, 0.95), s))
    for x, y in ((70, 70), (180, 50), (300, 66)):
        p.add(path("M%g %g l18 -16 l20 14" % (x, y), "none", pen(shade(STONE, 0.7), 5)))
    out["woodlands/rock_face"] = p
    # The mine cart, empty and loaded, seen from the side and from the front.
    for load in ("empty", "full"):
        for view in ("side", "front"):
            for frame in (0, 1):
                p = Pic(128, 128)
                s = p.stroke(5)
                bob = 2 * frame
                w = 96 if view == "side" else 72
                x = 64 - w / 2
                if load == "full":
                    for cx in ((x + 22, x + 48, x + w - 22) if view == "side" else (x + 22, x + w - 22)):
                        p.add(circle(cx, 52 + bob, 16, shade(STONE, 0.9), s))
                    p.add(poly([(x + 30, 50 + bob), (x + 36, 34 + bob), (x + 42, 50 + bob)], GOLD, p.stroke(3)))
                p.add(path("M%g %g L%g %g L%g %g L%g %g Z" % (x, 56 + bob, x + w, 56 + bob, x + w - 10, 98 + bob, x + 10, 98 + bob),
                           p.fill(shade(WOOD, 0.9)), s))
                p.add(line(x + 6, 72 + bob, x + w - 6, 72 + bob, shade(WOOD, 0.7), 4))
                wheels = (x + 22, x + w - 22)
                for cx in wheels:
                    p.add(circle(cx, 106, 12, DARK, s), circle(cx, 106, 4, STONE))
                out["woodlands/cart_%s_%s_%d" % (load, view, frame)] = p
    return out


def sets():
    """The named sets: pictures the panels and map objects use by path."""
    out = {"kit": kit(), "workshops": workshops(), "marks": marks(), "home": home_pieces(), "logos": logos(), "fixed": fixed_pictures(), "shops": shop_pictures(), "pig": {}, "visitors": {},
           "animals": {}, "story": {}, "lands": land_pictures(), "woodlands": woodland_pictures()}
    for r in rows("PigAnimationData"):
        for i, pic in enumerate(pig_frames(r["Animation"])):
            out["pig"]["role/pig/%s_%d" % (r["Animation"], i)] = pic
    for r in rows("PigVisitorData"):
        n = gi(r, "VisitorlID", 1)
        outfit = VISITOR_OUTFITS[(n - 1) % len(VISITOR_OUTFITS)]
        body = [PIG, "#f7b8a0", "#e9a0a8", "#f6c0c0", "#eab0b8"][(n - 1) % 5]
        for anim in VISITOR_ANIMATIONS:
            for i, pic in enumerate(pig_frames(anim, outfit, body)):
                out["visitors"]["role/visitor/%s%s_%d" % (r["AnimationName"], anim, i)] = pic
    for r in rows("AnimalData"):
        kind, color = word_pick(r["Name"], ANIMAL_LOOKS, ("pony", hue_color(r["AnimalID"])))
        for clip, count in ((r.get("Animaton_Idle") or "idle", 2), (r.get("Animaton_Run") or "walk", 4), (r.get("Animaton_Play") or "play", 2)):
            for i in range(count):
                pic = animal(kind, color, step=i if count == 4 else 0, play=clip == (r.get("Animaton_Play") or "play") and i == 1,
                             idle=i if count == 2 else 0)
                out["animals"]["animals/%s/%s_%d" % (r["AnimalID"], clip, i)] = pic
    for name, (place, action) in STORY.items():
        out["story"]["story/" + name] = story_picture(place, action)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true", help="print the sprite paths instead of writing them")
    args = parser.parse_args()
    pictures = families()
    named = sets()
    for pics in named.values():
        pictures.update(pics)
    if args.list:
        print("\n".join(sorted(pictures)))
        return 0
    sprites = ASSETS / "sprites"
    # The pictures this script wrote last time: those it no longer draws (a row renumbered or
    # removed) are deleted, and no other file is touched.
    made = sprites / "generated.txt"
    before = set(made.read_text(encoding="utf-8").split()) if made.exists() else set()
    for key in sorted(before - set(pictures)):
        stale = sprites / (key + ".svg")
        if ".." not in key.split("/") and stale.is_file():
            stale.unlink()
    for key, pic in sorted(pictures.items()):
        if not key or key.startswith("/") or ".." in key.split("/") or "\\" in key:
            raise SystemExit("make_sprites: refusing the sprite path %r" % key)
        target = sprites / (key + ".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        text = pic.svg()
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")
    # The story pictures are named by their templates already.
    manifest = {"sets": {name: sorted(pics) for name, pics in named.items() if name != "story"}}
    (sprites / "sets.json").write_text(json.dumps(manifest, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    made.write_text("".join(key + "\n" for key in sorted(pictures)), encoding="utf-8")
    print("make_sprites: %d pictures under %s" % (len(pictures), sprites), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

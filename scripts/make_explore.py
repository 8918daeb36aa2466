#!/usr/bin/env python3
"""Writes the timed exploration's windows, ground tiles, figures and pictures.

    scripts/make_explore.py

- the windows UI_AdventureExplore (the team walking over the scrolling ground, the countdown and
  the speed-up), UI_FinishExplore (the end panel) and UI_Transition (two curtain halves that close
  and open again);
- the find popup Prefabs/Element/ExploreResourcesLog and one ground tile per adventure area,
  Prefabs/Explore/Ground1 to Ground7;
- the animator of the walking figures (controllers/adventure/ExplorePig: "walk" and "torch") with
  the torch clip, and the transition's two clips and animators;
- the pictures sprites/adventure/explore/ground_1 .. ground_7 (the seven areas seen from the side:
  grassland, misty forest, desert ruins, snowy mountains, volcano castle, starlit coast, sky
  city), the torch bearer's four frames, the treasure chest, and sprites/ui/transition/curtain_left,
  curtain_right and badge.

The walking pig is the map pig's WalkRight clip of make_roles.py; the torch bearer is drawn from the
pig of make_sprites.py. Python standard library only; the output is the same on every run.
"""
import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_sprites as ms  # noqa: E402
from make_home import (BROWN, TEXT, WHITE, YELLOW, button, image, label, obj, panel, ref, rt, slider,  # noqa: E402
                       stretch, write)

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

AREAS = 7
# The view of the ground inside the window, and the tiles that scroll across it: three tiles of
# TILE_W, placed TILE_W - 0.8 apart (ExploreMap's overlap) from the ground's origin, which sits
# half a step left of the view's centre, so that the row always covers the view.
VIEW = 984
TILE_W, TILE_H = 540.8, VIEW
STEP = TILE_W - 0.8
TILES = 3
TILE_COUNT = 2  # ExploreMap.testMapCount of a row of three tiles
HORIZON = 560   # where the ground starts, in pixels from the tile's top
FIGURES = 8
# Figure index -> place in the view; the torch bearer (figure 2 in a team of three or more, else
# figure 0) walks in front.
FIGURE_AT = {2: (300, -260), 0: (130, -210), 1: (130, -340), 3: (-40, -210), 4: (-40, -340),
             5: (-210, -210), 6: (-210, -340), 7: (-370, -275)}
FIGURE_SIZE = 150
BAR = 200  # the height of the bottom bar BaseTab


# --- Pictures.

def svg(w, h, body, gradient=None):
    """An SVG of w x h; `gradient` (top colour, bottom colour) is a vertical one named "g", so a
    ground tile meets its neighbours without a seam."""
    defs = ""
    if gradient:
        defs = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % gradient)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">%s%s</svg>\n'
            % (w, h, w, h, defs, "".join(body)))


def save_sprite(path, text):
    target = ASSETS / "sprites" / (path + ".svg")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")


LINE = 5  # the outline of a ground: 1/108 of its width
S = 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (ms.OUTLINE, LINE)
THIN = 'stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' % ms.OUTLINE


def band(y, color, top_wave=0, bottom=TILE_H, stroke=True):
    """A band across the whole tile from y down; a wavy top edge that meets itself at both sides."""
    if top_wave:
        d = "M-4 %g L0 %g Q135.2 %g 270.4 %g T540.8 %g L544.8 %g L544.8 %g L-4 %g Z" % (
            y, y, y - top_wave, y, y, y, bottom, bottom)
    else:
        d = "M-4 %g L544.8 %g L544.8 %g L-4 %g Z" % (y, y, bottom, bottom)
    parts = [ms.path(d, color)]
    if stroke:
        if top_wave:
            parts.append(ms.path("M-4 %g L0 %g Q135.2 %g 270.4 %g T540.8 %g L544.8 %g" % (y, y, y - top_wave, y, y, y),
                                 "none", S))
        else:
            parts.append(wide_line(y, ms.OUTLINE, LINE))
    return parts


def ground_base(sky, ground, horizon=HORIZON, bottom=None):
    top, bottom = ms.light(ground, 0.12), bottom or ms.shade(ground)
    return [ms.rect(-4, -4, 548.8, TILE_H + 8, sky),
            ms.path("M-4 %g L544.8 %g L544.8 %g L-4 %g Z" % (horizon, horizon, TILE_H + 4, TILE_H + 4), "url(#g)"),
            wide_line(horizon, ms.OUTLINE, LINE)], (top, bottom)


def wide_line(y, color, width):
    """A line across the whole tile, past both sides."""
    return ms.line(-4, y, 544.8, y, color, width).replace('stroke-linecap="round"', 'stroke-linecap="butt"')


def wide_rect(y, h, color, extra=""):
    return ms.rect(-4, y, 548.8, h, color, extra)


def cloud(cx, cy, k=1.0, color=ms.CLOUD):
    return [ms.group([ms.path("M-70 0 q-4 -34 32 -34 q14 -30 48 -16 q30 -14 42 18 q30 2 26 32 Z", color, S)],
                     "translate(%g %g) scale(%g)" % (cx, cy, k)),
            ms.shine(cx - 34 * k, cy - 30 * k, 14 * k, 6 * k)]


def tuft(x, y, color):
    return [ms.path("M%g %g l6 -18 l6 14 l6 -20 l6 24" % (x, y), "none",
                    'stroke="%s" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"' % ms.shade(color, 0.75))]


def flower(x, y, color):
    return [ms.line(x, y, x, y - 22, ms.GRASS_DARK, 4)] + [
        ms.circle(x + 8 * math.cos(a), y - 26 + 8 * math.sin(a), 6, color, THIN) for a in
        (0, 1.2566, 2.5133, 3.7699, 5.0265)] + [ms.circle(x, y - 26, 5, ms.YELLOW, THIN)]


def tree(x, y, h, color):
    return [ms.rect(x - 9, y - h * 0.35, 18, h * 0.35, ms.WOOD, THIN, 6),
            ms.circle(x, y - h * 0.62, h * 0.34, color, S),
            ms.shine(x - h * 0.14, y - h * 0.78, h * 0.1, h * 0.05)]


def pine(x, y, h, color, snow=False):
    parts = [ms.rect(x - 7, y - h * 0.2, 14, h * 0.2, ms.SOIL_DARK, THIN, 4)]
    for k in range(3):
        w = h * (0.42 - k * 0.1)
        top = y - h * (0.45 + k * 0.22)
        parts.append(ms.poly([(x - w, y - h * (0.15 + k * 0.22)), (x, top - h * 0.1), (x + w, y - h * (0.15 + k * 0.22))],
                             color, S))
        if snow:
            parts.append(ms.poly([(x - w * 0.35, top + h * 0.02), (x, top - h * 0.1), (x + w * 0.35, top + h * 0.02)],
                                 ms.WHITE, THIN))
    return parts


def stone(x, y, r, color=ms.STONE):
    return [ms.path("M%g %g q-2 -%g %g -%g q%g -%g %g 0 q%g %g 0 %g Z" % (
        x - r, y, r * 0.9, r * 0.7, r * 0.7, r * 0.6, r * 0.5, r * 1.3, r * 0.3, r * 0.6, r),
        color, THIN), ms.shine(x - r * 0.2, y - r * 0.55, r * 0.25, r * 0.12)]


def mountain(x, base, w, h, color, cap=ms.WHITE):
    return [ms.poly([(x - w / 2, base), (x, base - h), (x + w / 2, base)], color, S),
            ms.poly([(x - w * 0.14, base - h * 0.72), (x, base - h), (x + w * 0.14, base - h * 0.72),
                     (x + w * 0.05, base - h * 0.66), (x - w * 0.04, base - h * 0.74)], cap, THIN)]


def path_strip(y0, y1, color):
    return [wide_rect(y0, y1 - y0, color), wide_line(y0, ms.shade(color, 0.8), 4), wide_line(y1, ms.shade(color, 0.8), 4)]


def grassland():
    base, grad = ground_base(ms.SKY, ms.GRASS)
    parts = base + cloud(130, 130) + cloud(400, 220, 0.7)
    parts[1:1] = band(470, "#a6d785", 60, HORIZON, True)  # the far hills under the clouds
    parts += tree(90, 520, 120, ms.GRASS_DARK) + tree(420, 530, 90, "#7dbb5c")
    parts += path_strip(720, 820, ms.SAND)
    for x, y, c in ((70, 640, ms.RED), (200, 680, ms.YELLOW), (330, 630, ms.PURPLE), (470, 670, ms.WHITE),
                    (120, 900, ms.YELLOW), (410, 920, ms.RED)):
        parts += flower(x, y, c)
    for x, y in ((260, 900), (40, 960), (500, 960)):
        parts += tuft(x, y, ms.GRASS)
    parts += stone(300, 770, 16, ms.STONE)
    return svg(540.8, TILE_H, parts, grad)


def misty_forest():
    base, grad = ground_base("#d6e4dc", ms.GRASS_DARK)
    parts = base
    for x, h in ((75, 170), (200, 300), (340, 280), (465, 170)):
        parts += pine(x, HORIZON, h, "#4f7f4a")
    parts.append(wide_rect(380, 70, ms.WHITE, 'fill-opacity="0.45"'))
    parts.append(wide_rect(500, 40, ms.WHITE, 'fill-opacity="0.35"'))
    parts += path_strip(730, 820, ms.SOIL)
    for x, y in ((90, 680), (380, 650), (250, 930)):
        parts += [ms.rect(x - 5, y - 22, 10, 22, ms.CREAM, THIN, 4), ms.path("M%g %g q18 -30 36 0 Z" % (x - 18, y - 18), ms.RED, THIN),
                  ms.circle(x - 4, y - 30, 3, ms.WHITE)]
    for x, y in ((160, 960), (470, 950)):
        parts += tuft(x, y, ms.GRASS_DARK)
    parts.append(wide_rect(600, 60, ms.WHITE, 'fill-opacity="0.3"'))
    return svg(540.8, TILE_H, parts, grad)


def desert_ruins():
    base, grad = ground_base(ms.CREAM, ms.SAND)
    parts = base + [ms.poly([(300, 482), (390, 372), (480, 482)], "#e9c98a", S),
                    ms.poly([(390, 372), (480, 482), (430, 482)], ms.shade("#e9c98a", 0.9), THIN)]
    parts[1:1] = band(480, "#e9c98a", 50, HORIZON, True)
    for x, h, broken in ((110, 220, False), (180, 150, True), (360, 190, True)):
        top = HORIZON - h
        parts += [ms.rect(x - 24, top, 48, h, "#e0b878", S, 4), ms.line(x - 8, top + 20, x - 8, HORIZON - 16, "#c99d5c", 4)]
        if broken:
            parts.append(ms.poly([(x - 24, top), (x - 6, top - 18), (x + 10, top - 4), (x + 24, top - 14), (x + 24, top)],
                                 "#e0b878", THIN))
        else:
            parts.append(ms.rect(x - 34, top - 20, 68, 22, "#e0b878", S, 4))
    parts += path_strip(740, 820, "#e4c47f")
    for x, y in ((470, 690), (60, 930)):
        parts += [ms.rect(x - 10, y - 60, 20, 60, ms.GREEN, S, 10), ms.rect(x - 30, y - 44, 16, 26, ms.GREEN, THIN, 8),
                  ms.rect(x + 14, y - 52, 16, 28, ms.GREEN, THIN, 8)]
    parts += stone(250, 650, 22, "#c9a46b") + stone(350, 930, 14, "#c9a46b")
    return svg(540.8, TILE_H, parts, grad)


def snowy_mountains():
    base, grad = ground_base(ms.SKY, "#f4f9ff", bottom="#cfe3f5")
    parts = base
    parts += mountain(132, HORIZON, 250, 330, ms.STONE) + mountain(390, HORIZON, 290, 400, "#9ea6b4")
    parts += cloud(270, 150, 0.6)
    for x, h in ((75, 150), (470, 140)):
        parts += pine(x, HORIZON + 40, h, ms.GRASS_DARK, True)
    parts += path_strip(730, 810, "#cfe3f5")
    for x, y, w in ((150, 680, 60), (420, 920, 50)):
        parts += [ms.rect(x, y - w * 0.7, w, w * 0.7, "#bfe6ff", S, 6), ms.shine(x + w * 0.3, y - w * 0.5, w * 0.2, w * 0.08)]
    parts += stone(300, 940, 16, "#c7ced8")
    return svg(540.8, TILE_H, parts, grad)


def volcano_castle():
    base, grad = ground_base("#f6c6a8", "#8a7a84")
    parts = base
    parts += [ms.poly([(40, HORIZON), (170, 250), (230, 250), (360, HORIZON)], "#7a6470", S),
              ms.path("M170 250 Q200 230 230 250 L215 330 Q200 300 190 340 Z", ms.ORANGE, THIN),
              ms.circle(200, 200, 26, "#b9aeb4", THIN), ms.circle(228, 160, 20, "#c9bfc4", THIN)]
    cx = 420
    parts += [ms.rect(cx - 70, HORIZON - 150, 140, 150, ms.DARK, S, 4),
              ms.rect(cx - 95, HORIZON - 210, 50, 210, ms.DARK, S, 4), ms.rect(cx + 45, HORIZON - 210, 50, 210, ms.DARK, S, 4),
              ms.poly([(cx - 105, HORIZON - 210), (cx - 70, HORIZON - 270), (cx - 35, HORIZON - 210)], ms.RED, S),
              ms.poly([(cx + 35, HORIZON - 210), (cx + 70, HORIZON - 270), (cx + 105, HORIZON - 210)], ms.RED, S),
              ms.path("M%g %g q20 -40 40 0 Z" % (cx - 20, HORIZON), ms.OUTLINE),
              ms.rect(cx - 80, HORIZON - 170, 18, 26, ms.YELLOW, THIN, 6), ms.rect(cx + 62, HORIZON - 170, 18, 26, ms.YELLOW, THIN, 6)]
    parts += path_strip(740, 820, "#74666e")
    for x0, y0 in ((60, 650), (300, 680), (150, 920), (420, 900)):
        parts.append(ms.path("M%g %g l24 10 l14 -12 l26 14" % (x0, y0), "none",
                             'stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"' % ms.ORANGE))
    parts += stone(250, 950, 18, "#6b5a66")
    return svg(540.8, TILE_H, parts, grad)


def starlit_coast():
    base, grad = ground_base("#4a6fa5", ms.SAND, 620)
    parts = base
    for x, y, r in ((60, 80, 12), (180, 160, 9), (300, 60, 14), (420, 180, 10), (500, 90, 8), (250, 260, 7),
                    (110, 300, 8), (460, 320, 11)):
        parts.append(ms.star(x, y, r, ms.YELLOW, THIN))
    parts[1:1] = [wide_rect(440, 180, ms.WATER), wide_line(440, ms.OUTLINE, LINE)]
    for y in (490, 560):
        parts.append(ms.path("M-4 %g l4 0 q33.8 -16 67.6 0 t67.6 0 t67.6 0 t67.6 0 t67.6 0 t67.6 0 t67.6 0 t67.6 0 l4 0" % y, "none",
                             'stroke="%s" stroke-width="4" stroke-linecap="round"' % ms.WHITE))
    parts += path_strip(760, 830, "#e4c47f")
    for x, y in ((90, 700), (400, 690), (250, 920)):
        parts += [ms.path("M%g %g q16 -30 32 0 Z" % (x - 16, y), ms.CREAM, THIN),
                  ms.line(x - 8, y - 4, x - 4, y - 18, ms.shade(ms.CREAM, 0.8), 3), ms.line(x + 8, y - 4, x + 4, y - 18, ms.shade(ms.CREAM, 0.8), 3)]
    for x, y in ((170, 950), (480, 930)):
        parts.append(ms.star(x, y, 18, ms.ORANGE, THIN, inner=0.5))
    return svg(540.8, TILE_H, parts, grad)


def sky_city():
    base, grad = ground_base(ms.SKY, "#ffffff", bottom="#d6ecfb")
    parts = base
    parts += [ms.path("M150 420 Q270 500 390 420 Q370 470 270 520 Q170 470 150 420 Z", ms.SOIL, S),
              ms.path("M140 420 L400 420 Q400 396 270 392 Q140 396 140 420 Z", ms.GRASS, S)]
    for x, h, roof in ((210, 120, ms.BLUE), (270, 170, ms.RED), (330, 110, ms.BLUE)):
        parts += [ms.rect(x - 22, 410 - h, 44, h, ms.CREAM, S, 4),
                  ms.poly([(x - 30, 410 - h), (x, 410 - h - 46), (x + 30, 410 - h)], roof, S),
                  ms.rect(x - 8, 410 - h + 24, 16, 22, ms.YELLOW, THIN, 6)]
    parts += cloud(90, 200, 0.8) + cloud(460, 300, 0.7) + cloud(420, 120, 0.5)
    parts.append(ms.path("M-4 %g l4 0 q45 -40 90 0 t90 0 t90 0 t90 0 t90 0 t90.8 0 l4 0 L544.8 %g L-4 %g Z" % (HORIZON, HORIZON + 30, HORIZON + 30),
                         "#ffffff"))
    parts += path_strip(740, 820, "#d8ecfb")
    for x, y in ((100, 680), (380, 940), (470, 660)):
        parts += [ms.circle(x, y, 22, "#eef6ff", THIN), ms.circle(x + 24, y + 4, 16, "#eef6ff", THIN)]
    parts.append(ms.star(250, 930, 16, ms.GOLD, THIN))
    return svg(540.8, TILE_H, parts, grad)


GROUNDS = [grassland, misty_forest, desert_ruins, snowy_mountains, volcano_castle, starlit_coast, sky_city]


def torch_frames():
    """The torch bearer: the walking pig of the map facing right, a little smaller to leave room
    in front of it for the torch it holds forward in its front hand, the flame clear of the snout."""
    frames = []
    for i in range(4):
        p = ms.pig_body("left", step=i, pose="walk")
        p.parts = [ms.group(p.parts, "translate(10 10) scale(0.92)")]
        bob = [0, -3, 0, -3][i] * 0.92
        hx, hy = 37.6, 98.3 + bob
        tx, ty = 9, 86 + bob
        flame = [18, 14, 17, 12][i]
        p.add(ms.line(hx, hy, tx, ty, ms.OUTLINE, 11), ms.line(hx, hy, tx, ty, ms.WOOD, 6),
              ms.path("M%g %g q-13 -6 0 -%g q13 %g 0 %g Z" % (tx, ty, flame + 18, flame * 0.6, flame + 18),
                      ms.ORANGE, p.stroke(3)),
              ms.path("M%g %g q-6 -4 0 -%g q6 %g 0 %g Z" % (tx, ty - 2, flame, flame * 0.4, flame), ms.YELLOW),
              ms.circle(hx, hy, 7, ms.PIG_SHADE, p.stroke()))
        frames.append(ms.mirrored(p))
    return frames


def chest():
    p = ms.Pic(256)
    s = p.stroke()
    p.add(ms.ellipse(128, 226, 96, 12, ms.OUTLINE, 'fill-opacity="0.18"'),
          ms.rect(40, 112, 176, 108, p.fill(ms.WOOD), s, 14),
          ms.path("M40 120 Q40 52 128 52 Q216 52 216 120 Z", ms.light(ms.WOOD, 0.15), s),
          ms.rect(34, 110, 188, 22, ms.GOLD, s, 8),
          ms.rect(60, 52, 18, 168, ms.GOLD, s, 6), ms.rect(178, 52, 18, 168, ms.GOLD, s, 6),
          ms.rect(108, 118, 40, 46, ms.GOLD, s, 8), ms.circle(128, 136, 6, ms.OUTLINE),
          ms.shine(96, 76, 22, 9),
          ms.star(34, 44, 20, ms.YELLOW, p.stroke(3)), ms.star(226, 70, 15, ms.YELLOW, p.stroke(3)),
          ms.star(200, 24, 11, ms.WHITE, p.stroke(3)))
    return p


def curtain(left):
    w, h = 560, 1920
    edge = 10  # screens use 1/108 of the screen width
    s = 'stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (ms.OUTLINE, edge)
    parts = [ms.rect(0, 0, w, h, "url(#g)")]
    for k in range(7):
        x = 40 + k * 80
        parts.append(ms.rect(x, 0, 26, h, ms.shade(ms.RED, 0.88)))
    parts += [ms.rect(0, 0, w, 120, ms.shade(ms.RED, 0.8)), ms.line(0, 120, w, 120, ms.OUTLINE, edge)]
    for k in range(8):
        parts.append(ms.path("M%g 120 q35 50 70 0" % (k * 70), ms.GOLD, s))
    parts.append(ms.rect(0, h - 70, w, 70, ms.GOLD, s))
    inner = w - 5 if left else 5
    parts.append(ms.line(inner, 0, inner, h, ms.OUTLINE, edge))
    parts.append(ms.shine(120 if left else 200, 260, 60, 22))
    return svg(w, h, parts, (ms.light(ms.RED, 0.15), ms.shade(ms.RED)))


def badge():
    p = ms.Pic(256)
    p.add(ms.circle(128, 128, 118, ms.PANEL, p.stroke(8)))
    ms.pig_head(p, 128, 138, 84)
    return p


def pictures():
    for area, draw in enumerate(GROUNDS, start=1):
        save_sprite("adventure/explore/ground_%d" % area, draw())
    for i, frame in enumerate(torch_frames()):
        save_sprite("adventure/explore/pig_torch_%d" % i, frame.svg())
    save_sprite("adventure/explore/chest", chest().svg())
    save_sprite("ui/transition/curtain_left", curtain(True))
    save_sprite("ui/transition/curtain_right", curtain(False))
    save_sprite("ui/transition/badge", badge().svg())


# --- Clips and animators.

def save_json(path, data):
    target = ASSETS / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def key(t, v):
    return {"time": t, "value": v}


# Curtain places: closed they meet (and overlap a little) in the middle; open they are off screen.
CLOSED, OPEN = 260, 830


def animations():
    save_json("clips/adventure/explore/torch.json", {"length": 0.5, "loop": True, "tracks": [
        {"sprite": [key(i * 0.125, "adventure/explore/pig_torch_%d" % i) for i in range(4)]}]})
    save_json("controllers/adventure/ExplorePig.json", {
        "defaultState": "walk", "triggers": ["walk", "torch"],
        "states": [{"name": "walk", "clip": "role/pig/WalkRight"}, {"name": "torch", "clip": "adventure/explore/torch"}],
        "transitions": [{"from": "*", "to": "walk", "trigger": "walk"}, {"from": "*", "to": "torch", "trigger": "torch"}]})
    save_json("clips/ui/transition_in.json", {"length": 0.75, "tracks": [
        {"path": "Left", "position": [key(0, [-OPEN, 0, 0]), key(0.45, [-CLOSED, 0, 0])]},
        {"path": "Right", "position": [key(0, [OPEN, 0, 0]), key(0.45, [CLOSED, 0, 0])]},
        {"path": "Badge", "scale": [key(0, [0, 0, 1]), key(0.4, [0, 0, 1]), key(0.6, [1.1, 1.1, 1]), key(0.75, [1, 1, 1])]}]})
    save_json("clips/ui/transition_out.json", {"length": 0.6, "tracks": [
        {"path": "Badge", "scale": [key(0, [1, 1, 1]), key(0.15, [0, 0, 1])]},
        {"path": "Left", "position": [key(0, [-CLOSED, 0, 0]), key(0.15, [-CLOSED, 0, 0]), key(0.6, [-OPEN, 0, 0])]},
        {"path": "Right", "position": [key(0, [CLOSED, 0, 0]), key(0.15, [CLOSED, 0, 0]), key(0.6, [OPEN, 0, 0])]}]})
    for half in ("in", "out"):
        save_json("controllers/ui/transition_%s.json" % half, {
            "defaultState": half, "triggers": [], "states": [{"name": half, "clip": "ui/transition_%s" % half}],
            "transitions": []})


# --- Templates.

def picture(name, box, pos, sprite, aspect=True):
    return obj(name, [rt(box, pos), image(WHITE, sprite, False, aspect)])


def ground_tile(area):
    return obj("Ground%d" % area, [rt((TILE_W, TILE_H)), image(WHITE, "adventure/explore/ground_%d" % area, False),
                                   {"type": "ExploreMap", "testMapCount": TILE_COUNT}])


def figure(index):
    x, y = FIGURE_AT[index]
    return obj("Pig%d" % index, [rt((FIGURE_SIZE, FIGURE_SIZE), (x, y)), image(WHITE, "role/pig/WalkRight_0", False, True),
                                 {"type": "Animator", "controller": "adventure/ExplorePig"},
                                 {"type": "ExplorePig", "anim": ref(".")}], active=False)


def explore_window():
    # Pigs further back are drawn first.
    order = sorted(range(FIGURES), key=lambda i: (-FIGURE_AT[i][1], FIGURE_AT[i][0]))
    fields = {"type": "AdventureExplore", "slider": ref("Area/Panel/Slider"), "timeText": ref("Area/Panel/Time"),
              "mapParent": ref("Area/Panel/View/Mask/Ground"),
              "mapPositions": [[k * STEP, 0, 0] for k in range(TILES)],
              "maps": ["Prefabs/Explore/Ground%d" % a for a in range(1, AREAS + 1)],
              "explorePigs": [ref("Area/Panel/View/Mask/Pigs/Pig%d" % i) for i in range(FIGURES)],
              "adButton": ref("Area/Panel/AdButton")}
    view = obj("View", [rt((VIEW + 16, VIEW + 16), (0, 140)), image(BROWN)], [
        obj("Mask", [rt((VIEW, VIEW)), {"type": "RectMask2D"}], [
            obj("Ground", [rt((10, 10), (-STEP / 2, 0))]),
            obj("Pigs", [stretch()], [figure(i) for i in order])])])
    ad = button("AdButton", "加速", (320, 110), (0, -690), YELLOW)
    # The window's own object fills the screen and catches nothing; its dim area and panel leave
    # the bottom bar free, so the player can go on to another map while the team explores.
    area = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [0, -BAR], "anchoredPosition": [0, BAR / 2]}
    return obj("UI_AdventureExplore", [stretch(), fields], [
        obj("Area", [area, image([0, 0, 0, 0.55])], [
            panel((1040, 1690), (0, 0), [view, label("Time", "", 44, (900, 70), (0, -445), color=TEXT),
                                         slider("Slider", (860, 36), (0, -525)), ad], title="区域探索")])])


def finish_window():
    fields = {"type": "FinishExploreUI", "comfirmButton": ref("Panel/ConfirmButton")}
    return obj("UI_FinishExplore", [stretch(), image([0, 0, 0, 0.55]), fields], [
        panel((820, 820), (0, 60), [
            picture("Chest", (320, 320), (0, 150), "adventure/explore/chest"),
            label("Message", "探索完成，领取奖励。", 40, (720, 120), (0, -100), local=True),
            button("ConfirmButton", "领取", (320, 110), (0, -270), YELLOW)])])


def transition_half(name, controller, closed):
    x = CLOSED if closed else OPEN
    scale = [1, 1, 1] if closed else [0, 0, 1]
    return obj(name, [stretch(), {"type": "Animator", "controller": controller, "updateMode": "UnscaledTime"}], [
        obj("Left", [rt((560, 1920), (-x, 0)), image(WHITE, "ui/transition/curtain_left")]),
        obj("Right", [rt((560, 1920), (x, 0)), image(WHITE, "ui/transition/curtain_right")]),
        obj("Badge", [rt((300, 300)), image(WHITE, "ui/transition/badge", False, True)], scale=scale)],
        active=name == "In")


def transition_window():
    fields = {"type": "TransitionUI", "inObj": ref("In"), "outObj": ref("Out"), "animator": ref("In")}
    return obj("UI_Transition", [stretch(), fields], [
        transition_half("In", "ui/transition_in", False), transition_half("Out", "ui/transition_out", True)])


def resources_log():
    # The picture stands clear above the point it is placed at (25 units over the pig's middle), so
    # that it rises over the pig's head and leaves the pig in sight.
    return obj("ExploreResourcesLog", [rt((40, 40), (0, 0), (0.5, 0.5), (0.5, -0.9)), image(WHITE, None, False, True),
                                       {"type": "ExploreResourcesLog", "resourcePic": ref(".")}])


def main():
    pictures()
    animations()
    for area in range(1, AREAS + 1):
        write("Prefabs/Explore/Ground%d" % area, ground_tile(area))
    write("Prefabs/Element/ExploreResourcesLog", resources_log())
    write("ui/UI_AdventureExplore", explore_window())
    write("ui/UI_FinishExplore", finish_window())
    write("ui/UI_Transition", transition_window())


if __name__ == "__main__":
    main()

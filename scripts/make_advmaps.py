#!/usr/bin/env python3
"""Writes the adventure map's area, level and step maps and its event windows.

    scripts/make_advmaps.py

- the windows UI_AdventureAreaMap (three tabs: the seven areas under their clouds, the five
  resource islands, the branch types), UI_AdventureLevelMap, UI_AdventureLevelMap2,
  UI_AdventureSpecialEvent, UI_BranchAdventureEvent and UI_BranchAdventure;
- the area pictures with their level buttons, Prefabs/AdventureMap/Area01 to Area07, and the step
  map's backgrounds, Prefabs/AdventureMap/AdventureMapBG01 to AdventureMapBG07;
- the animated objects of the special events (the Path column of LevelEventData) and of the branch
  announcements (the EventAnim column of BranchAdventureData), with their controller and clip;
- the object AdventureManager in the adventure map template
  assets/templates/Prefabs/Scenes/Adventure.json (every other object of it is kept);
- their pictures, as SVG under assets/sprites/adventure/ (areamap, levelmap, level, ui, events,
  branch) in the house style;
- the text rows these windows show that the language table lacks (appended once).

Python standard library only; the output is the same on every run, and a second run changes
nothing.
"""
import csv
import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_sprites as s  # noqa: E402
from make_home import (TEMPLATES, TEXT, WHITE, image, label, obj, ref, rows, rt, stretch, text, window,  # noqa: E402
                       write)
from make_shops import here  # noqa: E402

ASSETS = TEMPLATES.parent
SPRITES = ASSETS / "sprites"

AREAS = 7
# The level buttons of each area picture: 8 for areas 1 to 4, 12 later.
BUTTONS = {a: 8 if a <= 4 else 12 for a in range(1, AREAS + 1)}
STEPS = 5
ISLANDS = 5
BRANCH_TYPES = 3

# The areas: name key, ground colour, second colour, what stands on them.
AREA_LOOK = {
    1: ("青草原", s.GRASS, s.GRASS_DARK, "meadow"),
    2: ("迷雾森林", "#5e9e6e", "#3f7a52", "forest"),
    3: ("沙漠遗迹", s.SAND, "#e0b96a", "desert"),
    4: ("冰雪山脉", "#e6f3fb", "#b9d9ee", "snow"),
    5: ("火山城堡", "#c9705a", "#8f4a3a", "volcano"),
    6: ("星光海岸", s.WATER, s.SAND, "coast"),
    7: ("天空之城", s.SKY, s.CLOUD, "sky"),
}

# Texts the windows show, with their translations: key, en, zhTW, es, pt, ja, ko.
TEXTS = [
    ("青草原", "Green Meadow", "青草原", "Pradera Verde", "Prado Verde", "緑の草原", "푸른 초원"),
    ("迷雾森林", "Misty Forest", "迷霧森林", "Bosque Brumoso", "Floresta Nebulosa", "霧の森", "안개 숲"),
    ("沙漠遗迹", "Desert Ruins", "沙漠遺跡", "Ruinas del Desierto", "Ruínas do Deserto", "砂漠の遺跡", "사막 유적"),
    ("冰雪山脉", "Snowy Peaks", "冰雪山脈", "Picos Nevados", "Picos Nevados", "雪の山脈", "눈 덮인 산맥"),
    ("火山城堡", "Volcano Castle", "火山城堡", "Castillo Volcán", "Castelo Vulcão", "火山の城", "화산 성"),
    ("星光海岸", "Starlight Coast", "星光海岸", "Costa Estelar", "Costa Estelar", "星の海岸", "별빛 해안"),
    ("资源岛", "Islands", "資源島", "Islas", "Ilhas", "資源島", "자원 섬"),
    ("支线冒险", "Side stories", "支線冒險", "Historias", "Histórias", "サブ冒険", "외전 모험"),
    ("剩余次数", "Tries left", "剩餘次數", "Intentos", "Tentativas", "残り回数", "남은 횟수"),
    ("新的支线冒险", "A new side story!", "新的支線冒險", "¡Nueva historia!", "Nova história!", "新しいサブ冒険", "새 외전 모험"),
    ("稍后再去", "Later", "稍後再去", "Luego", "Depois", "あとで", "나중에"),
    ("现在就去", "Go now", "現在就去", "Ir ahora", "Ir agora", "今すぐ行く", "지금 가기"),
    ("返回", "Back", "返回", "Volver", "Voltar", "戻る", "뒤로"),
]


# --- Pictures.

def ground_pic(w, h, color, rim=None):
    """A rounded ground of the picture's size, lit from the top left."""
    p = s.Pic(w, h)
    p.line = max(4.0, w / 108)
    p.add(s.rect(p.line, p.line, w - 2 * p.line, h - 2 * p.line, p.fill(color), p.stroke(), r=w * 0.06))
    if rim:
        p.add(s.rect(p.line * 3, p.line * 3, w - 6 * p.line, h - 6 * p.line, "none", s.pen(rim, p.line), r=w * 0.05))
    return p


def tree(x, y, size, color, trunk=s.WOOD, pine=False, line=4):
    st = 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (s.OUTLINE, line)
    parts = [s.rect(x - size * 0.1, y - size * 0.2, size * 0.2, size * 0.4, trunk, st, r=size * 0.05)]
    if pine:
        parts.append(s.poly([(x, y - size * 1.2), (x + size * 0.55, y - size * 0.15), (x - size * 0.55, y - size * 0.15)],
                            color, st))
    else:
        parts.append(s.circle(x, y - size * 0.6, size * 0.5, color, st))
        parts.append(s.shine(x - size * 0.18, y - size * 0.8, size * 0.16, size * 0.1))
    return "".join(parts)


def mountain(x, y, w, h, color, snow=s.WHITE, line=4):
    st = 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (s.OUTLINE, line)
    parts = [s.poly([(x - w / 2, y), (x, y - h), (x + w / 2, y)], color, st)]
    if snow:
        parts.append(s.poly([(x - w * 0.16, y - h * 0.68), (x, y - h), (x + w * 0.16, y - h * 0.68),
                             (x + w * 0.05, y - h * 0.6), (x - w * 0.05, y - h * 0.66)], snow, st))
    return "".join(parts)


def cloud(x, y, w, color=s.CLOUD, line=4):
    st = 'stroke="%s" stroke-width="%g"' % (s.OUTLINE, line)
    return "".join([s.ellipse(x - w * 0.25, y, w * 0.28, w * 0.2, color, st), s.ellipse(x + w * 0.22, y + w * 0.02, w * 0.3, w * 0.2, color, st),
                    s.ellipse(x, y - w * 0.12, w * 0.3, w * 0.24, color, st),
                    s.ellipse(x - w * 0.02, y + w * 0.06, w * 0.45, w * 0.14, color),
                    s.shine(x - w * 0.12, y - w * 0.2, w * 0.12, w * 0.06)])


def scenery_of(kind, x, y, size, line=4):
    """What stands on an area of that kind, centred at (x, y)."""
    if kind == "meadow":
        return tree(x - size * 0.5, y, size * 0.7, s.GRASS_DARK, line=line) + tree(x + size * 0.45, y + size * 0.1, size * 0.6,
                                                                                  "#7bbf5a", line=line)
    if kind == "forest":
        return "".join(tree(x + dx * size, y + dy * size, size * 0.7, "#3f7a52", pine=True, line=line)
                       for dx, dy in ((-0.55, 0.05), (0, -0.1), (0.55, 0.08)))
    if kind == "desert":
        st = 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (s.OUTLINE, line)
        return (s.poly([(x - size * 0.7, y + size * 0.2), (x - size * 0.2, y - size * 0.6), (x + size * 0.3, y + size * 0.2)],
                       "#e0b96a", st) +
                s.rect(x + size * 0.25, y - size * 0.5, size * 0.18, size * 0.7, s.STONE, st, r=4) +
                s.rect(x + size * 0.55, y - size * 0.35, size * 0.18, size * 0.55, s.STONE, st, r=4))
    if kind == "snow":
        return mountain(x - size * 0.35, y + size * 0.25, size * 1.1, size * 1.0, "#9fb7c9", line=line) + mountain(
            x + size * 0.4, y + size * 0.25, size * 0.9, size * 0.8, "#b7cad8", line=line)
    if kind == "volcano":
        st = 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (s.OUTLINE, line)
        return (s.poly([(x - size * 0.8, y + size * 0.3), (x - size * 0.2, y - size * 0.6), (x + size * 0.2, y - size * 0.6),
                        (x + size * 0.8, y + size * 0.3)], "#6b4a44", st) +
                s.poly([(x - size * 0.2, y - size * 0.6), (x, y - size * 0.3), (x + size * 0.2, y - size * 0.6)], s.ORANGE, st) +
                s.ellipse(x, y - size * 0.78, size * 0.2, size * 0.12, "#ffb15c", st))
    if kind == "coast":
        st = 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (s.OUTLINE, line)
        return (s.ellipse(x, y + size * 0.2, size * 0.8, size * 0.28, s.SAND, st) +
                s.rect(x - size * 0.05, y - size * 0.55, size * 0.1, size * 0.75, s.WOOD, st, r=3) +
                s.ellipse(x - size * 0.22, y - size * 0.6, size * 0.3, size * 0.1, s.GRASS_DARK, st) +
                s.ellipse(x + size * 0.22, y - size * 0.6, size * 0.3, size * 0.1, s.GRASS_DARK, st) +
                s.star(x + size * 0.6, y - size * 0.5, size * 0.14, s.GOLD, st))
    # sky: a castle on a cloud.
    st = 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (s.OUTLINE, line)
    return (cloud(x, y + size * 0.2, size * 1.3, line=line) +
            s.rect(x - size * 0.35, y - size * 0.55, size * 0.7, size * 0.6, "#e9e1f5", st, r=6) +
            s.poly([(x - size * 0.45, y - size * 0.55), (x, y - size * 0.95), (x + size * 0.45, y - size * 0.55)], s.PURPLE, st) +
            s.rect(x - size * 0.1, y - size * 0.25, size * 0.2, size * 0.3, s.WOOD, st, r=5))


def area_island(area):
    """An area on the treasure map: an island of its ground with its scenery."""
    _, color, second, kind = AREA_LOOK[area]
    p = s.Pic(256, 200)
    st = p.stroke()
    p.add(s.ellipse(128, 150, 116, 40, second if kind != "sky" else "#d8eefc", st),
          s.ellipse(128, 132, 110, 48, p.fill(color), st),
          s.shine(88, 112, 40, 14),
          scenery_of(kind, 128, 118, 90, line=p.line))
    return p


def area_cover():
    p = s.Pic(320, 240)
    p.add(cloud(160, 130, 250, "#f4f7fb", line=p.line), cloud(90, 160, 130, line=p.line), cloud(235, 165, 140, line=p.line))
    return p


def sea():
    """The islands tab's sea: water with a few waves, lighter at the top left."""
    w, h = 980, 1020
    p = ground_pic(w, h, s.WATER)
    for k, (x, y) in enumerate(((120, 620), (760, 240), (430, 900), (840, 760), (300, 150), (560, 560))):
        p.add(s.path("M%g %g q24 -18 48 0 q24 18 48 0" % (x, y), "none", s.pen(s.WHITE if k % 2 else s.WATER_DEEP, 7)))
    return p


def marker():
    p = s.Pic(96, 120)
    st = p.stroke()
    p.add(s.ellipse(48, 112, 22, 6, s.OUTLINE, 'fill-opacity="0.3"'),
          s.rect(26, 14, 7, 98, s.WOOD, st, r=3),
          s.path("M33 16 L84 30 L33 48 Z", p.fill(s.RED), st),
          s.shine(44, 26, 10, 4))
    return p


def treasure_map():
    """The main tab's map: parchment with a dashed trail through the seven areas."""
    w, h = 1000, 1120
    p = ground_pic(w, h, "#f6e3b4", rim="#d9b77a")
    pts = [AREA_SPOTS[a] for a in range(1, AREAS + 1)]
    d = "M%g %g" % (pts[0][0] + w / 2, h / 2 - pts[0][1])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2 + (80 if x1 < x0 else -80), (y0 + y1) / 2
        d += " Q%g %g %g %g" % (mx + w / 2, h / 2 - my, x1 + w / 2, h / 2 - y1)
    p.add(s.path(d, "none", 'stroke="#a9744f" stroke-width="10" stroke-dasharray="26 20" stroke-linecap="round"'))
    # Waves and a compass rose in the corners, drawn on the parchment.
    for wx, wy in ((60, 300), (850, 1070)):
        p.add(s.path("M%g %g q20 -16 40 0 q20 16 40 0" % (wx, wy), "none", s.pen(s.WATER_DEEP, 6)))
    p.add(s.star(905, 110, 56, s.RED, p.stroke(4), points=4, inner=0.3), s.circle(905, 110, 12, s.CREAM, p.stroke(4)))
    return p


def level_disc(state):
    """A level or step button: locked grey with a padlock, current gold with a star, cleared green."""
    p = s.Pic(128, 128)
    st = p.stroke()
    color = {"locked": "#b8b2ab", "current": s.GOLD, "cleared": s.GREEN}[state]
    if state == "current":
        p.add(s.circle(64, 64, 60, s.YELLOW, 'fill-opacity="0.45"'))
    p.add(s.circle(64, 66, 52, p.fill(color), st), s.shine(46, 44, 20, 11))
    if state == "locked":
        p.add(s.path("M50 60 V48 a14 14 0 0 1 28 0 V60", "none", s.pen(s.OUTLINE, 6)),
              s.rect(44, 58, 40, 32, "#8e8780", p.stroke(4), r=6))
    elif state == "cleared":
        p.add(s.path("M42 66 L58 82 L88 50", "none", s.pen(s.WHITE, 11)))
    else:
        p.add(s.star(64, 68, 28, s.WHITE, p.stroke(3)))
    return p


def chest():
    p = s.Pic(96, 96)
    st = p.stroke(3)
    p.add(s.rect(14, 42, 68, 40, p.fill(s.WOOD), st, r=6), s.path("M14 46 Q48 12 82 46 Z", "#d99a5c", st),
          s.rect(42, 50, 12, 16, s.GOLD, st, r=3), s.line(14, 58, 82, 58, s.OUTLINE, 3), s.shine(30, 34, 10, 5))
    return p


def select_ring():
    p = s.Pic(160, 160)
    p.add(s.circle(80, 80, 70, "none", s.pen(s.OUTLINE, 14)), s.circle(80, 80, 70, "none", s.pen(s.YELLOW, 8)))
    return p


def select_frame():
    """The selection of a card: a golden frame around it."""
    p = s.Pic(256, 320)
    p.add(s.rect(10, 10, 236, 300, "none", s.pen(s.OUTLINE, 16), r=30), s.rect(10, 10, 236, 300, "none", s.pen(s.YELLOW, 9), r=30))
    return p


def padlock():
    p = s.Pic(96, 96)
    p.add(s.path("M34 44 V32 a14 14 0 0 1 28 0 V44", "none", s.pen(s.OUTLINE, 8)),
          s.rect(24, 42, 48, 40, p.fill(s.GOLD), p.stroke(3), r=8), s.circle(48, 60, 6, s.OUTLINE),
          s.shine(36, 50, 8, 4))
    return p


def trail_ground(area, spots):
    """An area's ground with a trail through the button spots (from the picture's centre, y up)
    and the area's scenery where the trail leaves room."""
    _, color, second, kind = AREA_LOOK[area]
    w, h = 1000, 1180
    p = ground_pic(w, h, color)
    pts = [(x + w / 2, h / 2 - y) for x, y in spots]
    d = "M%g %g" % pts[0] + "".join(" L%g %g" % q for q in pts[1:])
    trail_color = {"snow": "#cfe3f1", "sky": s.WHITE, "coast": s.SAND, "desert": "#c9925a"}.get(kind, s.SOIL)
    if kind == "coast":
        p.add(s.rect(p.line, h * 0.8, w - 2 * p.line, h * 0.2 - p.line, s.WATER_DEEP, 'fill-opacity="0.45"', r=40))
    p.add(s.path(d, "none", 'stroke="%s" stroke-width="70" stroke-linejoin="round" stroke-linecap="round"' % s.OUTLINE),
          s.path(d, "none", 'stroke="%s" stroke-width="58" stroke-linejoin="round" stroke-linecap="round"' % trail_color))
    placed = 0
    for gy in range(h - 140, 120, -150):
        for gx in ((120, 380, 620, 880) if (gy // 150) % 2 else (250, 500, 750)):
            labels = [(x, y + 100) for x, y in pts]  # the caption under each button
            if min(clearance((gx, gy), pts), min(math.hypot(gx - x, gy - y) for x, y in labels)) > 150 and placed < 9:
                p.add(scenery_of(kind, gx, gy + 40, 95, line=p.line))
                placed += 1
    return p


def clearance(q, pts):
    """The distance from a point to the nearest part of the trail through pts."""
    best = float("inf")
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] or pts):
        dx, dy = x1 - x0, y1 - y0
        k = 0 if dx == dy == 0 else max(0.0, min(1.0, ((q[0] - x0) * dx + (q[1] - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(q[0] - (x0 + k * dx), q[1] - (y0 + k * dy)))
    return best


def trail(n):
    """Level button spots along a snake from the bottom up: rows of three (four for twelve
    levels), turning at the sides."""
    per_row = 4 if n > 9 else 3
    rows_n = math.ceil(n / per_row)
    top, bottom = 430, -450
    width = 660
    spots = []
    for i in range(n):
        r, c = divmod(i, per_row)
        if r % 2:
            c = per_row - 1 - c
        x = -width / 2 + c * width / (per_row - 1)
        y = bottom + (top - bottom) * r / max(1, rows_n - 1)
        spots.append((round(x), round(y)))
    return spots


# The step map's buttons: up to five steps winding up the area.
STEP_SPOTS = [(-280, -430), (230, -250), (-230, -30), (250, 190), (-120, 400)]


def event_picture(sid, kind):
    """A special event's scene: a sky and a ground with the thing that happens there."""
    p = s.Pic(512, 512)
    st = p.stroke()
    sky = {"night": "#6b6fa8", "lava": "#f2b38a", "snow": "#d9ecf8"}.get(kind, s.SKY)
    p.add(s.rect(8, 8, 496, 496, p.fill(sky), st, r=40))
    ground = {"oasis": s.SAND, "tablet": s.SAND, "snow": "#f4f9fd", "lava": "#8f4a3a", "cabin": "#f4f9fd"}.get(kind, s.GRASS)
    p.add(s.path("M12 330 Q256 280 500 330 V470 Q500 500 470 500 H42 Q12 500 12 470 Z", ground, st))
    c = 256
    if kind == "chest":
        p.add(s.placed(chest(), 136, 170, 2.5))
    elif kind == "merchant":
        p.add(s.rect(150, 260, 212, 110, s.WOOD, st, r=14), s.path("M140 270 Q256 170 372 270 Z", s.RED, st),
              s.circle(210, 310, 26, s.GOLD, st), s.circle(300, 316, 24, s.ORANGE, st))
    elif kind == "spring":
        p.add(s.ellipse(c, 380, 170, 60, s.WATER, st), s.ellipse(c, 372, 120, 36, s.light(s.WATER), ""))
        for x in (196, 256, 316):
            p.add(s.path("M%g 320 q-18 -30 0 -60 q18 -30 0 -60" % x, "none", s.pen(s.WHITE, 12)))
    elif kind == "tablet":
        p.add(s.path("M186 390 V220 Q256 160 326 220 V390 Z", s.STONE, st),
              s.line(216, 250, 296, 250, s.OUTLINE, 6), s.line(216, 290, 296, 290, s.OUTLINE, 6),
              s.line(216, 330, 276, 330, s.OUTLINE, 6))
    elif kind == "oasis":
        p.add(s.ellipse(c, 390, 150, 40, s.WATER, st), s.rect(300, 200, 20, 170, s.WOOD, st, r=6),
              s.ellipse(260, 200, 60, 20, s.GRASS_DARK, st), s.ellipse(360, 200, 60, 20, s.GRASS_DARK, st))
    elif kind == "mural":
        p.add(s.rect(120, 150, 272, 220, s.CREAM, st, r=12), s.circle(200, 240, 40, s.RED, st),
              s.poly([(250, 330), (300, 220), (350, 330)], s.BLUE, st), s.star(330, 190, 24, s.GOLD, st))
    elif kind == "fishing":
        p.add(s.ellipse(c, 390, 120, 36, s.WATER_DEEP, st), s.line(330, 180, 270, 380, s.WOOD, 8),
              s.line(330, 180, 400, 150, s.WOOD, 8), s.placed(s.fish(s.Pic(), s.ORANGE), 230, 250, 1.0))
    elif kind == "cabin":
        p.add(s.rect(160, 250, 192, 140, s.WOOD, st, r=10), s.poly([(140, 260), (256, 160), (372, 260)], s.RED, st),
              s.path("M140 260 L256 160 L372 260 L352 250 L256 180 L160 250 Z", s.WHITE, st),
              s.rect(232, 310, 48, 80, s.SOIL_DARK, st, r=6))
    elif kind == "lava":
        p.add(s.path("M100 420 Q180 380 256 420 T412 420", "none", s.pen(s.ORANGE, 20)))
        p.add(s.poly([(256, 170), (320, 260), (256, 360), (192, 260)], s.DIAMOND, st), s.shine(236, 230, 16, 28))
    elif kind == "dragon":
        p.add(s.ellipse(c, 380, 170, 50, s.SOIL, st), s.ellipse(200, 330, 50, 64, "#b7e08a", st),
              s.ellipse(300, 320, 56, 72, s.PURPLE, st), s.ellipse(256, 350, 40, 50, s.GOLD, st))
    elif kind == "party":
        for x, color in ((150, s.RED), (256, s.YELLOW), (362, s.BLUE)):
            p.add(s.line(x, 400, x, 180, s.WOOD, 8), s.poly([(x, 180), (x + 70, 205), (x, 230)], color, st))
        p.add(s.star(210, 120, 24, s.GOLD, st), s.star(320, 110, 20, s.ORANGE, st))
    elif kind == "town":
        p.add(s.rect(120, 260, 130, 120, s.CREAM, st, r=8), s.poly([(108, 270), (185, 200), (262, 270)], s.RED, st),
              s.rect(270, 230, 130, 150, "#fbe7b5", st, r=8), s.poly([(258, 240), (335, 160), (412, 240)], s.BLUE, st),
              s.star(256, 100, 34, s.GOLD, st))
    elif kind == "nest":
        p.add(s.ellipse(c, 380, 160, 50, s.SOIL_DARK, st), s.ellipse(c, 320, 90, 70, "#9b6b45", st),
              s.circle(226, 305, 12, s.WHITE, st), s.circle(286, 305, 12, s.WHITE, st),
              s.circle(228, 307, 5, s.OUTLINE), s.circle(288, 307, 5, s.OUTLINE), s.path("M236 340 Q256 356 276 340", "none", s.pen(s.OUTLINE, 5)))
    else:  # a lost little animal
        p.add(s.ellipse(c, 330, 90, 64, s.WHITE, st), s.circle(c + 80, 300, 40, s.CREAM, st),
              s.circle(c + 90, 292, 6, s.OUTLINE), s.line(200, 380, 200, 410, s.OUTLINE, 8), s.line(300, 380, 300, 410, s.OUTLINE, 8))
    p.add(s.shine(120, 90, 60, 22))
    return p


EVENT_KINDS = {12001: "chest", 12002: "merchant", 12003: "spring", 12004: "tablet", 12005: "oasis", 12006: "mural",
               12007: "fishing", 12008: "cabin", 12009: "lava", 12010: "dragon", 12011: "party", 12012: "town",
               12013: "nest", 12023: "lost"}


def branch_scene(kind):
    """The backdrop of a branch announcement: the handkerchief trail (1) or the kite hill (2)."""
    p = s.Pic(560, 460)
    st = p.stroke()
    p.add(s.rect(8, 8, 544, 444, p.fill(s.SKY), st, r=36),
          s.path("M12 300 Q280 240 548 300 V420 Q548 448 520 448 H40 Q12 448 12 420 Z", s.GRASS, st))
    if kind == 1:
        p.add(tree(90, 300, 120, s.GRASS_DARK, line=p.line), tree(470, 290, 110, "#7bbf5a", line=p.line),
              s.path("M380 360 l40 -14 l10 30 l-44 8 z", s.PIG, st))
    else:
        p.add(s.poly([(430, 70), (480, 120), (430, 170), (380, 120)], s.RED, st),
              s.path("M430 170 Q400 240 340 280", "none", s.pen(s.OUTLINE, 4)), cloud(120, 90, 120, line=p.line))
    return p


def pictures():
    out = {"adventure/areamap/map": treasure_map(), "adventure/areamap/cover": area_cover(),
           "adventure/areamap/marker": marker(), "adventure/areamap/sea": sea(), "adventure/level/chest": chest(), "adventure/ui/select": select_ring(),
           "adventure/ui/select_card": select_frame(),
           "adventure/ui/lock": padlock()}
    for state in ("locked", "current", "cleared"):
        out["adventure/level/" + state] = level_disc(state)
    for a in range(1, AREAS + 1):
        out["adventure/areamap/area%d" % a] = area_island(a)
        out["adventure/levelmap/area%d" % a] = trail_ground(a, trail(BUTTONS[a]))
        out["adventure/stepmap/area%d" % a] = trail_ground(a, STEP_SPOTS)
    for sid, kind in EVENT_KINDS.items():
        out["adventure/events/%d" % sid] = event_picture(sid, kind)
    for kind in (1, 2):
        out["adventure/branch/scene%d" % kind] = branch_scene(kind)
    return out


def write_pictures():
    for key, pic in sorted(pictures().items()):
        target = SPRITES / (key + ".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        svg = pic.svg()
        if not target.exists() or target.read_text(encoding="utf-8") != svg:
            target.write_text(svg, encoding="utf-8")


# --- Template pieces.

def kit_button(name, caption, box, pos, color="green", size=44, kids=(), active=True, anchor=(0.5, 0.5)):
    label_kids = [obj("Label", [stretch(), text(caption, size, WHITE, local=True)])] if caption else []
    return obj(name, [rt(box, pos, anchor), image(WHITE, "ui/kit/button_" + color), {"type": "Button"}],
               label_kids + list(kids), active=active)


def pic(name, box, pos, sprite_path, active=True, raycast=False, color=WHITE):
    return obj(name, [rt(box, pos), image(color, sprite_path, raycast, True)], active=active)


def panel(kids, size=(1040, 1400), pos=(0, 120)):
    """The adventure windows' frame, between the top bar and the bag button."""
    return obj("Panel", [rt(size, pos), image(WHITE, "ui/kit/panel")], list(kids))


def adv_window(name, component, kids, backdrop=False):
    """A window of the map: without a backdrop it leaves the bars around it to be pressed."""
    return window(name, component, kids, backdrop)


def back_button(pos=(-400, -625)):
    return kit_button("BackButton", "返回", (200, 96), pos, "blue", 40)


def monster_button(pos=(380, -625)):
    return kit_button("MonsterButton", "图鉴", (250, 96), pos, "yellow", 34)


# --- The area map.

# Where each area lies on the treasure map (centre, from the map's centre), bottom to top.
AREA_SPOTS = {1: (-250, -400), 2: (210, -300), 3: (-200, -130), 4: (240, 10), 5: (-230, 160), 6: (220, 300),
              7: (-60, 420)}


def tab(k, caption, x):
    return obj("Tab%d" % k, [rt((320, 110), (x, 620))], [
        obj("Off", [stretch(), image(WHITE, "ui/kit/tab_off"), {"type": "Button"}],
            [obj("Label", [stretch(), text(caption, 40, TEXT, local=True)])]),
        obj("On", [stretch(), image(WHITE, "ui/kit/tab_on"), {"type": "Button"}],
            [obj("Label", [stretch(), text(caption, 44, TEXT, local=True)])], active=False),
    ])


def main_land():
    """The seven areas on the treasure map. The three tabs' contents stand active in the template;
    the area map shows one of them at its set-up."""
    areas = []
    for a in range(1, AREAS + 1):
        x, y = AREA_SPOTS[a]
        name_key = AREA_LOOK[a][0]
        areas.append(obj("Area%d" % a, [rt((260, 250), (x, y))], [
            pic("Island", (256, 200), (0, 10), "adventure/areamap/area%d" % a),
            obj("Name", [rt((320, 76), (0, -112)), image([1, 0.96, 0.86, 0.85], raycast=False)],
                [obj("Text", [stretch(), text(name_key, 28, TEXT, local=True)])]),
            pic("Cover", (330, 250), (0, 5), "adventure/areamap/cover"),
            pic("Marker", (80, 100), (70, 95), "adventure/areamap/marker", active=False),
        ]))
    return obj("Main", [rt((1000, 1280), (0, -40))], [
        pic("Map", (1000, 1120), (0, 40), "adventure/areamap/map"),
        obj("Areas", [rt((1000, 1120), (0, 40))], areas),
        kit_button("StartButton", "开始", (320, 110), (0, -585), "green", 48),
        monster_button((345, -585)),
    ])


def resources_land():
    names = {}
    for r in rows("ResourcesAdventureData"):
        names.setdefault(int(r["ResourcesAdventureID"]), r["Name"])
    spots = [(-300, 330), (300, 330), (0, 60), (-300, -210), (300, -210)]
    islands = []
    for i in range(ISLANDS):
        x, y = spots[i]
        islands.append(obj("Island%d" % (i + 1), [rt((240, 240), (x, y)), image([1, 1, 1, 0.01]), {"type": "Button"}], [
            pic("Icon", (220, 220), (0, 10), "icons/islands/%d" % (i + 1)),
            obj("Name", [rt((300, 76), (0, -135)), image([1, 0.96, 0.86, 0.85], raycast=False)],
                [obj("Text", [stretch(), text(names.get(i + 1, ""), 28, TEXT, local=True)])]),
        ]))
    return obj("Resources", [rt((1000, 1280), (0, -40))], [
        pic("Sea", (980, 1020), (0, 70), "adventure/areamap/sea"),
        pic("SelectedSign", (250, 250), spots[0], "adventure/ui/select"),
        obj("Islands", [rt((1000, 1000), (0, 70))], islands),
        obj("Times", [rt((640, 64), (-160, -485))], [
            label("Label", "剩余次数", 36, (240, 64), (-180, 0), local=True),
            label("Count", "", 44, (120, 64), (-20, 0)),
            label("Recover", "", 26, (340, 80), (220, 0)),
        ]),
        kit_button("AddTimesButton", "看广告", (240, 96), (-380, -585), "yellow", 28, active=False),
        kit_button("StartButton", "开始", (320, 110), (0, -585), "green", 48),
    ])


def branch_land():
    """The branch types: the area map finds the buttons and their marks by their names ("Branch",
    "exclamationpoint") when it becomes active, so they stand active in the template."""
    firsts = {}
    for r in rows("BranchAdventureData"):
        firsts.setdefault(int(r["BranchTypeID"]), r)
    pigs = {r["RoleID"]: r for r in rows("RoleData")}
    types = []
    for t in range(1, BRANCH_TYPES + 1):
        x = -330 + (t - 1) * 330
        row = firsts.get(t)
        pig = pigs.get(row["Precondition"]) if row else None
        picture = pig["Picture"] if pig else "role/marks/QuestionMark"
        name = pig["Name"] if pig else ""
        types.append(obj("Branch%d" % t, [rt((280, 340), (x, 120)), image(WHITE, "ui/kit/panel_inner"), {"type": "Button"}], [
            pic("Pig", (220, 220), (0, 40), picture),
            label("Name", name, 34, (260, 60), (0, -120), local=bool(name)),
            pic("exclamationpoint", (80, 80), (110, 150), "role/marks/ExclamationMark"),
        ]))
    return obj("Branch", [rt((1000, 1280), (0, -40))], [
        label("Title", "支线冒险", 48, (800, 80), (0, 470), local=True),
        obj("Types", [rt((1000, 400), (0, 0))], types),
        pic("SelectedSign", (310, 370), (-330, 120), "adventure/ui/select_card", active=False),
        kit_button("StartButton", "开始", (320, 110), (0, -585), "green", 48),
    ])


def area_map_window():
    captions = ["冒险", "资源岛", "支线冒险"]
    xs = [-340, 0, 340]
    tabs = [tab(k, captions[k], xs[k]) for k in range(3)]
    locks = [obj("Lock%d" % k, [rt((320, 110), (xs[k], 620)), image([0.35, 0.3, 0.27, 0.5], "ui/kit/tab_off"),
                                {"type": "Button"}],
                 [pic("Icon", (64, 64), (-120, 4), "adventure/ui/lock")]) for k in (1, 2)]
    dots = [pic("RedDot%d" % k, (44, 44), (xs[k] + 140, 660), "ui/kit/reddot", active=False) for k in (1, 2)]
    fields = {"type": "AdventureAreaMapUI",
              "lands": [ref("Panel/Main"), ref("Panel/Resources"), ref("Panel/Branch")],
              "islandCover": [ref("Panel/Main/Areas/Area%d/Cover" % a) for a in range(1, AREAS + 1)],
              "areaLevelButton": [ref("Panel/Main/Areas/Area%d/Marker" % a) for a in range(1, AREAS + 1)],
              "resourcesLevelButton": [ref("Panel/Resources/Islands/Island%d" % i) for i in range(1, ISLANDS + 1)],
              "branchParent": ref("Panel/Branch/Types"),
              "activeButtons": [ref("Panel/Tab%d/On" % k) for k in range(3)],
              "negativeButtons": [ref("Panel/Tab%d/Off" % k) for k in range(3)],
              "lockButtons": [ref("Panel/Lock1"), ref("Panel/Lock2")],
              "mainStartButton": ref("Panel/Main/StartButton"),
              "resourcesStartButton": ref("Panel/Resources/StartButton"),
              "branchStartButton": ref("Panel/Branch/StartButton"),
              "monsterButton": ref("Panel/Main/MonsterButton"),
              "resourcesSelectedSign": ref("Panel/Resources/SelectedSign"),
              "branchSelectedSign": ref("Panel/Branch/SelectedSign"),
              "resourcesAdvemtureTimeText": ref("Panel/Resources/Times/Count"),
              "resourcesAdventureTimesRecoverText": ref("Panel/Resources/Times/Recover"),
              "addRTimesButton": ref("Panel/Resources/AddTimesButton"),
              "resourceRedDot": ref("Panel/RedDot1"),
              "branchRedDot": ref("Panel/RedDot2")}
    return adv_window("UI_AdventureAreaMap", fields,
                      [panel(tabs + locks + dots + [main_land(), resources_land(), branch_land()])])


# --- The level and step maps.

def level_button(k, x, y):
    fields = {"type": "Level", "levelText": here("Number/Text"),
              "states": [here("Locked"), here("Current"), here("Cleared")], "box": here("Box"), "flag": here("Flag")}
    return obj("Level%d" % k, [rt((150, 150), (x, y)), fields], [
        pic("Locked", (140, 140), (0, 0), "adventure/level/locked"),
        pic("Current", (150, 150), (0, 0), "adventure/level/current", active=False),
        pic("Cleared", (140, 140), (0, 0), "adventure/level/cleared", active=False),
        obj("Number", [rt((200, 50), (0, -98)), image([1, 0.96, 0.86, 0.9], raycast=False)],
            [obj("Text", [stretch(), text("", 30, TEXT)])]),
        pic("Box", (70, 70), (58, 58), "adventure/level/chest", active=False),
        pic("Flag", (70, 88), (-50, 70), "adventure/areamap/marker", active=False),
    ])


def area_template(a):
    spots = trail(BUTTONS[a])
    buttons = [level_button(k + 1, x, y) for k, (x, y) in enumerate(spots)]
    return obj("Area%02d" % a, [stretch(), image(WHITE, "adventure/levelmap/area%d" % a, False)],
               [obj("Level_All", [stretch()], buttons)])


def level_map_window():
    fields = {"type": "AdventureLevelMap",
              "adventureMaps": ["Prefabs/AdventureMap/Area%02d" % a for a in range(1, AREAS + 1)],
              "adventureMapParent": ref("Panel/MapParent"), "startButton": ref("Panel/StartButton"),
              "backButton": ref("Panel/BackButton"), "monsterButton": ref("Panel/MonsterButton")}
    return adv_window("UI_AdventureLevelMap", fields, [panel([
        obj("MapParent", [rt((1000, 1180), (0, 80))]),
        kit_button("StartButton", "开始", (320, 110), (0, -625), "green", 48),
        back_button(), monster_button(),
    ])])


def step_button(k, x, y):
    fields = {"type": "Level2", "levelNameText": here("Due/Caption/Text"), "startButton": ref("."),
              "states": [here("Locked"), here("Due"), here("Done")], "signPic": here("Due/Sign")}
    return obj("Step%d" % k, [rt((200, 200), (x, y)), image([1, 1, 1, 0.01]), {"type": "Button"}, fields], [
        pic("Locked", (170, 170), (0, 0), "adventure/level/locked"),
        obj("Due", [stretch()], [
            pic("Glow", (200, 200), (0, 0), "adventure/level/current"),
            pic("Sign", (110, 110), (0, 4), "UIImages/UI_12_2max_263"),
            obj("Caption", [rt((320, 84), (0, -136)), image([1, 0.96, 0.86, 0.9], raycast=False)],
                [obj("Text", [stretch(), text("", 30, TEXT)])])], active=False),
        pic("Done", (170, 170), (0, 0), "adventure/level/cleared", active=False),
    ])


def step_map_window():
    spots = STEP_SPOTS
    fields = {"type": "AdventureLevelMap2", "levelButton": [ref("Panel/Steps/Step%d" % k) for k in range(STEPS)],
              "backButton": ref("Panel/BackButton"), "mapParent": ref("Panel/MapParent"),
              "stageText": ref("Panel/Stage/Text")}
    return adv_window("UI_AdventureLevelMap2", fields, [panel([
        obj("MapParent", [rt((1000, 1180), (0, 80))]),
        obj("Stage", [rt((420, 80), (0, 610)), image(WHITE, "ui/kit/tab_on", False)],
            [obj("Text", [stretch(), text("", 44, TEXT)])]),
        obj("Steps", [rt((1000, 1180), (0, 80))], [step_button(k, x, y) for k, (x, y) in enumerate(spots)]),
        back_button(),
    ])])


def background_template(a):
    return obj("AdventureMapBG%02d" % a, [stretch(), image(WHITE, "adventure/stepmap/area%d" % a, False)])


# --- The event windows.

def special_event_window():
    fields = {"type": "AdventureSpecialEvent", "spEventPos": ref("Panel/EventPos"), "Getbutton": ref("Panel/GetButton")}
    return adv_window("UI_AdventureSpecialEvent", fields, [obj("Panel", [rt((900, 1100), (0, 40)), image(WHITE, "ui/kit/panel")], [
        label("Title", "特殊事件", 52, (660, 80), (0, 405), local=True),
        obj("EventPos", [rt((600, 600), (0, 20))]),
        kit_button("GetButton", "领取", (320, 110), (0, -385), "yellow", 48, active=False),
    ])], backdrop=True)


def event_template(sid):
    return obj("Event%d" % sid, [rt((560, 560)), image(WHITE, "adventure/events/%d" % sid, False, True),
                                 {"type": "Animator", "controller": "adventure/event"}])


def branch_event_window():
    fields = {"type": "BranchEventUI", "messageText": ref("Panel/Message"), "eventParent": ref("Panel/EventParent"),
              "lateButton": ref("Panel/LateButton"), "nowButton": ref("Panel/NowButton")}
    return adv_window("UI_BranchAdventureEvent", fields, [obj("Panel", [rt((920, 1200), (0, 0)), image(WHITE, "ui/kit/panel")], [
        label("Title", "新的支线冒险", 50, (700, 80), (0, 455), local=True),
        obj("EventParent", [rt((560, 460), (0, 150))]),
        label("Message", "", 36, (720, 200), (0, -200)),
        kit_button("LateButton", "稍后再去", (290, 110), (-170, -420), "blue", 40),
        kit_button("NowButton", "现在就去", (290, 110), (170, -420), "green", 40),
    ])], backdrop=True)


def branch_template(row, pig_picture):
    kind = 1 if int(row["BranchTypeID"]) % 2 else 2
    return obj("Branch%s" % row["BranchAdventureID"], [rt((560, 460)), image(WHITE, "adventure/branch/scene%d" % kind, False)], [
        obj("Pig", [rt((220, 220), (-40, -60)), image(WHITE, pig_picture, False, True),
                    {"type": "Animator", "controller": "adventure/branch_pig"}])])


def branch_picker_window():
    pigs = {r["RoleID"]: r for r in rows("RoleData")}
    firsts = {}
    for r in rows("BranchAdventureData"):
        firsts.setdefault(int(r["BranchTypeID"]), r)
    buttons = []
    for t in range(1, BRANCH_TYPES + 1):
        row = firsts.get(t)
        pig = pigs.get(row["Precondition"]) if row else None
        buttons.append(obj("Type%d" % t, [rt((220, 290), (-240 + (t - 1) * 240, 40)), image(WHITE, "ui/kit/panel_inner"),
                                          {"type": "Button"}], [
            pic("Pig", (180, 180), (0, 30), pig["Picture"] if pig else "role/marks/QuestionMark"),
            label("Name", pig["Name"] if pig else "", 30, (210, 56), (0, -105), local=bool(pig))]))
    fields = {"type": "BranchAdventureUI", "branchAdventureButton": [ref("Panel/Types/Type%d" % t) for t in range(1, 4)],
              "StartButton": ref("Panel/StartButton"), "selectedSign": ref("Panel/SelectedSign"),
              "closeButton": ref("Panel/CloseButton")}
    return adv_window("UI_BranchAdventure", fields, [obj("Panel", [rt((920, 860), (0, 0)), image(WHITE, "ui/kit/panel")], [
        label("Title", "支线冒险", 50, (600, 80), (0, 310), local=True),
        obj("CloseButton", [rt((96, 96), (-40, -40), (1, 1)), image(WHITE, "ui/kit/button_red"), {"type": "Button"}],
            [pic("Icon", (64, 64), (0, 0), "ui/icons/close")]),
        obj("Types", [rt((900, 320), (0, 0))], buttons),
        pic("SelectedSign", (250, 320), (-240, 40), "adventure/ui/select_card"),
        kit_button("StartButton", "开始", (320, 110), (0, -290), "green", 48),
    ])], backdrop=True)


def animations():
    """The special events pop in and settle; the branch pig bobs."""
    clips = {
        "adventure/event_show": {"length": 1.5, "tracks": [
            {"scale": [{"time": 0, "value": [0.2, 0.2, 1]}, {"time": 0.6, "value": [1.08, 1.08, 1]},
                       {"time": 0.9, "value": [0.96, 0.96, 1]}, {"time": 1.5, "value": [1, 1, 1]}]},
            {"opacity": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]}]},
        "adventure/branch_pig_bob": {"length": 1.2, "loop": True, "tracks": [
            {"position": [{"time": 0, "value": [-40, -60, 0]}, {"time": 0.6, "value": [-40, -40, 0]},
                          {"time": 1.2, "value": [-40, -60, 0]}]}]},
    }
    controllers = {
        "adventure/event": {"defaultState": "show", "triggers": [], "states": [{"name": "show", "clip": "adventure/event_show"}],
                            "transitions": []},
        "adventure/branch_pig": {"defaultState": "bob", "triggers": [],
                                 "states": [{"name": "bob", "clip": "adventure/branch_pig_bob"}], "transitions": []},
    }
    return clips, controllers


# --- The adventure map and the texts.

def map_json(v, depth=0):
    """JSON in the map template's own layout: a short list or object of plain values on one line
    (components and named objects always open), everything else one entry a line."""
    pad = "  " * depth
    if isinstance(v, (dict, list)) and v and not (isinstance(v, dict) and ("type" in v or "name" in v)):
        plain = all(not isinstance(e, (dict, list)) for e in (v.values() if isinstance(v, dict) else v))
        one = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
        if plain and len(one) <= 70:
            return one
    if isinstance(v, dict) and v:
        items = ["%s  %s: %s" % (pad, json.dumps(k, ensure_ascii=False), map_json(e, depth + 1)) for k, e in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list) and v:
        return "[\n" + ",\n".join("%s  %s" % (pad, map_json(e, depth + 1)) for e in v) + "\n" + pad + "]"
    return json.dumps(v, ensure_ascii=False)


def adventure_map():
    path = TEMPLATES / "Prefabs" / "Scenes" / "Adventure.json"
    data = json.loads(path.read_text(encoding="utf-8"))
    root = data["objects"][0]
    root["children"] = [c for c in root.get("children", []) if c["name"] != "AdventureManager"] + [
        obj("AdventureManager", [{"type": "AdventureManager"}])]
    path.write_text(map_json(data) + "\n", encoding="utf-8")


def language_rows():
    path = ASSETS / "tables" / "LanguageData.csv"
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        keys = {r[0] for r in reader if r}
    order = ["MessageID", "zh", "en", "zhTW", "es", "pt", "ja", "ko"]
    if header != order:
        raise SystemExit("make_advmaps: LanguageData.csv has the columns %r" % header)
    missing = [t for t in TEXTS if t[0] not in keys]
    if not missing:
        return
    raw = path.read_bytes()
    with open(path, "a", encoding="utf-8", newline="") as f:
        if raw and not raw.endswith(b"\n"):
            f.write("\n")
        w = csv.writer(f, lineterminator="\n")
        for key, en, tw, es, pt, ja, ko in missing:
            w.writerow([key, key, en, tw, es, pt, ja, ko])


def write_json(path, data):
    target = ASSETS / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    write_pictures()
    for a in range(1, AREAS + 1):
        write("Prefabs/AdventureMap/Area%02d" % a, area_template(a))
        write("Prefabs/AdventureMap/AdventureMapBG%02d" % a, background_template(a))
    write("ui/UI_AdventureAreaMap", area_map_window())
    write("ui/UI_AdventureLevelMap", level_map_window())
    write("ui/UI_AdventureLevelMap2", step_map_window())
    write("ui/UI_AdventureSpecialEvent", special_event_window())
    write("ui/UI_BranchAdventureEvent", branch_event_window())
    write("ui/UI_BranchAdventure", branch_picker_window())
    paths = sorted({r["Path"] for r in rows("LevelEventData")})
    for p in paths:
        sid = int(p.rsplit("/", 1)[1])
        write(p, event_template(sid))
    pigs = {r["RoleID"]: r["Picture"] for r in rows("RoleData")}
    for r in rows("BranchAdventureData"):
        write(r["EventAnim"], branch_template(r, pigs.get(r["Precondition"], "role/marks/QuestionMark")))
    clips, controllers = animations()
    for p, clip in clips.items():
        write_json("clips/%s.json" % p, clip)
    for p, controller in controllers.items():
        write_json("controllers/%s.json" % p, controller)
    adventure_map()
    language_rows()


if __name__ == "__main__":
    main()

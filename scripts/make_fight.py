#!/usr/bin/env python3
"""Writes the fight of the adventure map: its field, fighters, effects, panels and pictures.

    scripts/make_fight.py

- the object "Fight" (the FightManager, the spawn points, the HP panel) in the adventure map
  template assets/templates/Prefabs/Scenes/Adventure.json; every other object of that template is
  kept as it is, so this script and the other writers of that template run in any order;
- the fighter templates Prefabs/role/Pig_Fight and Prefabs/role/Enemy_Fight, the hit effects
  Prefabs/role/HitEffect1, 2, 3, bow1, bow2 and Die, the damage numbers
  Prefabs/Element/InjuredLog and InjuredLog1, the remote marker Prefabs/Obstacle/remoteAttackTarget;
- the fight backgrounds adventure/fightbg/area1 to area7 (one per area of AdventureData) and those
  the island and branch tables name (templates and pictures);
- the pig's fight controller controllers/role/PigFight (clips of the pig frames that
  scripts/make_sprites.py draws) and one controller per EnemyData row at its Animator path, with
  the row's four states played by name (clips of the enemy's portrait);
- the windows UI_MonsterPreview, UI_BossRound, UI_FightWin and UI_FightFail;
- pictures: the backgrounds, the effects, the fight skills' icons icons/skills/11001 to 11012
  (their SkillData Icon paths), the banner, the trophy and the fallen flag.

Python standard library only; the output is the same on every run.
"""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_sprites as s  # noqa: E402
from make_home import (BLUE, BROWN, GREEN, RED, TEXT, WHITE, YELLOW, TEMPLATES, button, image, label, obj,  # noqa: E402
                       panel, ref, rows, rt, slider, sprite, stretch, text, window, write)
from make_shops import LIGHT, cell_frame, here, pic  # noqa: E402
from make_advmaps import map_json  # noqa: E402  (the map template's own layout)

ASSETS = Path(__file__).resolve().parent.parent / "assets"
SPRITES = ASSETS / "sprites"

# The fight field, in the adventure map's units around the camera's place (0, 0); the camera
# shows about 3.4 x 6 units. Pigs come in from the left, enemies from the right.
PIG_POINTS = [(-1.35, 0.5), (-0.95, 0.1), (-1.35, -0.3), (-0.95, -0.7), (-1.35, -1.1), (-0.95, -1.5),
              (-1.35, -1.9), (-0.95, -2.3)]
ENEMY_POINTS = [(1.35, 0.5), (0.95, 0.1), (1.35, -0.3), (0.95, -0.7), (1.35, -1.1), (0.95, -1.5),
                (1.35, -1.9), (0.95, -2.3)]
# HP boxes: at least the largest adventure team.
HP_BOXES = 8
# Rows of the enemy preview: at least the longest enemy list of a level.
PREVIEW_ROWS = 5
FIGHT_SKILLS = range(11001, 11013)
BG_SIZE = (3.6, 6.4)

# Themes of the backgrounds: ground, light ground, what grows or lies about.
THEMES = {
    "meadow": (s.GRASS, "#a8d889", "tree"), "forest": (s.GRASS_DARK, "#86b86c", "pine"),
    "desert": (s.SAND, "#f8e7bd", "ruin"), "snow": ("#e8f1f7", "#ffffff", "snowpine"),
    "volcano": ("#7a6a66", "#9a8a84", "lava"), "coast": (s.SAND, "#f8e7bd", "palm"),
    "sky": ("#cfe9ff", "#ffffff", "cloud"), "rock": (s.STONE, "#c4c6c8", "rock"),
    "field": ("#b5d67a", "#d2e89f", "crop"), "forge": ("#a9744f", "#c79a74", "anvil"),
    "treasure": (s.SAND, "#f8e7bd", "chest"),
}
AREA_THEMES = ["meadow", "forest", "desert", "snow", "volcano", "coast", "sky"]
ISLAND_THEMES = {1: "forest", 2: "rock", 3: "field", 4: "forge", 5: "treasure"}


# --- Pictures.

def save(path, pic):
    target = SPRITES / (path + ".svg")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(pic.svg() if hasattr(pic, "svg") else pic, encoding="utf-8")


def decoration(kind, x, y, k, rng):
    """One thing at the field's edge, k its size in SVG units."""
    st = 'stroke="%s" stroke-width="3.3" stroke-linejoin="round" stroke-linecap="round"' % s.OUTLINE
    if kind in ("tree", "palm"):
        leaf = s.GRASS if kind == "tree" else "#7bbf5a"
        return (s.rect(x - k * 0.12, y - k * 0.2, k * 0.24, k * 0.6, s.WOOD, st, 3)
                + s.circle(x, y - k * 0.45, k * 0.45, leaf, st) + s.shine(x - k * 0.15, y - k * 0.62, k * 0.16, k * 0.1))
    if kind in ("pine", "snowpine"):
        leaf = s.GRASS_DARK if kind == "pine" else "#f4f9fc"
        return (s.poly([(x - k * 0.45, y), (x, y - k * 1.1), (x + k * 0.45, y)], leaf, st)
                + s.rect(x - k * 0.08, y, k * 0.16, k * 0.2, s.WOOD, st, 2))
    if kind == "ruin":
        return s.rect(x - k * 0.2, y - k * (0.5 + rng.random() * 0.6), k * 0.4, k * 1.1, "#e2c990", st, 4)
    if kind == "lava":
        return s.path("M%g %g q%g %g %g %g t%g %g" % (x - k * 0.6, y, k * 0.3, -k * 0.2, k * 0.6, 0, k * 0.6, 0),
                      "none", 'stroke="#f59a3c" stroke-width="6" stroke-linecap="round"')
    if kind == "cloud":
        return "".join(s.circle(x + dx * k, y + dy * k, r * k, "#ffffff", st)
                       for dx, dy, r in ((-0.35, 0, 0.3), (0, -0.15, 0.38), (0.35, 0, 0.3)))
    if kind == "rock":
        return s.ellipse(x, y, k * 0.45, k * 0.3, shade(s.STONE, 0.9), st) + s.shine(x - k * 0.15, y - k * 0.1, k * 0.12, k * 0.06)
    if kind == "crop":
        return "".join(s.line(x + dx, y, x + dx, y - k * 0.6, s.GRASS_DARK, 4) + s.circle(x + dx, y - k * 0.65, k * 0.1, s.YELLOW, st)
                       for dx in (-k * 0.25, 0, k * 0.25))
    if kind == "anvil":
        return s.rect(x - k * 0.4, y - k * 0.3, k * 0.8, k * 0.25, "#6b5a66", st, 4) + s.rect(x - k * 0.15, y - k * 0.05, k * 0.3, k * 0.3, "#6b5a66", st, 3)
    if kind == "chest":
        return s.rect(x - k * 0.4, y - k * 0.4, k * 0.8, k * 0.5, s.WOOD, st, 5) + s.rect(x - k * 0.08, y - k * 0.25, k * 0.16, k * 0.14, s.GOLD, st, 2)
    raise SystemExit("no decoration %s" % kind)


def shade(c, f):
    return s.shade(c, f)


def background(theme, seed):
    """A fight ground seen from above: a lighter lane across the middle where the fighters meet,
    things growing or lying about at the edges and at the top."""
    ground, lane, kind = THEMES[theme]
    w, h = int(BG_SIZE[0] * 100), int(BG_SIZE[1] * 100)
    rng = random.Random(seed)
    line = w / 108
    st = 'stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (s.OUTLINE, line)
    parts = [
        '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
        '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (s.light(ground, 0.15), shade(ground, 0.85)),
        s.rect(0, 0, w, h, "url(#g)"),
        s.rect(18, h * 0.33, w - 36, h * 0.52, lane, st + ' fill-opacity="0.55"', 60),
    ]
    for _ in range(18):
        x, y = rng.uniform(20, w - 20), rng.uniform(h * 0.36, h * 0.82)
        parts.append(s.ellipse(x, y, rng.uniform(6, 12), rng.uniform(3, 6), shade(lane, 0.85), 'fill-opacity="0.6"'))
    spots = [(rng.uniform(30, w - 30), rng.uniform(40, h * 0.3)) for _ in range(7)]
    spots += [(rng.choice((rng.uniform(10, 40), rng.uniform(w - 40, w - 10))), rng.uniform(h * 0.4, h * 0.95))
              for _ in range(6)]
    spots += [(rng.uniform(30, w - 30), rng.uniform(h * 0.88, h - 10)) for _ in range(4)]
    for x, y in sorted(spots, key=lambda p: p[1]):
        parts.append(decoration(kind, x, y, rng.uniform(36, 52), rng))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n' % (
        w, h, w, h, "".join(parts))


def burst(color, points, inner, spin=0.0):
    """A hit: a star burst with a light core."""
    p = s.Pic(128)
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + spin + i * math.pi / points
        rr = 56 if i % 2 == 0 else 56 * inner
        pts.append((64 + rr * math.cos(a), 64 + rr * math.sin(a)))
    p.add(s.poly(pts, p.fill(color), p.stroke()), s.circle(64, 64, 18, "#fff8e0"), s.shine(50, 48, 14, 8))
    return p


def slash():
    p = s.Pic(128)
    p.add(s.path("M20 100 Q64 20 112 24 Q74 44 30 110 Z", p.fill("#fff3c4"), p.stroke()),
          s.path("M36 96 Q68 44 100 36", "none", s.pen("#ffffff", 5)))
    return p


def puff():
    p = s.Pic(128)
    p.add(*[s.circle(x, y, r, p.fill("#e9e4de") if i == 0 else "#e9e4de", p.stroke())
            for i, (x, y, r) in enumerate(((64, 70, 34), (38, 78, 22), (90, 78, 22), (64, 44, 22)))])
    p.add(s.shine(52, 56, 14, 8))
    return p


def skill_icon(skill):
    """The icon of a fight skill: a coloured round badge with the skill's sign."""
    colors = {11001: s.RED, 11002: s.ORANGE, 11003: s.ORANGE, 11004: s.BLUE, 11005: s.GREEN, 11006: s.PURPLE,
              11007: "#8fd3e8", 11008: s.GOLD, 11009: s.RED, 11010: s.GREEN, 11011: s.STONE, 11012: "#8fd3e8"}
    p = s.Pic(128)
    p.add(s.circle(64, 64, 54, p.fill(colors[skill]), p.stroke()), s.shine(46, 40, 20, 12))
    w = 'fill="#ffffff" ' + p.stroke()
    sign = {
        11001: s.path("M64 96 C30 70 34 40 52 40 C60 40 64 48 64 52 C64 48 68 40 76 40 C94 40 98 70 64 96 Z", "#ffffff", p.stroke()),
        11002: s.poly([(64, 26), (92, 62), (76, 62), (76, 96), (52, 96), (52, 62), (36, 62)], "#ffffff", p.stroke()),
        11003: s.path("M40 92 L40 60 L52 60 L52 92 Z M58 92 L58 46 L70 46 L70 92 Z M76 92 L76 32 L88 32 L88 92 Z", "#ffffff", p.stroke()),
        11004: s.path("M28 80 Q64 20 100 80", "none", s.pen("#ffffff", 12)),
        11005: s.path("M56 30 H72 V56 H98 V72 H72 V98 H56 V72 H30 V56 H56 Z", "#ffffff", p.stroke()),
        11006: s.circle(48, 56, 14, "#ffffff", p.stroke()) + s.circle(80, 56, 14, "#ffffff", p.stroke())
        + s.path("M28 96 Q48 70 64 86 Q80 70 100 96 Z", "#ffffff", p.stroke()),
        11007: s.path("M36 40 Q92 40 92 64 Q92 88 36 88", "none", s.pen("#ffffff", 10))
        + s.path("M48 52 Q76 52 76 64 Q76 76 48 76", "none", s.pen("#ffffff", 6)),
        11008: s.star(64, 64, 34, "#ffffff", p.stroke()),
        11009: s.poly([(72, 22), (44, 70), (62, 70), (54, 104), (86, 54), (66, 54)], "#ffffff", p.stroke()),
        11010: s.star(52, 60, 22, "#ffffff", p.stroke()) + s.path("M78 66 H86 V78 H98 V86 H86 V98 H78 V86 H66 V78 H78 Z", "#ffffff", p.stroke()),
        11011: s.path("M64 26 L96 38 Q96 78 64 100 Q32 78 32 38 Z", "#ffffff", p.stroke()),
        11012: s.path("M30 50 H88 M24 66 H96 M30 82 H88", "none", s.pen("#ffffff", 10)),
    }[skill]
    p.add(sign)
    del w
    return p


def banner():
    p = s.Pic(1024, 256)
    p.add(s.poly([(0, 70), (120, 40), (120, 216), (0, 186), (50, 128)], s.shade(s.RED, 0.8), p.stroke(8)),
          s.poly([(1024, 70), (904, 40), (904, 216), (1024, 186), (974, 128)], s.shade(s.RED, 0.8), p.stroke(8)),
          s.rect(90, 30, 844, 196, p.fill(s.RED), p.stroke(8), 28), s.shine(260, 70, 140, 20),
          s.star(170, 128, 50, s.GOLD, p.stroke(6)), s.star(854, 128, 50, s.GOLD, p.stroke(6)))
    return p


def trophy():
    p = s.Pic(256)
    p.add(s.path("M68 40 H188 V96 Q188 160 128 168 Q68 160 68 96 Z", p.fill(s.GOLD), p.stroke(8)),
          s.path("M68 60 Q28 60 32 96 Q36 128 76 128", "none", p.stroke(10)),
          s.path("M188 60 Q228 60 224 96 Q220 128 180 128", "none", p.stroke(10)),
          s.rect(112, 166, 32, 34, s.GOLD, p.stroke(8), 6), s.rect(76, 198, 104, 30, s.WOOD, p.stroke(8), 10),
          s.star(128, 96, 28, "#fff3c4", p.stroke(6)), s.shine(96, 66, 18, 12))
    return p


def fallen_flag():
    p = s.Pic(256)
    p.add(s.ellipse(128, 214, 90, 16, s.OUTLINE, 'fill-opacity="0.18"'),
          s.rect(60, 196, 150, 14, s.WOOD, p.stroke(8), 7),
          s.path("M96 200 Q120 150 176 160 Q150 186 196 196 Z", p.fill(s.BLUE), p.stroke(8)),
          s.circle(92, 120, 30, "#c7d3dc", p.stroke(8)), s.path("M80 112 L88 120 M96 112 L104 120 M88 112 L80 120 M104 112 L96 120",
                                                                 "none", p.stroke(5)),
          s.path("M82 138 Q92 130 102 138", "none", p.stroke(5)))
    return p


def pictures():
    made = {}
    for i, theme in enumerate(AREA_THEMES, start=1):
        made["adventure/fightbg/area%d" % i] = background(theme, i)
    for r in rows("ResourcesAdventureData"):
        made.setdefault(r["fightBG"], background(ISLAND_THEMES.get(int(r["ResourcesAdventureID"]), "meadow"),
                                                 100 + int(r["ResourcesAdventureID"])))
    for k, r in enumerate(sorted({r["fightBG"] for r in rows("BranchAdventureData")})):
        made[r] = background(("meadow", "forest", "coast")[k % 3], 200 + k)
    made["fight/hit_1"] = burst("#fff0a0", 8, 0.5)
    made["fight/hit_2"] = slash()
    made["fight/crit"] = burst(s.ORANGE, 10, 0.42, 0.3)
    made["fight/arrow_hit"] = burst("#e6f4ff", 6, 0.5)
    made["fight/arrow_crit"] = burst(s.YELLOW, 8, 0.4, 0.2)
    made["fight/die"] = puff()
    made["fight/banner"] = banner()
    made["fight/trophy"] = trophy()
    made["fight/fallen_flag"] = fallen_flag()
    for skill in FIGHT_SKILLS:
        made["icons/skills/%d" % skill] = skill_icon(skill)
    for path, pic_ in made.items():
        save(path, pic_)


# --- Clips and controllers.

def write_json(folder, path, data):
    target = ASSETS / folder / (path + ".json")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def key(t, v):
    return {"time": round(t, 4), "value": v}


def frames_clip(frames, step, loop=True, position=None, opacity=None, scale=None):
    track = {"sprite": [key(i * step, f) for i, f in enumerate(frames)]}
    if position:
        track["position"] = [key(t, v) for t, v in position]
    if opacity:
        track["opacity"] = [key(t, v) for t, v in opacity]
    if scale:
        track["scale"] = [key(t, v) for t, v in scale]
    return {"length": round(step * len(frames), 4), "loop": loop, "tracks": [track]}


def pig_frames(name):
    n = 0
    while (SPRITES / "role" / "pig" / ("%s_%d.svg" % (name, n))).exists():
        n += 1
    if n == 0:
        raise SystemExit("no pig pictures %s (run scripts/make_sprites.py)" % name)
    return ["role/pig/%s_%d" % (name, i) for i in range(n)]


# The pig's fight states: trigger, frames, seconds a frame, loop, body moves. Strikes lunge to
# the right (the body turns to face left), and fall back to the ready pose at their end.
LUNGE = [(0, [0, 0, 0]), (0.12, [0.07, 0.02, 0]), (0.3, [0, 0, 0])]
CRIT_LUNGE = [(0, [0, 0, 0]), (0.12, [0.11, 0.05, 0]), (0.3, [0, 0, 0])]
PIG_STATES = [
    ("Fight_Idle", "WalkRight", [0], 0.5, True, [(0, [0, 0, 0]), (0.25, [0, 0.012, 0]), (0.5, [0, 0, 0])], None),
    ("Fight_Run", "WalkRight", None, 0.11, True, None, None),
    ("Fight_Run2", "RunRight", None, 0.1, True, None, None),
    ("Fight_Hit", "LumberingCutRight", None, 0.15, False, LUNGE, None),
    ("Fight_Hit2", "CatchBugRight", None, 0.15, False, LUNGE, None),
    ("Fight_Crit", "LumberingCutRight", None, 0.15, False, CRIT_LUNGE, [(0, [1, 1, 1]), (0.12, [1.15, 1.15, 1]), (0.3, [1, 1, 1])]),
    ("Fight_Victory", "Clap", None, 0.3, True, [(0, [0, 0, 0]), (0.3, [0, 0.06, 0]), (0.6, [0, 0, 0])], None),
    ("Fight_Die", "TripRight", None, 0.3, False, None, None),
]


def pig_fight_assets():
    clips, states, transitions, triggers = {}, [], [], []
    for bow in (False, True):
        for trigger, name, only, step, loop, position, scale in PIG_STATES:
            if bow and trigger in ("Fight_Run2", "Fight_Hit2"):
                continue
            frames = pig_frames(name)
            if only is not None:
                frames = [frames[i] for i in only]
            if bow and trigger == "Fight_Hit":
                frames = pig_frames("CrouchRight")
            state = trigger + ("_Bow" if bow else "")
            clip = "fight/pig/" + state
            opacity = [(0, 1), (0.6, 1), (1.2, 0)] if trigger == "Fight_Die" else None
            data = frames_clip(frames, step, loop, position, opacity, scale)
            if trigger == "Fight_Die":
                data["length"] = 1.2
            clips[clip] = data
            states.append({"name": state, "clip": clip})
            triggers.append(state)
            transitions.append({"from": "*", "to": state, "trigger": state})
            if not loop and trigger != "Fight_Die":
                transitions.append({"from": state, "to": "Fight_Idle" + ("_Bow" if bow else ""), "exitTime": 1})
    return clips, {"role/PigFight": {"defaultState": "Fight_Idle", "triggers": triggers, "states": states,
                                     "transitions": transitions}}


def enemy_assets():
    """Each EnemyData row's controller at its Animator path: its four states from its portrait;
    the attack lunges to the left, towards the pigs."""
    clips, controllers = {}, {}
    for r in rows("EnemyData"):
        pic_ = r["Picture"]
        base = "fight/enemies/%s/" % r["EnemyID"]
        moves = {
            r["Animation_Idle"]: frames_clip([pic_], 0.8, True, scale=[(0, [1, 1, 1]), (0.4, [1.04, 0.96, 1]), (0.8, [1, 1, 1])]),
            r["Animation_Run"]: frames_clip([pic_], 0.4, True, position=[(0, [0, 0, 0]), (0.2, [0, 0.05, 0]), (0.4, [0, 0, 0])]),
            r["Animation_Attack"]: frames_clip([pic_], 0.4, False, position=[(0, [0, 0, 0]), (0.15, [-0.09, 0.02, 0]), (0.4, [0, 0, 0])]),
            r["Animation_Die"]: frames_clip([pic_], 1.2, False, opacity=[(0, 1), (1.1, 0)],
                                            scale=[(0, [1, 1, 1]), (1.1, [1.1, 0.3, 1])]),
        }
        states = []
        for state, data in moves.items():
            clips[base + state] = data
            states.append({"name": state, "clip": base + state})
        controllers[r["Animator"]] = {"defaultState": r["Animation_Idle"], "states": states, "transitions": []}
    return clips, controllers


def effect_clip():
    return {"length": 0.45, "loop": False, "tracks": [{
        "scale": [key(0, [0.5, 0.5, 1]), key(0.15, [1.1, 1.1, 1]), key(0.45, [1.25, 1.25, 1])],
        "opacity": [key(0, 1), key(0.25, 1), key(0.45, 0)]}]}


def pop_clip():
    return {"length": 0.72, "loop": False, "tracks": [{
        "position": [key(0, [0, 0.5, 0]), key(0.5, [0, 0.66, 0])],
        "scale": [key(0, [0.4, 0.4, 1]), key(0.15, [1.1, 1.1, 1]), key(0.3, [1, 1, 1])],
        "opacity": [key(0, 1), key(0.5, 1), key(0.72, 0)]}]}


def banner_clip():
    return {"length": 1.8, "loop": False, "tracks": [{
        "path": "Banner",
        "position": [key(0, [-1200, 0, 0]), key(0.35, [0, 0, 0]), key(1.45, [0, 0, 0]), key(1.8, [1200, 0, 0])]}]}


def clips_and_controllers():
    clips, controllers = pig_fight_assets()
    eclips, econtrollers = enemy_assets()
    clips.update(eclips)
    controllers.update(econtrollers)
    clips["fight/effect"] = effect_clip()
    clips["fight/skill"] = pop_clip()
    clips["fight/boss_banner"] = banner_clip()
    controllers["fight/Effect"] = {"states": [{"name": "play", "clip": "fight/effect"}], "transitions": []}
    controllers["fight/Skill"] = {"states": [{"name": "play", "clip": "fight/skill"}], "transitions": []}
    controllers["fight/BossRound"] = {"states": [{"name": "banner", "clip": "fight/boss_banner"}], "transitions": []}
    for path, clip in clips.items():
        write_json("clips", path, clip)
    for path, controller in controllers.items():
        write_json("controllers", path, controller)


# --- Fighters, effects and markers.

def canvas_rect(size, pos=(0, 0)):
    return {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}


def world_text(name, size, box, pos, color, value=""):
    return obj(name, [canvas_rect(box, pos), {"type": "Text", "text": value, "fontSize": size,
                                               "alignment": "MiddleCenter", "color": color, "raycastTarget": False}])


def hp_bar(color):
    return obj("Hp", [canvas_rect((48, 8), (0, 60)), {"type": "Image", "color": "#5a3a2aff"},
                      {"type": "Slider", "interactable": False, "fillRect": ref("./Fill"), "value": 1}],
               [obj("Fill", [{"type": "RectTransform", "stretch": True}, {"type": "Image", "color": color,
                                                                          "raycastTarget": False}])])


def skill_children():
    return [obj("Skill%02d" % (k - 11000), [
        {"type": "SpriteRenderer", "sprite": "icons/skills/%d" % k, "size": [0.2, 0.2], "orderInLayer": 12},
        {"type": "Animator", "controller": "fight/Skill"}], position=[0, 0.5, 0], active=False) for k in FIGHT_SKILLS]


def fighter(name, cls, body_sprite, size, target_x, enemy):
    fields = {"type": cls, "posObject": ref("Pos"), "pigLayerObject": ref("Pos/Body"), "canvas": ref("Pos/UI"),
              "skillPos": ref("Pos/Skills"), "anim": ref("Pos/Body"), "roleTarget": ref("RoleTarget"),
              "hpSlider": ref("Pos/UI/Hp"), "cameraFollowButton": ref("Pos/UI/Follow")}
    if not enemy:
        fields.update({"nameText": ref("Pos/UI/Name"), "swordPic": ref("Pos/Body/Sword"), "bowPic": ref("Pos/Body/Bow"),
                       "shieldPic": ref("Pos/Body/Shield")})
    body = [{"type": "SpriteRenderer", "sprite": body_sprite, "size": [size, size], "orderInLayer": 10,
             "pivot": [0.5, 0.02]}, {"type": "Animator"} if enemy else {"type": "Animator", "controller": "role/PigFight"}]
    pieces = [] if enemy else [
        obj("Sword", [sprite("Textures/tool/starsword", [0.24, 0.24], 11)], position=[0.13, 0.16, 0]),
        obj("Bow", [sprite("weapons/1002", [0.24, 0.24], 11)], position=[0.14, 0.18, 0], active=False),
        obj("Shield", [sprite("weapons/1101", [0.2, 0.2], 11)], position=[-0.1, 0.14, 0], active=False),
    ]
    ui = [hp_bar("#f0675aff" if enemy else "#7cc55aff"),
          obj("Follow", [canvas_rect((54, 54), (0, 26)), {"type": "Image", "color": [1, 1, 1, 0.01]}, {"type": "Button"}])]
    if not enemy:
        ui.append(world_text("Name", 11, (90, 16), (0, -8), "#5a3a2aff"))
    # The name and the HP bar sit under the visual root, so they keep to the picture when the
    # fighter's start shifts it a little.
    canvas = obj("UI", [{"type": "RectTransform", "sizeDelta": [80, 80]},
                        {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 2}], ui, scale=[0.01, 0.01, 1])
    return obj(name, [{"type": "NavMover", "speed": 0}, {"type": "PositionZ"}, fields], [
        obj("Pos", children=[obj("Body", body, pieces), obj("Skills", children=skill_children()), canvas]),
        obj("RoleTarget", position=[target_x, 0, 0]),
    ])


def effect(name, picture, size, y=0.25):
    return obj(name, [{"type": "HitEffect", "animLayer": ref("Anim")}], [
        obj("Anim", [sprite(picture, [size, size], 12), {"type": "Animator", "controller": "fight/Effect"}],
            position=[0, y, 0])])


def injured_log(name, size, color):
    """A damage number: its root keeps the scale of the fighter it is made under, its canvas
    child draws at 100 canvas units to a world unit."""
    return obj(name, [{"type": "InjuredLog", "valueText": ref("Canvas/Value")}], [
        obj("Canvas", [{"type": "RectTransform", "sizeDelta": [120, 50]},
                       {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 20, "overrideSorting": True}],
            [obj("Value", [canvas_rect((120, 50)), {"type": "Text", "text": "", "fontSize": size,
                                                    "alignment": "MiddleCenter", "color": color,
                                                    "raycastTarget": False}])],
            position=[0, 0.25, 0], scale=[0.01, 0.01, 1])])


# Sizes of the fighters' pictures, and how far in front of a fighter the point lies that a melee
# opponent walks to: a little more than half the two pictures' widths, so that a melee pair stands
# face to face beside each other, not one on the other.
PIG_SIZE, ENEMY_SIZE = 0.5, 0.52
MELEE_GAP = 0.55


def prefabs():
    write("Prefabs/role/Pig_Fight", fighter("Pig_Fight", "FightPig", "role/pig/WalkRight_0", PIG_SIZE, MELEE_GAP, False))
    write("Prefabs/role/Enemy_Fight",
          fighter("Enemy_Fight", "FightEnemy", "enemies/15001", ENEMY_SIZE, -MELEE_GAP, True))
    write("Prefabs/role/HitEffect1", effect("HitEffect1", "fight/hit_1", 0.32))
    write("Prefabs/role/HitEffect2", effect("HitEffect2", "fight/hit_2", 0.34))
    write("Prefabs/role/HitEffect3", effect("HitEffect3", "fight/crit", 0.45))
    write("Prefabs/role/HitEffectbow1", effect("HitEffectbow1", "fight/arrow_hit", 0.28))
    write("Prefabs/role/HitEffectbow2", effect("HitEffectbow2", "fight/arrow_crit", 0.4))
    write("Prefabs/role/HitEffectDie", effect("HitEffectDie", "fight/die", 0.5, 0.2))
    write("Prefabs/Element/InjuredLog", injured_log("InjuredLog", 30, "#f0675aff"))
    write("Prefabs/Element/InjuredLog1", injured_log("InjuredLog1", 40, "#f59a3cff"))
    write("Prefabs/Obstacle/remoteAttackTarget", obj("remoteAttackTarget", [{"type": "RemoteAttackTarget"}]))
    backgrounds = ["adventure/fightbg/area%d" % i for i in range(1, len(AREA_THEMES) + 1)]
    backgrounds += sorted({r["fightBG"] for r in rows("ResourcesAdventureData")} |
                          {r["fightBG"] for r in rows("BranchAdventureData")})
    for path in backgrounds:
        write(path, obj(path.rsplit("/", 1)[1], [sprite(path, list(BG_SIZE), -50)]))


# --- The field in the adventure map.

def hp_box(i):
    fields = {"type": "FightRoleState", "rolePic": here("Pic"), "roleNameText": here("Name"), "slider": here("Hp")}
    col, line = i % 4, i // 4
    return cell_frame("Box%d" % i, (240, 110), (-390 + col * 260, -70 - line * 124), [
        pic("Pic", (84, 84), (-70, 0)),
        label("Name", "", 26, (130, 40), (44, 22), align="MiddleLeft"),
        slider("Hp", (130, 20), (44, -22)),
    ], extra=[fields], active=False)


def hp_panel():
    return obj("HpPanel", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": -1},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920]},
                           {"type": "TabletDetector"}, {"type": "KoroCanvusSettings"},
                           {"type": "FightRoleStatePanel", "stateParent": ref("Fight/HpPanel/Boxes")}], [
        obj("Boxes", [rt((1080, 260), (0, -200), (0.5, 1), (0.5, 1))], [hp_box(i) for i in range(HP_BOXES)]),
    ], active=False)


def field():
    n_areas = len(AREA_THEMES)
    fields = {"type": "FightManager", "pigStart": [ref("Fight/PigStart/P%d" % i) for i in range(len(PIG_POINTS))],
              "enemyStart": [ref("Fight/EnemyStart/E%d" % i) for i in range(len(ENEMY_POINTS))],
              "mapParent": ref("Fight/Background"),
              "maps": ["adventure/fightbg/area%d" % i for i in range(1, n_areas + 1)],
              "roleStatePanel": ref("Fight/HpPanel")}
    return obj("Fight", [fields], [
        obj("Background", position=[0, 0, 0]),
        obj("PigStart", children=[obj("P%d" % i, position=[x, y, 0]) for i, (x, y) in enumerate(PIG_POINTS)]),
        obj("EnemyStart", children=[obj("E%d" % i, position=[x, y, 0]) for i, (x, y) in enumerate(ENEMY_POINTS)]),
        hp_panel(),
    ], position=[0, 0, 0])


def adventure_map():
    path = TEMPLATES / "Prefabs" / "Scenes" / "Adventure.json"
    data = json.loads(path.read_text(encoding="utf-8"))
    root = data["objects"][0]
    kids = root.get("children", [])
    made = field()
    for k, child in enumerate(kids):
        if child["name"] == made["name"]:
            kids[k] = made
            break
    else:
        kids.append(made)
    root["children"] = kids
    path.write_text(map_json(data) + "\n", encoding="utf-8")


# --- The windows.

def prop(i, key_text, x):
    return obj("Prop%d" % i, [rt((156, 82), (x, -80))], [
        label("Label", key_text, 19, (156, 44), (0, 18), local=True),
        label("Value", "", 26, (156, 34), (0, -22))])


def preview_row(i):
    names = ("生命", "攻击", "暴击", "攻击间隔")
    fields = {"type": "PreMonsterBox", "lvText": here("Level"), "monsterNameText": here("Name"),
              "bossText": here("Boss"), "skillNameText": here("SkillName"), "skillMessageText": here("SkillMessage"),
              "monsterIcon": here("Icon"), "skillIcon": here("SkillIcon"),
              "propTexts": [here("Prop%d/Value" % k) for k in range(4)]}
    return cell_frame("Row%d" % i, (900, 250), (0, 560 - i * 262), [
        obj("IconFrame", [rt((190, 190), (-340, 0)), image(WHITE, raycast=False)]),
        pic("Icon", (170, 170), (-340, 0)),
        label("Name", "", 36, (300, 50), (-85, 88), align="MiddleLeft"),
        label("Boss", "首领", 30, (110, 44), (120, 88), color=RED, local=True),
        label("Level", "", 30, (170, 50), (320, 88), align="MiddleRight"),
        pic("SkillIcon", (64, 64), (-200, 30)),
        label("SkillName", "", 28, (220, 40), (-40, 46), align="MiddleLeft"),
        label("SkillMessage", "", 22, (560, 56), (150, 4), align="MiddleLeft"),
    ] + [prop(k, names[k], -160 + k * 160) for k in range(4)], extra=[fields], active=False)


def preview_window():
    fields = {"type": "MonsterPreviewUI", "boxParent": ref("Panel/Rows"), "comfirmButton": ref("Panel/ConfirmButton"),
              "backButton": ref("Panel/BackButton")}
    return window("UI_MonsterPreview", fields, [panel((960, 1660), (0, 0), [
        obj("Rows", [rt((920, 1320), (0, 0))], [preview_row(i) for i in range(PREVIEW_ROWS)]),
        button("BackButton", "返回", (300, 110), (-190, -740), BLUE),
        button("ConfirmButton", "开始", (300, 110), (190, -740)),
    ], title="准备战斗！")])


def boss_window():
    fields = {"type": "BossRoundUI", "animator": ref(".")}
    return window("UI_BossRound", fields, [
        obj("Banner", [rt((1024, 256), (-1200, 0)), image(WHITE, "fight/banner", False)], [
            obj("Label", [rt((760, 150)), text("首领来袭！", 64, WHITE, local=True)])]),
    ]) | {"components": [stretch(), image([0, 0, 0, 0.35]), fields, {"type": "Animator", "controller": "fight/BossRound"}]}


def result_window(name, cls, title, picture, color):
    fields = {"type": cls, "comfirmButton": ref("Panel/ConfirmButton")}
    return window(name, fields, [panel((820, 760), (0, 40), [
        label("Title", title, 64, (700, 100), (0, -40), (0.5, 1), color=color, local=True),
        pic("Picture", (300, 300), (0, 40), picture),
        button("ConfirmButton", "确定", (320, 110), (0, -270)),
    ])])


def windows():
    write("ui/UI_MonsterPreview", preview_window())
    write("ui/UI_BossRound", boss_window())
    write("ui/UI_FightWin", result_window("UI_FightWin", "FightWinUI", "战斗胜利！", "fight/trophy", TEXT))
    write("ui/UI_FightFail", result_window("UI_FightFail", "FightFailUI", "战斗失败", "fight/fallen_flag", TEXT))


def main():
    pictures()
    clips_and_controllers()
    prefabs()
    adventure_map()
    windows()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the farm's fertilizer monster fence.

    scripts/make_fence.py

- the pen picture lands/monster_fence (a patch of dark meadow inside wooden rails);
- the object "MonsterFence" of the farm map template assets/templates/Prefabs/Scenes/Farm.json:
  the pen in the meadow strip right of the lane between the first two rows of plots, four places
  for the fenced monsters' pictures and a tap area that opens the fence window (the other objects
  of the template are kept; make_lands.py keeps this one);
- the window UI_FertilizerMonsterFence: four places, each with the monster's picture, its name and
  the button that lets it out, the count and the button that opens the bag on the free monsters.

Python standard library only; the output is the same on every run.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_windows import (GREEN, OUT, RED, button, close_button, framed, image, label,  # noqa: E402
                          obj, picture, rect, ref, window, write_templates)

ROOT = os.path.dirname(OUT)
FARM = os.path.join(OUT, "Prefabs", "Scenes", "Farm.json")
PLACES = 4
# The pen: world size and place on the farm map, and where its monsters stand inside it.
PEN_SIZE = (1.3, 0.62)
PEN_AT = (0.85, 0.0)
MONSTER_X = [-0.46, -0.15, 0.15, 0.46]  # between the posts
MONSTER_SIZE = 0.3

OUTLINE = "#5a3a2a"
WOOD = "#c68a4f"
WOOD_SHADE = "#a8733f"


def pen_svg():
    """260 x 124: the meadow inside, a back rail, a front rail and five posts."""
    w, h, s = 260, 124, 5
    line = 'stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (OUTLINE, s)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
             '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#8cc56a"/>'
             '<stop offset="1" stop-color="#6aa84f"/></linearGradient></defs>',
             '<rect x="8" y="22" width="244" height="88" rx="22" fill="url(#g)" %s/>' % line,
             '<ellipse cx="52" cy="40" rx="24" ry="7" fill="#ffffff" fill-opacity="0.45"/>']
    for x in (60, 130, 200):  # tufts of grass
        parts.append('<path d="M%d 80 q4 -12 8 0 q4 -10 8 0" fill="none" stroke="#5b9443" stroke-width="4" '
                     'stroke-linecap="round"/>' % x)
    for y in (26, 92):  # back and front rails
        parts.append('<rect x="6" y="%d" width="248" height="14" rx="7" fill="%s" %s/>' % (y, WOOD, line))
        parts.append('<rect x="14" y="%d" width="232" height="4" rx="2" fill="#ffffff" fill-opacity="0.35"/>' % (y + 3))
    for x in (8, 69, 130, 191, 252):  # posts
        parts.append('<rect x="%d" y="12" width="16" height="104" rx="6" fill="%s" %s/>' % (x - 8, WOOD_SHADE, line))
        parts.append('<rect x="%d" y="16" width="5" height="40" rx="2" fill="#ffffff" fill-opacity="0.35"/>' % (x - 4))
    parts.append("</svg>")
    return "".join(parts) + "\n"


def sprite(path, size, order):
    return {"type": "SpriteRenderer", "sprite": path, "size": list(size), "orderInLayer": order}


def place(obj_name, components, position, active=True):
    o = {"name": obj_name, "position": list(position) + [0], "components": components}
    if not active:
        o["active"] = False
    return o


def fence_object():
    monsters = [place("Monster%d" % i, [sprite("icons/monsters/6001", (MONSTER_SIZE, MONSTER_SIZE), 3)],
                      (x, 0.04), active=False) for i, x in enumerate(MONSTER_X)]
    tap = {"name": "Canvas", "position": [0, 0, -0.5], "scale": [0.01, 0.01, 1],
           "components": [{"type": "RectTransform", "sizeDelta": [PEN_SIZE[0] * 100, PEN_SIZE[1] * 100]},
                          {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 5}],
           "children": [obj("Tap", [rect((PEN_SIZE[0] * 100, PEN_SIZE[1] * 100)), image([1, 1, 1, 0.01]),
                                    {"type": "Button"}])]}
    fields = {"type": "FertilizerMonsterFence", "monsters": [ref("./Monster%d" % i) for i in range(PLACES)],
              "openButton": ref("./Canvas/Tap")}
    fence = place("MonsterFence", [sprite("lands/monster_fence", PEN_SIZE, 2), fields], PEN_AT)
    fence["children"] = monsters + [tap]
    return fence


def farm_map():
    with open(FARM, encoding="utf-8") as f:
        data = json.load(f)
    root = data["objects"][0]
    root["children"] = [c for c in root["children"] if c["name"] != "MonsterFence"] + [fence_object()]
    return data


def cell(i):
    x, y = (-205 if i % 2 == 0 else 205), (150 if i < 2 else -200)
    filled = obj("Filled", [rect((380, 330))], [
        picture("Picture", (160, 160), (0, 68)),
        label("Name", (360, 56), (0, -40), "", 34),
        button("RemoveButton", (240, 80), (0, -108), RED, "放出", font=32),
    ], active=False)
    return obj("Cell%d" % i, [rect((380, 330), (x, y)), image([0.545, 0.353, 0.235, 1], raycast=False)], [
        obj("Inner", [rect((364, 314)), image([0.93, 0.97, 0.86, 1], raycast=False)]),
        picture("Empty", (120, 120), (0, 20), "lands/monster_fence"),
        filled])


def fence_window():
    panel = framed("Panel", (900, 1100), children=[
        label("Title", (700, 100), (-40, 470), "肥料怪的小窝", 38, local=True),
        label("Count", (300, 60), (0, 395), "", 38),
        *[cell(i) for i in range(PLACES)],
        button("AddButton", (460, 110), (0, -460), GREEN, "放入肥料怪", font=36),
        close_button((390, 490)),
    ])
    component = {"type": "FertilizerMonsterFenceUI", "cells": [ref("Panel/Cell%d" % i) for i in range(PLACES)],
                 "addButton": ref("Panel/AddButton"), "closeButton": ref("Panel/CloseButton"),
                 "countText": ref("Panel/Count")}
    return window("UI_FertilizerMonsterFence", component, panel)


def main():
    with open(os.path.join(ROOT, "sprites", "lands", "monster_fence.svg"), "w", encoding="utf-8") as f:
        f.write(pen_svg())
    write_templates({"Prefabs/Scenes/Farm": farm_map, "ui/UI_FertilizerMonsterFence": fence_window})


if __name__ == "__main__":
    main()

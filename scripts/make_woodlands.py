#!/usr/bin/env python3
"""Writes the plot objects of the lumbering and mining map templates and the worker window.

The map templates (assets/templates/Prefabs/Scenes/Lumbering.json, Mining.json) keep what the
maps issue put there (lines, day light, birds); this script replaces the rest: the plots, the
controller on the root with its points (home, cutting and digging points, warehouse, unloading
and parking points), the carts, the visitor targets and the walkable ground. It also writes the
window UI_LumberingRole and the cart's animator. Standard library only; run it again after
changing a layout and commit its output.

Layout (world units; a map is 9.875 wide, 14 tall and seen 3.4 units across): six plots one
above the other, 41/61 just above the middle where the camera enters, 42/62 just below, then
outwards; the pigs come from `Home` in the lane between the first two.
"""
import json
import pathlib

from make_lands import (TEMPLATES, WHITE, button, close_button, image, obj, ref, role_card, sprite, text, ui,
                        window, world_canvas, write)

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLOT_Y = [1.3, -1.3, 3.6, -3.6, 5.9, -5.9]  # plot i of the map (id - first id)


def slider(name, pos, width, active=True):
    return obj(name, pos, [sprite("ui/kit/slider_track", (width, 0.09), 12), {"type": "SpriteSlider", "yellow": ref("./Fill")}],
               [obj("Fill", (0, 0), [sprite("ui/kit/slider_fill", (width, 0.09), 13)])], active)


def countdown(name, pos, active=False):
    return world_canvas(name, pos, [ui("Time", (120, 20), (0, 0), [text("", 14, localised=False)])], (120, 22), active)


def lock_looks(price_pos, extra_building=(), at=(0, 0), size=1.0):
    lock = obj("Lock", at, [sprite("lands/plot_locked", (size, size), 1)], [
        world_canvas("Canvas", price_pos, [button("BuildButton", (60, 30), (0, 0), "yellow", None, "ui/icons/coin",
                                                  active=False)], (70, 36))], active=False)
    building = obj("Building", at, [sprite("lands/plot_building", (size, size), 1)], [
        world_canvas("Canvas", (0, -0.6), [ui("BuildTime", (100, 20), (0, 0), [text("", 14, localised=False)]),
                                           button("AdButton", (34, 26), (70, 0), "blue", None, "ui/icons/diamond")],
                     (180, 30)),
        slider("Slider", (0, -0.45), 0.8)] + list(extra_building), active=False)
    return lock, building


# --- The lumbering map -----------------------------------------------------------------------

# Tree t of a plot: trees 0, 2, 4 in the back row from right to left, 1 and 3 in the front row;
# cutting point t stands right of tree t and point t + 2 left of it (the controller sends the
# right-hand pig to point k and the left-hand pig to k + 2).
TREES = {0: (-0.1, 0.3), 2: (-0.7, 0.3), 4: (-1.3, 0.3), 1: (-0.4, -0.25), 3: (-1.0, -0.25)}
CUT_POINTS = [(0.2, 0.22), (-0.1, -0.33), (-0.4, 0.22), (-0.7, -0.33), (-1.0, 0.22), (-1.3, -0.33), (-1.6, 0.22)]
WAREHOUSE = (1.05, 0.15)


def tree(t):
    x, y = TREES[t]
    order = 20 if y < 0 else 10
    return obj("Tree%d" % t, (x, y), [{"type": "LumberingTree", "tree": ref("./Tree"), "empty": ref("./Stump"),
                                        "restoreEffect": ref("./Sprout"), "leafEffect": ref("./Leaves"),
                                        "disappearEffect": ref("./Puff")}], [
        obj("Stump", (0, -0.05), [sprite("woodlands/stump", (0.3, 0.22), order)], active=False),
        obj("Tree", (0, 0.2), [sprite("woodlands/tree", (0.4, 0.6), order + 1)], active=False),
        obj("Sprout", (0, 0.05), [sprite("woodlands/sprout", (0.3, 0.3), order + 2)], active=False),
        obj("Leaves", (0, 0.3), [sprite("woodlands/leaves", (0.4, 0.4), order + 3)], active=False),
        obj("Puff", (0, 0.1), [sprite("woodlands/puff", (0.4, 0.4), order + 3)], active=False),
    ])


def lumbering_plot(pid):
    lock, building = lock_looks((0, -0.1))
    piles = [obj("Wood%d" % i, (-0.3 + i * 0.3, -0.38), [sprite("woodlands/wood_pile", (0.3, 0.22), 16)], active=False)
             for i in range(3)]
    house = obj("Warehouse", WAREHOUSE, [{"type": "LumberingWarehouse", "empty": ref("./Empty"), "complete": ref("./Complete"),
                                          "finishEffect": ref("./Finish"), "wood": [ref("./Wood%d" % i) for i in range(3)],
                                          "harvestButton": ref("./Canvas/HarvestButton"),
                                          "sliderTimeCanvas": ref("./Time"), "timeText": ref("./Time/Time"),
                                          "slider": ref("./Slider")}], [
        obj("Empty", (0, 0), [sprite("woodlands/warehouse_empty", (0.8, 0.6), 4)]),
        obj("Complete", (0, 0), [sprite("woodlands/warehouse", (0.8, 0.6), 4)], active=False),
        *piles,
        obj("Finish", (0, 0.1), [sprite("lands/sparkle", (0.8, 0.8), 30)], active=False),
        countdown("Time", (0, -0.62)),
        slider("Slider", (0, -0.52), 0.7),
        world_canvas("Canvas", (0, 0.45), [ui("HarvestButton", (44, 44), (0, 0), [image(WHITE, "lands/bubble"), {"type": "Button"},
                                                                                   {"type": "CropZoomAnim"}],
                                               [ui("Pic", (30, 30), (0, 2), [image(WHITE, "icons/items/2", False, True)])],
                                               active=False)], (50, 50)),
    ])
    idle = obj("Idle", (0, 0), None, [world_canvas("Canvas", (-0.7, 0.0), [
        button("StartButton", (44, 40), (0, 0), "green", None, "Textures/tool/icon/sceneicon_3", active=False)], (50, 44))],
        active=False)
    run = obj("Run", (0, 0), None, [world_canvas("Canvas", (1.05, -0.2), [
        ui("WorkersButton", (80, 60), (0, 0), [image([1, 1, 1, 0.01]), {"type": "Button"}])], (90, 70))], active=False)
    restore = obj("Restore", (0, 0), None, [
        slider("Slider", (-0.7, -0.62), 0.9),
        world_canvas("Canvas", (-0.7, -0.75), [ui("Time", (100, 20), (-20, 0), [text("", 14, localised=False)]),
                                               button("AdButton", (34, 26), (50, 0), "blue", None, "ui/icons/diamond")],
                     (180, 30))], active=False)
    land = {"type": "LumberingLand", "landID": pid, "isBuildingTimeText": ref("./Building/Canvas/BuildTime"),
            "slider": ref("./Building/Slider"), "lockList": [ref("./Lock")], "buildingList": [ref("./Building")],
            "idleList": [ref("./Idle")], "restoreList": [ref("./Restore")], "runList": [ref("./Run")],
            "trees": [ref("./Trees/Tree%d" % t) for t in range(5)], "lumberingWarehouse": ref("./Warehouse"),
            "startButton": ref("./Idle/Canvas/StartButton"), "startButton2": ref("./Run/Canvas/WorkersButton"),
            "buildButton": ref("./Lock/Canvas/BuildButton"), "adButton1": ref("./Building/Canvas/AdButton"),
            "adButton2": ref("./Restore/Canvas/AdButton"), "restoreSlider": ref("./Restore/Slider"),
            "restoreText": ref("./Restore/Canvas/Time")}
    i = pid - 41
    return obj("Land%d" % pid, (0, PLOT_Y[i]), [land], [
        obj("Ground", (-0.7, 0.05), [sprite("lands/plot_soil", (1.3, 1.0), 0, [0.75, 0.95, 0.7, 0.55])]),
        lock, building, idle, run, restore, obj("Trees", None, None, [tree(t) for t in range(5)]), house])


def walkable(xs=(-1.7, 1.7)):
    return obj("Walkable", None, None, [obj("Ground", (0, 0), [{"type": "NavArea", "size": [xs[1] - xs[0], 13.6]}])])


def visitor_targets(points):
    return [obj("P%d" % i, p) for i, p in enumerate(points)]


def lumbering_map(old):
    root = old["objects"][0]
    keep = [c for c in root["children"] if c["name"] in ("topLine", "downLine", "DayLight", "Birds")]
    points = []
    for i in range(6):
        y = PLOT_Y[i]
        points += [obj("P%d_%d" % (i, k), (x, y + dy)) for k, (x, dy) in enumerate(CUT_POINTS)]
        points += [obj("P%d_%d" % (i, k), (0, y)) for k in range(len(CUT_POINTS), 11)]
    warehouses = [obj("W%d" % i, (WAREHOUSE[0] - 0.3, PLOT_Y[i] - 0.25)) for i in range(6)]
    root["components"] = [c for c in root["components"] if c["type"] != "Lumbering"] + [
        {"type": "Lumbering", "home": ref("Home"), "lands": [ref("Points/P%d_%d" % (i, k)) for i in range(6) for k in range(11)],
         "wareHouse": [ref("Warehouses/W%d" % i) for i in range(6)], "targetParts": ref("TargetParts")}]
    targets = obj("TargetParts", None, None, [
        obj("Normal", None, None, visitor_targets([(0.3, 0), (-0.6, 0.05), (1.2, -2.5), (-1.2, 2.5)])),
        obj("Special", None, None, visitor_targets([(1.3, 0.0)]))])
    root["children"] = keep + [
        obj("Home", (1.5, 0.0), [sprite("woodlands/stump", (0.3, 0.22), 2)]),
        obj("Lands", None, None, [lumbering_plot(pid) for pid in range(41, 47)]),
        obj("Points", None, None, points),
        obj("Warehouses", None, None, warehouses),
        targets,
        walkable(),
    ]
    return old


# --- The mining map --------------------------------------------------------------------------

# Digging point m of a plot serves the rock positions 2m (above it, dug facing up) and 2m + 1
# (below it, dug facing down); positions 0-3 are the left half, 4-7 the right half.
DIG_X = [-1.35, -0.95, -0.45, -0.05]
CART_PARK, CART_WAREHOUSE, UNLOAD = (0.55, -0.3), (1.1, -0.3), (0.3, -0.1)


# The lock and the construction look of a mining plot stand right of the rock face, where the
# warehouse comes, above the cart's parking place, so that the face stays whole beside them.
MINING_LOCK_AT, MINING_LOCK_SIZE = (1.05, 0.25), 0.75


def mining_plot(pid):
    lock, building = lock_looks((0, -0.1), at=MINING_LOCK_AT, size=MINING_LOCK_SIZE)
    rocks = []
    for m, x in enumerate(DIG_X):
        for k, dy in enumerate((0.33, -0.33)):
            rocks.append(obj("Rock%d" % (2 * m + k), (x, dy), [sprite("Textures/scenes/mining_49", (0.32, 0.32), 10 + 10 * k)],
                             active=False))
    house = obj("Warehouse", (1.15, 0.3), [sprite("woodlands/mine_warehouse", (0.7, 0.52), 4)], [
        countdown("Time", (0, -0.42)),
        slider("Slider", (0, -0.33), 0.6),
        obj("Finish", (0, 0.05), [sprite("lands/sparkle", (0.7, 0.7), 30)], active=False),
        world_canvas("Canvas", (0, 0.4), [ui("HarvestButton", (44, 44), (0, 0), [image(WHITE, "lands/bubble"), {"type": "Button"},
                                                                                  {"type": "CropZoomAnim"}],
                                              [ui("Pic", (30, 30), (0, 2), [image(WHITE, "icons/items/3", False, True)])],
                                              active=False)], (50, 50)),
    ], active=False)
    idle = obj("Idle", (0, 0), None, [world_canvas("Canvas", (-0.7, 0.0), [
        button("StartButton", (44, 40), (0, 0), "green", None, "Textures/tool/icon/sceneicon_4", active=False)], (50, 44))],
        active=False)
    run = obj("Run", (0, 0), None, [world_canvas("Canvas", (1.15, 0.3), [
        ui("WorkersButton", (70, 50), (0, 0), [image([1, 1, 1, 0.01]), {"type": "Button"}])], (80, 60))], active=False)
    restore = obj("Restore", (0, 0), None, [
        slider("Slider", (-0.7, -0.62), 0.9),
        world_canvas("Canvas", (-0.7, -0.75), [ui("Time", (100, 20), (-20, 0), [text("", 14, localised=False)]),
                                               button("AdButton", (34, 26), (50, 0), "blue", None, "ui/icons/diamond")],
                     (180, 30))], active=False)
    land = {"type": "MiningLand", "landID": pid, "isBuildingTimeText": ref("./Building/Canvas/BuildTime"),
            "slider": ref("./Building/Slider"), "lockList": [ref("./Lock")], "buildingList": [ref("./Building")],
            "idleList": [ref("./Idle")], "restoreList": [ref("./Restore")], "runList": [ref("./Run")],
            "mines": [ref("./Rocks/Rock%d" % r) for r in range(8)], "miningWarehouse": ref("./Warehouse"),
            "startButton": ref("./Idle/Canvas/StartButton"), "startButton2": ref("./Run/Canvas/WorkersButton"),
            "buildButton": ref("./Lock/Canvas/BuildButton"), "adButton1": ref("./Building/Canvas/AdButton"),
            "adButton2": ref("./Restore/Canvas/AdButton"), "harvestButton": ref("./Warehouse/Canvas/HarvestButton"),
            "restoreSlider": ref("./Restore/Slider"), "wareHouseSlider": ref("./Warehouse/Slider"),
            "restoreText": ref("./Restore/Canvas/Time"), "timeText": ref("./Warehouse/Time/Time"),
            "sliderTimeCanvas": ref("./Warehouse/Time"), "finishEffect": ref("./Warehouse/Finish")}
    i = pid - 61
    return obj("Land%d" % pid, (0, PLOT_Y[i]), [land], [
        obj("Face", (-0.7, 0.1), [sprite("woodlands/rock_face", (1.5, 1.0), 0)]),
        lock, building, idle, run, restore, obj("Rocks", None, None, rocks), house])


def cart(pid):
    i = pid - 61
    return obj("Cart%d" % pid, (CART_PARK[0], PLOT_Y[i] + CART_PARK[1]), [
        {"type": "NavMover", "speed": 0},
        {"type": "MiningCar", "landID": pid, "anim": ref("./Body")}], [
        obj("Body", (0, 0.1), [sprite("woodlands/cart_empty_side_0", (0.34, 0.34), 25),
                               {"type": "Animator", "controller": "lands/MineCart"}])])


def mining_map(old):
    root = old["objects"][0]
    keep = [c for c in root["children"] if c["name"] in ("topLine", "downLine", "DayLight", "Birds")]
    points = []
    for i in range(6):
        points += [obj("D%d_%d" % (i, m), (x, PLOT_Y[i])) for m, x in enumerate(DIG_X)]
        points += [obj("D%d_%d" % (i, m), (0.2, PLOT_Y[i])) for m in range(len(DIG_X), 8)]
    per_plot = lambda name, at: [obj("%s%d" % (name, i), (at[0], PLOT_Y[i] + at[1])) for i in range(6)]
    root["components"] = [c for c in root["components"] if c["type"] != "Mining"] + [
        {"type": "Mining", "home": ref("Home"), "lands": [ref("Points/D%d_%d" % (i, m)) for i in range(6) for m in range(8)],
         "targetParts": ref("TargetParts"), "unloadingPos": [ref("Unloading/U%d" % i) for i in range(6)],
         "mineCarPos": [ref("Parking/C%d" % i) for i in range(6)], "wareHousePos": [ref("CartWarehouse/H%d" % i) for i in range(6)],
         "mineCars": [ref("MineCars/Cart%d" % pid) for pid in range(61, 67)]}]
    targets = obj("TargetParts", None, None, [
        obj("Part0", None, None, [obj("Normal", None, None, visitor_targets([(0.3, 0), (1.2, -2.5), (-1.2, 2.5)]))]),
        obj("Part1", None, None, [obj("Unused"), obj("Special", None, None, visitor_targets([(1.3, 0.0)]))])])
    root["children"] = keep + [
        obj("Home", (1.5, 0.0), [sprite("Textures/scenes/mining_49", (0.2, 0.2), 2)]),
        obj("Lands", None, None, [mining_plot(pid) for pid in range(61, 67)]),
        obj("Points", None, None, points),
        obj("Unloading", None, None, per_plot("U", UNLOAD)),
        obj("Parking", None, None, per_plot("C", CART_PARK)),
        obj("CartWarehouse", None, None, per_plot("H", CART_WAREHOUSE)),
        obj("MineCars", None, None, [cart(pid) for pid in range(61, 67)]),
        targets,
        walkable(),
    ]
    return old


# --- The cart's animator and the worker window -------------------------------------------------


def cart_animator():
    states = []
    clips = {}
    for load in ("Full", "Empty"):
        for view, pic in (("LeftRight", "side"), ("UpDown", "front")):
            name = load + view
            states.append({"name": name, "clip": "lands/cart_" + name})
            frames = [{"time": 0, "value": "woodlands/cart_%s_%s_0" % (load.lower(), pic)},
                      {"time": 0.25, "value": "woodlands/cart_%s_%s_1" % (load.lower(), pic)}]
            clips["lands/cart_" + name] = {"length": 0.5, "loop": True, "tracks": [{"sprite": frames}]}
    controller = {"defaultState": "EmptyLeftRight", "triggers": [s["name"] for s in states], "states": states,
                  "transitions": [{"from": "*", "to": s["name"], "trigger": s["name"]} for s in states]}
    return controller, clips


def worker_window():
    comp = {"type": "LumberingRoleUI", "rolePanels": [ref("Panel/Card0"), ref("Panel/Card1")],
            "closeButton": ref("Panel/CloseButton"), "startButton": ref("Panel/StartButton"),
            "rateText": ref("Panel/Rate"), "predictTimeText": ref("Panel/Predict/Text")}
    return window("UI_LumberingRole", comp, (840, 1240), [
        ui("Title", (600, 80), (0, 550), [text("派遣猪猪", 52)]),
        ui("Rate", (700, 280), (0, 350), [text("", 34, "MiddleLeft", localised=False)]),
        role_card("Card0", (-170, -20)),
        role_card("Card1", (170, -20)),
        ui("Predict", (600, 60), (0, -320), [], [ui("Text", (600, 60), (0, 0), [text("", 40, localised=False)])]),
        button("StartButton", (300, 110), (0, -450), "green", "开始干活"),
        close_button()])


def main():
    for name, build in (("Lumbering", lumbering_map), ("Mining", mining_map)):
        path = TEMPLATES / "Prefabs" / "Scenes" / (name + ".json")
        write(path.relative_to(TEMPLATES), build(json.loads(path.read_text(encoding="utf-8"))))
    write("ui/UI_LumberingRole.json", worker_window())
    controller, clips = cart_animator()
    assets = ROOT / "assets"
    (assets / "controllers" / "lands").mkdir(parents=True, exist_ok=True)
    (assets / "controllers" / "lands" / "MineCart.json").write_text(json.dumps(controller, indent=1) + "\n", encoding="utf-8")
    for path, clip in clips.items():
        target = assets / "clips" / (path + ".json")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(clip, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

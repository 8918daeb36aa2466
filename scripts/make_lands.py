#!/usr/bin/env python3
"""Writes the land objects of the farm, fish, trade and zoo map templates and the land windows.

The map templates (assets/templates/Prefabs/Scenes/Farm.json, Fish.json, Trade.json, Zoo.json) keep what
the maps issue put there (lines, day light, birds); this script replaces their land holders
(plots, ponds, fishing spots, worker signs, stroll targets, covers and bridges, walkable ground,
the controller on the root) and writes the windows UI_ShowLandDetail, UI_ShowWorkingRole,
UI_ShowWorkingPlaceRoles, UI_Fishing and UI_Zoo and the two effects the plots place, and draws the
small fish that swims in the fishing lakes (sprites/lands/lake_fish.svg). Standard library only; run
it again after changing a layout and commit its output.

Objects that a plot, a sign or an expansion shows and hides itself are inactive in the template:
the template's own activation pass runs after the plot has chosen its look, and would show again
an object that the plot hid.

Layout (world units; a map is 9.875 wide, 14 tall, and is seen 3.4 units across, so every plot
stands within x -1.7..1.7): two columns of plots at x = -0.85 and 0.85 beside a lane at x = 0;
part 0 is the middle of the map, where the camera enters, expansion 1 the lower part,
expansion 2 the upper part and expansion 3 (farm) the top strip.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "assets" / "templates"

TEXT = [0.29, 0.204, 0.149, 1]
CREAM = [1.0, 0.957, 0.863, 1]
FRAME = [0.545, 0.353, 0.235, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0.01]


def obj(name, pos=None, comps=None, children=None, active=True, scale=None):
    o = {"name": name}
    if pos is not None:
        o["position"] = [round(v, 3) for v in pos] + ([0] if len(pos) == 2 else [])
    if scale is not None:
        o["scale"] = scale
    if not active:
        o["active"] = False
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(path, size, order=0, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "size": list(size), "orderInLayer": order}
    if color:
        c["color"] = color
    return c


def ref(path):
    return {"ref": path}


# --- UI pieces -------------------------------------------------------------------------------


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "stretch": True}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def image(color=WHITE, sprite_path=None, raycast=True, aspect=False):
    c = {"type": "Image", "color": color}
    if sprite_path:
        c["sprite"] = sprite_path
    if not raycast:
        c["raycastTarget"] = False
    if aspect:
        c["preserveAspect"] = True
    return c


def text(value, size, align="MiddleCenter", color=TEXT, localised=True):
    """A label: a text key shown in the player's language, or (localised False) a text the code
    fills in."""
    c = {"type": "TextEx" if localised else "Text", "text": value, "fontSize": size, "alignment": align,
         "raycastTarget": False, "color": color}
    if localised:
        c["m_Localization"] = True
    return c


def ui(name, size, pos=(0, 0), comps=(), children=(), active=True, anchor=(0.5, 0.5)):
    return obj(name, None, [rect(size, pos, anchor)] + list(comps), list(children), active)


def button(name, size, pos, colour="green", label=None, icon=None, active=True, label_size=40):
    """A button with an optional icon and label."""
    children = []
    if icon:
        children.append(ui("Icon", (size[1] * 0.7, size[1] * 0.7), (0, 0), [image(WHITE, icon, False, True)]))
    if label is not None:
        children.append(ui("Label", (size[0] - 20, size[1]), (0, 0), [text(label, label_size)]))
    return ui(name, size, pos, [image(WHITE, "ui/kit/button_" + colour), {"type": "Button"}], children, active)


def world_canvas(name, pos, children, size=(200, 200), active=True):
    """A canvas over the map: 100 canvas units to a world unit. Its rectangle places it (a
    rectangle with no rectangle above it sits at its anchored position in its parent's space)."""
    return obj(name, pos, [{"type": "Canvas", "renderMode": "WorldSpace"}, rect(size, pos)], children, active,
               scale=[0.01, 0.01, 1])


def window(name, component, panel_size, children):
    panel = ui("Panel", panel_size, (0, 0), [image(FRAME)],
               [ui("Inner", (panel_size[0] - 24, panel_size[1] - 24), (0, 0), [image(CREAM, None, False)])] + children)
    return {"objects": [obj(name, None, [rect(None, stretch=True), image([0, 0, 0, 0.55]), component], [panel])]}


def close_button():
    return ui("CloseButton", (110, 110), (-30, -30),
              [image([0.941, 0.404, 0.353, 1]), {"type": "Button"}],
              [ui("Icon", (70, 70), (0, 0), [image(WHITE, "UIImages/hud/close", False, True)])], anchor=(1, 1))


def role_card(name, pos):
    """The pig card of a work place (RolePanel), as its own template draws it."""
    card = json.loads((TEMPLATES / "ui" / "roles" / "RolePanel.json").read_text(encoding="utf-8"))["objects"][0]
    card["name"] = name
    for c in card["components"]:
        if c["type"] == "RectTransform":
            c["anchoredPosition"] = list(pos)
    return card


# --- Plots -----------------------------------------------------------------------------------

PLOT = 1.5
PLOT_BED = 1.1  # the part of a farm plot the pigs walk round
FARM_ROWS = {0: (1.1, -1.1), 1: (-3.3, -5.5), 2: (3.3, 5.5)}


def farm_plot_positions():
    """Plot id to its place: plots 1-4 on part 0, 5-8 on expansion 1, 9-12 on expansion 2."""
    places = {}
    plot = 1
    for part in (0, 1, 2):
        for y in FARM_ROWS[part]:
            for x in (-0.85, 0.85):
                places[plot] = (x, y)
                plot += 1
    return places


def farm_plot(pid, pos, tree):
    x, y = pos
    side = 1 if x < 0 else -1  # the lane side
    crops = [obj("Crop%d" % i, (cx, cy), [sprite("", (0.62, 0.62), 3)])
             for i, (cx, cy) in enumerate(((-0.33, 0.3), (0.33, 0.3), (-0.33, -0.3), (0.33, -0.3)))]
    lock = obj("Lock", (0, 0), [sprite("lands/plot_locked", (PLOT, PLOT), 1)], [
        world_canvas("Canvas", (0, -0.45), [button("BuildButton", (130, 56), (0, 0), "yellow", None, "ui/icons/coin",
                                                   active=False)], (140, 70))], active=False)
    building = obj("Building", (0, 0), [sprite("lands/plot_building", (PLOT, PLOT), 1)], [
        world_canvas("Canvas", (0, -0.5), [ui("BuildTime", (160, 44), (0, 0), [text("", 28, localised=False)])],
                     (160, 50))], active=False)
    idle = obj("Idle", (0, 0), [sprite("lands/plot_soil", (PLOT, PLOT), 1)], [
        world_canvas("Canvas", (0, 0), [button("PlantingButton", (70, 70), (0, 0), "green", None, "icons/items/11", active=False)],
                     (80, 80))], active=False)
    run = obj("Run", (0, 0), [sprite("lands/plot_soil", (PLOT, PLOT), 1)], [
        obj("Crops", (0, 0), None, crops),
        obj("Slider", (0, -0.68), [sprite("ui/kit/slider_track", (1.0, 0.1), 6),
                                   {"type": "SpriteSlider", "yellow": ref("./Fill")}],
            [obj("Fill", (0, 0), [sprite("ui/kit/slider_fill", (1.0, 0.1), 7)])], active=False),
        world_canvas("Canvas", (0, 0), [
            ui("DetailButton", (140, 120), (0, 0), [image(CLEAR), {"type": "Button"}]),
            ui("HarvestBox", (70, 70), (45, 45), [], [
                ui("HarvestButton", (70, 70), (0, 0), [image(WHITE, "lands/bubble"), {"type": "Button"},
                                                     {"type": "CropZoomAnim"}],
                   [ui("Pic", (46, 46), (0, 4), [image(WHITE, None, False, True)])], active=False)]),
        ], (150, 150)),
    ], active=False)
    marks = [
        obj("Ripe", (-0.45 * side, 0.62), [sprite("lands/sign_ripe", (0.34, 0.34), 8)], active=False),
        obj("Water", (-0.45 * side, 0.62), [sprite("lands/sign_water", (0.34, 0.34), 8)], active=False),
        obj("InAction", (0, 0.1), [sprite("lands/in_action", (0.4, 0.4), 8)], active=False),
        obj("Finish", (0, 0.1), [sprite("lands/sparkle", (0.9, 0.9), 9)], active=False),
        obj("Fence", (0, 0)),
        obj("Target", (0.95 * side, -0.2)),
    ]
    land = {"type": "Land", "landID": pid, "farmLandType": "tree" if tree else "normal",
            "isBuildingTimeText": ref("./Building/Canvas/BuildTime"), "slider": ref("./Run/Slider"),
            "cropPic": [ref("./Run/Crops/Crop%d" % i) for i in range(4)], "fence": ref("./Fence"),
            "lockList": [ref("./Lock")], "buildingList": [ref("./Building")], "idleList": [ref("./Idle")],
            "runList": [ref("./Run")], "plantingButton": ref("./Idle/Canvas/PlantingButton"),
            "buildButton": ref("./Lock/Canvas/BuildButton"), "harvestSign": ref("./Ripe"),
            "hungrySign": ref("./Water"), "harvestButton": ref("./Run/Canvas/HarvestBox/HarvestButton"),
            "harvestBox": ref("./Run/Canvas/HarvestBox"), "harvestPic": ref("./Run/Canvas/HarvestBox/HarvestButton/Pic"),
            "inAction": ref("./InAction"), "finishEffect": ref("./Finish"),
            "showLandDetailButton": ref("./Run/Canvas/DetailButton"), "target": ref("./Target")}
    # The bed is no way for the pigs: they walk the lane beside it to its target at its edge.
    bed = {"type": "NavObstacle", "size": [PLOT_BED, PLOT_BED]}
    return obj("Land%d" % pid, pos, [land, bed], [lock, building, idle, run] + marks)


def worker_sign(name, place, kind, pos):
    return obj(name, pos, [{"type": "FishRoleSign", "roleSignType": kind, "slotID": place,
                            "roleButton": ref("./Canvas/Assign"), "removeRoleButton": ref("./Canvas/Assigned")}], [
        world_canvas("Canvas", (0, 0), [
            ui("Assign", (56, 56), (0, 0), [image(WHITE, "lands/worker_sign_empty"), {"type": "Button"}], active=False),
            ui("Assigned", (56, 56), (0, 0), [image(WHITE, "lands/worker_sign"), {"type": "Button"}], active=False),
        ], (60, 60))])


def target_part(name, pig_normal, pig_special, visitor_normal, visitor_special):
    def points(prefix, items):
        named = [p if isinstance(p[0], str) else ("%s%d" % (prefix, i), p) for i, p in enumerate(items)]
        return [obj(name, at) for name, at in named]
    return obj(name, (0, 0), None, [
        obj("Pigs", (0, 0), None, [obj("Normal", (0, 0), None, points("Stroll", pig_normal)),
                                   obj("Special", (0, 0), None, points("Special", pig_special))]),
        obj("Visitors", (0, 0), None, [obj("Normal", (0, 0), None, points("Visit", visitor_normal)),
                                       obj("Special", (0, 0), None, points("Look", visitor_special))]),
    ])


def expansion_look(k, centre, height, price_pos, sprite_path="lands/cover"):
    """Cover k over a closed part, its build offer, hammer and construction look."""
    cx, cy = centre
    return [
        obj("Cover%d" % k, centre, [sprite(sprite_path, (3.5, height), 20)], active=False),
        obj("Hammer%d" % k, (price_pos[0] - 0.55, price_pos[1] + 0.15), [sprite("lands/hammer", (0.4, 0.4), 22)],
            active=False),
        world_canvas("Offer%d" % k, price_pos, [button("BuildButton", (150, 60), (0, 0), "yellow", None, "ui/icons/coin")],
                     (160, 70), active=False),
        world_canvas("Build%d" % k, price_pos, [
            ui("Time", (200, 44), (0, 26), [image([1, 1, 1, 0.8], None, False),
                                            text("", 28, localised=False)]),
            button("AdButton", (90, 50), (0, -26), "blue", None, "ui/icons/diamond"),
        ], (210, 110), active=False),
    ]


def walkable(parts, obstacles=()):
    """The walkable ground: part 0 always open, the others (named NavParts) opened by their
    expansions; `obstacles` are (name, centre, size) rectangles pigs walk around."""
    comps = [{"type": "NavPart", "part": name, "open": False} for name, _, _ in parts if name]
    children = []
    for i, (name, cy, h) in enumerate(parts):
        area = {"type": "NavArea", "size": [3.3, h]}
        if name:
            area["part"] = name
        children.append(obj("Base" if not name else "Part%d" % i, (0, cy), [area]))
    for name, centre, size in obstacles:
        children.append(obj(name, centre, [{"type": "NavObstacle", "size": list(size)}]))
    return obj("Walkable", None, comps, children)


def farm_map(old):
    # The monster fence is make_fence.py's.
    keep = [c for c in old["objects"][0]["children"]
            if c["name"] in ("topLine", "downLine", "DayLight", "Birds", "MonsterFence")]
    places = farm_plot_positions()
    lands = [farm_plot(pid, places[pid], pid in (7, 8, 11, 12)) for pid in range(1, 13)]
    signs = [worker_sign("Sign%d" % place, place, "farm", (0, (places[2 * (place - 120) - 1][1]) + 0.35))
             for place in range(121, 127)]
    parts = [
        target_part("Part0", [(0, 2.0), (0, 0), (0, -2.0), (-0.1, 0.9), (0.1, -1.2)], [("CatchBug0", (1.4, 2.1)), ("Sleep0", (-1.4, -2.1))],
                    [(0, 1.5), (0, -1.5)], [(1.2, 2.1)]),
        target_part("Part1", [(0, -3.0), (0, -4.4), (0, -6.0)], [("CatchBug1", (1.4, -4.4))], [(0, -4.4)], [(-1.3, -6.3)]),
        target_part("Part2", [(0, 3.0), (0, 4.4), (0, 6.0)], [("Sleep2", (-1.4, 4.4))], [(0, 4.4)], [(1.3, 4.4)]),
        target_part("Part3", [(0, 6.5), (-0.8, 6.5)], [("CatchBug3", (0.9, 6.5))], [(0, 6.5)], []),
    ]
    covers = (expansion_look(1, (0, -4.45), 4.3, (0, -4.3)) + expansion_look(2, (0, 4.45), 4.3, (0, 4.3)) +
              expansion_look(3, (0, 6.6), 0.9, (0, 6.55)))
    cover_comp = {"type": "CoverFarm", "slotID1": 271, "slotID2": 272, "slotID3": 273,
                  "cover": [ref("./Cover%d" % k) for k in (1, 2, 3)], "button": [ref("./Offer%d" % k) for k in (1, 2, 3)],
                  "build": [ref("./Build%d" % k) for k in (1, 2, 3)], "hammer": [ref("./Hammer%d" % k) for k in (1, 2, 3)],
                  "buildButton": [ref("./Offer%d/BuildButton" % k) for k in (1, 2, 3)],
                  "buildingTimeText": [ref("./Build%d/Time" % k) for k in (1, 2, 3)],
                  "adButton": [ref("./Build%d/AdButton" % k) for k in (1, 2, 3)], "navParts": ["farm1", "farm2", "farm3"]}
    root = old["objects"][0]
    root["components"] = [c for c in root["components"] if c["type"] not in ("Farm",)] + [
        {"type": "Farm", "home": ref("Home"), "targetParts": [ref("TargetParts/Part%d" % p) for p in range(4)],
         "lands": [ref("Lands/Land%d" % pid) for pid in range(1, 13)]}]
    root["children"] = keep + [
        obj("Home", (0, -2.35)),
        obj("Lands", None, None, lands),
        obj("FarmRoles", None, None, signs),
        obj("TargetParts", None, None, parts),
        obj("Covers", None, [cover_comp], covers),
        walkable([(None, 0, 4.4), ("farm1", -4.45, 4.5), ("farm2", 4.45, 4.5), ("farm3", 6.65, 0.5)]),
    ]
    return old


# --- The fish map ----------------------------------------------------------------------------

POND_ROWS = {21: (-0.85, 1.6), 22: (0.85, 1.6), 23: (-0.85, -0.4), 24: (0.85, -0.4),
             25: (-0.85, -3.8), 26: (0.85, -3.8), 27: (-0.85, -5.8), 28: (0.85, -5.8)}
SPOTS = {33: (-0.85, -2.15, "freshwater"), 34: (0.85, -2.15, "saltwater"), 35: (-0.85, 3.9, "freshwater"),
         36: (0.85, 3.9, "saltwater")}


def pond(pid, pos):
    x, y = pos
    side = 1 if x < 0 else -1
    lock = obj("Lock", (0, 0), [sprite("lands/pond_locked", (PLOT, PLOT), 1)], [
        world_canvas("Canvas", (0, -0.45), [button("BuildButton", (130, 56), (0, 0), "yellow", None, "ui/icons/coin",
                                                   active=False)], (140, 70))], active=False)
    building = obj("Building", (0, 0), [sprite("lands/pond_building", (PLOT, PLOT), 1)], [
        world_canvas("Canvas", (0, -0.5), [ui("BuildTime", (160, 44), (0, 0), [text("", 28, localised=False)])],
                     (160, 50))], active=False)
    idle = obj("Idle", (0, 0), [sprite("lands/pond", (PLOT, PLOT), 1)], [
        world_canvas("Canvas", (0, 0), [button("FishFarmingButton", (70, 70), (0, 0), "blue", None, "icons/items/51", active=False)],
                     (80, 80))], active=False)
    run = obj("Run", (0, 0), [sprite("lands/pond", (PLOT, PLOT), 1)], [
        obj("Sea", (0, 0), [sprite("lands/pond_sea", (PLOT, PLOT), 4)], active=False),
        obj("Swim", (0, 0.05), None, [
            obj("Fish", (0, 0), [sprite("", (0.8, 0.8), 3), {"type": "FishTest"}], active=False)]),
        obj("Slider", (0, -0.68), [sprite("ui/kit/slider_track", (1.0, 0.1), 6),
                                   {"type": "SpriteSlider", "yellow": ref("./Fill")}],
            [obj("Fill", (0, 0), [sprite("ui/kit/slider_fill", (1.0, 0.1), 7)])], active=False),
        world_canvas("Canvas", (0, 0), [
            ui("DetailButton", (140, 120), (0, 0), [image(CLEAR), {"type": "Button"}]),
            ui("HarvestBox", (70, 70), (45 * side, 45), [], [
                ui("HarvestButton", (70, 70), (0, 0), [image(WHITE, "lands/bubble"), {"type": "Button"},
                                                     {"type": "CropZoomAnim"}],
                   [ui("Pic", (46, 46), (0, 4), [image(WHITE, None, False, True)])], active=False)], active=False),
        ], (150, 150)),
    ], active=False)
    marks = [
        obj("Ripe", (-0.45 * side, 0.62), [sprite("lands/sign_ripe", (0.34, 0.34), 8)], active=False),
        obj("Hungry", (-0.45 * side, 0.62), [sprite("lands/sign_water", (0.34, 0.34), 8)], active=False),
        obj("InAction", (0, 0.1), [sprite("lands/in_action", (0.4, 0.4), 8)], active=False),
        obj("Finish", (0, 0.1), [sprite("lands/sparkle", (0.9, 0.9), 9)], active=False),
        obj("Fence", (0, 0)),
        obj("Target", (0.95 * side, -0.2)),
    ]
    comp = {"type": "FishLand", "landID": pid, "fishLandType": "saltwater" if pid >= 25 else "freshwater",
            "isBuildingTimeText": ref("./Building/Canvas/BuildTime"), "slider": ref("./Run/Slider"),
            "fishPic": ref("./Run/Swim/Fish"), "sea": ref("./Run/Sea"), "fence": ref("./Fence"),
            "lockList": [ref("./Lock")], "buildingList": [ref("./Building")], "idleList": [ref("./Idle")],
            "runList": [ref("./Run")], "fishFarmingButton": ref("./Idle/Canvas/FishFarmingButton"),
            "buildButton": ref("./Lock/Canvas/BuildButton"), "harvestSign": ref("./Ripe"),
            "hungrySign": ref("./Hungry"), "harvestButton": ref("./Run/Canvas/HarvestBox/HarvestButton"),
            "harvestBox": ref("./Run/Canvas/HarvestBox"), "harvestPic": ref("./Run/Canvas/HarvestBox/HarvestButton/Pic"),
            "inAction": ref("./InAction"), "finishEffect": ref("./Finish"),
            "showLandDetailButton": ref("./Run/Canvas/DetailButton")}
    return obj("Pond%d" % pid, pos, [comp], [lock, building, idle, run] + marks)


def fishing_spot(sid, x, y, water):
    def look(name, active, extra=()):
        return obj(name, (0, 0), [sprite("lands/jetty", (0.9, 1.3), 2)], list(extra), active)
    lock = obj("Lock", (0, 0), [sprite("lands/jetty", (0.9, 1.3), 2, [1, 1, 1, 0.55])], [
        world_canvas("Canvas", (0, -0.2), [button("BuildButton", (130, 56), (0, 0), "yellow", None, "ui/icons/coin",
                                                   active=False)], (140, 70))], active=False)
    building = look("Building", False, [world_canvas("Canvas", (0, -0.2), [
        ui("BuildTime", (160, 44), (0, 0), [text("", 28, localised=False)])], (160, 50))])
    comp = {"type": "Fishing", "slotID": sid, "fishLandType": water,
            "isBuildingTimeText": ref("./Building/Canvas/BuildTime"), "lockList": [ref("./Lock")],
            "buildingList": [ref("./Building")], "idleList": [ref("./Idle")], "runList": [ref("./Run")],
            "buildButton": ref("./Lock/Canvas/BuildButton"), "boxButton": ref("./Box/Canvas/BoxButton"),
            "boxText": ref("./Box/Canvas/BoxButton/Count"), "boxImage": ref("./Box/Canvas/BoxButton"),
            "pig_Fish": ref("./PigFish")}
    return obj("Spot%d" % sid, (x, y), [comp], [
        obj("Lake", (0, 0.55), [sprite("lands/lake", (1.6, 0.8), 0)], [
            obj("Swimmer", (0.3, 0.05), None, [
                obj("Fish", (0, 0), [sprite("lands/lake_fish", (0.3, 0.2), 1, None if water == "freshwater" else [0.75, 0.85, 1, 1]),
                                     {"type": "FishTest2"}])])]),
        lock, building, look("Idle", False), look("Run", False),
        obj("PigFish", (0, 0.2), [sprite("role/pig/IdleUp_0", (0.55, 0.55), 5), {"type": "Animator"}], active=False),
        obj("Box", (0.32, -0.4), None, [world_canvas("Canvas", (0, 0), [
            ui("BoxButton", (56, 56), (0, 0), [image(WHITE, "UIImages/UI_1012_0"), {"type": "Button"}], [
                ui("Count", (70, 30), (0, -38), [text("0/5", 22, localised=False)])], active=False)], (60, 60))]),
        obj("SignHolder", (-0.3, -0.4), None, [worker_sign("Sign", 0, "fishing", (0, 0))]),
    ])


def fish_map(old):
    keep = [c for c in old["objects"][0]["children"]
            if c["name"] in ("topLine", "downLine", "DayLight", "Birds", "WaterBirds0", "WaterBirds1", "WaterBirds2")]
    ponds = [pond(pid, POND_ROWS[pid]) for pid in range(21, 29)]
    spots = [fishing_spot(sid, *SPOTS[sid]) for sid in range(33, 37)]
    signs = [worker_sign("Sign%d" % place, place, "fish", (0, POND_ROWS[2 * (place - 221) + 21][1] + 0.35))
             for place in range(221, 225)]
    parts = [
        target_part("Part0", [(0, 2.0), (0, 0.6), (0, -1.2), (0, -2.6)], [("swim0", (0.85, 1.6)), ("Sleep0", (-1.4, -2.9))],
                    [(0, 1.0), (0, -1.0)], [(1.3, 0.5)]),
        target_part("Part1", [(0, -3.4), (0, -4.8), (0, -6.3)], [("Sleep1", (1.4, -4.8))], [(0, -4.8)], [(-1.3, -6.3)]),
        target_part("Part2", [(0, 3.2), (0, 5.0), (0, 6.3)], [("swim2", (0, 5.4))], [(0, 5.0)], [(1.2, 6.0)]),
    ]
    bridges = []
    for k, (cy, h) in ((1, (-4.85, 4.1)), (2, (4.7, 4.4))):
        at = (0, -3.1 if k == 1 else 2.85)
        bridges += [
            obj("Empty%d" % k, (0, 0), None, [obj("Fog", (0, cy), [sprite("lands/cover", (3.5, h), 20)]),
                                             obj("Broken", at, [sprite("lands/bridge_broken", (1.2, 0.6), 21)])],
                active=False),
            world_canvas("Offer%d" % k, (at[0], at[1] + 0.1),
                         [button("BuildButton", (150, 60), (0, 0), "yellow", None, "ui/icons/coin", active=False)],
                         (160, 70)),
            obj("Build%d" % k, (0, 0), None, [obj("Fog", (0, cy), [sprite("lands/cover", (3.5, h), 20)]),
                                             world_canvas("Canvas", at, [
                                                 ui("Time", (200, 44), (0, 26), [image([1, 1, 1, 0.8], None, False),
                                                                                 text("", 28, localised=False)]),
                                                 button("AdButton", (90, 50), (0, -26), "blue", None, "ui/icons/diamond"),
                                             ], (210, 110))], active=False),
            obj("Complete%d" % k, at, [sprite("lands/bridge", (1.2, 0.6), 2)], active=False),
        ]
    bridge_comp = {"type": "Bridge_Fish", "slotID1": 251, "slotID2": 252,
                   "empty": [ref("./Empty%d" % k) for k in (1, 2)], "build": [ref("./Build%d" % k) for k in (1, 2)],
                   "complete": [ref("./Complete%d" % k) for k in (1, 2)],
                   "buildButton": [ref("./Offer%d/BuildButton" % k) for k in (1, 2)],
                   "buildingTimeText": [ref("./Build%d/Canvas/Time" % k) for k in (1, 2)],
                   "adButton": [ref("./Build%d/Canvas/AdButton" % k) for k in (1, 2)], "navParts": ["fish1", "fish2"]}
    root = old["objects"][0]
    root["components"] = [c for c in root["components"] if c["type"] != "Fish"] + [
        {"type": "Fish", "home": ref("Home"), "lands": [ref("FishLands/Pond%d/Target" % pid) for pid in range(21, 29)],
         "targetParts": [ref("TargetParts/Part%d" % p) for p in range(3)],
         "fishLands": [ref("FishLands/Pond%d" % pid) for pid in range(21, 29)]}]
    root["children"] = keep + [
        obj("Home", (0, -2.9)),
        obj("FishLands", None, None, ponds),
        obj("Fishings", None, None, spots),
        obj("FishRoles", None, None, signs),
        obj("TargetParts", None, None, parts),
        obj("Covers", None, [bridge_comp], bridges),
        walkable([(None, -0.35, 5.6), ("fish1", -5.0, 3.7), ("fish2", 4.65, 4.5)],
                 [("Pond%d" % pid, POND_ROWS[pid], (1.2, 1.1)) for pid in range(21, 29)] +
                 [("Lake", (0, 5.6), (3.3, 2.4))]),
    ]
    return old


def trade_map(old):
    root = old["objects"][0]
    keep = [c for c in root["children"] if c["name"] not in ("Home", "Harbour", "TargetParts", "Walkable")]
    walk = [c for c in root["children"] if c["name"] == "Walkable"]
    root["components"] = [c for c in root["components"] if c["type"] != "Trade"] + [
        {"type": "Trade", "home": ref("Home"), "targetParts": [ref("TargetParts/Part0")],
         "stages": [ref("Harbour/Stage%d" % i) for i in range(3)]}]
    root["children"] = keep + [
        obj("Home", (0, -3.0)),
        obj("Harbour", (0, -1.2), None, [obj("Stage%d" % i, (0, 0), [sprite("lands/harbour_%d" % i, (3.0, 2.0), 2)],
                                             active=False) for i in range(3)]),
        obj("TargetParts", None, None, [target_part("Part0", [(0, -2.4), (-0.9, -3.4), (0.9, -3.0)],
                                                    [("CatchBug0", (-1.2, -2.2)), ("Sleep0", (1.2, -3.8))],
                                                    [(0, -2.8)], [(1.0, -2.2)])]),
    ] + walk
    return old


# --- The zoo map -----------------------------------------------------------------------------

# Enclosure id to its centre: 181 and 182 on part 0 above the open area, 183 and 184 on
# expansion 1 (the lower part); expansion 2 (the upper part) is meadow for walks.
PEN = (1.5, 1.3)
PENS = {181: (-0.85, 1.45), 182: (0.85, 1.45), 183: (-0.85, -3.7), 184: (0.85, -3.7)}
OPEN_AREA = (0, -1.4)


def zoo_pen(zid, pos):
    """One enclosure: its three looks, the build, set and collect buttons, the mark, the fence
    points that bound its animals and the places where they are put."""
    lock = obj("Lock", (0, 0), [sprite("lands/zoo_pen_locked", PEN, 1)], [
        world_canvas("Canvas", (0, -0.4), [button("BuildButton", (110, 48), (0, 0), "yellow", None, "ui/icons/coin",
                                                  active=False)], (120, 60))], active=False)
    building = obj("Building", (0, 0), [sprite("lands/zoo_pen_building", PEN, 1)], [
        world_canvas("Canvas", (0, -0.42), [ui("BuildTime", (160, 44), (0, 0), [text("", 28, localised=False)])],
                     (160, 50))], active=False)
    unlocked = obj("Unlocked", (0, 0), [sprite("lands/zoo_pen", PEN, 1)], active=False)
    canvas = world_canvas("Canvas", (0, 0), [
        ui("SetButton", (130, 100), (0, -6), [image(CLEAR), {"type": "Button"}], active=False),
        ui("HarvestButton", (56, 56), (44, 30), [image(WHITE, "lands/bubble"), {"type": "Button"}, {"type": "CropZoomAnim"}],
           [ui("Pic", (36, 36), (0, 3), [image(WHITE, "icons/items/504", False, True)])], active=False),
    ], (150, 130))
    marks = [
        obj("Sign", (-0.55, 0.62), [sprite("lands/zoo_sign", (0.32, 0.32), 8)], active=False),
        obj("Complete", (0, 0.1), [{"type": "Effect", "duration": 1.2, "playOnAwake": True, "sprite": "lands/sparkle",
                                    "size": [1.2, 1.2], "orderInLayer": 30}], active=False),
        obj("Fences", (0, 0), None, [obj("Top", (0, 0.42)), obj("Bottom", (0, -0.5)), obj("Left", (-0.62, 0)),
                                     obj("Right", (0.62, 0))]),
        obj("AnimalPos", (0, 0), None, [obj("Pos%d" % i, at) for i, at in
                                        enumerate(((-0.3, 0.12), (0.3, 0.12), (-0.3, -0.3), (0.3, -0.3)))]),
    ]
    land = {"type": "ZooLand", "landID": zid, "animalPos": [ref("./AnimalPos/Pos%d" % i) for i in range(4)],
            "fences": [ref("./Fences/" + n) for n in ("Top", "Bottom", "Left", "Right")], "sign": ref("./Sign"),
            "setButton": ref("./Canvas/SetButton"), "buildButton": ref("./Lock/Canvas/BuildButton"),
            "harvestButton": ref("./Canvas/HarvestButton"), "lockList": [ref("./Lock")],
            "buildingList": [ref("./Building")], "unlockList": [ref("./Unlocked")],
            "isBuildingTimeText": ref("./Building/Canvas/BuildTime"), "buildingCompleteEffect": ref("./Complete")}
    return obj("ZooLand%d" % zid, pos, [land], [lock, building, unlocked, canvas] + marks)


def zoo_map(old):
    keep = [c for c in old["objects"][0]["children"] if c["name"] in ("topLine", "downLine", "DayLight", "Birds")]
    pens = [zoo_pen(zid, PENS[zid]) for zid in sorted(PENS)]
    parts = [
        target_part("Part0", [(0, -0.3), (-1.3, -2.0), (1.3, -2.0), (0, 2.2), (-1.4, 0.3), (1.4, 0.3)],
                    [("CatchBug0", (1.45, -0.9)), ("Sleep0", (-1.45, -0.9))], [(0, 0.4), (0, -2.0)], [(-1.2, -1.6)]),
        target_part("Part1", [(0, -3.0), (0, -4.6), (-1.2, -5.6), (1.2, -5.6)], [("CatchBug1", (0, -6.0))],
                    [(0, -4.8)], [(1.3, -5.2)]),
        target_part("Part2", [(0, 3.2), (-1.0, 4.4), (1.0, 5.2), (0, 6.0)], [("Sleep2", (-1.3, 5.6))],
                    [(0, 4.4)], [(1.2, 3.6)]),
    ]
    covers = expansion_look(1, (0, -4.45), 4.3, (0, -4.3)) + expansion_look(2, (0, 4.45), 4.3, (0, 4.3))
    cover_comp = {"type": "CoverZoo", "slotID1": 274, "slotID2": 275,
                  "cover": [ref("./Cover%d" % k) for k in (1, 2)], "button": [ref("./Offer%d" % k) for k in (1, 2)],
                  "build": [ref("./Build%d" % k) for k in (1, 2)], "hammer": [ref("./Hammer%d" % k) for k in (1, 2)],
                  "buildButton": [ref("./Offer%d/BuildButton" % k) for k in (1, 2)],
                  "buildingTimeText": [ref("./Build%d/Time" % k) for k in (1, 2)],
                  "adButton": [ref("./Build%d/AdButton" % k) for k in (1, 2)]}
    root = old["objects"][0]
    root["components"] = [c for c in root["components"] if c["type"] != "Zoo"] + [
        {"type": "Zoo", "home": ref("Home"), "targetParts": [ref("TargetParts/Part%d" % p) for p in range(3)],
         "lands": [ref("ZooLands/Target%d" % zid) for zid in sorted(PENS)],
         "zooLands": [ref("ZooLands/ZooLand%d" % zid) for zid in sorted(PENS)]}]
    targets = [obj("Target%d" % zid, (x + (0.55 if x < 0 else -0.55), y - 0.75)) for zid, (x, y) in sorted(PENS.items())]
    # The zoo opens its parts without rescanning the ground: every part is walkable from the
    # start, and the pigs go only where the open parts' targets send them.
    walk = obj("Walkable", None, None, [obj("Ground", (0, 0), [{"type": "NavArea", "size": [3.3, 13.2]}])] + [
        obj("Pen%d" % zid, at, [{"type": "NavObstacle", "size": [PEN[0] - 0.1, PEN[1] - 0.2]}])
        for zid, at in sorted(PENS.items())])
    root["children"] = keep + [
        obj("Home", (0, -2.1)),
        obj("ZooLands", None, None, pens + targets),
        obj("OpenArea", None, [{"type": "Zoo2", "posCenter": ref("./Centre")}], [obj("Centre", OPEN_AREA)]),
        obj("TargetParts", None, None, parts),
        obj("Covers", None, [cover_comp], covers),
        walk,
    ]
    return old


def zoo_window():
    cells = []
    for k in range(4):
        cells.append(ui("Cell%d" % k, (160, 180), (-270 + k * 180, 0), [image([0.945, 0.851, 0.627, 1], None, False), {
            "type": "AnimalButton", "animalPic": ref("./Filled/Pic"), "animalPanel": ref("./Filled"),
            "addPanel": ref("./Add"), "addButton": ref("./Add"), "removeButton": ref("./Filled/RemoveButton")}], [
            ui("Add", (150, 170), (0, 0), [image(CLEAR), {"type": "Button"}],
               [ui("Icon", (84, 84), (0, 0), [image(WHITE, "lands/zoo_add", False, True)])]),
            ui("Filled", (160, 180), (0, 0), [], [
                ui("Pic", (110, 110), (0, 28), [image(WHITE, None, False, True)]),
                button("RemoveButton", (130, 46), (0, -62), "red", "移除", label_size=26)], active=False)]))
    comp = {"type": "ZooUI", "animalButton": [ref("Panel/Animals/Cell%d" % k) for k in range(4)],
            "rolePanel": ref("Panel/Card"), "roleButton": ref("Panel/RoleButton"), "closeButton": ref("Panel/CloseButton")}
    return window("UI_Zoo", comp, (840, 1040), [
        ui("Title", (600, 80), (0, 450), [text("动物园", 52)]),
        ui("Animals", (760, 200), (0, 290), [], cells),
        role_card("Card", (0, -40)),
        button("RoleButton", (300, 110), (0, -400), "green", "更换猪猪"),
        close_button()])


# --- Effects and windows ---------------------------------------------------------------------


def effect(name):
    return {"objects": [obj(name, None, [{"type": "Effect", "duration": 1.2, "playOnAwake": True,
                                          "sprite": "lands/sparkle", "size": [1.2, 1.2], "orderInLayer": 30}])]}


def detail_window():
    comp = {"type": "ShowLandDetailUI", "seed_or_fry_Image": ref("Panel/Seed/Pic"),
            "seed_or_fry_Text": ref("Panel/Seed/Name"), "fertilizerImage": ref("Panel/Fertilizer/Pic"),
            "fertilizerText": ref("Panel/Fertilizer/Name"), "roleImage": ref("Panel/Pig/Pic"),
            "roleText": ref("Panel/Pig/Name"), "slider": ref("Panel/Slider"), "harvestTime": ref("Panel/Time"),
            "closeButton": ref("Panel/CloseButton")}

    def line(name, y):
        return ui(name, (700, 120), (0, y), [image([0.945, 0.851, 0.627, 1], None, False)], [
            ui("Pic", (100, 100), (-270, 0), [image(WHITE, None, False, True)]),
            ui("Name", (480, 100), (80, 0), [text("", 42, "MiddleLeft", localised=False)])])

    slider = ui("Slider", (640, 40), (0, -190), [{"type": "Slider", "fillRect": ref("Panel/Slider/Fill"),
                                                  "interactable": False},
                                                 image(WHITE, "ui/kit/slider_track")],
                [obj("Fill", None, [{"type": "RectTransform", "stretch": True}, image(WHITE, "ui/kit/slider_fill", False)])])
    return window("UI_ShowLandDetail", comp, (800, 720), [
        ui("Title", (600, 80), (0, 290), [text("土地详情", 52)]),
        line("Seed", 170), line("Fertilizer", 40), line("Pig", -90), slider,
        ui("Time", (500, 60), (0, -260), [text("", 44, localised=False)]), close_button()])


def worker_window():
    comp = {"type": "WorkingRoleBag", "rolePanel": ref("Panel/Card"), "roleButton": ref("Panel/RoleButton"),
            "closeButton": ref("Panel/CloseButton")}
    return window("UI_ShowWorkingRole", comp, (640, 800), [
        ui("Title", (500, 80), (0, 320), [text("工作猪猪", 44)]),
        role_card("Card", (0, 30)), button("RoleButton", (300, 110), (0, -300), "green", "更换猪猪"), close_button()])


def place_window():
    rows = []
    for i in range(4):
        rows.append(ui("Row%d" % i, (700, 130), (0, 200 - i * 145), [image([0.945, 0.851, 0.627, 1], None, False), {
            "type": "WorkingRoleBox", "nameText": ref("./Filled/Name"), "strText": ref("./Filled/Str"),
            "intText": ref("./Filled/Int"), "dilText": ref("./Filled/Dil"), "lucText": ref("./Filled/Luc"),
            "addButton": ref("./AddButton"), "removeButton": ref("./Filled/RemoveButton"),
            "rolePanel": ref("./Filled")}], [
            button("AddButton", (240, 100), (0, 0), "green", "添加猪猪"),
            ui("Filled", (700, 130), (0, 0), [], [
                ui("Name", (220, 60), (-220, 0), [text("", 38, "MiddleLeft", localised=False)]),
                ui("Str", (70, 60), (-60, 0), [text("", 34, localised=False)]),
                ui("Int", (70, 60), (10, 0), [text("", 34, localised=False)]),
                ui("Dil", (70, 60), (80, 0), [text("", 34, localised=False)]),
                ui("Luc", (70, 60), (150, 0), [text("", 34, localised=False)]),
                button("RemoveButton", (120, 80), (270, 0), "red", "移除", label_size=32)], active=False)]))
    comp = {"type": "WorkingPlaceBag", "roleButtons": [ref("Panel/Row%d" % i) for i in range(4)],
            "closeButton": ref("Panel/CloseButton")}
    return window("UI_ShowWorkingPlaceRoles", comp, (820, 820), [
        ui("Title", (600, 80), (0, 340), [text("工作猪猪", 52)])] + rows + [close_button()])


def fishing_window():
    cells = []
    for j in range(5):
        cells.append(ui("Cell%d" % j, (110, 110), (-260 + j * 130, 0), [image([0.945, 0.851, 0.627, 1], None, False)],
                        [ui("Icon", (90, 90), (0, 0), [image(WHITE, None, False, True)])], active=False))
    comp = {"type": "FishingUI", "fishBoxes": [ref("Panel/FishingPanel/Cell%d" % j) for j in range(5)],
            "fishIcon": [ref("Panel/FishingPanel/Cell%d/Icon" % j) for j in range(5)], "rolePanel": ref("Panel/Card"),
            "startButton": ref("Panel/StartButton"), "harvestButton": ref("Panel/FishingPanel/HarvestButton"),
            "closeButton": ref("Panel/CloseButton"), "idlePanel": ref("Panel/IdlePanel"),
            "fishingPanel": ref("Panel/FishingPanel"), "predictTimeText": ref("Panel/Predict/Text")}
    return window("UI_Fishing", comp, (840, 1120), [
        ui("Title", (600, 80), (0, 490), [text("钓鱼", 52)]),
        role_card("Card", (0, 210)),
        ui("IdlePanel", (700, 120), (0, -90), [], [ui("Hint", (700, 100), (0, 0), [text("派一只猪猪来钓鱼吧", 38)])]),
        ui("Predict", (600, 60), (0, -190), [], [ui("Text", (600, 60), (0, 0), [text("", 40, localised=False)])]),
        button("StartButton", (300, 110), (0, -400), "green", "开始钓鱼"),
        ui("FishingPanel", (760, 360), (0, -250), [], cells + [
            button("HarvestButton", (300, 110), (0, -150), "yellow", "收鱼")], active=False),
        close_button()])


LAKE_FISH = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">'
    '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#f4a15a"/><stop offset="1" stop-color="#d9703a"/></linearGradient></defs>'
    # the tail on the right: the fish faces left, the way it sets off
    '<path d="M62 32 L88 14 C84 26 84 38 88 50 Z" fill="url(#g)" stroke="#5a3a2a" stroke-width="3" '
    'stroke-linejoin="round" stroke-linecap="round"/>'
    '<ellipse cx="40" cy="32" rx="30" ry="19" fill="url(#g)" stroke="#5a3a2a" stroke-width="3"/>'
    '<path d="M36 14 C42 6 52 8 56 15" fill="#d9703a" stroke="#5a3a2a" stroke-width="3" stroke-linecap="round"/>'
    '<path d="M44 30 C48 36 48 40 44 44" fill="none" stroke="#5a3a2a" stroke-width="2.5" stroke-linecap="round"/>'
    '<circle cx="24" cy="28" r="4.5" fill="#4a3426"/><circle cx="22.5" cy="26.5" r="1.5" fill="#ffffff"/>'
    '<ellipse cx="34" cy="22" rx="12" ry="4" fill="#ffffff" fill-opacity="0.45"/>'
    '</svg>\n')


def write(path, data):
    target = TEMPLATES / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def main():
    for name, build in (("Farm", farm_map), ("Fish", fish_map), ("Trade", trade_map), ("Zoo", zoo_map)):
        path = TEMPLATES / "Prefabs" / "Scenes" / (name + ".json")
        write(path.relative_to(TEMPLATES), build(json.loads(path.read_text(encoding="utf-8"))))
    write("Prefabs/Element/GetHarvestEffect.json", effect("GetHarvestEffect"))
    write("Prefabs/Effect/buildingCompleteEffect.json", effect("buildingCompleteEffect"))
    write("ui/UI_ShowLandDetail.json", detail_window())
    write("ui/UI_ShowWorkingRole.json", worker_window())
    write("ui/UI_ShowWorkingPlaceRoles.json", place_window())
    write("ui/UI_Fishing.json", fishing_window())
    write("ui/UI_Zoo.json", zoo_window())
    (ROOT / "assets" / "sprites" / "lands" / "lake_fish.svg").write_text(LAKE_FISH, encoding="utf-8")


if __name__ == "__main__":
    main()

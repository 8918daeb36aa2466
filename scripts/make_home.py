#!/usr/bin/env python3
"""Writes the object templates of the home map's plots, buildings and building windows.

    scripts/make_home.py

- the home map's plots, decoration rows, target parts, lock covers and reveal effects, and its
  controller, into the map template assets/templates/Prefabs/New/Scene_New/Home.json (the other
  objects of that template are kept as they are);
- per BuildingData row the map object of its BasePrefab and the level models of its
  BuildingPrefab (one picture each, drawn by scripts/make_sprites.py);
- per DecorationData row the model of its ModelPath;
- the windows UI_BuildingList (with its cell ui/BuildingBox), UI_BuilderPattern, UI_CancelBuild,
  UI_DecoratePattern, UI_House, UI_VisitorCenter and the reveal's mask UI_Mask.

World units on the home map: 9.875 across, 17.2 high, the origin at the middle. Depth: a map
object's z is (y + 10) x 3 so that what stands lower is drawn in front. Python standard library
only; the output is the same on every run.
"""
import csv
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "assets" / "templates"
TABLES = ROOT / "assets" / "tables"

BROWN = [0.545, 0.353, 0.235, 1]
CREAM = [1.0, 0.957, 0.863, 1]
TEXT = [0.29, 0.204, 0.149, 1]
WHITE = [1, 1, 1, 1]
GREEN = [0.486, 0.773, 0.353, 1]
YELLOW = [1.0, 0.831, 0.361, 1]
RED = [0.941, 0.404, 0.353, 1]
BLUE = [0.424, 0.714, 0.941, 1]
WOOD = [0.776, 0.541, 0.31, 1]

# The kinds that carry their own Building class; the other rows show their model on a plain one.
KIND_CLASS = {"house": "House", "pub": "Pub", "market": "Market", "smithy": "Smithy", "school": "School",
              "technology": "Technology", "warTechnology": "WarTechnology", "restaurant": "Restaurant",
              "visitorCenter": "VisitorCenter"}


def rows(table):
    with open(TABLES / (table + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def depth(y):
    return round((y + 10) * 3, 3)


def write(path, root):
    target = TEMPLATES / (path + ".json")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps({"objects": [root]}, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def obj(name, components=(), children=(), position=None, active=True, scale=None):
    o = {"name": name}
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite(path, size, order=0, pivot=None):
    c = {"type": "SpriteRenderer", "sprite": path, "size": size, "orderInLayer": order}
    if pivot:
        c["pivot"] = pivot
    return c


def ref(path):
    return {"ref": path}


# --- UI pieces, in the look of the HUD windows: a brown frame, a cream inside, brown text.

def rt(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return {"type": "RectTransform", "stretch": True}


def image(color=WHITE, sprite_path=None, raycast=True, aspect=False):
    c = {"type": "Image", "color": color}
    if sprite_path:
        c["sprite"] = sprite_path
    if not raycast:
        c["raycastTarget"] = False
    if aspect:
        c["preserveAspect"] = True
    return c


def text(value, size, color=TEXT, align="MiddleCenter", local=False):
    c = {"type": "TextEx", "text": value, "fontSize": size, "alignment": align, "raycastTarget": False, "color": color}
    if local:
        c["m_Localization"] = True
    return c


def label(name, value, size, box, pos, anchor=(0.5, 0.5), color=TEXT, align="MiddleCenter", local=False):
    return obj(name, [rt(box, pos, anchor), text(value, size, color, align, local)])


def button(name, caption, box, pos, color=GREEN, anchor=(0.5, 0.5), size=44, local=True, extra=()):
    kids = [obj("Label", [stretch(), text(caption, size, WHITE, local=local)])] if caption else []
    return obj(name, [rt(box, pos, anchor), image(color), {"type": "Button"}], kids + list(extra))


def close_button(name="CloseButton"):
    return obj(name, [rt((96, 96), (-20, -20), (1, 1)), image(RED), {"type": "Button"}],
               [obj("Icon", [rt((64, 64)), image(WHITE, "ui/icons/close", False, True)])])


def panel(size, pos, kids, title=None):
    inner = [obj("Inner", [rt((size[0] - 24, size[1] - 24)), image(CREAM, raycast=False)])]
    if title:
        inner.append(label("Title", title, 60, (size[0] - 200, 100), (0, -24), (0.5, 1), local=True))
    return obj("Panel", [rt(size, pos), image(BROWN)], inner + list(kids))


def window(name, component, kids, backdrop=True):
    comps = [stretch()]
    if backdrop:
        comps.append(image([0, 0, 0, 0.55]))
    comps.append(component)
    return obj(name, comps, kids)


def slider(name, box, pos, anchor=(0.5, 0.5)):
    return obj(name, [rt(box, pos, anchor), image([0.82, 0.72, 0.58, 1]),
                      {"type": "Slider", "interactable": False, "fillRect": ref("./Fill")}],
               [obj("Fill", [stretch(), image(GREEN, raycast=False)])])


# --- The building windows.

def level_up_box(pos):
    """The LevelUpPanel of a building window, 860 wide, with three cost lines."""
    lines = [obj("Cost%d" % i, [rt((180, 64), (-200 + i * 200, 0)), {"type": "Resource", "icon": ref("./Icon"),
                                                                       "countText": ref("./Count")}],
                 [obj("Icon", [rt((56, 56), (-56, 0)), image(WHITE, raycast=False, aspect=True)]),
                  obj("Count", [rt((110, 56), (36, 0)), text("", 36, TEXT, "MiddleLeft")])]) for i in range(4)]
    normal = obj("Normal", [rt((860, 340))], [
        label("ThisLevel", "", 28, (800, 68), (0, 104), align="MiddleLeft"),
        label("NextLevel", "", 28, (800, 68), (0, 36), align="MiddleLeft"),
        obj("Costs", [rt((860, 70), (0, -30))], lines),
        obj("NotEnough", [rt((420, 50), (-180, -110))], [obj("Label", [stretch(), text("资源不足", 30, RED, local=True)])]),
        button("LevelUpButton", "升级", (280, 90), (240, -110), size=36),
    ])
    cover = obj("MaxCover", [rt((860, 340)), image([0.94, 0.88, 0.74, 1], raycast=False)], [
        label("ThisLevel", "", 28, (800, 100), (0, 40), align="MiddleLeft"),
        label("Max", "已满级", 44, (400, 70), (0, -60), local=True),
    ], active=False)
    return obj("LevelUp", [rt((860, 380), pos), {
        "type": "LevelUpPanel", "thisLevelText": ref("./Normal/ThisLevel"), "nextLevelText": ref("./Normal/NextLevel"),
        "levelText": ref("./Level"), "levelNormal": ref("./Normal"), "levelMaxCover": ref("./MaxCover"),
        "thisLevelText_Cover": ref("./MaxCover/ThisLevel"), "resoucesParent": ref("./Normal/Costs"),
        "noEnoughResourcesGamobjet": ref("./Normal/NotEnough"), "levelUpButton": ref("./Normal/LevelUpButton")}],
        [label("Level", "", 40, (400, 60), (0, 170)), normal, cover])


def building_window_fields():
    return {"buildingNameText": ref("Panel/Name"), "detailButton": ref("Panel/DetailButton"),
            "levelUpPanel": ref("Panel/LevelUp"), "closeButton": ref("Panel/CloseButton")}


def building_window_top():
    return [label("Name", "", 48, (700, 100), (0, -30), (0.5, 1)),
            obj("DetailButton", [rt((80, 80), (30, -40), (0, 1), (0, 1)), image(BLUE), {"type": "Button"}],
                [obj("Icon", [rt((56, 56)), image(WHITE, "UIImages/hud/info", False, True)])]),
            close_button()]


def house_window():
    beds = []
    for k in range(6):
        x, y = -270 + (k % 3) * 270, 230 - (k // 3) * 290
        beds.append(obj("Bed%d" % k, [rt((250, 270), (x, y)), {
            "type": "HouseResident", "slot": ref("./Slot"), "role": ref("./Role"), "roleNameText": ref("./Role/Name"),
            "roleDetailButton": ref("./Role/Pic"), "pigPic": ref("./Role/Pic")}], [
            obj("Slot", [stretch(), image([0.94, 0.88, 0.74, 1])],
                [obj("Bed", [rt((200, 140), (0, 10)), image(WOOD, raycast=False)]),
                 label("Free", "空床位", 30, (230, 50), (0, -100), local=True)]),
            obj("Role", [stretch(), image([0.94, 0.88, 0.74, 1])],
                [obj("Pic", [rt((180, 180), (0, 30)), image(WHITE, aspect=True), {"type": "Button"}]),
                 label("Name", "", 32, (230, 50), (0, -100))], active=False)]))
    fields = building_window_fields()
    fields.update({"type": "HouseUI", "residentButtons": [ref("Panel/Beds/Bed%d" % k) for k in range(6)],
                   "pigCountText": ref("Panel/PigCount")})
    return window("UI_House", fields, [panel((960, 1340), (0, -40), building_window_top() + [
        label("Residents", "居民", 44, (300, 60), (-300, -150), (0.5, 1), local=True),
        label("PigCount", "", 44, (300, 60), (300, -150), (0.5, 1)),
        obj("Beds", [rt((860, 600), (0, 170))], beds),
        level_up_box((0, -440)),
    ])])


def visitor_center_window():
    parts = []
    names = ["家园", "农场", "渔场", "动物园", "伐木场", "矿场"]
    for k, name in enumerate(names):
        y = 250 - k * 80
        parts.append(obj("Part%d" % k, [rt((860, 70), (0, y))], [
            label("Name", name, 28, (200, 70), (-330, 0), local=True),
            slider("Slider", (380, 30), (-20, 0)),
            label("Coins", "", 32, (220, 60), (320, 0))]))
    fields = building_window_fields()
    fields.update({"type": "VisitorCenterUI", "pigCountText": ref("Panel/VisitorCount"),
                   "coinTodayText": ref("Panel/CoinToday"), "tempcoinText": ref("Panel/CoinNow"),
                   "partCoinText": [ref("Panel/Parts/Part%d/Coins" % k) for k in range(6)],
                   "partSlider": [ref("Panel/Parts/Part%d/Slider" % k) for k in range(6)],
                   "getCoinButton": ref("Panel/GetCoinButton")})
    return window("UI_VisitorCenter", fields, [panel((960, 1640), (0, -40), building_window_top() + [
        label("VisitorCount", "", 40, (820, 60), (0, -150), (0.5, 1)),
        label("CoinToday", "", 40, (820, 60), (0, -215), (0.5, 1)),
        label("CoinNow", "", 40, (820, 60), (0, -280), (0.5, 1)),
        obj("Parts", [rt((860, 520), (0, 150))], parts),
        button("GetCoinButton", "领取", (320, 96), (0, -170), YELLOW),
        level_up_box((0, -520)),
    ])])


def building_list_window():
    return window("UI_BuildingList", {"type": "BuildingListUI", "boxParent": ref("Panel/Scroll/Rows"),
                                      "boxPath": "ui/BuildingBox"}, [panel((960, 1560), (0, -40), [
        label("Title", "建造", 60, (700, 100), (0, -24), (0.5, 1), local=True),
        close_button("ButtonClose"),
        obj("Scroll", [rt((900, 1360), (0, -150), (0.5, 1)), {"type": "RectMask2D"},
                       {"type": "ScrollRect", "content": ref("./Rows"), "viewport": ref(".")}],
            [obj("Rows", [rt((900, 1360), (0, 0), (0.5, 1)),
                          {"type": "VerticalLayoutGroup", "spacing": 16}])])], title=None)])


def building_box():
    def cost(name, icon, x):
        return obj(name, [rt((150, 56), (x, 26), (0, 0), (0, 0))], [
            obj("Icon", [rt((48, 48), (-50, 0)), image(WHITE, icon, False, True)]),
            obj("Count", [rt((96, 50), (26, 0)), text("", 32, TEXT, "MiddleLeft")])])
    return obj("BuildingBox", [rt((880, 240), (0, 0), (0.5, 1)), image(BROWN), {
        "type": "BuildingBox", "buildingIcon": ref("Icon"), "nameText": ref("Name"), "messageText": ref("Message"),
        "coinText": ref("Coin/Count"), "woodText": ref("Wood/Count"), "stoneText": ref("Stone/Count"),
        "timeText": ref("Time"), "newSign": ref("New"), "buildButton": ref("BuildButton")}], [
        obj("Inner", [rt((864, 224)), image(CREAM, raycast=False)]),
        obj("Icon", [rt((180, 180), (24, 0), (0, 0.5)), image(WHITE, raycast=False, aspect=True)]),
        # The name across the top; the description and costs in the middle column, the time and the
        # build button in the right-hand one, clear of the costs.
        label("Name", "", 34, (630, 52), (230, -12), (0, 1), align="MiddleLeft"),
        label("Message", "", 22, (410, 84), (230, -70), (0, 1), align="UpperLeft"),
        cost("Coin", "ui/icons/coin", 220), cost("Wood", "icons/items/2", 360), cost("Stone", "icons/items/3", 500),
        label("Time", "", 30, (190, 50), (-20, 30), (1, 0.5)),
        obj("New", [rt((90, 50), (60, -30), (0, 1)), image(RED, raycast=False)],
            [obj("Label", [stretch(), text("新", 30, WHITE, local=True)])], active=False),
        button("BuildButton", "建造", (190, 90), (-20, -45), GREEN, (1, 0.5)),
    ])


def builder_pattern_window():
    return window("UI_BuilderPattern", {
        "type": "BuilderPatternUI", "BuildButton": ref("Panel/BuildButton"),
        "DecorationButton": ref("Panel/DecorationButton"),
        "RemoveDecorationButton": ref("Panel/RemoveDecorationButton"),
        "moveBuildingButton": ref("Panel/MoveBuildingButton"), "closeButton": ref("Panel/CloseButton"),
        "beautyValueNowText": ref("Panel/Beauty"), "beautyAddPPText": ref("Panel/BeautyBonus"),
        "beautyAddPPNextText": ref("Panel/BeautyNext"), "beautyAddPPNextSlider": ref("Panel/BeautySlider"),
        "max": ref("Panel/Max")}, [obj("Panel", [rt((1000, 560), (0, -560)), image(BROWN)], [
            obj("Inner", [rt((976, 536)), image(CREAM, raycast=False)]),
            close_button(),
            label("Beauty", "", 38, (600, 56), (-170, -40), (0.5, 1)),
            label("BeautyBonus", "", 34, (600, 50), (-170, -100), (0.5, 1)),
            label("BeautyNext", "", 26, (600, 50), (-170, -156), (0.5, 1)),
            slider("BeautySlider", (560, 28), (-190, -220), (0.5, 1)),
            obj("Max", [rt((120, 50), (190, -210), (0.5, 1)), image(GREEN, raycast=False)],
                [obj("Label", [stretch(), text("MAX", 32, WHITE)])], active=False),
            button("BuildButton", "建造", (210, 110), (-360, 90), GREEN, (0.5, 0)),
            button("DecorationButton", "装饰", (210, 110), (-120, 90), BLUE, (0.5, 0)),
            button("RemoveDecorationButton", "拆除装饰", (210, 110), (120, 90), RED, (0.5, 0), size=38),
            button("MoveBuildingButton", "移动建筑", (210, 110), (360, 90), YELLOW, (0.5, 0), size=38),
        ])], backdrop=False)


def cancel_build_window():
    return window("UI_CancelBuild", {"type": "CancelBuildUI", "cancelButton": ref("CancelButton")}, [
        label("Hint", "选择空地建造", 44, (900, 80), (0, 300), (0.5, 0), WHITE, local=True),
        button("CancelButton", "取消", (300, 120), (0, 160), RED, (0.5, 0))], backdrop=False)


def decorate_pattern_window():
    return window("UI_DecoratePattern", {"type": "DecoratePatternUI", "confirmButton": ref("ConfirmButton")}, [
        button("ConfirmButton", "确定", (300, 120), (0, 160), GREEN, (0.5, 0))], backdrop=False)


def mask_window():
    """The mask that takes every tap while the home map reveals a new area."""
    return window("UI_Mask", {"type": "KoroFrame"}, [], backdrop=False) | {
        "components": [stretch(), image([0, 0, 0, 0.01]), {"type": "KoroFrame"}]}


# --- Map objects.

def world_canvas(name, kids, y=0.0, active=True):
    """A canvas lying over the map: 100 canvas units to a world unit."""
    return obj(name, [{"type": "RectTransform", "sizeDelta": [200, 160]},
                      {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 5}],
               kids, position=[0, y, -0.5], scale=[0.01, 0.01, 1], active=active)


def map_button(name, box, pos, color=[1, 1, 1, 0.01], kids=(), active=True):
    return obj(name, [rt(box, pos), image(color), {"type": "Button"}], kids, active=active)


def building_base(kind, row_id):
    cls = KIND_CLASS.get(kind, "Building")
    deco = []
    fields = {"type": cls, "buildingParent": ref("Model"), "idleButton": ref("Canvas/Tap"), "pigTarget": ref("PigTarget")}
    # Two flower spots in front of each building (the kind Type21), numbered by the building.
    deco.append(obj("Decorations21", [], [decoration_plot("Type21", x, -0.55) for x in (-0.75, 0.75)]))
    fields["decorationsParent_Type21"] = ref("Decorations21")
    # The house's ground is no way for the pigs: they walk round it to the door (PigTarget).
    footprint = {"type": "NavObstacle", "size": [1.4, 0.9], "offset": [0, 0]}
    return obj(cls if cls != "Building" else "Building_" + kind, [fields, footprint], [
        obj("Model", position=[0, -0.55, 0]),
        obj("PigTarget", position=[0, -0.8, 0]),
        world_canvas("Canvas", [map_button("Tap", (170, 170), (0, 40))]),
    ] + deco)


def decoration_plot(kind, x, y):
    return obj("Plot", [{"type": "BaseBox_Decoration", "decorationType": kind, "decorationParent": ref("./At"),
                         "addPart": ref("./Add"), "removePart": ref("./Remove"), "button": ref("./Canvas")}], [
        obj("At", position=[0, 0, -0.01]),
        obj("Add", [sprite("home/build_marker", [0.36, 0.36], 6)], active=False),
        obj("Remove", [sprite("ui/icons/close", [0.36, 0.36], 6)], active=False),
        # The button's canvas is shown only with the add or remove controls.
        world_canvas("Canvas", [map_button("Button", (50, 50), (0, 0))], active=False),
    ], position=[x, y, 0])


def level_model(path):
    return obj("Model", [sprite(path, [1.9, 1.9], 2, [0.5, 0.0])])


def decoration_model(row):
    return obj("Decoration", [sprite(row["PicPath"], [0.5, 0.5], 3, [0.5, 0.2])])


def plot(i, x, y):
    site = obj("Site", [sprite("home/site", [1.6, 1.6], 2, [0.5, 0.0])], [
        world_canvas("Canvas", [
            obj("Time", [rt((180, 40), (0, -40)), text("", 26, WHITE)]),
            slider("Slider", (150, 16), (0, -64)),
            map_button("AdButton", (70, 56), (70, 60), YELLOW,
                       [obj("Icon", [rt((44, 44)), image(WHITE, "ui/icons/diamond", False, True)])]),
        ], y=0.4)], position=[0, -0.55, 0], active=False)
    return obj("BaseBox%d" % i, [sprite("home/plot", [1.7, 1.06], -40), {
        "type": "BaseBox_Building", "buildPart": ref("./BuildPart"), "buildButton": ref("./Canvas/BuildButton"),
        "movePart": ref("./MovePart"), "movePartUp": ref("./MovePart/Up"), "movePartDown": ref("./MovePart/Down"),
        "moveButton": ref("./Canvas/MoveButton"), "buildingParent": ref("./Building"), "buildingSite": ref("./Site"),
        "buildingTimeText": ref("./Site/Canvas/Time"), "slider": ref("./Site/Canvas/Slider"),
        "adButton": ref("./Site/Canvas/AdButton"), "buildingCompletedEffect": ref("./Completed")}], [
        obj("Building"),
        site,
        obj("BuildPart", [sprite("home/build_marker", [0.7, 0.7], 6)], active=False),
        obj("MovePart", [], [obj("Up", [sprite("home/move_pick", [0.6, 0.6], 6)], position=[0, 1.7, 0]),
                             obj("Down", [sprite("home/move_drop", [0.6, 0.6], 6)], position=[0, 0.2, 0])],
            active=False),
        obj("Completed", [sprite("home/completed_effect", [1.8, 1.8], 7),
                          {"type": "Effect", "duration": 1.2, "loop": False, "playOnAwake": True}], active=False),
        world_canvas("Canvas", [map_button("BuildButton", (160, 100), (0, 0), active=False),
                                map_button("MoveButton", (160, 180), (0, 50), active=False)]),
    ], position=[x, y, depth(y)])


# Plot places: row by row, lowest first; areas open with the home level (the covers).
PLOTS = [(-3.3, -3.4), (-1.15, -3.4), (1.15, -3.4), (3.3, -3.4), (1.15, -5.4), (3.3, -5.4), (1.15, -7.3),
         (3.3, -7.3), (-3.3, -0.6), (-1.15, -0.6), (1.15, -0.6), (3.3, -0.6), (-3.3, 2.4), (-1.15, 2.4),
         (1.15, 2.4), (3.3, 2.4), (-3.3, 5.6), (-1.15, 5.6), (1.15, 5.6), (3.3, 5.6)]
# The four areas from the bottom: always open, then at home levels 2, 3 and 4 (covers 0 to 2).
AREAS = [(-8.5, -1.8), (-1.8, 1.0), (1.0, 4.2), (4.2, 8.4)]


def point(name, x, y):
    return obj(name, position=[x, y, 0])


def target_part(i, normal, special, visitors, visitor_special):
    def holder(name, pts, prefix):
        return obj(name, children=[point("%s%d" % (prefix, k), x, y) for k, (x, y) in enumerate(pts)])
    return obj("Part%d" % i, children=[
        obj("Pig", children=[holder("Normal", normal, "Stroll"), holder("Special", special, "")]),
        obj("Visitor", children=[holder("Normal", visitors, "Visit"), holder("Special", visitor_special, "Cheer")])])


def target_parts():
    parts = []
    for i, (low, high) in enumerate(AREAS):
        mid = (low + high) / 2
        normal = [(-2.2, mid), (0, mid + 0.4), (2.2, mid), (0, low + 0.5)]
        visitors = [(-1.0, mid - 0.3), (1.0, mid + 0.3), (-3.8, mid), (3.8, mid)]
        parts.append((normal, visitors))
    parts.append(([(0, -1.6), (0, 1.2)], [(0.0, -6.4), (-0.5, 4.4)]))
    special_points = [
        [("sitBench", -1.0, -6.2), ("swimPond", -2.6, -4.3)],
        [("CatchBug", -2.2, 0.6)],
        [("sitChair", 2.2, 1.4)],
        [("sleepTree", -2.2, 4.5)],
        [("CatchBugMeadow", 2.2, 7.6)],
    ]
    out = []
    for i, (normal, visitors) in enumerate(parts):
        specials = special_points[i]
        part = target_part(i, normal, [], visitors, [(x, y) for _, x, y in specials])
        part["children"][0]["children"][1]["children"] = [point(n, x, y) for n, x, y in specials]
        out.append(part)
    return out


def covers():
    out = []
    for k, (low, high) in enumerate(AREAS[1:]):
        mid = (low + high) / 2
        out.append(obj("Cover%d" % k, [sprite("home/lock_cover", [9.875, high - low + 0.6], 40),
                                       {"type": "NavObstacle", "size": [9.0, high - low]}],
                       position=[0, mid, depth(mid) - 30]))
    return out


def effects():
    out = []
    for k, (low, high) in enumerate(AREAS[1:]):
        mid = (low + high) / 2
        out.append(obj("Effect%d" % k, [sprite("home/unlock_effect", [3, 3], 45),
                                        {"type": "Effect", "duration": 2, "loop": False, "playOnAwake": True}],
                       position=[0, mid, 0], active=False))
    return out


def decoration_rows():
    """Rows of decoration spots along the village paths: flowers (Type11) and lanterns (Type12)
    beside the main path, benches and fences (Type22) at the edges of each area."""
    out = []
    for j, (low, high) in enumerate(AREAS):
        y = low + 0.45 if j else -1.9
        t11 = [decoration_plot("Type11", x, y) for x in (-1.35, -0.45, 0.45, 1.35)]
        t12 = [decoration_plot("Type12", x, y + 0.05) for x in (-2.25, 2.25)]
        t22 = [decoration_plot("Type22", x, y - 0.05) for x in (-4.3, 4.3)]
        out.append(obj("Row%d" % j, [{"type": "DecorationBaseList", "type11": ref("./Type11"), "type12": ref("./Type12"),
                                     "type22": ref("./Type22")}],
                       [obj("Type11", children=t11), obj("Type12", children=t12), obj("Type22", children=t22)],
                       position=[0, 0, depth(y)]))
    return out


def home_map():
    path = TEMPLATES / "Prefabs" / "New" / "Scene_New" / "Home.json"
    data = json.loads(path.read_text(encoding="utf-8"))
    home = data["objects"][0]
    keep = [c for c in home["children"] if c["name"] not in (
        "BuildingBaseBoxes", "DecorationBaseLists", "Buildings", "TargetParts", "LockCovers", "UnlockEffects",
        "Controller", "Walkable")]
    parts = target_parts()
    home["children"] = keep + [
        obj("Walkable", children=[
            obj("Village", [{"type": "NavArea", "size": [8.4, 16.6]}], position=[0, 0, 0]),
            # The pond's water, kept clear of the door of the building above it (plot 23002).
            obj("Pond", [{"type": "NavObstacle", "size": [3.4, 2.0]}], position=[-2.74, -5.3, 0])]),
        obj("BuildingBaseBoxes", children=[plot(i, x, y) for i, (x, y) in enumerate(PLOTS)]),
        obj("DecorationBaseLists", children=decoration_rows()),
        obj("TargetParts", children=parts),
        obj("LockCovers", children=covers()),
        obj("UnlockEffects", children=effects()),
        obj("Controller", [{"type": "Home_New", "buildingBaseBoxParent": ref("BuildingBaseBoxes"),
                            "decorationBaseListParent": ref("DecorationBaseLists"),
                            "targetParts": [ref("TargetParts/Part%d" % i) for i in range(len(parts))],
                            "lockCovers": [ref("LockCovers/Cover%d" % k) for k in range(3)],
                            "unlockEffect": [ref("UnlockEffects/Effect%d" % k) for k in range(3)]}]),
    ]
    path.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def main():
    for r in rows("BuildingData"):
        write(r["BasePrefab"], building_base(r["BuildingType"], r["BuildingID"]))
        for model in r["BuildingPrefab"].split("|"):
            if model:
                write(model, level_model(model))
    for r in rows("DecorationData"):
        write(r["ModelPath"], decoration_model(r))
    write("ui/UI_House", house_window())
    write("ui/UI_VisitorCenter", visitor_center_window())
    write("ui/UI_BuildingList", building_list_window())
    write("ui/BuildingBox", building_box())
    write("ui/UI_BuilderPattern", builder_pattern_window())
    write("ui/UI_CancelBuild", cancel_build_window())
    write("ui/UI_DecoratePattern", decorate_pattern_window())
    write("ui/UI_Mask", mask_window())
    home_map()


if __name__ == "__main__":
    main()

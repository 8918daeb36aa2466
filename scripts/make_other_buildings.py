#!/usr/bin/env python3
"""Writes the home map's buildings built in place and their windows.

    scripts/make_other_buildings.py

- the six timed-build buildings (statuary, trade centre, fertilizer and fodder factories, seed and
  fry houses) and the home parts that follow the home level, as the children "OtherBuildings" and
  "HomeParts" of the home map template assets/templates/Prefabs/New/Scene_New/Home.json (the
  other objects of that template are kept as they are; run it after make_home.py);
- the windows UI_Statuary, UI_FertilizerFactory, UI_FodderFactory, UI_SeedTechnology,
  UI_FryTechnology, UI_Technology and UI_WarTechnology.

The buildings show the level models of their BuildingData rows (pictures of make_sprites.py).
Python standard library only; the output is the same on every run.
"""
import json

import make_home as h
from make_home import BLUE, BROWN, CREAM, GREEN, RED, WHITE, YELLOW, obj, ref, rt, image, label, button

# Kind, class, position of the foot, scale.
BUILDINGS = [("statuary", "Statuary", -3.05, -8.15, 0.8), ("tradeScene", "TradeHouse", -1.2, -8.15, 0.8),
             ("fertilizer", "FertilizerFactory", -3.3, 6.85, 0.7), ("fodder", "FodderFactory", -1.15, 6.85, 0.7),
             ("seedTechnology", "SeedTechnologyHouse", 1.15, 6.85, 0.7),
             ("fryTechnology", "FryTechnologyHouse", 3.3, 6.85, 0.7)]
# Home parts: name, position, lock model, stage models (the last ones open at the top home levels).
PARTS = [("Flowers", 0.0, -8.0, "", ["decorations/23001", "decorations/23003", "decorations/23004"]),
         ("Windmill", 4.3, -1.2, "", ["decorations/23006", "decorations/23007"])]


def other_building(kind, cls, x, y, scale):
    fields = {"type": cls, "buildingEnum": kind, "stageParent": ref("./Stage"),
              "lockObjects": [ref("./Lock"), ref("./Canvas/BuildButton")], "buildingObjects": [ref("./Scaffold"), ref("./Canvas/Time"), ref("./Canvas/Slider")],
              "idleObjects": [ref("./Stage"), ref("./Canvas/Tap")], "buildingCanvas": ref("./Canvas"),
              "buildButton": ref("./Canvas/BuildButton"), "idleButton": ref("./Canvas/Tap"),
              "buildingTimeText": ref("./Canvas/Time"), "slider": ref("./Canvas/Slider")}
    kids = [obj("Stage"),
            obj("Lock", [h.sprite("home/site", [1.6, 1.6], 2, [0.5, 0.0])]),
            obj("Scaffold", [h.sprite("home/site", [1.6, 1.6], 2, [0.5, 0.0])], active=False),
            h.world_canvas("Canvas", [
                h.map_button("Tap", (170, 170), (0, 90)),
                h.map_button("BuildButton", (90, 90), (0, 80), YELLOW,
                             [obj("Icon", [rt((60, 60)), image(WHITE, "UIImages/hud/build", False, True)])]),
                obj("Time", [rt((180, 40), (0, 40)), h.text("", 26, WHITE)], active=False),
                h.slider("Slider", (150, 16), (0, 16)),
                h.map_button("ADsButton", (70, 56), (80, 90), YELLOW,
                             [obj("Icon", [rt((44, 44)), image(WHITE, "ui/icons/diamond", False, True)])], active=False),
            ], y=0.4)]
    if cls in ("FertilizerFactory", "FodderFactory"):
        fields["makingEffect"] = ref("./Making")
        kids.append(obj("Making", [h.sprite("UIImages/hud/star", [0.4, 0.4], 6)], position=[0.55, 1.2, -0.02],
                        active=False))
    return obj("OtherBuilding_" + kind, [fields], kids, position=[x, y, h.depth(y)], scale=[scale, scale, 1])


def home_part(name, x, y, lock, stages):
    fields = {"type": "HomePart", "stageParent": ref("./Stage"), "lockModel": lock, "stageModels": stages}
    return obj("HomePart_" + name, [fields], [obj("Stage")], position=[x, y, h.depth(y)])


def home_map():
    path = h.TEMPLATES / "Prefabs" / "New" / "Scene_New" / "Home.json"
    data = json.loads(path.read_text(encoding="utf-8"))
    home = data["objects"][0]
    keep = [c for c in home["children"] if c["name"] not in ("OtherBuildings", "HomeParts")]
    home["children"] = keep + [obj("OtherBuildings", children=[other_building(*b) for b in BUILDINGS]),
                               obj("HomeParts", children=[home_part(*p) for p in PARTS])]
    path.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


# --- The windows.

def looks(names, active):
    return [obj(n, [h.stretch()], kids, active=a) for (n, kids), a in zip(names, active)]


def factory_box(i, cls, slot):
    fields = {"type": cls, "slotID": slot, "idleObjects": [ref("./Idle")], "runObjects": [ref("./Run")],
              "completeObjects": [ref("./Complete")], "addButton": ref("./Idle/Add"), "removeButton": ref("./Idle/Remove"),
              "startButton": ref("./Idle/Start"), "harvestButton": ref("./Complete/Harvest"),
              "resoucePic": ref("./Idle/Cost/Pic"), "resourceCountText": ref("./Idle/Cost/Count"), "pic": ref("./Pic"),
              "perGroupCountText": ref("./Pic/Count"), "predictTimeText": ref("./Idle/Predict"),
              "slider": ref("./Run/Slider"), "timeText": ref("./Run/Time"), "adButton": ref("./Run/AdButton")}
    return obj("Box%d" % i, [rt((260, 420), (-290 + i * 290, 60)), image([0.94, 0.88, 0.74, 1]), fields], [
        obj("Pic", [rt((150, 150), (0, 110)), image(WHITE, aspect=True)],
            [label("Count", "", 30, (120, 40), (50, -70))], active=False),
        obj("Idle", [h.stretch()], [
            button("Add", "", (150, 150), (0, 110), [1, 1, 1, 0.2],
                   extra=[obj("Plus", [rt((70, 70)), image(WHITE, "UIImages/hud/build", False, True)])]),
            button("Remove", "", (50, 50), (100, 180), RED),
            obj("Cost", [rt((200, 50), (0, -10))], [obj("Pic", [rt((44, 44), (-50, 0)), image(WHITE, aspect=True)]),
                                                    label("Count", "", 32, (110, 44), (30, 0))]),
            label("Predict", "", 30, (220, 44), (0, -70)),
            button("Start", "开始", (200, 70), (0, -150)),
        ]),
        obj("Run", [h.stretch()], [label("Time", "", 32, (220, 44), (0, -40)), h.slider("Slider", (200, 20), (0, -90)),
                                   button("AdButton", "", (80, 60), (0, -150), YELLOW)], active=False),
        obj("Complete", [h.stretch()], [button("Harvest", "收获", (200, 70), (0, -120))], active=False),
    ])


def factory_window(name, cls, box_cls, slots):
    fields = h.building_window_fields()
    boxes = "fertilizerMakeBoxes" if cls.startswith("Fertilizer") else "fodderMakeBoxes"
    fields.update({"type": cls, "zooItemCountText": ref("Panel/ZooItem/Count"),
                   boxes: [ref("Panel/Boxes/Box%d" % i) for i in range(3)], "adButton": ref("Panel/AdGift")})
    return h.window(name, fields, [h.panel((960, 1200), (0, -40), h.building_window_top() + [
        obj("ZooItem", [rt((300, 60), (-280, -150), (0.5, 1))],
            [obj("Pic", [rt((50, 50), (-80, 0)), image(WHITE, "icons/items/504", False, True)]),
             label("Count", "", 36, (160, 50), (40, 0))]),
        button("AdGift", "", (120, 80), (300, -150), YELLOW, (0.5, 1)),
        obj("Boxes", [rt((900, 500), (0, 120))], [factory_box(i, box_cls, s) for i, s in enumerate(slots)]),
        h.level_up_box((0, -400)),
    ])])


def make_box(i, cls, slot):
    fields = {"type": cls, "slotID": slot, "lockObjects": [], "idleObjects": [ref("./Idle")], "runObjects": [ref("./Run")],
              "addButton": ref("./Idle/Add"), "removeButton": ref("./Run/Remove"), "harvestButton": ref("./Run/Harvest"),
              "pic": ref("./Run/Pic"), "slider": ref("./Run/Slider"), "timeText": ref("./Run/Time"),
              "harvestText": ref("./Run/Harvest/Count")}
    return obj("Box%d" % i, [rt((260, 360), (-290 + i * 290, 0)), image([0.94, 0.88, 0.74, 1]), fields], [
        obj("Idle", [h.stretch()], [button("Add", "", (150, 150), (0, 40), [1, 1, 1, 0.2],
                                           extra=[obj("Plus", [rt((70, 70)), image(WHITE, "UIImages/hud/build", False, True)])])]),
        obj("Run", [h.stretch()], [
            obj("Pic", [rt((130, 130), (0, 80)), image(WHITE, aspect=True)]),
            button("Remove", "", (50, 50), (100, 150), RED),
            label("Time", "", 30, (220, 40), (0, -10)), h.slider("Slider", (200, 20), (0, -50)),
            button("Harvest", "", (200, 70), (0, -120), GREEN, extra=[label("Count", "", 32, (180, 60), (0, 0))]),
        ], active=False),
    ])


def research_button(cls, kind):
    fields = {"type": cls, "idleObjects": [ref("./Idle")], "runObjects": [ref("./Run")],
              "completeObjects": [ref("./Complete")], "timeText": ref("./Run/Time"), "slider": ref("./Run/Slider"),
              "addButton": ref("./Idle/Add"), "harvestButton": ref("./Complete/Harvest"), kind + "Pic": ref("./Pic"),
              "adButton": ref("./Run/AdButton")}
    return obj("Research", [rt((860, 260), (0, 330)), image([0.94, 0.88, 0.74, 1]), fields], [
        obj("Pic", [rt((150, 150), (-300, 0)), image(WHITE, aspect=True)]),
        obj("Idle", [h.stretch()], [button("Add", "研究", (260, 90), (100, 0))]),
        obj("Run", [h.stretch()], [label("Time", "", 34, (300, 50), (60, 40)), h.slider("Slider", (360, 24), (60, -20)),
                                   button("AdButton", "", (90, 70), (330, 0), YELLOW)], active=False),
        obj("Complete", [h.stretch()], [button("Harvest", "完成", (260, 90), (100, 0))], active=False),
    ])


def tech_house_window(name, cls, button_cls, box_cls, slots):
    fields = h.building_window_fields()
    kind = "seed" if cls.startswith("Seed") else "fry"
    fields.update({"type": cls, kind + "Button": ref("Panel/Research"),
                   kind + "MakeBoxes": [ref("Panel/Boxes/Box%d" % i) for i in range(3)]})
    return h.window(name, fields, [h.panel((960, 1300), (0, -40), h.building_window_top() + [
        research_button(button_cls, kind),
        obj("Boxes", [rt((900, 380), (0, -20))], [make_box(i, box_cls, s) for i, s in enumerate(slots)]),
        h.level_up_box((0, -450)),
    ])])


def statuary_window():
    fields = {"type": "StatuaryUI", "buildingNameText": ref("Panel/Name"), "lvText": ref("Panel/Level"),
              "nextLevelText": ref("Panel/Next"), "costText": ref("Panel/LevelUp/Cost"), "pic": ref("Panel/Pic"),
              "levelUpButton": ref("Panel/LevelUp"), "closeButton": ref("Panel/CloseButton"),
              "achievementButton": ref("Panel/Achievement"), "handBookButton": ref("Panel/HandBook")}
    return h.window("UI_Statuary", fields, [h.panel((900, 1200), (0, -40), [
        label("Name", "", 60, (700, 100), (0, -30), (0.5, 1)), h.close_button(),
        obj("Pic", [rt((460, 460), (0, 200)), image(WHITE, "Textures/scenes/statuary_0", True, True)]),
        label("Level", "", 48, (400, 70), (0, -100)),
        label("Next", "", 36, (760, 160), (0, -220)),
        button("LevelUp", "", (360, 110), (0, -380), GREEN, extra=[
            obj("Coin", [rt((60, 60), (-100, 0)), image(WHITE, "icons/items/1", False, True)]),
            label("Cost", "", 44, (200, 70), (30, 0), color=WHITE)]),
        button("HandBook", "图鉴", (220, 80), (-300, -520), BLUE, size=32),
        button("Achievement", "成就", (220, 80), (300, -520), BLUE, size=32),
    ])])


def technology_box(i, cls):
    fields = {"type": cls, "lockObjects": [ref("./Lock")], "idleObjects": [ref("./Idle")], "runObjects": [ref("./Run")],
              "toCompleteObjects": [ref("./Ready")], "completedObjects": [ref("./Done")], "nameText": ref("./Name"),
              "timeText": ref("./Run/Time"), "predictTimeText": ref("./Idle/Predict/Text"),
              "startButton": ref("./Idle/Start"), "completeButton": ref("./Ready/Complete"), "slider": ref("./Run/Slider"),
              "resources": [ref("./Idle/Cost%d" % k) for k in range(4)],
              "resourcesPic": [ref("./Idle/Cost%d/Pic" % k) for k in range(4)],
              "resourcesCountText": [ref("./Idle/Cost%d/Count" % k) for k in range(4)],
              "icon": ref("./Icon"), "adButton": ref("./Run/AdButton")}
    costs = [obj("Cost%d" % k, [rt((120, 44), (-120 + k * 125, -44))],
                 [obj("Pic", [rt((40, 40), (-35, 0)), image(WHITE, aspect=True)]), label("Count", "", 24, (80, 40), (20, 0))],
                 active=False) for k in range(4)]
    return obj("Box%d" % i, [rt((860, 150), (0, 250 - i * 160)), image([0.94, 0.88, 0.74, 1]), fields], [
        obj("Icon", [rt((110, 110), (-360, 0)), image(WHITE, aspect=True)]),
        label("Name", "", 26, (420, 94), (-80, 28), align="MiddleLeft"),
        obj("Lock", [h.stretch(), image([0.4, 0.35, 0.3, 0.5], raycast=False)], active=False),
        obj("Idle", [h.stretch()], [c for c in costs] + [
            obj("Predict", [rt((200, 40), (270, 40))], [label("Text", "", 26, (200, 40), (0, 0))]),
            button("Start", "研究", (160, 60), (270, -30), size=32)]),
        obj("Run", [h.stretch()], [label("Time", "", 28, (200, 40), (270, 35)),
                                   h.slider("Slider", (200, 18), (270, 0)),
                                   button("AdButton", "", (70, 50), (270, -40), YELLOW)], active=False),
        obj("Ready", [h.stretch()], [button("Complete", "完成", (160, 60), (270, 0), size=32)], active=False),
        obj("Done", [h.stretch()], [label("Mark", "已完成", 30, (200, 60), (270, 0), local=True)], active=False),
    ])


def technology_window(name, cls, box_cls):
    fields = h.building_window_fields()
    fields.update({"type": cls, "technologyBoxs": [ref("Panel/Boxes/Box%d" % i) for i in range(4)],
                   "levelButton": [ref("Panel/Tabs/Tab%d" % i) for i in range(5)],
                   "seletedLvButton": [ref("Panel/Tabs/Tab%d/Selected" % i) for i in range(5)],
                   "redDots": [ref("Panel/Tabs/Tab%d/Dot" % i) for i in range(5)], "rolePanel": ref("Panel/Role")})
    tabs = [button("Tab%d" % i, str(i + 1), (150, 80), (-320 + i * 160, 0), WOOD_TAB, local=False, extra=[
        obj("Selected", [rt((150, 10), (0, -45)), image(YELLOW, raycast=False)], active=False),
        obj("Dot", [rt((26, 26), (65, 35)), image(RED, raycast=False)], active=False)]) for i in range(5)]
    role = obj("Role", [rt((860, 160), (0, -275)), image([0.94, 0.88, 0.74, 1]), {
        "type": "RolePanel", "nameText": ref("./Pig/Name"), "addButton": ref("./Add"), "rolePanel": ref("./Pig"),
        "removeButton": ref("./Pig/Remove"), "rolePic": ref("./Pig/Pic")}], [
        button("Add", "添加猪猪", (300, 90), (0, 0), size=36),
        obj("Pig", [h.stretch()], [obj("Pic", [rt((150, 150), (-330, 0)), image(WHITE, aspect=True)]),
                                   label("Name", "", 36, (300, 60), (-80, 30)),
                                   button("Remove", "移除", (160, 60), (320, 0), RED, size=36)], active=False)])
    return h.window(name, fields, [h.panel((960, 1500), (0, -40), h.building_window_top() + [
        obj("Tabs", [rt((860, 90), (0, 540))], tabs),
        obj("Boxes", [rt((860, 640), (0, 150))], [technology_box(i, box_cls) for i in range(4)]),
        role,
        h.level_up_box((0, -560)),
    ])])


WOOD_TAB = [0.776, 0.541, 0.31, 1]


def main():
    home_map()
    h.write("ui/UI_Statuary", statuary_window())
    h.write("ui/UI_FertilizerFactory",
            factory_window("UI_FertilizerFactory", "FertilizerFactoryUI", "FertilizerMakeBox", [102, 103, 104]))
    h.write("ui/UI_FodderFactory", factory_window("UI_FodderFactory", "FodderFactoryUI", "FodderMakeBox", [112, 113, 114]))
    h.write("ui/UI_SeedTechnology", tech_house_window("UI_SeedTechnology", "SeedTechnologyUI", "SeedTechnologyButton",
                                                      "SeedMakeBox", [311, 312, 313]))
    h.write("ui/UI_FryTechnology", tech_house_window("UI_FryTechnology", "FryTechnologyUI", "FryTechnologyButton",
                                                     "FryMakeBox", [321, 322, 323]))
    h.write("ui/UI_Technology", technology_window("UI_Technology", "TechnologyUI", "TechnologyBox"))
    h.write("ui/UI_WarTechnology", technology_window("UI_WarTechnology", "WarTechnologyUI", "WarTechnologyBox"))


if __name__ == "__main__":
    main()

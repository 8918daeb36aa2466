#!/usr/bin/env python3
"""Writes the object templates of the school, smithy and trade centre windows.

    scripts/make_workshops.py

- UI_School (two class-rooms), UI_ShowBooks (one entry per BookData row), the book models of
  BookData.PrefabPath;
- UI_Smithy (three scene pictures by level, resource lines, the forge), UI_SmithyGetWeapon;
- UI_Trade (two trade slots), UI_ShowTradeRoutes (an entry per fixed route, one temporary entry)
  and the temporary entry ui/TradeRouteTEM it copies.

Built from the window pieces of make_home.py, in the same look. Python standard library only; the
output is the same on every run.
"""
import sys
import pathlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_home import (BLUE, BROWN, GREEN, RED, TEXT, WHITE, YELLOW, building_window_fields,  # noqa: E402
                       building_window_top, button, image, label, level_up_box, obj, panel, ref, rows, rt,
                       slider, stretch, text, window, write)

PAPER = [0.94, 0.88, 0.74, 1]
GREY = [0.62, 0.6, 0.58, 1]
SEA = [0.373, 0.722, 0.878, 1]


def rel(path):
    return ref("./" + path)


def icon(name, box, pos, sprite=None, anchor=(0.5, 0.5), active=True):
    return obj(name, [rt(box, pos, anchor), image(WHITE, sprite, False, True)], active=active)


def pig_card(pos, size=(260, 380)):
    """The holder of the pig card; the window puts the card (ui/roles/RolePanel) in it."""
    return obj("RolePanel", [rt(size, pos)])


def countdown(prefix=""):
    return [obj("Time", [rt((520, 60), (0, 0))], [
        slider("Slider", (520, 40), (0, 0)),
        label("TimeText", "", 32, (520, 60), (0, 0))])]


def predict(pos):
    return obj("Predict", [rt((400, 50), pos)], [
        label("Label", "预计时间", 30, (180, 50), (-110, 0), local=True),
        label("PredictTime", "", 30, (200, 50), (90, 0))])


# --- School

def school_slot(k, slot_id, y):
    path = "Panel/Slots/Slot%d/" % k
    unlock = obj("Unlock", [stretch()], [
        pig_card((-290, 50)),
        obj("BookPanel", [rt((500, 260), (150, 80))], [
            label("BookName", "", 30, (340, 60), (70, 70), align="MiddleLeft"),
            obj("Cost", [rt((320, 60), (80, 0))], [icon("Coin", (48, 48), (-130, 0), "ui/icons/coin"),
                                                   label("CostText", "", 34, (240, 60), (30, 0), align="MiddleLeft")]),
            obj("BookAnim", [rt((140, 140), (-160, 30))]),
            button("RemoveBook", "", (64, 64), (220, 100), RED, extra=[icon("X", (44, 44), (0, 0), "ui/icons/close")])]),
        button("BookButton", "选择书本", (300, 90), (150, -110), YELLOW, size=40),
        button("StartButton", "开始", (260, 90), (250, -200)),
        predict((-70, -200)),
        obj("Run", [rt((800, 120), (0, -170))], countdown() + [
            button("AdButton", "加速", (200, 80), (320, 0), BLUE, size=32)]),
        obj("Complete", [rt((800, 120), (0, -170))], [
            icon("BookPic", (100, 100), (-200, 0)),
            button("HarvestButton", "收获", (300, 96), (0, 0), YELLOW)]),
    ])
    lock = obj("Lock", [stretch(), image(GREY)], [label("Label", "未解锁", 50, (600, 100), (0, 0), color=WHITE, local=True)],
               active=False)
    u = "Unlock/"
    fields = {"type": "SchoolSlot", "slotID": slot_id, "lockUI": rel("Lock"), "unlockUI": rel("Unlock"),
              "bookName": rel(u + "BookPanel/BookName"), "costText": rel(u + "BookPanel/Cost/CostText"),
              "bookButton": rel(u + "BookButton"), "startButton": rel(u + "StartButton"),
              "time": rel(u + "Run/Time"), "timeText": rel(u + "Run/Time/TimeText"),
              "slider": rel(u + "Run/Time/Slider"), "bookAnimParent": rel(u + "BookPanel/BookAnim"),
              "bookPanel": rel(u + "BookPanel"), "rolePanel": rel(u + "RolePanel"),
              "removeBookButton": rel(u + "BookPanel/RemoveBook"), "doneBookPic": rel(u + "Complete/BookPic"),
              "harvestButton": rel(u + "Complete/HarvestButton"), "harvestText": rel(u + "Complete/HarvestButton/Label"),
              "predictTimeText": rel(u + "Predict/PredictTime"),
              "idleObjects": [rel(u + "BookButton"), rel(u + "BookPanel/RemoveBook")], "runObjects": [rel(u + "Run")],
              "completeObjects": [rel(u + "Complete")], "adButton": rel(u + "Run/AdButton")}
    del path
    return obj("Slot%d" % k, [rt((880, 520), (0, y)), image(PAPER), fields], [unlock, lock])


def school_window():
    slots = [school_slot(0, 341, 260), school_slot(1, 342, -290)]
    fields = building_window_fields()
    fields.update({"type": "SchoolUI", "schoolSlots": [ref("Panel/Slots/Slot%d" % k) for k in range(2)]})
    return window("UI_School", fields, [panel((960, 1760), (0, -20), building_window_top() + [
        obj("Slots", [rt((900, 1100), (0, 190))], slots),
        level_up_box((0, -640)),
    ])])


def books_window():
    books = rows("BookData")
    entries = []
    for i, _ in enumerate(books):
        x, y = -215 + (i % 2) * 430, 560 - (i // 2) * 230
        entries.append(obj("Book%d" % i, [rt((410, 210), (x, y)), image(PAPER), {
            "type": "BooksButton", "bookPic": rel("Pic"), "title": rel("Title"), "timeText": rel("Time"),
            "messageText": rel("Message"), "costText": rel("Cost"), "chooseButton": rel("Choose")}], [
            icon("Pic", (110, 110), (-140, 30)),
            label("Title", "", 30, (260, 44), (60, 70), align="MiddleLeft"),
            label("Message", "", 22, (260, 60), (60, 20), align="MiddleLeft"),
            label("Time", "", 26, (170, 40), (-110, -70)),
            label("Cost", "", 26, (120, 40), (20, -70)),
            button("Choose", "选择", (130, 60), (130, -70), size=30)]))
    return window("UI_ShowBooks", {"type": "BooksBag", "bookParent": ref("Panel/Books"),
                                   "closeButton": ref("Panel/CloseButton")},
                  [panel((960, 1560), (0, -40), [
                      label("Title", "选择书本", 60, (700, 100), (0, -24), (0.5, 1), local=True),
                      button_close(),
                      obj("Books", [rt((880, 1380), (0, -60))], entries)])])


def button_close():
    from make_home import close_button
    return close_button()


def book_models():
    for row in rows("BookData"):
        write(row["PrefabPath"], obj("Book%s" % row["BookID"], [rt((120, 120)), image(WHITE, row["Icon"], False, True)]))


# --- Smithy

def smithy_window():
    scenes = []
    for k in range(3):
        scenes.append(obj("Scene%d" % k, [rt((860, 420), (0, 0)), image(WHITE, "ui/smithy/scene%d" % k, False, True)], [
            obj("Forge_pig", [rt((180, 180), (140, -60)), image(WHITE, "role/pig/MiningDown_0", False, True)],
                active=False)], active=k == 0))
    lines = [obj("Line%d" % i, [rt((260, 110), (-290 + i * 290, 0)), {
        "type": "SmithyResouce", "pic": rel("Pic"), "countText": rel("Count"), "nameText": rel("Name")}], [
        icon("Pic", (70, 70), (-80, 10)),
        label("Name", "", 26, (160, 40), (40, 30), color=[1.0, 0.957, 0.863, 1], align="MiddleLeft"),
        label("Count", "", 30, (160, 40), (40, -20), color=WHITE, align="MiddleLeft")], active=False) for i in range(3)]
    body = [
        obj("Scenes", [rt((860, 420), (0, 470))], scenes),
        pig_card((-300, 60), (220, 300)),
        obj("Drawing", [rt((520, 300), (150, 60)), image(PAPER)], [
            obj("AddSign", [rt((120, 120), (0, 30)), image(GREEN, raycast=False)],
                [label("Plus", "+", 90, (120, 120), (0, 0), color=WHITE)]),
            icon("DrawingPic", (150, 150), (-150, 40), active=False),
            label("DrawingText", "", 22, (330, 150), (90, 40), align="MiddleLeft"),
            button("DrawingButton", "选择图纸", (260, 80), (-60, -100), YELLOW, size=32),
            button("RemoveButton", "", (64, 64), (220, 110), RED,
                   extra=[icon("X", (44, 44), (0, 0), "ui/icons/close")])]),
        obj("Resources", [rt((860, 120), (0, -170)), image(BROWN)], lines),
        predict((-220, -280)),
        button("StartButton", "锻造", (260, 90), (250, -280)),
        obj("ProStart", [rt((260, 90), (250, -280)), image(GREY)],
            [obj("Label", [stretch(), text("锻造", 44, WHITE, local=True)])]),
        obj("Run", [rt((860, 120), (0, -280))], countdown() + [button("AdButton", "加速", (200, 80), (330, 0), BLUE, size=32)]),
        obj("Complete", [rt((860, 120), (0, -280))], [button("HarvestButton", "收获", (300, 96), (0, 0), YELLOW)]),
        obj("RoleButton", [rt((10, 10), (-300, 60)), {"type": "Button"}]),
        level_up_box((0, -560)),
    ]
    fields = building_window_fields()
    p = "Panel/"
    fields.update({
        "type": "SmithyUI", "scenes": [ref(p + "Scenes/Scene%d" % k) for k in range(3)],
        "weaponDrawingButton": ref(p + "Drawing/DrawingButton"), "removeButton": ref(p + "Drawing/RemoveButton"),
        "resourcesPanel": ref(p + "Resources"), "addSign": ref(p + "Drawing/AddSign"),
        "roleButton": ref(p + "RoleButton"), "harvestButton": ref(p + "Complete/HarvestButton"),
        "startButton": ref(p + "StartButton"), "proStartButton": ref(p + "ProStart"),
        "resources": [ref(p + "Resources/Line%d" % i) for i in range(3)],
        "weaponDrawingPic": ref(p + "Drawing/DrawingPic"), "weaponDrawingText": ref(p + "Drawing/DrawingText"),
        "rolePanel": ref(p + "RolePanel"), "idleObjects": [ref(p + "Drawing/DrawingButton")],
        "runObjects": [ref(p + "Run")], "completeObjects": [ref(p + "Complete")], "time": ref(p + "Run/Time"),
        "timeText": ref(p + "Run/Time/TimeText"), "slider": ref(p + "Run/Time/Slider"),
        "predictTimeText": ref(p + "Predict/PredictTime"), "adButton": ref(p + "Run/AdButton")})
    return window("UI_Smithy", fields, [panel((960, 1760), (0, -20), building_window_top() + body)])


def smithy_result_window():
    return window("UI_SmithyGetWeapon", {
        "type": "SmithyGetWeaponUI", "colorBox": ref("Panel/ColorBox"), "rewardPic": ref("Panel/ColorBox/Pic"),
        "nameText": ref("Panel/Name"), "messageText": ref("Panel/Message"), "retryButton": ref("Panel/Retry"),
        "getButton": ref("Panel/Get")}, [panel((760, 900), (0, 0), [
            label("Title", "锻造完成", 56, (600, 90), (0, -30), (0.5, 1), local=True),
            obj("ColorBox", [rt((300, 300), (0, 150)), image(WHITE)],
                [obj("Inner", [rt((270, 270)), image(PAPER, raycast=False)]), icon("Pic", (240, 240), (0, 0))]),
            label("Name", "", 44, (640, 70), (0, -50)),
            label("Message", "", 22, (640, 140), (0, -150)),
            button("Retry", "重新锻造", (280, 96), (-170, -340), BLUE, size=40),
            button("Get", "领取", (280, 96), (170, -340), YELLOW)])])


# --- Trade

# The route map scrolls while a trade runs: a row of three strips the width of the map, placed
# MAP_W - 0.8 apart (the overlap of the scrolling tiles, ExploreMap), re-entering at the right.
MAP_W = 560
STRIPS = 3


def route_strip(i):
    return obj("Strip%d" % i, [rt((MAP_W, 200), (i * (MAP_W - 0.8), 0)), image(WHITE, raycast=False),
                               {"type": "ExploreMap", "testMapCount": STRIPS - 1}])


def trade_slot(k, slot_id, y):
    u = "Unlock/"
    unlock = obj("Unlock", [stretch()], [
        pig_card((-300, 60)),
        obj("Map", [rt((MAP_W, 200), (130, 130)), image(SEA), {"type": "RectMask2D"}],
            [route_strip(i) for i in range(STRIPS)] +
            [icon("Boat", (110, 110), (0, -20), "ui/trade/boat", active=False)], active=False),
        obj("Goods", [rt((560, 90), (130, -20))], [
            icon("Res1", (70, 70), (-220, 0), active=False),
            label("Res1Count", "", 32, (110, 60), (-130, 0)),
            label("Arrow", "→", 44, (60, 60), (-40, 0)),
            icon("Res2", (70, 70), (40, 0), active=False),
            label("Res2Count", "", 32, (130, 60), (140, 0))]),
        button("RouteButton", "选择路线", (260, 80), (-20, -120), YELLOW, size=32),
        button("RemoveRoute", "", (64, 64), (390, 210), RED, extra=[icon("X", (44, 44), (0, 0), "ui/icons/close")]),
        predict((-220, -205)),
        button("StartButton", "出发", (240, 86), (280, -205)),
        obj("NoStart", [rt((240, 86), (280, -205)), image(GREY)],
            [obj("Label", [stretch(), text("出发", 44, WHITE, local=True)])]),
        obj("Run", [rt((820, 110), (0, -205))], countdown() + [
            button("ADsButton2", "加速", (200, 80), (320, 0), BLUE, size=32)]),
        obj("Complete", [rt((820, 110), (0, -205))], [button("HarvestButton", "收获", (300, 96), (0, 0), YELLOW)]),
    ])
    lock = obj("Lock", [stretch(), image(GREY)], [label("Label", "未解锁", 50, (600, 100), (0, 0), color=WHITE, local=True)],
               active=False)
    fields = {"type": "TradeSlot", "tradeSlotID": slot_id, "LockUI": rel("Lock"), "UnlockUI": rel("Unlock"),
              "rolePanel": rel(u + "RolePanel"), "tradeRouteButton": rel(u + "RouteButton"),
              "removeTradeRouteButton": rel(u + "RemoveRoute"), "resource1Pic": rel(u + "Goods/Res1"),
              "resource2Pic": rel(u + "Goods/Res2"), "resource1CountText": rel(u + "Goods/Res1Count"),
              "resource2CountText": rel(u + "Goods/Res2Count"), "startButton": rel(u + "StartButton"),
              "noStartButton": rel(u + "NoStart"), "role": rel(u + "Map/Boat"), "map": rel(u + "Map"),
              "maps": [rel(u + "Map/Strip%d" % i) for i in range(STRIPS)], "timeText": rel(u + "Run/Time/TimeText"),
              "slider": rel(u + "Run/Time/Slider"), "predictTimeText": rel(u + "Predict/PredictTime"),
              "harvestButton": rel(u + "Complete/HarvestButton"),
              "idleObjects": [rel(u + "RouteButton"), rel(u + "RemoveRoute"), rel(u + "Predict"),
                              rel(u + "StartButton"), rel(u + "NoStart")],
              "runObjects": [rel(u + "Run")], "completeObjects": [rel(u + "Complete")]}
    return obj("Slot%d" % k, [rt((880, 540), (0, y)), image(PAPER), fields], [unlock, lock])


def trade_window():
    fields = building_window_fields()
    fields.update({"type": "UI_Trade", "tradeSlots": [ref("Panel/Slots/Slot%d" % k) for k in range(2)]})
    return window("UI_Trade", fields, [panel((960, 1760), (0, -20), building_window_top() + [
        obj("Slots", [rt((900, 1120), (0, 190))], [trade_slot(0, 331, 280), trade_slot(1, 332, -290)]),
        level_up_box((0, -640)),
    ])])


def route_goods(prefix_names=False):
    kids = [icon("Res1", (64, 64), (-250, -10)), label("Res1Count", "", 28, (90, 50), (-180, -10)),
            label("Arrow", "→", 36, (50, 50), (-125, -10)),
            icon("Res2", (64, 64), (-70, -10)), label("Res2Count", "", 28, (110, 50), (5, -10))]
    if prefix_names:
        kids += [label("Res1Name", "", 22, (120, 36), (-250, -55)), label("Res2Name", "", 22, (120, 36), (-70, -55))]
    return kids


def tem_entry(name="TemRoute"):
    return obj(name, [rt((820, 170)), image(PAPER), {
        "type": "TradeRouteTEM", "timeText": rel("Time"), "resource1Pic": rel("Res1"), "resource2Pic": rel("Res2"),
        "resource1NameText": rel("Res1Name"), "resource2NameText": rel("Res2Name"),
        "resource1CountText": rel("Res1Count"), "resource2CountText": rel("Res2Count"),
        "chooseButton": rel("Choose")}], route_goods(True) + [
        label("Time", "", 28, (180, 50), (150, -10)),
        button("Choose", "选择", (150, 70), (320, -10), size=32)])


def routes_window():
    fixed = [r for r in rows("TradeRoutesData") if r["TradeType"] == "0"]
    entries = []
    for i, _ in enumerate(fixed):
        entries.append(obj("Route%d" % i, [rt((820, 190), (0, 480 - i * 205)), image(PAPER), {
            "type": "TradeRouteButton", "levelText": rel("Level"), "title": rel("Title"), "timeText": rel("Time"),
            "resource1Pic": rel("Res1"), "resource2Pic": rel("Res2"), "resource1CountText": rel("Res1Count"),
            "resource2CountText": rel("Res2Count"), "levelButton": rel("LevelButton"),
            "chooseButton": rel("Choose")}], [
            label("Title", "", 32, (300, 44), (-240, 60), align="MiddleLeft"),
            label("Level", "", 28, (140, 44), (-30, 60)),
            *route_goods(),
            label("Time", "", 28, (180, 50), (150, -10)),
            button("LevelButton", "升级", (150, 60), (320, 55), BLUE, size=24),
            button("Choose", "选择", (150, 60), (320, -45), size=30)]))
    tabs = []
    for name, caption, x in (("Fixed", "固定路线", -200), ("Temporary", "临时路线", 200)):
        tabs.append(button(name + "Tab", caption, (360, 90), (x, -150), WHITE, (0.5, 1), 40))
        tabs.append(button(name + "TabOn", caption, (360, 90), (x, -150), YELLOW, (0.5, 1), 40))
    for t in tabs:
        t["children"][0]["components"][1]["color"] = TEXT
    return window("UI_ShowTradeRoutes", {
        "type": "TradeRoutesBag",
        "fixedRouteSwitchButtons": [ref("Panel/FixedTab"), ref("Panel/FixedTabOn")],
        "temporaryRouteSwitchButtons": [ref("Panel/TemporaryTab"), ref("Panel/TemporaryTabOn")],
        "fixedRouteScrollView": ref("Panel/FixedView"), "temporaryRouteScrollView": ref("Panel/TemporaryView"),
        "fixedRouteButtonsParent": ref("Panel/FixedView/Routes"),
        "temporaryRouteButtonsParent": ref("Panel/TemporaryView/Routes"),
        "temContent": ref("Panel/TemporaryView/Routes"), "temBox": "ui/TradeRouteTEM",
        "closeButton": ref("Panel/CloseButton")}, [panel((960, 1560), (0, -40), [
            label("Title", "选择路线", 60, (700, 100), (0, -24), (0.5, 1), local=True), button_close()] + tabs + [
            obj("FixedView", [rt((880, 1240), (0, -90))], [obj("Routes", [stretch()], entries)]),
            obj("TemporaryView", [rt((880, 1240), (0, -90))], [
                obj("Routes", [stretch(), {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter"}],
                    [tem_entry()])], active=False)])])


def main():
    write("ui/UI_School", school_window())
    write("ui/UI_ShowBooks", books_window())
    book_models()
    write("ui/UI_Smithy", smithy_window())
    write("ui/UI_SmithyGetWeapon", smithy_result_window())
    write("ui/UI_Trade", trade_window())
    write("ui/UI_ShowTradeRoutes", routes_window())
    write("ui/TradeRouteTEM", tem_entry())


if __name__ == "__main__":
    main()

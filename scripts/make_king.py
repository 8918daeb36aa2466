#!/usr/bin/env python3
"""Writes the king's windows and the home map's other houses.

    scripts/make_king.py

- the fight house, the king's house, the farm house, the fish house and the zoo's one-key sign, as
  the child "OtherHouses" of the home map template assets/templates/Prefabs/New/Scene_New/Home.json
  (the other objects of that template are kept as they are; run it after make_home.py,
  make_other_buildings.py and make_shops.py);
- the stage models of the farm and fish houses, buildings/farmHouse/level1 to level5 and
  buildings/fishHouse/level1 to level5 (pictures of make_sprites.py);
- the windows UI_King (one KingSlot box per king, slots 381 to 386), UI_KingGiftGiving and
  UI_KingLetter.

Python standard library only; the output is the same on every run.
"""
import json
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
import make_home as h  # noqa: E402
from make_home import (BLUE, BROWN, GREEN, RED, TEXT, WHITE, YELLOW, button, close_button, image, label, obj,  # noqa: E402
                       panel, ref, rt, stretch, window, write)
from make_shops import LIGHT, cell_frame, here, icon_with_count, pic  # noqa: E402

# The king boxes: one slot id each (timer key and the pig's work place), one box per area king.
KING_SLOTS = [381, 382, 383, 384, 385, 386]
# Hearts per king: one per goodwill step of KingData.
HEARTS = 6
HEART_EMPTY = "UIImages/UI_12_2max_23"
OTHER_HOUSES = ("farmHouse", "fishHouse")
STAGES = 5

# Name, position of the foot, scale: in the grass strips at the map's sides beside the plot
# columns and at the fence, all in the part of the map that is open from the start.
HOUSES = [("KingHouse", 4.5, -2.95, 0.45), ("FarmHouse", 4.5, -4.75, 0.45), ("FightHouse", -4.4, -6.95, 0.45),
          ("FishHouse", -4.5, -3.65, 0.45), ("ZooHouse", -0.7, -5.75, 0.6)]


# --- The home map.

def stage_model(kind, level):
    return h.level_model("buildings/%s/level%d" % (kind, level))


def site():
    return obj("Lock", [h.sprite("home/site", [1.6, 1.6], 2, [0.5, 0.0])])


def one_key_button(x, active=True):
    """The one-key harvest button beside a house's roof, on the side away from the map's edge."""
    return h.map_button("OneKey", (90, 90), (x, 70), YELLOW,
                        [obj("Icon", [rt((62, 62)), image(WHITE, "UIImages/hud/star", False, True)])], active=active)


def fight_house(x, y, scale):
    fields = {"type": "FightHouse", "buildingEnum": "fightHouse", "stageParent": ref("./Stage"),
              "lockObjects": [ref("./Lock")], "builtObjects": [ref("./Stage")]}
    return obj("FightHouse", [fields], [obj("Stage"), site()], position=[x, y, h.depth(y)], scale=[scale, scale, 1])


def king_house(x, y, scale):
    fields = {"type": "KingHouse", "buildingEnum": "king", "stageParent": ref("./Stage"),
              "idleButton": ref("./Canvas/Tap"), "lockObjects": [ref("./Lock")],
              "builtObjects": [ref("./Stage"), ref("./Canvas")]}
    return obj("KingHouse", [fields], [obj("Stage"), site(),
                                      h.world_canvas("Canvas", [h.map_button("Tap", (170, 170), (0, 90))], active=False)],
               position=[x, y, h.depth(y)], scale=[scale, scale, 1])


def other_house(name, kind, x, y, scale):
    fields = {"type": "OtherHouse", "houseType": kind, "stages": ["buildings/%s/level%d" % (
        "farmHouse" if kind == "farmHouse" else "fishHouse", k) for k in range(1, STAGES + 1)],
              "stageParent": ref("./Stage"), "idleButton": ref("./Canvas/Tap"),
              "oneKeyHarvestButton": ref("./Canvas/OneKey"), "buttonFastLock": ref(".")}
    return obj(name, [fields, {"type": "ButtonFastLock"}], [
        obj("Stage"),
        h.world_canvas("Canvas", [h.map_button("Tap", (170, 170), (0, 90)),
                                  one_key_button(-130 if x > 0 else 130, active=False)])],
        position=[x, y, h.depth(y)], scale=[scale, scale, 1])


def zoo_house(x, y, scale):
    """A signpost toward the zoo with the one-key button."""
    fields = {"type": "ZooHouse", "oneKeyHarvestButton": ref("./Canvas/OneKey"), "buttonFastLock": ref(".")}
    return obj("ZooHouse", [fields, {"type": "ButtonFastLock"}], [
        obj("Sign", [h.sprite("buildings/zooHouse/sign", [0.9, 0.9], 2, [0.5, 0.0])]),
        h.world_canvas("Canvas", [h.map_button("OneKey", (64, 64), (80, 40), YELLOW,
                                               [obj("Icon", [rt((44, 44)), image(WHITE, "UIImages/hud/star", False, True)])])])],
        position=[x, y, h.depth(y)], scale=[scale, scale, 1])


def houses():
    made = []
    for name, x, y, scale in HOUSES:
        if name == "FightHouse":
            made.append(fight_house(x, y, scale))
        elif name == "KingHouse":
            made.append(king_house(x, y, scale))
        elif name == "ZooHouse":
            made.append(zoo_house(x, y, scale))
        else:
            made.append(other_house(name, "farmHouse" if name == "FarmHouse" else "fishHouse", x, y, scale))
    return made


def home_map():
    path = h.TEMPLATES / "Prefabs" / "New" / "Scene_New" / "Home.json"
    data = json.loads(path.read_text(encoding="utf-8"))
    home = data["objects"][0]
    home["children"] = [c for c in home["children"] if c["name"] != "OtherHouses"] + [
        obj("OtherHouses", children=houses())]
    path.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


# --- The windows.

def hearts(prefix, x0, y, size=40, gap=46):
    return [pic("Heart%d" % k, (size, size), (x0 + k * gap, y), HEART_EMPTY) for k in range(HEARTS)], [
        ref(prefix + "Heart%d" % k) for k in range(HEARTS)]


def king_box(i, slot):
    heart_objs, heart_refs = hearts("./Hearts/", -120, 0)
    fields = {"type": "KingSlot", "slotID": slot, "kingNameText": here("Name"), "pic": here("Pic"),
              "hearts": heart_refs, "goodwillSlider": here("Goodwill"),
              "idleObjects": [here("Idle")], "runningObjects": [here("Running")], "completedObjects": [here("Completed")],
              "maxGoodWillText": here("Idle/Max"), "timeText": here("Running/Time"), "slider": here("Running/Slider"),
              "sendGiftButton": here("Idle/SendGift"), "harvestButton": here("Completed/Harvest"),
              "adButton": here("Running/AdButton")}
    return cell_frame("Box%d" % i, (880, 200), (0, 540 - i * 216), [
        pic("Pic", (170, 170), (-335, 0)),
        label("Name", "", 38, (330, 56), (-75, 55), align="MiddleLeft"),
        obj("Hearts", [rt((330, 50), (-75, 0))], heart_objs),
        h.slider("Goodwill", (300, 16), (-90, -52)),
        obj("Idle", [stretch()], [
            button("SendGift", "送礼", (250, 96), (270, 0), size=40),
            label("Max", "好感已满", 36, (250, 96), (270, 0), local=True)]),
        obj("Running", [stretch()], [
            label("Time", "", 34, (250, 50), (250, 55)),
            h.slider("Slider", (250, 22), (250, 12)),
            button("AdButton", "加速", (250, 70), (250, -50), YELLOW, size=32)], active=False),
        obj("Completed", [stretch()], [button("Harvest", "读信", (250, 96), (270, 0), YELLOW)], active=False),
    ], extra=[fields], active=False)


def king_window():
    fields = {"type": "KingUI", "buildingNameText": ref("Panel/Name"), "detailButton": ref("Panel/DetailButton"),
              "closeButton": ref("Panel/CloseButton"), "boxParent": ref("Panel/Boxes")}
    return window("UI_King", fields, [panel((960, 1560), (0, -40), h.building_window_top() + [
        obj("Boxes", [rt((900, 1300), (0, -60))], [king_box(i, s) for i, s in enumerate(KING_SLOTS)]),
    ])])


def gift_window():
    heart_objs, heart_refs = hearts("Panel/King/Hearts/", -258, 0)
    fields = {"type": "KingGiftGivingUI", "countNowText": ref("Panel/Gift/CountNow"), "kingPic": ref("Panel/King/Pic"),
              "kingNameText": ref("Panel/King/Name"), "kingMessageText": ref("Panel/King/Message"),
              "hearts": heart_refs, "rolePanel": ref("Panel/RolePanel"), "giftBox": ref("Panel/Gift/Frame"),
              "predictTimeText": ref("Panel/Predict/Time"), "generalIcon": ref("Panel/Gift/Frame/Icon"),
              "startButton": ref("Panel/StartButton"), "closeButton": ref("Panel/CloseButton")}
    return window("UI_KingGiftGiving", fields, [panel((960, 1240), (0, -40), [
        label("Title", "送礼", 60, (700, 100), (0, -30), (0.5, 1), local=True), close_button(),
        cell_frame("King", (880, 260), (0, 340), [
            pic("Pic", (200, 200), (-320, 0)),
            label("Name", "", 40, (560, 56), (110, 80), align="MiddleLeft"),
            obj("Hearts", [rt((560, 50), (110, 25))], heart_objs),
            label("Message", "", 30, (560, 80), (110, -60), align="MiddleLeft")]),
        obj("Gift", [rt((880, 220), (0, 95))], [
            obj("Frame", [rt((170, 170), (-250, 0)), image(WHITE)], [icon_with_count("Icon", (0, 0), 150)]),
            label("Wanted", "国王想要", 36, (420, 56), (150, 40), align="MiddleLeft", local=True),
            label("CountNow", "", 34, (420, 56), (150, -30), align="MiddleLeft")]),
        obj("RolePanel", [rt((860, 250), (0, -130))]),
        obj("Predict", [rt((600, 60), (0, -300))], [
            label("Label", "预计时间", 34, (260, 56), (-150, 0), local=True),
            label("Time", "", 34, (260, 56), (120, 0))], active=False),
        button("StartButton", "送礼", (320, 110), (0, -460)),
    ])])


def letter_window():
    fields = {"type": "KingLetterUI", "kingIcon": ref("Panel/Letter/Pic"), "kingNameText": ref("Panel/Letter/Name"),
              "kingLetterText": ref("Panel/Letter/Text"), "giftBackIcon": ref("Panel/GiftBack/Pic"),
              "getButton": ref("Panel/GetButton"), "comfirmButton": ref("Panel/ConfirmButton")}
    paper = [1.0, 0.976, 0.91, 1]
    return window("UI_KingLetter", fields, [panel((900, 1100), (0, 0), [
        obj("Letter", [rt((800, 640), (0, 150)), image(paper)], [
            pic("Pic", (180, 180), (0, 190)),
            label("Name", "", 44, (700, 64), (0, 60)),
            label("Text", "", 28, (760, 260), (0, -130))]),
        obj("GiftBack", [rt((300, 170), (0, -290))], [
            label("Label", "回礼", 30, (120, 56), (-90, 0), local=True),
            pic("Pic", (150, 150), (60, 0))]),
        button("GetButton", "领取", (320, 110), (0, -450)),
        button("ConfirmButton", "确定", (320, 110), (0, -450), BLUE) | {"active": False},
    ])])


def main():
    for kind in OTHER_HOUSES:
        for level in range(1, STAGES + 1):
            write("buildings/%s/level%d" % (kind, level), stage_model(kind, level))
    home_map()
    write("ui/UI_King", king_window())
    write("ui/UI_KingGiftGiving", gift_window())
    write("ui/UI_KingLetter", letter_window())


if __name__ == "__main__":
    main()

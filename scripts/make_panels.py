#!/usr/bin/env python3
"""Writes the windows of the achievements, the statistics, the monster book, the store and the
developer panel, and the pictures they show.

    scripts/make_panels.py

- the windows UI_Achievement (with its row ui/panels/AchievementBox), UI_PlayerData,
  UI_ShowMonsters (with its row ui/panels/MonsterBox), UI_Store, UI_GiftBagDetail and UI_GM;
- the pictures under sprites/ui/panels/: the trophy of the achievement rows, the gift of the
  store's packs, the cover over an enemy not met yet, and one icon per statistic.

Python standard library only; the output is the same on every run. It writes only the paths it
lists here, so it runs in any order with the other content writers.
"""
import math
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
import make_sprites as s  # noqa: E402
from make_home import (BLUE, BROWN, CREAM, GREEN, RED, TEXT, WHITE, YELLOW, button, close_button, image, label, obj,  # noqa: E402
                       panel, ref, rt, slider, stretch, text, window, write)
from make_shops import LIGHT, cell_frame, here, pic  # noqa: E402

SPRITES = s.ASSETS / "sprites"
GREY = [0.62, 0.6, 0.58, 1]
DARK_TEXT = [0.45, 0.38, 0.32, 1]

# The statistics in the order of PlayerDataUI.dataTexts: text key of the label, icon.
STATISTICS = [("游戏天数", "ui/panels/stat_days"), ("游戏时长", "ui/panels/stat_time"),
              ("猪猪数量", "UIImages/hud/pigs"), ("种植次数", "ui/panels/stat_plant"),
              ("养殖次数", "ui/panels/stat_fish"), ("伐木次数", "ui/panels/stat_wood"),
              ("采矿次数", "ui/panels/stat_ore"), ("贸易次数", "ui/panels/stat_trade"),
              ("战斗次数", "ui/panels/stat_fight"), ("动物数量", "ui/panels/stat_animal")]
# Cells per shelf of the store.
GIFT_CELLS, OFFER_CELLS = 4, 4


# --- Pictures (128 x 128 icons in the house style of assets/sprites/README.md).

def trophy():
    p = s.Pic()
    gold = s.GOLD
    p.add(s.path("M36 26 L92 26 Q94 70 64 82 Q34 70 36 26 Z", p.fill(gold), p.stroke()),
          s.path("M36 34 Q14 34 18 52 Q22 66 40 64", "none", p.stroke()),
          s.path("M92 34 Q114 34 110 52 Q106 66 88 64", "none", p.stroke()),
          s.rect(56, 80, 16, 16, s.shade(gold), p.stroke()),
          s.rect(38, 94, 52, 18, s.WOOD, p.stroke(), 6),
          s.star(64, 50, 13, s.light(gold, 0.5), p.stroke(p.line * 0.6)),
          s.shine(48, 36, 7, 4))
    return p


def fog():
    """The cover over an enemy not met yet: a dark mist with lighter swirls."""
    p = s.Pic()
    mist = "#6b5a66"
    p.add(s.path("M20 70 Q12 40 38 30 Q50 10 74 20 Q100 14 108 40 Q124 60 108 86 Q104 112 74 108 "
                 "Q50 120 34 104 Q12 98 20 70 Z", p.fill(mist), p.stroke()),
          s.path("M36 60 Q50 44 66 56 Q80 66 92 52", "none", s.pen(s.light(mist, 0.35), 7)),
          s.path("M34 84 Q54 70 70 82 Q84 92 98 80", "none", s.pen(s.light(mist, 0.25), 6)),
          s.shine(44, 38, 10, 5))
    return p


def calendar():
    p = s.Pic()
    p.add(s.rect(18, 26, 92, 86, p.fill(s.CREAM), p.stroke(), 14),
          s.path("M18 52 L18 40 Q18 26 32 26 L96 26 Q110 26 110 40 L110 52 Z", s.RED, p.stroke()),
          s.line(42, 16, 42, 36, s.OUTLINE, 8), s.line(86, 16, 86, 36, s.OUTLINE, 8))
    for row in range(2):
        for col in range(3):
            p.add(s.rect(32 + col * 24, 64 + row * 22, 16, 14, s.shade(s.CREAM, 0.75), "", 4))
    p.add(s.rect(80, 86, 16, 14, s.GREEN, "", 4), s.shine(34, 34, 8, 3))
    return p


def clock():
    p = s.Pic()
    p.add(s.circle(64, 66, 48, p.fill(s.BLUE), p.stroke()),
          s.circle(64, 66, 36, s.PANEL, p.stroke(p.line * 0.7)))
    for k in range(12):
        a = k * math.pi / 6
        p.add(s.circle(64 + 29 * math.sin(a), 66 - 29 * math.cos(a), 2.5, s.OUTLINE))
    p.add(s.line(64, 66, 64, 42, s.OUTLINE, 6), s.line(64, 66, 82, 74, s.OUTLINE, 6),
          s.circle(64, 66, 5, s.RED, p.stroke(2)), s.shine(42, 36, 10, 5))
    return p


def sprout():
    p = s.Pic()
    p.add(s.path("M14 104 Q64 64 114 104 Z", p.fill(s.SOIL), p.stroke()),
          s.path("M64 96 L64 56", "none", s.pen(s.GRASS_DARK, 7)),
          s.leaf(64, 62, 38, s.GRASS, p.stroke()),
          s.group([s.leaf(0, 0, 30, s.GRASS, p.stroke())], "translate(64 70) scale(-1 1)"),
          s.shine(40, 92, 8, 3))
    return p


def crate():
    p = s.Pic()
    wood = s.WOOD
    p.add(s.rect(20, 30, 88, 78, p.fill(wood), p.stroke(), 10),
          s.line(20, 56, 108, 56, s.shade(wood, 0.7), p.line), s.line(20, 82, 108, 82, s.shade(wood, 0.7), p.line),
          s.line(30, 38, 98, 100, s.shade(wood, 0.75), p.line * 1.4),
          s.rect(20, 30, 88, 78, "none", p.stroke(), 10), s.shine(38, 42, 10, 4))
    return p


def swords():
    p = s.Pic()
    blade = s.STONE
    for flip in (1, -1):
        parts = [s.path("M28 96 L88 22 L100 18 L98 30 L36 104 Z", p.fill(blade) if flip == 1 else blade, p.stroke()),
                 s.line(22, 86, 46, 110, s.OUTLINE, 10), s.line(23, 87, 45, 109, s.GOLD, 5),
                 s.line(30, 104, 16, 118, s.WOOD, 9)]
        p.add(s.group(parts, "translate(128 0) scale(-1 1)" if flip == -1 else "translate(0 0)"))
    p.add(s.shine(84, 32, 6, 3))
    return p


def paw():
    p = s.Pic()
    color = s.WOOD
    p.add(s.path("M64 58 Q92 58 98 86 Q102 108 80 106 Q64 102 48 106 Q26 108 30 86 Q36 58 64 58 Z",
                 p.fill(color), p.stroke()))
    for cx, cy, r in ((30, 52, 11), (50, 32, 12), (78, 32, 12), (98, 52, 11)):
        p.add(s.ellipse(cx, cy, r, r * 1.25, color, p.stroke()))
    p.add(s.shine(52, 70, 9, 5))
    return p


def fish_icon():
    return s.fish(s.Pic(), s.ORANGE, stripes=True)


def wood_icon():
    return s.log_pile(s.Pic())


def ore_icon():
    return s.rock(s.Pic(), crystal=s.DIAMOND)


def gift():
    return s.gift_icon(s.PURPLE, s.YELLOW)


PICTURES = {
    "ui/panels/trophy": trophy,
    "ui/panels/gift": gift,
    "ui/panels/fog": fog,
    "ui/panels/stat_days": calendar,
    "ui/panels/stat_time": clock,
    "ui/panels/stat_plant": sprout,
    "ui/panels/stat_fish": fish_icon,
    "ui/panels/stat_wood": wood_icon,
    "ui/panels/stat_ore": ore_icon,
    "ui/panels/stat_trade": crate,
    "ui/panels/stat_fight": swords,
    "ui/panels/stat_animal": paw,
}


def write_pictures():
    for path, draw in PICTURES.items():
        target = SPRITES / (path + ".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(draw().svg(), encoding="utf-8")


# --- Shared window parts.

def title_window(name, fields, size, title, kids, pos=(0, -20)):
    return window(name, fields, [panel(size, pos, [close_button()] + kids, title=title)])


def scroll(name, box, pos, kids):
    """A vertical scroll list whose Content stacks its children and grows with them."""
    content = obj("Content", [rt((box[0], 10), (0, 0), (0.5, 1)),
                              {"type": "VerticalLayoutGroup", "spacing": 16},
                              {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], kids)
    return obj(name, [rt(box, pos), {"type": "RectMask2D"},
                      {"type": "ScrollRect", "content": ref("./Content"), "horizontal": False, "vertical": True}],
               [content])


def row_frame(name, box, kids, fields):
    return obj(name, [rt(box), image(BROWN), {"type": "LayoutElement", "preferredWidth": box[0],
                                              "preferredHeight": box[1]}, fields],
               [obj("Inner", [rt((box[0] - 12, box[1] - 12)), image(LIGHT, raycast=False)])] + kids)


def left_label(name, value, size, box, pos, local=False, color=TEXT):
    return label(name, value, size, box, pos, color=color, align="MiddleLeft", local=local)


# --- The achievements and the statistics.

def achievement_box(name="AchievementBox"):
    fields = {"type": "AchievementBox", "states": [here("Open"), here("Reached"), here("Rewarded")],
              "messageText": here("Message"), "progressText": here("Progress"),
              "getButton": here("Reached/GetButton")}
    return row_frame(name, (900, 190), [
        pic("Trophy", (130, 130), (-360, 0), "ui/panels/trophy"),
        left_label("Message", "", 34, (480, 100), (-40, 30)),
        left_label("Progress", "", 32, (480, 50), (-40, -50), color=DARK_TEXT),
        obj("Open", [rt((220, 100), (320, 0))], [
            obj("Badge", [rt((210, 90)), image(GREY)], [
                obj("Label", [stretch(), text("未完成", 34, WHITE, local=True)])])]),
        obj("Reached", [rt((220, 100), (320, 0))], [button("GetButton", "领取", (210, 96), (0, 0), GREEN, size=40)],
            active=False),
        obj("Rewarded", [rt((220, 100), (320, 0))], [
            pic("Done", (80, 80), (-60, 0), "UIImages/hud/done"),
            label("Label", "已领取", 32, (130, 80), (45, 0), color=DARK_TEXT, local=True)], active=False),
    ], fields)


def achievement_window():
    fields = {"type": "AchievementUI", "achievementBox": ref("Panel/List/Content/AchievementBox"),
              "achievementBoxTemplate": "ui/panels/AchievementBox", "content": ref("Panel/List/Content"),
              "achievementCompleteProgressText": ref("Panel/Progress/Text"), "slider": ref("Panel/Progress/Slider"),
              "playTimeButton": ref("Panel/PlayTimeButton"), "closeButton": ref("Panel/CloseButton")}
    return title_window("UI_Achievement", fields, (980, 1640), "成就", [
        obj("Progress", [rt((900, 120), (0, 620))], [
            left_label("Text", "", 38, (520, 60), (-180, 26)),
            slider("Slider", (520, 26), (-180, -30)),
            ]),
        button("PlayTimeButton", "游戏数据", (300, 100), (290, 620), BLUE, size=38),
        scroll("List", (920, 1300), (0, -110), [achievement_box()]),
    ])


def statistic_row(i, key, icon):
    return obj("Row%d" % i, [rt((840, 104), (0, 530 - i * 118)), image(LIGHT)], [
        pic("Icon", (84, 84), (-360, 0), icon),
        left_label("Label", key, 38, (440, 90), (-60, 0), local=True),
        label("Value", "", 40, (260, 90), (280, 0), align="MiddleRight")])


def player_data_window():
    fields = {"type": "PlayerDataUI", "dataTexts": [ref("Panel/Rows/Row%d/Value" % i) for i in range(len(STATISTICS))],
              "closeButton": ref("Panel/CloseButton")}
    return title_window("UI_PlayerData", fields, (940, 1420), "游戏数据", [
        obj("Rows", [rt((860, 1200), (0, -70))], [statistic_row(i, k, icon) for i, (k, icon) in enumerate(STATISTICS)]),
    ])


# --- The monster book.

def monster_box(name="MonsterBox"):
    fields = {"type": "MonsterBox", "monsterNameText": here("Name"), "monsterMessageText": here("Message"),
              "monsterPic": here("Frame/Pic"), "mask": here("Frame/Mask"), "monsterDetailButton": here("Met")}
    return row_frame(name, (900, 230), [
        obj("Frame", [rt((190, 190), (-340, 0)), image(CREAM, raycast=False)], [
            pic("Pic", (170, 170), (0, 0)),
            pic("Mask", (190, 190), (0, 0), "ui/panels/fog", color=[1, 1, 1, 0.55])]),
        left_label("Name", "", 40, (520, 60), (60, 70)),
        obj("Message", [rt((560, 130), (70, -30)), text("", 28, DARK_TEXT, "UpperLeft")]),
        pic("Met", (64, 64), (395, 75), "UIImages/hud/done"),
    ], fields)


def monster_tab(name, key, x):
    return obj(name, [rt((300, 100), (x, 640)), image(YELLOW), {"type": "Button"}], [
        obj("Tag", [rt((300, 12), (0, -50), (0.5, 0.5)), image(RED, raycast=False)], active=False),
        obj("Label", [stretch(), text(key, 40, TEXT, local=True)])])


def monster_window():
    fields = {"type": "MonsterBag", "monsterBox": ref("Panel/List/Content/MonsterBox"),
              "monsterBoxTemplate": "ui/panels/MonsterBox", "content": ref("Panel/List/Content/Rows"),
              "buttons": [ref("Panel/NormalTab"), ref("Panel/BossTab")],
              "tags": [ref("Panel/NormalTab/Tag"), ref("Panel/BossTab/Tag")],
              "closeButton": ref("Panel/CloseButton"), "isBoss": False}
    rows = obj("Rows", [rt((900, 10)), {"type": "VerticalLayoutGroup", "spacing": 16},
                        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    return title_window("UI_ShowMonsters", fields, (980, 1640), "怪物图鉴", [
        monster_tab("NormalTab", "普通怪物", -170),
        monster_tab("BossTab", "首领", 170),
        scroll("List", (920, 1360), (0, -110), [monster_box(), rows]),
    ])


# --- The store.

def price(name, pos, icon="ui/icons/diamond", size=36):
    """A price: the paying item's picture and the amount beside it."""
    return obj(name, [rt((200, 60), pos)], [
        pic("Pic", (52, 52), (-60, 0), icon),
        left_label("Count", "", size, (130, 56), (35, 0))])


def gift_bag_cell(i):
    fields = {"type": "GiftBagBox", "giftBagNameText": here("Name"), "costCountText": here("Price/Count"),
              "detailButton": here("Detail"), "payButtton": here("Pay")}
    x, y = (-235 + 470 * (i % 2), 130 - 260 * (i // 2))
    return cell_frame("Gift%d" % i, (450, 240), (x, y), [
        pic("Box", (120, 120), (-145, 25), "ui/panels/gift"),
        label("Name", "", 34, (270, 90), (70, 60)),
        price("Price", (70, -5)),
        button("Detail", "详情", (170, 76), (-110, -75), BLUE, size=32),
        button("Pay", "购买", (170, 76), (110, -75), GREEN, size=32),
    ], extra=[fields], active=False)


def offer_cell(prefix, i, kind, y):
    fields = {"type": "InPurchasingBox", "commodityNameText": here("Name"), "commodityPic": here("Pic"),
              "commodityItemPic": here("Goods/Pic"), "commodityItemCountText": here("Goods/Count"),
              "costPic": here("Pay/Price/Pic"), "costCountText": here("Pay/Price/Count"),
              "payButtton": here("Pay"), "inPurchasingType": kind}
    return cell_frame("%s%d" % (prefix, i), (222, 330), (-348 + 232 * i, y), [
        label("Name", "", 28, (206, 76), (0, 118)),
        pic("Pic", (110, 110), (0, 30)),
        obj("Goods", [rt((206, 44), (0, -50))], [
            pic("Pic", (40, 40), (-50, 0)),
            left_label("Count", "", 30, (120, 44), (30, 0))]),
        obj("Pay", [rt((200, 80), (0, -115)), image(GREEN), {"type": "Button"}], [
            obj("Price", [rt((200, 80))], [
                pic("Pic", (44, 44), (-55, 0)),
                label("Count", "", 32, (190, 70), (0, 0), color=WHITE)])]),
    ], extra=[fields], active=False)


def shelf_title(name, key, y):
    return label(name, key, 40, (900, 56), (0, y), local=True)


def store_window():
    fields = {"type": "StoreUI", "giftBagBox": [ref("Panel/Gifts/Gift%d" % i) for i in range(GIFT_CELLS)],
              "diamondBox": [ref("Panel/Offers/Diamond%d" % i) for i in range(OFFER_CELLS)],
              "coinBox": [ref("Panel/Offers/Coin%d" % i) for i in range(OFFER_CELLS)],
              "closeButton": ref("Panel/CloseButton"), "adButton": ref("Panel/AdButton")}
    ad = obj("AdButton", [rt((420, 100), (0, -750)), image(YELLOW), {"type": "Button"}], [
        pic("Video", (64, 64), (-160, 0), "UIImages/hud/video"),
        obj("Label", [rt((230, 90), (-10, 0)), text("看广告", 34, TEXT, local=True)]),
        pic("Diamond", (56, 56), (130, 0), "ui/icons/diamond"),
        label("Count", "+5", 34, (70, 60), (180, 0))])
    return title_window("UI_Store", fields, (1000, 1720), "商店", [
        shelf_title("GiftTitle", "礼包", 695),
        obj("Gifts", [rt((940, 500), (0, 410))], [gift_bag_cell(i) for i in range(GIFT_CELLS)]),
        shelf_title("DiamondTitle", "钻石", 115),
        shelf_title("CoinTitle", "金币", -285),
        obj("Offers", [rt((940, 760), (0, 0))],
            [offer_cell("Diamond", i, "getDiamond", -80) for i in range(OFFER_CELLS)] +
            [offer_cell("Coin", i, "getCoin", -487) for i in range(OFFER_CELLS)]),
        ad,
    ], pos=(0, 0))


def gift_bag_detail_window():
    fields = {"type": "GiftBagDetailUI", "giftBagNameText": ref("Panel/Name"), "itemsText": ref("Panel/Items/Text"),
              "costCountText": ref("Panel/Price/Count"), "payButtton": ref("Panel/PayButton"),
              "closeButton": ref("Panel/CloseButton")}
    return window("UI_GiftBagDetail", fields, [panel((880, 1000), (0, 0), [
        close_button(),
        label("Name", "", 52, (680, 90), (0, 400)),
        obj("Items", [rt((780, 520), (0, 60)), image(LIGHT)], [
            obj("Text", [rt((740, 490)), text("", 36, TEXT, "UpperLeft")])]),
        price("Price", (-160, -300), size=40),
        button("PayButton", "购买", (300, 100), (170, -300), GREEN, size=40),
        label("Hint", "礼包物品", 30, (780, 50), (0, 345), color=DARK_TEXT, local=True),
    ])])


# --- The developer panel (its labels are the developer's own, not translated).

def dev_button(name, caption, pos, color=GREEN, box=(400, 100)):
    return button(name, caption, box, pos, color, size=34, local=False)


def gm_window():
    fields = {"type": "GMUI"}
    for field, path in (("addItemButton", "AddItem"), ("addRoleButton", "AddRole"), ("clearButton", "Clear"),
                        ("quickTimerButton", "QuickTimer"), ("normalTimerButton", "NormalTimer"),
                        ("adventureBackButton", "AdventureBack"), ("addSenButton", "Sensitivity/Add"),
                        ("reduceSenButton", "Sensitivity/Reduce"), ("addDamButton", "Dampening/Add"),
                        ("reduceDamButton", "Dampening/Reduce")):
        fields[field] = ref("Panel/" + path)
    fields.update({"closeButton": ref("Panel/CloseButton"), "senText": ref("Panel/Sensitivity/Text"),
                   "damText": ref("Panel/Dampening/Text")})

    def tuner(name, y):
        return obj(name, [rt((820, 100), (0, y))], [
            dev_button("Reduce", "-", (-340, 0), BLUE, (120, 100)),
            label("Text", "", 36, (520, 90), (0, 0)),
            dev_button("Add", "+", (340, 0), BLUE, (120, 100))])

    # The test window's button carries the scene part that opens TestFrame.
    test_window = dev_button("TestWindow", "Test window", (0, -475), GREEN, (820, 100))
    test_window["components"].append({"type": "HomeScene", "startbtn": ref(".")})
    return window("UI_GM", fields, [panel((900, 1120), (0, 0), [
        close_button(),
        label("Title", "GM", 56, (600, 90), (0, 470)),
        dev_button("AddItem", "Add items", (-215, 240)),
        dev_button("AddRole", "Add pigs", (215, 240)),
        dev_button("QuickTimer", "Timers x0.01", (-215, 110), YELLOW),
        dev_button("NormalTimer", "Timers x1", (215, 110), YELLOW),
        dev_button("AdventureBack", "Adventure -1 step", (-215, -20), BLUE),
        dev_button("Clear", "Clear all data", (215, -20), RED),
        tuner("Sensitivity", -200),
        tuner("Dampening", -330),
        test_window,
    ])])


TEMPLATES = {
    "ui/UI_Achievement": achievement_window,
    "ui/panels/AchievementBox": achievement_box,
    "ui/UI_PlayerData": player_data_window,
    "ui/UI_ShowMonsters": monster_window,
    "ui/panels/MonsterBox": monster_box,
    "ui/UI_Store": store_window,
    "ui/UI_GiftBagDetail": gift_bag_detail_window,
    "ui/UI_GM": gm_window,
}


def main():
    write_pictures()
    for path, make in TEMPLATES.items():
        write(path, make())


if __name__ == "__main__":
    main()

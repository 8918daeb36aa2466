#!/usr/bin/env python3
"""Writes the window templates of the item bag, the pig list and detail, the pig result panels and
the handbook (assets/templates/ui/...), in the look of the other windows: a cream panel in a brown
frame over a dimmed screen, flat rounded buttons in the four button colours, brown text.

  scripts/make_windows.py          writes every template it lists
  scripts/make_windows.py --list   prints their paths

Standard library only. Run it again after changing a layout and commit its output.
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "templates")

CREAM = [1.0, 0.957, 0.863, 1]
FRAME = [0.545, 0.353, 0.235, 1]
SAND = [0.945, 0.851, 0.627, 1]
TEXT = [0.29, 0.204, 0.149, 1]
WHITE = [1, 1, 1, 1]
GREEN = [0.486, 0.773, 0.353, 1]
YELLOW = [1.0, 0.831, 0.361, 1]
RED = [0.941, 0.404, 0.353, 1]
BLUE = [0.424, 0.714, 0.941, 1]
DIM = [0, 0, 0, 0.55]
SIGNS = {"‹", "›", "+", "-"}


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    pivot = anchor if pivot is None else pivot
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def obj(name, components, children=(), active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def image(color=WHITE, sprite=None, raycast=True, aspect=False):
    c = {"type": "Image", "color": list(color)}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    if aspect:
        c["preserveAspect"] = True
    return c


def text(value="", size=36, align="MiddleCenter", color=TEXT, local=False, rich=False):
    c = {"type": "TextEx", "text": value, "fontSize": size, "alignment": align, "raycastTarget": False,
         "color": list(color)}
    if local:
        c["m_Localization"] = True
    if rich:
        c["richText"] = True
    return c


def label(name, size, pos, value="", font=36, align="MiddleCenter", anchor=(0.5, 0.5), local=False,
          color=TEXT, active=True, rich=False):
    return obj(name, [rect(size, pos, anchor), text(value, font, align, color, local, rich)], active=active)


def picture(name, size, pos=(0, 0), sprite=None, anchor=(0.5, 0.5), active=True):
    return obj(name, [rect(size, pos, anchor), image(WHITE, sprite, raycast=False, aspect=True)], active=active)


def button(name, size, pos, color, caption=None, icon=None, anchor=(0.5, 0.5), font=36, active=True,
           caption_color=TEXT):
    children = []
    if icon:
        children.append(picture("Icon", [min(size) * 0.64] * 2, sprite=icon))
    if caption is not None:
        # signs are drawn as they are; words are text keys
        children.append(label("Label", [size[0] - 12, size[1] - 8], (0, 0), caption, font,
                              local=caption not in SIGNS, color=caption_color))
    return obj(name, [rect(size, pos, anchor), image(color), {"type": "Button"}], children, active=active)


def close_button(pos, anchor=(0.5, 0.5)):
    return button("CloseButton", (110, 110), pos, RED, icon="UIImages/hud/close", anchor=anchor)


def framed(name, size, pos=(0, 0), components=(), children=(), anchor=(0.5, 0.5)):
    """A cream panel with a brown frame."""
    inner = obj("Inner", [rect([size[0] - 24, size[1] - 24]), image(CREAM, raycast=False)])
    return obj(name, [rect(size, pos, anchor), image(FRAME)] + list(components), [inner] + list(children))


def window(name, component, panel, dim=DIM):
    root = obj(name, [{"type": "RectTransform", "stretch": True}, image(dim), component], [panel])
    return {"objects": [root]}


def ref(path):
    return {"ref": path}


# ---- the item bag ------------------------------------------------------------------------------

CELL = 170        # a cell and its gap
CELL_SIZE = 160
PAGE_COLS, PAGE_ROWS = 4, 5
PAGE_W, PAGE_H = CELL * PAGE_COLS, CELL * PAGE_ROWS
SLOT_X = 1100     # the left and right page slots lie off screen

BAG_TABS = ["crop", "allSeed", "fish", "allFry", "woodAndOre", "fertilizerFodder", "weapon", "other"]


def bag_cell(i, component):
    col, row = i % PAGE_COLS, i // PAGE_COLS
    # pivot at the centre, so that the cell's position is where the select frame goes
    pos = (col * CELL + CELL / 2, -(row * CELL + CELL / 2))
    return obj("Cell%d" % i, [rect((CELL_SIZE, CELL_SIZE), pos, (0, 1), (0.5, 0.5)), image([0.7, 0.7, 0.7, 1]),
                              {"type": "Button"}, component],
               [obj("Inner", [rect((CELL_SIZE - 14, CELL_SIZE - 14)), image(CREAM, raycast=False)]),
                picture("Picture", (116, 116), (0, 8)),
                obj("Count", [rect((CELL_SIZE - 10, 40), (0, 4), (0.5, 0)),
                              text("", 28, "MiddleRight")])],
               active=False)


def page(name, component):
    cells = [bag_cell(i, dict(component)) for i in range(PAGE_COLS * PAGE_ROWS)]
    return {"objects": [obj(name, [rect((PAGE_W, PAGE_H))], cells)]}


def page_sign():
    return {"objects": [obj("PageSign", [rect((26, 26)), image(WHITE, "UIImages/bag/dot", raycast=False)])]}


def page_slots():
    return [obj(n, [rect((PAGE_W, PAGE_H), (x, 0))]) for n, x in (("Left", -SLOT_X), ("Centre", 0), ("Right", SLOT_X))]


def message_strip(name, component, pos, extra=()):
    return framed(name, (860, 200), pos, [component],
                  [picture("Pic", (150, 150), (-340, 0)),
                   label("Name", (560, 56), (110, 60), "", 40, "MiddleLeft"),
                   label("Value", (560, 44), (110, 12), "", 30, "MiddleLeft"),
                   label("Message", (560, 90), (110, -48), "", 26, "UpperLeft")] + list(extra))


def paged_area(name, pos, extra=()):
    """Pages in three slots, page marks, arrows and the select frame."""
    return obj(name, [rect((PAGE_W, PAGE_H), pos)],
               [obj("PagePos", [rect((PAGE_W, PAGE_H))], page_slots()),
                obj("Select", [rect((CELL_SIZE + 16, CELL_SIZE + 16)), image(YELLOW, "UIImages/bag/select", raycast=False)],
                    active=False),
                button("PageLeft", (80, 160), (PAGE_W / 2 + 55, 0), YELLOW, caption="›", font=64),
                button("PageRight", (80, 160), (-PAGE_W / 2 - 55, 0), YELLOW, caption="‹", font=64),
                obj("PageSigns", [rect((600, 30), (0, -PAGE_H / 2 - 35))])] + list(extra))


def bag():
    tabs = []
    tab_w = 112
    for j, kind in enumerate(BAG_TABS):
        x = (j - (len(BAG_TABS) - 1) / 2) * (tab_w + 4)
        tabs.append(obj("Tab%d" % j, [rect((tab_w, 96), (x, 0)), image(SAND),
                                      {"type": "Toggle", "isOn": False, "graphic": ref("./On")}],
                        [obj("On", [rect((tab_w, 96)), image(YELLOW, raycast=False)]),
                         label("Label", (tab_w - 2, 90), (0, 0), kind, 20, local=True)]))
    empty = [obj("EmptyCover", [rect((520, 300), (0, 60)), image(SAND, raycast=False)],
                 [label("Text", (500, 120), (0, 0), "空空如也", 44, local=True)], active=False)]
    area = paged_area("Boxes", (0, 170), empty + [
        message_strip("Message", {"type": "BagMessage", "pic": ref("./Pic"), "nameText": ref("./Name"),
                                  "valueText": ref("./Value"), "messageText": ref("./Message")}, (0, -610)),
        button("Confirm", (300, 110), (0, -790), GREEN, caption="确定", font=44)])
    sell = obj("Sell", [rect((860, 110), (0, -620))], [
        button("Min", (90, 90), (-385, 0), BLUE, caption="最小", font=26),
        button("Reduce", (90, 90), (-285, 0), BLUE, caption="-", font=56),
        label("Count", (110, 90), (-185, 0), "1", 44),
        button("Add", (90, 90), (-85, 0), BLUE, caption="+", font=56),
        button("Max", (90, 90), (15, 0), BLUE, caption="最大", font=26),
        button("SellButton", (300, 100), (270, 0), YELLOW, caption=None)
    ])
    # the price line sits on the sell button
    sell["children"][-1]["children"] = [label("Price", (290, 90), (0, 0), "", 36)]
    # The background stands alone (its inner cream stretches with it), so that the single-kind
    # layout can shorten it and move the cells up without moving what lies on it.
    inner = obj("Inner", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                           "sizeDelta": [-24, -24], "anchoredPosition": [0, 0]}, image(CREAM, raycast=False)])
    bg = obj("Bg", [rect((960, 1560)), image(FRAME)], [inner])
    root_children = [
        bg,
        obj("Title", [rect((520, 110), (0, 830)), image(FRAME)],
            [label("Text", (500, 100), (0, 0), "背包", 56, local=True, color=WHITE)]),
        obj("Tabs", [rect((940, 100), (0, 680))], [obj("Strip", [rect((940, 100))], tabs)]),
        area, sell, close_button((0, -800))]
    bag_component = {
        "type": "Bag", "closeButton": ref("CloseButton"), "bagTitle": ref("Title/Text"),
        "bagPage": "ui/bag/BagPage", "bagPagePos": [ref("Boxes/PagePos/Left"), ref("Boxes/PagePos/Centre"),
                                                     ref("Boxes/PagePos/Right")],
        "pageSignParent": ref("Boxes/PageSigns"), "pageSign": "ui/bag/PageSign",
        "messagePanel": ref("Boxes/Message"), "selectSign": ref("Boxes/Select"),
        "comfirmButton": ref("Boxes/Confirm"), "bagTypes": BAG_TABS, "allBagTabs": ref("Tabs"),
        "bagSelectPanel": ref("Tabs/Strip"), "sellPanel": ref("Sell"),
        "sellButton": ref("Sell/SellButton"), "addCountButton": ref("Sell/Add"),
        "reduceCountButton": ref("Sell/Reduce"), "maxCountButton": ref("Sell/Max"),
        "minCountButton": ref("Sell/Min"), "countNowText": ref("Sell/Count"),
        "priceText": ref("Sell/SellButton/Price"), "boxesPanel": ref("Boxes"), "bg": ref("Bg"),
        "emptyCover": [ref("Boxes/EmptyCover")], "pageLeftButton": ref("Boxes/PageLeft"),
        "pageRightButton": ref("Boxes/PageRight")}
    root = obj("UI_Bag", [{"type": "RectTransform", "stretch": True}, image(DIM), bag_component], root_children)
    return {"objects": [root]}


# ---- pigs ----------------------------------------------------------------------------------------

ATTRIBUTES = ["力量", "智力", "勤奋", "幸运"]


def stamina_bar(name, size, pos, anchor=(0.5, 0.5)):
    fill = obj("Fill", [{"type": "RectTransform", "stretch": True}, image(GREEN, raycast=False)])
    return obj(name, [rect(size, pos, anchor), image([0.78, 0.69, 0.55, 1], raycast=False),
                      {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "fillRect": ref("./Area/Fill")}],
               [obj("Area", [{"type": "RectTransform", "stretch": True}], [fill])])


def attribute_row(name, pos, width, font=30, prefix="", values=None, key_font=None):
    """Four labelled attribute values side by side (the names at key_font, else 6 below the values)."""
    children = []
    step = width / 4
    for i, key in enumerate(ATTRIBUTES):
        x = -width / 2 + step * (i + 0.5)
        children.append(label("Key%d" % i, (step - 6, 40), (x, 22), key, key_font or font - 6, local=True,
                              color=[0.45, 0.33, 0.25, 1]))
        children.append(label((values or ["Str", "Int", "Dil", "Luc"])[i], (step - 6, 44), (x, -20), "", font))
    return obj(name, [rect((width, 90), pos)], children)


def role_box():
    weapons = obj("Weapons", [rect((300, 90), (150, -10)), image(SAND, raycast=False)],
                  [picture("Weapon%d" % i, (80, 80), (-100 + 100 * i, 0)) for i in range(3)] +
                  [button("ChangeWeapon", (300, 90), (0, 0), [1, 1, 1, 0.01])], active=False)
    row = obj("RoleBox", [rect((900, 200)), image(SAND),
                          {"type": "LayoutElement", "preferredWidth": 900, "preferredHeight": 200},
                          {"type": "RoleBox", "nameText": ref("./Name"), "strText": ref("./Attributes/Str"),
                           "intText": ref("./Attributes/Int"), "dilText": ref("./Attributes/Dil"),
                           "lucText": ref("./Attributes/Luc"), "pigPic": ref("./Pic"),
                           "statePic": ref("./State"), "chooseButton": ref("./Choose"),
                           "detailButton": ref("./Detail"), "weaponPanel": ref("./Weapons"),
                           "ChangeWeaponButton": ref("./Weapons/ChangeWeapon"),
                           "weaponPic": [ref("./Weapons/Weapon%d" % i) for i in range(3)],
                           "ppSlider": ref("./PP"), "ppText": ref("./PP/Text")}],
              [obj("Inner", [rect((886, 186)), image(CREAM, raycast=False)]),
               picture("Pic", (160, 160), (-355, 0)),
               picture("State", (64, 64), (-290, 55)),
               label("Name", (300, 50), (-110, 60), "", 36, "MiddleLeft"),
               attribute_row("Attributes", (-40, -10), 380, key_font=20),
               stamina_bar("PP", (300, 30), (-110, -72)),
               button("Choose", (200, 100), (330, 0), GREEN, caption="选择", font=36),
               button("Detail", (200, 100), (330, 0), YELLOW, caption="详情", font=36),
               weapons])
    row["children"][5]["children"].append(label("Text", (300, 30), (0, 0), "", 24))
    return {"objects": [row]}


def role_bag():
    rows_content = obj("Content", [rect((900, 400), (0, 0), (0.5, 1)),
                                   {"type": "VerticalLayoutGroup", "spacing": 14},
                                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                       [role_box()["objects"][0] | {"name": "RoleBox"},
                        role_box()["objects"][0] | {"name": "RoleBox2"}])
    view = obj("Scroll", [rect((900, 1260), (0, -40)), {"type": "RectMask2D"},
                          {"type": "ScrollRect", "content": ref("./Content"), "horizontal": False, "vertical": True}],
               [rows_content])
    panel = framed("Bg", (960, 1560), (0, 0), children=[
        obj("Title", [rect((520, 110), (0, 830)), image(FRAME)],
            [label("Text", (500, 100), (0, 0), "猪猪", 56, local=True, color=WHITE)]),
        label("Count", (500, 60), (-180, 710), "", 40, "MiddleLeft"),
        button("ChangeMessage", (240, 90), (320, 710), BLUE, caption="装备", font=34),
        view])
    component = {"type": "RoleBag", "roleBox": ref("Bg/Scroll/Content/RoleBox"),
                 "roleBox2": ref("Bg/Scroll/Content/RoleBox2"), "roleBoxTemplate": "ui/roles/RoleBox",
                 "content": ref("Bg/Scroll/Content"), "closeButton": ref("CloseButton"),
                 "changeMessageButton": ref("Bg/ChangeMessage"), "roleCountText": ref("Bg/Count")}
    root = obj("UI_ShowRoles", [{"type": "RectTransform", "stretch": True}, image(DIM), component],
               [panel, close_button((0, -800))])
    return {"objects": [root]}


def equipment_slot(name, pos):
    return obj(name, [rect((860, 150), pos), image(SAND)],
               [button("Slot", (130, 130), (-355, 0), CREAM),
                picture("Pic", (110, 110), (-355, 0)),
                label("Name", (480, 50), (-30, 35), "", 32, "MiddleLeft"),
                label("Message", (480, 60), (-30, -25), "", 22, "UpperLeft"),
                button("Remove", (150, 80), (335, 0), RED, caption="卸下", font=30)])


def role_detail():
    fights = ["生命", "攻击", "暴击", "攻速", "移速"]
    fight_row = obj("Fight", [rect((860, 90), (0, 270))],
                    sum(([label("Key%d" % i, (160, 36), (-344 + 172 * i, 22), k, 24, local=True,
                                color=[0.45, 0.33, 0.25, 1]),
                          label(["HP", "AP", "Crit", "AttackSpeed", "MoveSpeed"][i], (160, 44), (-344 + 172 * i, -20),
                                "", 32)] for i, k in enumerate(fights)), []))
    tags = obj("Tags", [rect((860, 50), (0, 390))],
               [label("Tag%d" % i, (200, 46), (-315 + 210 * i, 0), "", 26, color=[0.42, 0.3, 0.55, 1])
                for i in range(4)])
    panel = framed("Bg", (960, 1620), (0, 0), children=[
        picture("Pic", (260, 260), (-300, 610)),
        label("Name", (520, 70), (130, 700), "", 48, "MiddleLeft"),
        label("Introduce", (520, 120), (130, 600), "", 26, "UpperLeft"),
        attribute_row("Attributes", (0, 470), 860, 36, values=["Pow", "Inte", "Dil", "Luc"]),
        tags, fight_row,
        stamina_bar("PP", (560, 40), (-100, 170)),
        button("Coffee", (180, 80), (330, 170), BLUE, caption="咖啡", font=32),
        equipment_slot("Weapon", (0, 30)), equipment_slot("Shield", (0, -130)), equipment_slot("Ring", (0, -290)),
        button("GiveBook", (260, 100), (-280, -460), YELLOW, caption="读书", font=36),
        button("FreeRole", (260, 100), (280, -460), RED, caption="遣散", font=36)])
    panel["children"][7]["children"].append(label("Text", (560, 40), (0, 0), "", 26))
    slots = ["Weapon", "Shield", "Ring"]
    component = {"type": "RoleDetail", "rolePic": ref("Bg/Pic"), "nameText": ref("Bg/Name"),
                 "tagsText": [ref("Bg/Tags/Tag%d" % i) for i in range(4)],
                 "powText": ref("Bg/Attributes/Pow"), "inteText": ref("Bg/Attributes/Inte"),
                 "dilText": ref("Bg/Attributes/Dil"), "lucText": ref("Bg/Attributes/Luc"),
                 "hpText": ref("Bg/Fight/HP"), "apText": ref("Bg/Fight/AP"), "critRateText": ref("Bg/Fight/Crit"),
                 "attackSpeedText": ref("Bg/Fight/AttackSpeed"), "moveSpeedText": ref("Bg/Fight/MoveSpeed"),
                 "introduceText": ref("Bg/Introduce"),
                 "weaponNameText": ref("Bg/Weapon/Name"), "shieldNameText": ref("Bg/Shield/Name"),
                 "ringNameText": ref("Bg/Ring/Name"), "weaponMessageText": ref("Bg/Weapon/Message"),
                 "shieldMessageText": ref("Bg/Shield/Message"), "ringMessageText": ref("Bg/Ring/Message"),
                 "weaponPic": ref("Bg/Weapon/Pic"), "shieldPic": ref("Bg/Shield/Pic"), "ringPic": ref("Bg/Ring/Pic"),
                 "GiveBookButton": ref("Bg/GiveBook"),
                 "weaponButton": [ref("Bg/%s/Slot" % s) for s in slots],
                 "removeWeaponButton": [ref("Bg/%s/Remove" % s) for s in slots],
                 "ppSlider": ref("Bg/PP"), "ppText": ref("Bg/PP/Text"), "ppRecoverButton": ref("Bg/Coffee"),
                 "freeRoleButton": ref("Bg/FreeRole"), "closeButton": ref("CloseButton")}
    root = obj("UI_ShowRolesDetail", [{"type": "RectTransform", "stretch": True}, image(DIM), component],
               [panel, close_button((0, -840))])
    return {"objects": [root]}


def class_pig():
    rows = []
    for i, key in enumerate(ATTRIBUTES):
        y = 60 - 90 * i
        rows += [label("Key%d" % i, (200, 70), (-230, y), key, 36, local=True),
                 label("Old%d" % i, (160, 70), (-40, y), "", 40),
                 label("New%d" % i, (240, 70), (170, y), "", 40, "MiddleLeft", color=[0.3, 0.6, 0.2, 1])]
    box = framed("Box", (760, 900), (0, 60), children=[
        picture("Pic", (240, 240), (0, 280)),
        label("Name", (600, 70), (0, 130), "", 48)] + rows)
    component = {"type": "ClassPigUI", "box": ref("Box"), "rolePic": ref("Box/Pic"), "nameText": ref("Box/Name"),
                 "text": [ref("Box/Old%d" % i) for i in range(4)],
                 "text_Add": [ref("Box/New%d" % i) for i in range(4)], "nextButton": ref("Next")}
    root = obj("UI_ClassPig", [{"type": "RectTransform", "stretch": True}, image(DIM), component],
               [box, button("Next", (300, 110), (0, -470), GREEN, caption="确定", font=44)])
    return {"objects": [root]}


def get_coffee():
    box = framed("Box", (700, 640), (0, 60), [{"type": "Animator", "controller": "ui/getCoffee"}], children=[
        picture("Pic", (260, 260), (0, 130)),
        stamina_bar("PP", (560, 50), (0, -110))])
    box["children"][-1]["children"].append(label("Text", (560, 50), (0, 0), "", 32))
    component = {"type": "GetCoffeeUI", "coffeePic": ref("Box/Pic"), "ppText": ref("Box/PP/Text"),
                 "ppSlider": ref("Box/PP"), "animator": ref("Box")}
    root = obj("UI_GetCoffee", [{"type": "RectTransform", "stretch": True}, image(DIM), component], [box])
    return {"objects": [root]}


def role_panel():
    """The card of one work place, for the building and land panels to place."""
    pig = obj("Pig", [rect((300, 440))], [
        picture("Pic", (150, 150), (0, 130)),
        label("Name", (280, 44), (0, 30), "", 32),
        obj("Attributes", [rect((280, 100), (0, -40))],
            sum(([label("Key%d" % i, (70, 30), (-105 + 70 * i, 20), k, 16, local=True, color=[0.45, 0.33, 0.25, 1]),
                  label(["Str", "Int", "Dil", "Luc"][i], (70, 40), (-105 + 70 * i, -16), "", 28)]
                 for i, k in enumerate(ATTRIBUTES)), [])),
        label("Message", (280, 60), (0, -112), "", 20, rich=True),
        stamina_bar("PP", (200, 28), (-30, -165)),
        button("Coffee", (64, 64), (115, -165), BLUE, icon="UIImages/hud/coffee"),
        button("Remove", (64, 64), (115, 185), RED, icon="UIImages/hud/close")])
    pig["children"][4]["children"].append(label("Text", (200, 28), (0, 0), "", 20))
    card = obj("RolePanel", [rect((300, 440)), image(FRAME),
                             {"type": "RolePanel", "nameText": ref("./Pig/Name"), "strText": ref("./Pig/Attributes/Str"),
                              "intText": ref("./Pig/Attributes/Int"), "dilText": ref("./Pig/Attributes/Dil"),
                              "lucText": ref("./Pig/Attributes/Luc"), "roleMessageText": ref("./Pig/Message"),
                              "addButton": ref("./Add"), "rolePanel": ref("./Pig"), "removeButton": ref("./Pig/Remove"),
                              "rolePic": ref("./Pig/Pic"), "ppSlider": ref("./Pig/PP"), "ppText": ref("./Pig/PP/Text"),
                              "ppRecoverButton": ref("./Pig/Coffee")}],
               [obj("Inner", [rect((288, 428)), image(CREAM, raycast=False)]),
                button("Add", (160, 160), (0, 0), GREEN, caption="+", font=96), pig])
    return {"objects": [card]}


# ---- the handbook --------------------------------------------------------------------------------

HANDBOOK_TABS = ["crop", "allSeed", "fish", "allFry", "wood", "ore", "weapon", "animal", "food", "book",
                 "weapon_Tool"]


def hand_book():
    tabs = []
    per_row = 6
    tab_w = 150
    for j, kind in enumerate(HANDBOOK_TABS):
        row, col = divmod(j, per_row)
        x = (col - (per_row - 1) / 2) * (tab_w + 6)
        tabs.append(obj("Tab%d" % j, [rect((tab_w, 80), (x, 45 - row * 88)), image(SAND),
                                      {"type": "Toggle", "isOn": j == 0, "graphic": ref("./On")}],
                        [obj("On", [rect((tab_w, 80)), image(YELLOW, raycast=False)]),
                         label("Label", (tab_w - 4, 74), (0, 0), kind, 23, local=True)]))
    cook = button("Cook", (160, 70), (330, -60), GREEN, caption="详情", font=28)
    area = paged_area("Boxes", (0, 90), [
        message_strip("Message", {"type": "HandBookMessage", "pic": ref("./Pic"), "nameText": ref("./Name"),
                                  "valueText": ref("./Value"), "messageText": ref("./Message"),
                                  "cookDetailButton": ref("./Cook")}, (0, -610), [cook])])
    panel = framed("Bg", (960, 1640), (0, -20), children=[
        obj("Title", [rect((520, 110), (0, 870)), image(FRAME)],
            [label("Text", (500, 100), (0, 0), "图鉴", 56, local=True, color=WHITE)]),
        obj("Tabs", [rect((940, 180), (0, 690))], tabs), area])
    component = {"type": "HandBookUI", "closeButton": ref("CloseButton"), "bagPage": "ui/handbook/HandBookPage",
                 "bagPagePos": [ref("Bg/Boxes/PagePos/Left"), ref("Bg/Boxes/PagePos/Centre"),
                                ref("Bg/Boxes/PagePos/Right")],
                 "pageSignParent": ref("Bg/Boxes/PageSigns"), "pageSign": "ui/bag/PageSign",
                 "messagePanel": ref("Bg/Boxes/Message"), "selectSign": ref("Bg/Boxes/Select"),
                 "bagSelectPanel": ref("Bg/Tabs"), "pageLeftButton": ref("Bg/Boxes/PageLeft"),
                 "pageRightButton": ref("Bg/Boxes/PageRight")}
    root = obj("UI_HandBook", [{"type": "RectTransform", "stretch": True}, image(DIM), component],
               [panel, close_button((0, -860))])
    return {"objects": [root]}


def hand_book_page():
    t = page("HandBookPage", {"type": "HandBookBox", "itemImage": ref("./Picture"), "box": ref(".")})
    for cell in t["objects"][0]["children"]:
        cell["children"] = [c for c in cell["children"] if c["name"] != "Count"]
    return t


TEMPLATES = {
    "ui/UI_Bag": bag,
    "ui/bag/BagPage": lambda: page("BagPage", {"type": "BagBox", "countText": ref("./Count"),
                                                "itemImage": ref("./Picture"), "box": ref(".")}),
    "ui/bag/PageSign": page_sign,
    "ui/UI_ShowRoles": role_bag,
    "ui/roles/RoleBox": role_box,
    "ui/roles/RolePanel": role_panel,
    "ui/UI_ShowRolesDetail": role_detail,
    "ui/UI_ClassPig": class_pig,
    "ui/UI_GetCoffee": get_coffee,
    "ui/UI_HandBook": hand_book,
    "ui/handbook/HandBookPage": hand_book_page,
}


def write_templates(templates):
    """Writes each template path (under assets/templates, without ".json") with what its maker returns."""
    for path, make in templates.items():
        file = os.path.join(OUT, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        made = make()
        with open(file, "w", encoding="utf-8") as f:
            json.dump(made, f, ensure_ascii=False, indent=2)
            f.write("\n")


def main():
    if "--list" in sys.argv:
        for path in TEMPLATES:
            print(path)
        return
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()

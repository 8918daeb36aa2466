#!/usr/bin/env python3
"""Writes the object templates of the restaurant, the pub, the market and the travelling tradesmen.

    scripts/make_shops.py

- the windows UI_Restaurant, UI_RestaurantCook, UI_RestaurantGetFood, UI_Pub,
  UI_ShowPubRolesDetail, UI_Market (with its page ui/market/MarketPage), UI_CargoTrade and
  UI_SpecialMarket;
- the travelling tradesmen of TravellingTradesmanData on the home map, into the map template
  assets/templates/Prefabs/New/Scene_New/Home.json (its other objects are kept as they are).

The windows share the look and the helpers of scripts/make_home.py. Python standard library only;
the output is the same on every run.
"""
import json
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
from make_home import (BLUE, BROWN, CREAM, GREEN, RED, TEXT, WHITE, WOOD, YELLOW, TEMPLATES, building_window_fields,  # noqa: E402
                       building_window_top, button, close_button, image, label, level_up_box, map_button, obj, panel,
                       ref, rows, rt, slider, sprite, stretch, text, window, world_canvas, write)

LIGHT = [0.94, 0.88, 0.74, 1]
GREY = [0.78, 0.76, 0.72, 1]


def here(path):
    """A reference from the object that holds the field (the others are from the template's root)."""
    return ref(path if path == "." else "./" + path)


def pic(name, box, pos, path=None, color=WHITE, active=True, raycast=False):
    return obj(name, [rt(box, pos), image(color, path, raycast, True)], active=active)


def cell_frame(name, box, pos, kids, extra=(), active=True):
    """A cream cell with a brown rim."""
    return obj(name, [rt(box, pos), image(BROWN)] + list(extra),
               [obj("Inner", [rt((box[0] - 12, box[1] - 12)), image(LIGHT, raycast=False)])] + list(kids), active=active)


def icon_with_count(name, pos, size=96):
    """A GeneralIcon: the item's picture and its count; a tap shows the item's detail."""
    return obj(name, [rt((size, size), pos), image(LIGHT), {"type": "Button"},
                      {"type": "GeneralIcon", "icon": here("Icon"), "countText": here("Count"), "button": here(".")}], [
        obj("Icon", [rt((size - 16, size - 16)), image(WHITE, raycast=False, aspect=True)]),
        obj("Count", [rt((size, 34), (0, 4), (0.5, 0), (0.5, 0)), text("", 26, TEXT)])])


def role_card(pos):
    """The pig card of the restaurant's cook (RolePanel): empty with its add button, or the pig."""
    attrs = []
    for i, key in enumerate(("Str", "Int", "Dil", "Luc")):
        attrs.append(label(key, "", 26, (90, 40), (-20 + i * 70, -30), color=TEXT))
    filled = obj("Filled", [stretch()], [
        obj("Pic", [rt((130, 130), (-120, 20)), image(WHITE, raycast=False, aspect=True)]),
        label("Name", "", 32, (220, 50), (80, 70)),
        obj("Attrs", [rt((300, 60), (90, 10))], attrs),
        slider("PP", (220, 22), (80, -60)),
        label("PPText", "", 24, (140, 36), (120, -90)),
        obj("Coffee", [rt((64, 64), (-40, -90)), image(WOOD), {"type": "Button"}],
            [obj("Icon", [rt((48, 48)), image(WHITE, "UIImages/hud/coffee", False, True)])]),
        obj("Remove", [rt((64, 64), (170, 90)), image(RED), {"type": "Button"}],
            [obj("Icon", [rt((44, 44)), image(WHITE, "ui/icons/close", False, True)])])], active=False)
    add = button("Add", "", (150, 150), (0, 0), GREEN, extra=[
        obj("Plus", [rt((90, 90)), image(WHITE, "UIImages/hud/pigs", False, True)])])
    return obj("RoleCard", [rt((420, 250), pos), image(BROWN), {
        "type": "RolePanel", "nameText": here("Filled/Name"), "strText": here("Filled/Attrs/Str"),
        "intText": here("Filled/Attrs/Int"), "dilText": here("Filled/Attrs/Dil"), "lucText": here("Filled/Attrs/Luc"),
        "addButton": here("Add"), "rolePanel": here("Filled"), "removeButton": here("Filled/Remove"),
        "rolePic": here("Filled/Pic"), "ppSlider": here("Filled/PP"), "ppText": here("Filled/PPText"),
        "ppRecoverButton": here("Filled/Coffee")}],
        [obj("Inner", [rt((408, 238)), image(LIGHT, raycast=False)]), filled, add])


# --- The restaurant.

def kitchen(k, x, y):
    unlock = obj("Unlock", [stretch()], [
        pic("Stove", (170, 150), (0, 40), "shops/kitchen_stove"),
        button("CookButton", "做菜", (200, 80), (0, -100), GREEN),
        label("Time", "", 30, (220, 44), (0, -70)),
        slider("Slider", (200, 22), (0, -110)),
        obj("AdButton", [rt((70, 60), (90, 120)), image(YELLOW), {"type": "Button"}],
            [obj("Icon", [rt((44, 44)), image(WHITE, "UIImages/hud/video", False, True)])]),
        pic("FoodPic", (110, 110), (0, 40)),
        button("HarvestButton", "收获", (200, 80), (0, -100), YELLOW)], active=False)
    lock = obj("Lock", [stretch(), image(GREY)], [
        pic("Icon", (90, 90), (0, 20), "UIImages/hud/lock"),
        label("Label", "未解锁", 30, (220, 50), (0, -80), local=True)])
    return cell_frame("Kitchen%d" % k, (270, 320), (x, y), [lock, unlock], extra=[{
        "type": "RestaurantKitchen", "kitchenID": 267 + k, "lockList": [], "idleList": [here("Unlock/CookButton")],
        "runList": [here("Unlock/Time"), here("Unlock/Slider"), here("Unlock/AdButton")],
        "completeList": [here("Unlock/FoodPic"), here("Unlock/HarvestButton")], "cookButton": here("Unlock/CookButton"),
        "harvestButton": here("Unlock/HarvestButton"), "adButton": here("Unlock/AdButton"),
        "foodPic": here("Unlock/FoodPic"), "lockUI": here("Lock"), "unlockUI": here("Unlock"),
        "timeText": here("Unlock/Time"), "slider": here("Unlock/Slider")}])


def selling_box(k, x, y):
    face = obj("Food", [rt((120, 120), (0, 10)), image(WHITE)], [
        obj("Pic", [rt((96, 96)), image(WHITE, raycast=False, aspect=True)]),
        obj("Count", [rt((110, 36), (0, -50)), text("", 28, TEXT)])], active=False)
    return cell_frame("Box%d" % k, (136, 170), (x, y), [
        button("Add", "", (100, 100), (0, 10), GREEN, extra=[label("Plus", "+", 64, (100, 100), (0, 0), color=WHITE)]),
        face,
        obj("Remove", [rt((48, 48), (50, 70)), image(RED), {"type": "Button"}],
            [obj("Icon", [rt((34, 34)), image(WHITE, "ui/icons/close", False, True)])], active=False)],
        extra=[{"type": "RestaurantSellingBox", "foodBox": here("Food"), "itemImage": here("Food/Pic"),
                "countText": here("Food/Count"), "addButton": here("Add"), "removeButton": here("Remove")}])


def dining_room(i):
    waiters = [obj("restaurant%d" % w, [rt((120, 140), (-300 + w * 200, -60)), image(WHITE, "shops/waiter", False, True),
                                        {"type": "restaurantRole"}], active=False) for w in range(4)]
    return obj("Room%d" % i, [rt((880, 320)), image(WHITE, "shops/restaurant_room_%d" % i, False)], waiters,
               active=i == 0)


def restaurant_window():
    fields = building_window_fields()
    fields.update({
        "type": "RestaurantUI", "kitchenSlots": [ref("Panel/Kitchens/Kitchen%d" % k) for k in range(3)],
        "foodSelling": [ref("Panel/Counter/Box%d" % k) for k in range(6)], "rolePanel": ref("Panel/RoleCard"),
        "restaurantScenes": [ref("Panel/Rooms/Room%d" % i) for i in range(3)], "closeSign": ref("Panel/Rooms/Closed"),
        "sellMoneyText": ref("Panel/Takings/Money"), "getMoneyButton": ref("Panel/Takings/GetMoneyButton")})
    rooms = obj("Rooms", [rt((880, 320), (0, 560))], [dining_room(i) for i in range(3)] + [
        pic("Closed", (260, 160), (0, 0), "shops/closed_sign", active=False)])
    kitchens = obj("Kitchens", [rt((880, 330), (0, 215))], [kitchen(k, -290 + 290 * k, 0) for k in range(3)])
    counter = obj("Counter", [rt((900, 200), (0, -345)), image(WOOD)],
                  [selling_box(k, -375 + 150 * k, 0) for k in range(6)])
    takings = obj("Takings", [rt((400, 250), (240, -110))], [
        pic("Coin", (64, 64), (-120, 60), "ui/icons/coin"),
        label("Money", "", 48, (240, 70), (40, 60)),
        button("GetMoneyButton", "领取", (260, 90), (0, -50), YELLOW)])
    return window("UI_Restaurant", fields, [panel((980, 1800), (0, -20), building_window_top() + [
        rooms, kitchens, role_card((-240, -110)), takings, counter, level_up_box((0, -650))])])


def cook_window():
    tabs = [button("Tab%d" % j, "", (150, 80), (-300 + j * 150, 0), BLUE, extra=[
        label("Level", "Lv%d" % (j + 1), 34, (150, 80), (0, 0), color=WHITE),
        obj("Selected", [rt((150, 12), (0, -46)), image(YELLOW, raycast=False)], active=False)]) for j in range(5)]
    cells = [obj("Food%d" % k, [rt((140, 140), (-330 + (k % 5) * 165, 70 - (k // 5) * 160)), image(LIGHT),
                                {"type": "Button"}, {"type": "RestaurantCookBox", "itemImage": here("Pic")}],
                 [obj("Pic", [rt((116, 116)), image(WHITE, raycast=False, aspect=True)])], active=False)
             for k in range(10)]
    rows_ = [obj("Res%d" % j, [rt((260, 120), (-280 + j * 280, 0))], [
        obj("Pic", [rt((80, 80), (-80, 0)), image(WHITE, raycast=False, aspect=True)]),
        label("Name", "", 28, (160, 40), (40, 20)),
        label("Count", "", 30, (160, 40), (40, -24))]) for j in range(3)]
    food = obj("FoodPanel", [rt((880, 520), (0, -200))], [
        obj("Frame", [rt((170, 170), (-330, 150)), image(WHITE)],
            [obj("Pic", [rt((140, 140)), image(WHITE, raycast=False, aspect=True)])]),
        label("Name", "", 44, (560, 60), (100, 200), align="MiddleLeft"),
        label("Value", "", 32, (560, 50), (100, 140), align="MiddleLeft"),
        label("Message", "", 28, (560, 80), (100, 80), align="UpperLeft"),
        obj("Resources", [rt((860, 130), (0, -80))], rows_)])
    add = obj("AddPanel", [rt((880, 200), (0, -540))], [
        label("CountNeed", "", 30, (300, 44), (-250, 50)),
        button("Reduce", "-", (90, 90), (-330, -30), BLUE, size=56, local=False),
        label("CountNow", "", 48, (120, 90), (-220, -30)),
        button("Add", "+", (90, 90), (-110, -30), BLUE, size=56, local=False),
        label("CountHave", "", 30, (340, 44), (200, 50)),
        label("Predict", "", 36, (340, 60), (200, -30))])
    comp = {"type": "RestaurantCookUI", "foodPanel": ref("Panel/FoodPanel"), "foodBox": ref("Panel/FoodPanel/Frame"),
            "foodPic": ref("Panel/FoodPanel/Frame/Pic"), "nameText": ref("Panel/FoodPanel/Name"),
            "valueText": ref("Panel/FoodPanel/Value"), "messageText": ref("Panel/FoodPanel/Message"),
            "resources": [ref("Panel/FoodPanel/Resources/Res%d" % j) for j in range(3)],
            "resourcesPic": [ref("Panel/FoodPanel/Resources/Res%d/Pic" % j) for j in range(3)],
            "resourcesNameText": [ref("Panel/FoodPanel/Resources/Res%d/Name" % j) for j in range(3)],
            "resourcesCountText": [ref("Panel/FoodPanel/Resources/Res%d/Count" % j) for j in range(3)],
            "lvButton": [ref("Panel/Tabs/Tab%d" % j) for j in range(5)],
            "selectedLvButton": [ref("Panel/Tabs/Tab%d/Selected" % j) for j in range(5)],
            "foodBoxes": [ref("Panel/Foods/Food%d" % k) for k in range(10)], "selectSign": ref("Panel/Foods/Select"),
            "addPanel": ref("Panel/AddPanel"), "countNowText": ref("Panel/AddPanel/CountNow"),
            "countNeedText": ref("Panel/AddPanel/CountNeed"), "addButton": ref("Panel/AddPanel/Add"),
            "reduceButton": ref("Panel/AddPanel/Reduce"), "countHaveText": ref("Panel/AddPanel/CountHave"),
            "predictTimeText": ref("Panel/AddPanel/Predict"), "closeButton": ref("Panel/CloseButton"),
            "startButton": ref("Panel/StartButton")}
    foods = obj("Foods", [rt((880, 340), (0, 270))], cells + [
        obj("Select", [rt((150, 150)), image([1, 0.83, 0.36, 0.6], raycast=False)], active=False)])
    return window("UI_RestaurantCook", comp, [panel((980, 1560), (0, -20), [
        label("Title", "做菜", 56, (600, 90), (0, -30), (0.5, 1), local=True), close_button(),
        obj("Tabs", [rt((880, 90), (0, 560))], tabs), foods, food, add,
        button("StartButton", "开始", (320, 100), (0, -700), GREEN)])])


def get_food_window():
    comp = {"type": "RestaurantGetFoodUI", "foodBox": ref("Panel/Frame"), "foodPic": ref("Panel/Frame/Pic"),
            "nameText": ref("Panel/Name"), "valueText": ref("Panel/Value"), "messageText": ref("Panel/Message"),
            "countText": ref("Panel/Count"), "sellButton": ref("Panel/SellButton"), "bagButton": ref("Panel/BagButton"),
            "closeButton": ref("Panel/CloseButton")}
    return window("UI_RestaurantGetFood", comp, [panel((860, 860), (0, 0), [
        close_button(),
        obj("Frame", [rt((220, 220), (0, 200)), image(WHITE)],
            [obj("Pic", [rt((180, 180)), image(WHITE, raycast=False, aspect=True)])]),
        label("Count", "", 40, (200, 60), (150, 110)),
        label("Name", "", 48, (700, 70), (0, 40)),
        label("Value", "", 34, (700, 50), (0, -20)),
        label("Message", "", 30, (720, 90), (0, -100)),
        button("SellButton", "上架", (280, 100), (-170, -300), GREEN, size=40),
        button("BagButton", "放入背包", (280, 100), (170, -300), BLUE)])])


# --- The pub.

def pub_box(k, x, y):
    gifts = [icon_with_count("Gift%d" % i, (-90 + i * 90, 0), 80) for i in range(3)]
    return cell_frame("Pig%d" % k, (420, 236), (x, y), [
        obj("Pic", [rt((140, 140), (-130, 10)), image(WHITE, raycast=False, aspect=True)]),
        label("Name", "", 34, (240, 46), (70, 80)),
        obj("Gifts", [rt((270, 84), (70, 10))], gifts),
        button("Detail", "邀请", (200, 64), (70, -76), GREEN, size=36)], extra=[{
            "type": "PubBox", "pigPic": here("Pic"), "nameText": here("Name"),
            "itemWant": [here("Gifts/Gift%d" % i) for i in range(3)], "detailButtton": here("Detail")}], active=False)


def pub_scene(i):
    guests = [obj("role%d" % g, [rt((120, 130), (-330 + g * 165, -60)), image(WHITE, "shops/pub_guest_%d" % g, False, True)],
                  active=False) for g in range(5)]
    return obj("Scene%d" % i, [rt((880, 320)), image(WHITE, "shops/pub_room_%d" % i, False)], guests, active=i == 0)


def pub_window():
    fields = building_window_fields()
    fields.update({"type": "PubBag", "pubBoxs": [ref("Panel/Pigs/Pig%d" % k) for k in range(5)],
                   "updateButton": ref("Panel/Refresh/UpdateButton"), "countText": ref("Panel/Refresh/Count"),
                   "updateTimeText": ref("Panel/Refresh/Time"),
                   "pubScenes": [ref("Panel/Scenes/Scene%d" % i) for i in range(3)]})
    pigs = obj("Pigs", [rt((880, 740), (0, -80))],
               [pub_box(k, -222 + 444 * (k % 2), 250 - 248 * (k // 2)) for k in range(5)])
    refresh = obj("Refresh", [rt((880, 100), (0, 345))], [
        label("Time", "", 36, (300, 60), (-250, 0)),
        pic("Ticket", (70, 70), (60, 0), "icons/items/502"),
        label("Count", "", 36, (100, 60), (150, 0)),
        button("UpdateButton", "刷新", (220, 90), (330, 0), BLUE)])
    return window("UI_Pub", fields, [panel((980, 1800), (0, -20), building_window_top() + [
        obj("Scenes", [rt((880, 320), (0, 560))], [pub_scene(i) for i in range(3)]), refresh, pigs,
        level_up_box((0, -690))])])


def pub_detail_window():
    tags = [label("Tag%d" % k, "", 28, (190, 44), (-300 + k * 200, 0)) for k in range(4)]
    attrs = [label(n, "", 36, (180, 50), (-300 + i * 200, 0)) for i, n in enumerate(("Pow", "Inte", "Dil", "Luc"))]
    keys = [label("Key%d" % i, k, 28, (180, 40), (-300 + i * 200, 44), local=True)
            for i, k in enumerate(("力量", "智力", "勤劳", "幸运"))]
    fights = [label(n, "", 30, (160, 44), (-340 + i * 170, 0)) for i, n in enumerate(("Hp", "Ap", "Crit", "Speed", "Move"))]
    gifts = [obj("Gift%d" % i, [rt((820, 80), (0, 60 - i * 90)), {"type": "giftBar", "icon": here("Icon"),
                                                                  "nameText": here("Name"), "countText": here("Count")}], [
        obj("Icon", [rt((70, 70), (-360, 0)), image(WHITE, raycast=False, aspect=True)]),
        label("Name", "", 32, (400, 60), (-80, 0), align="MiddleLeft"),
        label("Count", "", 32, (200, 60), (300, 0))], active=False) for i in range(3)]
    comp = {"type": "PubRoleDetail", "nameText": ref("Panel/Name"),
            "tagsText": [ref("Panel/Tags/Tag%d" % k) for k in range(4)], "powText": ref("Panel/Attrs/Pow"),
            "inteText": ref("Panel/Attrs/Inte"), "dilText": ref("Panel/Attrs/Dil"), "lucText": ref("Panel/Attrs/Luc"),
            "hpText": ref("Panel/Fight/Hp"), "apText": ref("Panel/Fight/Ap"), "critRateText": ref("Panel/Fight/Crit"),
            "attackSpeedText": ref("Panel/Fight/Speed"), "moveSpeedText": ref("Panel/Fight/Move"),
            "giftBars": [ref("Panel/Gifts/Gift%d" % i) for i in range(3)], "introduceText": ref("Panel/Introduce"),
            "rolePic": ref("Panel/Pic"), "closeButton": ref("Panel/CloseButton"),
            "inviteButton": ref("Panel/InviteButton"), "adInviteButton": ref("Panel/AdInviteButton")}
    return window("UI_ShowPubRolesDetail", comp, [panel((960, 1500), (0, 0), [
        close_button(),
        obj("Pic", [rt((280, 280), (0, 520)), image(WHITE, raycast=False, aspect=True)]),
        label("Name", "", 52, (700, 70), (0, 350)),
        obj("Tags", [rt((860, 50), (0, 290))], tags),
        obj("Attrs", [rt((860, 100), (0, 180))], keys + attrs),
        obj("Fight", [rt((860, 50), (0, 90))], fights),
        label("Introduce", "", 30, (820, 90), (0, 10)),
        obj("Gifts", [rt((860, 300), (0, -220))], gifts),
        button("InviteButton", "邀请", (300, 100), (-180, -600), GREEN),
        button("AdInviteButton", "", (300, 100), (180, -600), YELLOW, extra=[
            pic("Gem", (56, 56), (-60, 0), "ui/icons/diamond"), pic("Video", (56, 56), (40, 0), "UIImages/hud/video")])])])


# --- The market and the tradesmen.

FAMILIES = ["Farm", "Fish", "WoodOre", "WeaponDrawing", "Decoration", "Coffee"]


def cargo_cell(name, box, pos, active=False):
    w, h = box
    return cell_frame(name, box, pos, [
        obj("Frame", [rt((w - 60, w - 60), (0, h / 2 - w / 2 + 10)), image(WHITE)],
            [obj("Pic", [rt((w - 84, w - 84)), image(WHITE, raycast=False, aspect=True)])]),
        label("Name", "", 20, (w - 10, 36), (0, -h / 2 + 78)),
        obj("Price", [rt((w - 20, 36), (0, -h / 2 + 44))], [
            pic("Coin", (30, 30), (-w / 2 + 36, 0), "ui/icons/coin"),
            obj("Value", [rt((w - 70, 36), (16, 0)), text("", 28, TEXT, "MiddleLeft")])]),
        label("Count", "", 24, (w - 10, 32), (0, -h / 2 + 14)),
        obj("Hold", [rt((40, 40), (-w / 2 + 26, h / 2 - 26)), image(GREEN, "UIImages/hud/done", False, True)], active=False),
        obj("Low", [rt((70, 40), (w / 2 - 40, h / 2 - 24)), image(RED, raycast=False)],
            [label("Text", "特价", 17, (70, 40), (0, 0), color=WHITE, local=True)], active=False),
        obj("High", [rt((70, 40), (w / 2 - 40, h / 2 - 24)), image(YELLOW, raycast=False)],
            [label("Text", "高价", 17, (70, 40), (0, 0), color=TEXT, local=True)], active=False)],
        extra=[{"type": "Button"}, {
            "type": "CargoBox", "lowPriceText": here("Low/Text"), "highPriceText": here("High/Text"),
            "cargoBox": here("Frame"), "cargoImage": here("Frame/Pic"), "nameText": here("Name"),
            "priceText": here("Price/Value"), "countText": here("Count"), "holdSign": here("Hold"),
            "lowPriceSign": here("Low"), "highPriceSign": here("High"), "cargoButton": here(".")}], active=active)


def market_page():
    cells = [cargo_cell("Cargo%d" % k, (190, 236), (-330 + (k % 4) * 220, 250 - (k // 4) * 250)) for k in range(12)]
    return obj("MarketPage", [rt((880, 760))], cells)


def market_window():
    fields = building_window_fields()
    tabs = [obj("Tab%d" % i, [rt((140, 150), (-360 + i * 144, 0)), image(LIGHT), {"type": "Button"}], [
        obj("Merchant", [rt((120, 120), (0, 8)), image(WHITE, "shops/merchant_%s" % f.lower(), False, True)]),
        obj("Outline", [rt((140, 12), (0, -72)), image(YELLOW, raycast=False)], active=False)]) for i, f in enumerate(FAMILIES)]
    fields.update({
        "type": "MarketUI", "countText": ref("Panel/Refresh/Count"), "updateTimeText": ref("Panel/Refresh/Time"),
        "marketButton": [ref("Panel/Tabs/Tab%d" % i) for i in range(6)], "marketEnums": FAMILIES,
        "outLines": [ref("Panel/Tabs/Tab%d/Outline" % i) for i in range(6)],
        "forSaleButton": ref("Panel/Sides/ForSale"), "wantedButton": ref("Panel/Sides/Wanted"),
        "buySellTabs": [ref("Panel/Sides/ForSale/On"), ref("Panel/Sides/Wanted/On")], "bagPage": "ui/market/MarketPage",
        "bagPagePos": [ref("Panel/Pages/Left"), ref("Panel/Pages/Centre"), ref("Panel/Pages/Right")],
        "pageDots": ref("Panel/Dots"), "updateButton": ref("Panel/Refresh/UpdateButton"),
        "pageLeftButton": ref("Panel/NextPage"), "pageRightButton": ref("Panel/PreviousPage")})

    def side(name, caption, x):
        return obj(name, [rt((260, 80), (x, 0)), image(BLUE), {"type": "Button"}], [
            obj("On", [stretch(), image(YELLOW, raycast=False)], active=False),
            label("Label", caption, 36, (260, 80), (0, 0), color=TEXT, local=True)])
    dots = obj("Dots", [rt((400, 40), (0, -440)), {"type": "PageDots"}],
               [obj("Dot%d" % d, [rt((28, 28), (-84 + d * 42, 0)), {"type": "PageDot", "enablePic": here("On"),
                                                                     "disablePic": here("Off")}],
                    [obj("On", [stretch(), image(BROWN, raycast=False)]), obj("Off", [stretch(), image(GREY, raycast=False)])],
                    active=False) for d in range(5)])
    pages = obj("Pages", [rt((880, 760), (0, -20)), {"type": "RectMask2D"}], [
        obj("Left", [rt((880, 760), (-1000, 0))]), obj("Centre", [rt((880, 760), (0, 0))]),
        obj("Right", [rt((880, 760), (1000, 0))])])
    return window("UI_Market", fields, [panel((980, 1800), (0, -20), building_window_top() + [
        obj("Tabs", [rt((880, 160), (0, 640))], tabs),
        obj("Sides", [rt((880, 90), (0, 500))], [side("ForSale", "出售", -150), side("Wanted", "收购", 150)]),
        obj("Refresh", [rt((880, 90), (0, 405))], [
            label("Time", "", 34, (300, 60), (-250, 0)),
            pic("Ticket", (64, 64), (60, 0), "icons/items/503"),
            label("Count", "", 34, (100, 60), (140, 0)),
            button("UpdateButton", "刷新", (220, 84), (330, 0), BLUE)]),
        pages, dots,
        button("PreviousPage", "<", (80, 80), (-400, -440), BLUE, size=50, local=False),
        button("NextPage", ">", (80, 80), (400, -440), BLUE, size=50, local=False),
        level_up_box((0, -690))])])


def cargo_trade_window():
    comp = {"type": "CargoTradeUI", "titleText": ref("Panel/Title"), "cargoBox": ref("Panel/Cargo"),
            "cargoNameText": ref("Panel/Name"), "cargoMessageText": ref("Panel/Message"),
            "countNowText": ref("Panel/Count/Now"), "tradesmanAllCountText": ref("Panel/TradesmanCount"),
            "itemAllCountText": ref("Panel/HaveCount"), "coinText": ref("Panel/Coin/Value"),
            "addButton": ref("Panel/Count/Add"), "reduceButton": ref("Panel/Count/Reduce"),
            "maxCountButton": ref("Panel/Count/Max"), "minCountButton": ref("Panel/Count/Min"),
            "comfirmButton": ref("Panel/ConfirmButton"), "closeButton": ref("Panel/CloseButton")}
    return window("UI_CargoTrade", comp, [panel((900, 1100), (0, 0), [
        label("Title", "", 56, (600, 90), (0, -30), (0.5, 1)), close_button(),
        cargo_cell("Cargo", (220, 280), (-280, 240), active=True),
        label("Name", "", 44, (520, 60), (120, 320), align="MiddleLeft"),
        label("Message", "", 28, (520, 120), (120, 220), align="UpperLeft"),
        label("TradesmanCount", "", 32, (400, 50), (-200, 50)),
        label("HaveCount", "", 32, (400, 50), (200, 50)),
        obj("Count", [rt((820, 110), (0, -80))], [
            button("Min", "最小", (120, 84), (-340, 0), BLUE, size=30),
            button("Reduce", "-", (90, 90), (-200, 0), BLUE, size=56, local=False),
            label("Now", "", 52, (180, 90), (0, 0)),
            button("Add", "+", (90, 90), (200, 0), BLUE, size=56, local=False),
            button("Max", "最大", (120, 84), (340, 0), BLUE, size=30)]),
        obj("Coin", [rt((400, 70), (0, -210))], [
            pic("Icon", (60, 60), (-90, 0), "ui/icons/coin"),
            obj("Value", [rt((260, 70), (80, 0)), text("", 44, TEXT, "MiddleLeft")])]),
        button("ConfirmButton", "确定", (320, 100), (0, -400), GREEN)])])


def special_market_window():
    cells = [cargo_cell("Cargo%d" % k, (190, 240), (-330 + (k % 4) * 220, 500 - (k // 4) * 255)) for k in range(20)]

    def side(name, caption, x):
        return obj(name, [rt((260, 80), (x, 0)), image(BLUE), {"type": "Button"}], [
            obj("On", [stretch(), image(YELLOW, raycast=False)], active=False),
            label("Label", caption, 36, (260, 80), (0, 0), color=TEXT, local=True)])
    comp = {"type": "TradesmanMarketUI", "cargoParent": ref("Panel/Cargos"), "forSaleButton": ref("Panel/Sides/ForSale"),
            "wantedButton": ref("Panel/Sides/Wanted"),
            "buttonTabs": [ref("Panel/Sides/ForSale/On"), ref("Panel/Sides/Wanted/On")],
            "closeButton": ref("Panel/CloseButton")}
    return window("UI_SpecialMarket", comp, [panel((980, 1700), (0, -20), [
        label("Title", "行商", 52, (600, 90), (0, -30), (0.5, 1), local=True), close_button(),
        obj("Sides", [rt((880, 90), (0, 690))], [side("ForSale", "出售", -150), side("Wanted", "收购", 150)]),
        obj("Cargos", [rt((880, 1300), (0, -60))], cells)])])


# Where the tradesmen stand on the home map: below the pond, in the part that is always open.
TRADESMAN_SPOTS = [(-3.3, -6.85), (-2.1, -7.0), (-0.9, -6.85)]


def tradesman(r, k):
    x, y = TRADESMAN_SPOTS[k % len(TRADESMAN_SPOTS)]
    tid = int(r["ID"])
    return obj("TravellingTradesman%d" % tid, [{
        "type": "TravellingTradesman", "speacialTradesManID": tid,
        "tradesManObjects": [here("Figure"), here("Cart"), here("Canvas")], "idleButton": here("Canvas/Tap")}], [
        obj("Cart", [sprite("shops/tradesman_cart", [1.1, 0.9], 3, [0.5, 0.0])], position=[0.45, -0.05, 0.05], active=False),
        obj("Figure", [sprite("shops/tradesman_%d" % tid, [0.9, 0.9], 4, [0.5, 0.0])], active=False),
        world_canvas("Canvas", [map_button("Tap", (150, 130), (20, 50))], y=0.0)],
        position=[x, y, round((y + 10) * 3, 3)])


def home_map():
    path = TEMPLATES / "Prefabs" / "New" / "Scene_New" / "Home.json"
    data = json.loads(path.read_text(encoding="utf-8"))
    home = data["objects"][0]
    home["children"] = [c for c in home["children"] if c["name"] != "Tradesmen"]
    men = [tradesman(r, k) for k, r in enumerate(rows("TravellingTradesmanData"))]
    home["children"].append(obj("Tradesmen", children=men))
    # The canvas of a tradesman starts hidden with his figure.
    for t in home["children"][-1]["children"]:
        for c in t["children"]:
            if c["name"] == "Canvas":
                c["active"] = False
    path.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def main():
    write("ui/UI_Restaurant", restaurant_window())
    write("ui/UI_RestaurantCook", cook_window())
    write("ui/UI_RestaurantGetFood", get_food_window())
    write("ui/UI_Pub", pub_window())
    write("ui/UI_ShowPubRolesDetail", pub_detail_window())
    write("ui/market/MarketPage", market_page())
    write("ui/UI_Market", market_window())
    write("ui/UI_CargoTrade", cargo_trade_window())
    write("ui/UI_SpecialMarket", special_market_window())
    home_map()


if __name__ == "__main__":
    main()

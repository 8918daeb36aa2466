#!/usr/bin/env python3
"""Writes the adventure team window, the resource island window and the branch level window.

    scripts/make_advstate.py

- the windows UI_AdventureRole (a small and a detailed view of the team's cells),
  UI_ResourcesLevelMap (the island picture and one level button per level of an island) and
  UI_BranchLevelMap;
- the island pictures: the template adventure/islands/<n> that ResourcesAdventureData names as
  each island's AdventureMap, and its picture adventure/islands/<n>;
- the pictures of the windows under ui/adventure/: the level medallions, the empty weapon and
  shield slots, the fight-number signs and the branch banner.

The windows share the look and the helpers of scripts/make_home.py, the pictures the shapes and
palette of scripts/make_sprites.py. Python standard library only; the output is the same on every
run.
"""
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
import make_sprites as sp  # noqa: E402
from make_home import (BLUE, BROWN, CREAM, GREEN, RED, TEXT, WHITE, YELLOW, button, close_button, image, label,  # noqa: E402
                       obj, panel, ref, rows, rt, stretch, text, window, write)
from make_shops import GREY, LIGHT, here, pic  # noqa: E402

# The largest team the window shows: six places from the areas and two from technologies.
CELLS = 8
ISLANDS = 5
# Where the levels of an island stand on its picture (900 x 900, origin at the centre, y up):
# a trail from the beach at the lower left up to the top.
LEVEL_SPOTS = [(-210, -250), (170, -40), (-130, 220)]
ISLAND_SIZE = 900
# The fight-number signs, in the order of the fight texts: hit points, attack, critical chance,
# attack interval, move speed.
PROPS = ["hp", "attack", "crit", "interval", "speed"]


# --- Pictures.

def save(path, p):
    target = sp.ASSETS / "sprites" / (path + ".svg")
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(p.svg(), encoding="utf-8")


def medallion(color, badge=None):
    """A round level button, 160 x 160."""
    p = sp.Pic(160)
    s = p.stroke()
    p.add(sp.circle(80, 84, 70, sp.shade(color, 0.7), s), sp.circle(80, 78, 70, p.fill(color), s),
          sp.circle(80, 78, 52, sp.light(color, 0.35), sp.pen(sp.shade(color, 0.85), p.line * 0.8)),
          sp.shine(54, 46, 18, 11))
    if badge == "lock":
        p.add(sp.path("M60 76 V60 Q60 40 80 40 Q100 40 100 60 V76", "none", sp.pen(sp.OUTLINE, p.line * 2.6)),
              sp.path("M60 76 V60 Q60 40 80 40 Q100 40 100 60 V76", "none", sp.pen(sp.STONE, p.line * 1.2)),
              sp.rect(50, 72, 60, 46, sp.GOLD, s, 10), sp.circle(80, 92, 7, sp.OUTLINE))
    return p


def slot_sign(kind):
    """The faded piece shown on an empty weapon or shield slot, 128 x 128."""
    p = sp.Pic(128)
    sp.weapon_shape(p, "sword" if kind == "weapon" else "shield", sp.light(sp.STONE, 0.45))
    return p


def prop_sign(kind):
    """The sign in front of a fight number, 128 x 128."""
    p = sp.Pic(128)
    s = p.stroke()
    if kind == "hp":
        p.add(sp.group([sp.path("M48 84 Q10 58 16 34 Q24 14 48 32 Q72 14 80 34 Q86 58 48 84 Z",
                                p.fill(sp.RED), s)], "translate(-6 4) scale(1.4)"), sp.shine(44, 44, 10, 7))
    elif kind == "attack":
        sp.weapon_shape(p, "sword", sp.STONE)
    elif kind == "crit":
        p.add(sp.star(64, 66, 54, p.fill(sp.ORANGE), s, 8, 0.55), sp.circle(64, 66, 16, sp.YELLOW, s))
    elif kind == "interval":
        p.add(sp.circle(64, 66, 50, p.fill(sp.BLUE), s), sp.circle(64, 66, 38, sp.WHITE, s),
              sp.line(64, 66, 64, 40, sp.OUTLINE, p.line * 1.2), sp.line(64, 66, 84, 74, sp.OUTLINE, p.line * 1.2),
              sp.rect(54, 6, 20, 12, sp.GOLD, s, 4))
    else:
        # A wing: speed.
        p.add(sp.path("M20 96 Q30 40 92 22 Q84 40 106 40 Q92 58 110 64 Q80 88 20 96 Z", p.fill(sp.CLOUD), s),
              sp.path("M36 84 Q60 70 92 48", "none", sp.pen(sp.STONE, p.line * 0.8)),
              sp.path("M44 90 Q70 84 96 66", "none", sp.pen(sp.STONE, p.line * 0.8)))
    return p


def branch_banner():
    """A flag on a hill over a dashed trail: the branch window's picture, 320 x 320."""
    p = sp.Pic(320)
    s = p.stroke()
    p.add(sp.path("M10 300 Q80 170 160 170 Q240 170 310 300 Z", p.fill(sp.GRASS), s),
          sp.path("M40 300 Q100 250 150 240 Q200 230 230 190", "none", 'stroke="%s" stroke-width="%g" '
                  'stroke-dasharray="18 14" stroke-linecap="round"' % (sp.SAND, p.line * 1.6)),
          sp.rect(156, 40, 12, 140, sp.WOOD, s, 5),
          sp.path("M168 46 Q210 34 250 56 Q214 72 250 96 Q210 104 168 94 Z", sp.PURPLE, s),
          sp.circle(162, 38, 10, sp.GOLD, s), sp.shine(100, 200, 30, 12))
    return p


def island_picture(n):
    """Island n on the sea, 900 x 900: its theme in the middle and the trail of its levels."""
    p = sp.Pic(ISLAND_SIZE)
    w = 10  # 1/108 of a screen-wide picture, as the grounds
    s = p.stroke(w)
    p.add(sp.rect(w / 2, w / 2, 900 - w, 900 - w, p.fill(sp.WATER), s, 40))
    for x, y in ((120, 120), (760, 160), (780, 760), (90, 640), (480, 70)):
        p.add(sp.path("M%g %g q20 -14 40 0 q20 14 40 0" % (x, y), "none", sp.pen(sp.light(sp.WATER, 0.5), 8)))
    p.add(sp.path("M120 720 Q60 520 170 360 Q260 160 470 130 Q700 110 790 300 Q860 470 770 650 "
                  "Q660 830 420 820 Q200 820 120 720 Z", sp.SAND, s),
          sp.path("M190 660 Q140 520 230 390 Q310 230 470 210 Q650 200 720 340 Q770 470 700 610 "
                  "Q610 750 420 750 Q250 750 190 660 Z", sp.GRASS, s))
    theme = [None, forest, ore, plenty, forge, treasure][n]
    theme(p, s)
    # The trail between the level spots (picture coordinates: y down).
    pts = [(450 + x, 450 - y) for x, y in LEVEL_SPOTS]
    d = "M%g %g Q%g %g %g %g Q%g %g %g %g" % (pts[0][0], pts[0][1], 520, 640, pts[1][0], pts[1][1],
                                              560, 280, pts[2][0], pts[2][1])
    p.add(sp.path(d, "none", 'stroke="%s" stroke-width="14" stroke-dasharray="30 22" stroke-linecap="round"'
                  % sp.SOIL_DARK))
    for x, y in pts:
        p.add(sp.ellipse(x, y + 40, 90, 34, sp.shade(sp.GRASS, 0.8)))
    p.add(sp.shine(250, 300, 60, 26))
    return p


# Where an island's features stand (picture coordinates), clear of the level spots and the trail.
FEATURES = [(230, 450), (390, 440), (690, 300), (680, 690), (540, 745)]


def tree(x, y, size, s):
    return [sp.rect(x - size * 0.12, y - size * 0.1, size * 0.24, size * 0.5, sp.WOOD, s, 6),
            sp.poly([(x, y - size * 1.1), (x + size * 0.55, y + size * 0.05), (x - size * 0.55, y + size * 0.05)],
                    sp.GRASS_DARK, s)]


def forest(p, s):
    for (x, y), size in zip(FEATURES, (100, 120, 110, 90, 70)):
        p.add(*tree(x, y + size * 0.4, size, s))


def ore(p, s):
    for (x, y), r, speck in zip(FEATURES, (70, 80, 75, 60, 50), (sp.GOLD, sp.DIAMOND, sp.GOLD, sp.DIAMOND, sp.GOLD)):
        p.add(sp.path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            x - r, y + r * 0.5, x - r, y - r * 0.6, x - r * 0.1, y - r, x + r, y - r * 0.8, x + r, y + r * 0.5,
            x, y + r * 0.8, x - r, y + r * 0.5), sp.STONE, s),
            sp.poly([(x - r * 0.3, y), (x - r * 0.1, y - r * 0.35), (x + r * 0.1, y)], speck, s),
            sp.poly([(x + r * 0.3, y + r * 0.1), (x + r * 0.45, y - r * 0.2), (x + r * 0.6, y + r * 0.1)], speck, s))


def plenty(p, s):
    for (x, y), crop in zip(FEATURES[:4], (sp.ORANGE, sp.GREEN, sp.YELLOW, sp.PURPLE)):
        p.add(sp.rect(x - 75, y - 50, 150, 100, sp.SOIL, s, 24))
        for i in range(3):
            p.add(sp.circle(x - 45 + i * 45, y, 18, crop, s))


def at(point, parts, scale=1.0):
    return sp.group(parts, "translate(%g %g) scale(%g)" % (point[0], point[1], scale))


def sword(s):
    return [sp.rect(-12, -110, 24, 120, sp.STONE, s, 6), sp.poly([(-12, -108), (12, -108), (0, -140)], sp.STONE, s),
            sp.rect(-40, 8, 80, 16, sp.GOLD, s, 8), sp.rect(-9, 24, 18, 44, sp.WOOD, s, 6)]


def forge(p, s):
    furnace = [sp.rect(-80, -120, 50, 70, sp.SOIL_DARK, s, 10),
               sp.path("M-70 -120 Q-50 -160 -60 -190 Q-30 -160 -38 -120 Z", sp.ORANGE, s),
               sp.rect(-110, -60, 220, 120, sp.STONE, s, 20), sp.rect(-34, -16, 68, 60, sp.SOIL_DARK, s, 24),
               sp.ellipse(0, 24, 22, 16, sp.ORANGE)]
    anvil = [sp.path("M-100 0 L100 0 Q100 -46 46 -46 L-46 -46 Q-100 -46 -100 0 Z", sp.DARK, s),
             sp.rect(-36, 0, 72, 50, sp.DARK, s, 8), sp.rect(-72, 50, 144, 24, sp.DARK, s, 10)]
    p.add(at(FEATURES[1], furnace), at(FEATURES[3], anvil, 0.8),
          sp.group([at(FEATURES[0], sword(s))], "rotate(-15 %g %g)" % FEATURES[0]),
          sp.group([at(FEATURES[2], sword(s), 0.8)], "rotate(12 %g %g)" % FEATURES[2]))


def palm(s):
    parts = [sp.path("M-8 100 Q-20 0 4 -100 L18 -100 Q0 0 12 100 Z", sp.WOOD, s)]
    for a in (-70, -25, 25, 70):
        parts.append(sp.group([sp.path("M10 -100 Q70 -130 130 -90 Q70 -100 10 -88 Z", sp.GRASS_DARK, s)],
                              "rotate(%d 10 -95)" % a))
    return parts


def treasure(p, s):
    chest = [sp.rect(-100, -30, 200, 110, sp.WOOD, s, 16), sp.path("M-100 -10 Q0 -110 100 -10 Z", sp.SOIL, s),
             sp.rect(-20, -6, 40, 46, sp.GOLD, s, 8)]
    coins = [sp.circle(-20, 0, 26, sp.GOLD, s), sp.circle(28, 12, 22, sp.GOLD, s)]
    p.add(at(FEATURES[2], palm(s)), at(FEATURES[3], palm(s), 0.75), at(FEATURES[1], chest),
          at(FEATURES[0], coins), at(FEATURES[4], coins, 0.8))


def pictures():
    save("ui/adventure/level_locked", medallion(sp.STONE, "lock"))
    save("ui/adventure/level_open", medallion(sp.YELLOW))
    save("ui/adventure/level_done", medallion(sp.GREEN))
    for kind in ("weapon", "shield"):
        save("ui/adventure/slot_" + kind, slot_sign(kind))
    for kind in PROPS:
        save("ui/adventure/prop_" + kind, prop_sign(kind))
    save("ui/adventure/branch_banner", branch_banner())
    for n in range(1, ISLANDS + 1):
        save("adventure/islands/%d" % n, island_picture(n))


# --- The island templates.

def island_template(n):
    return obj("Island%d" % n, [rt((ISLAND_SIZE, ISLAND_SIZE)), image(WHITE, "adventure/islands/%d" % n, False)])


# --- The adventure team window.

def small_button(name, box, pos, color, icon, active=True):
    return obj(name, [rt(box, pos), image(color), {"type": "Button"}],
               [obj("Icon", [rt((box[0] * 0.72, box[1] * 0.72)), image(WHITE, icon, False, True)])], active=active)


def slot(name, box, pos, kind, detail):
    """A weapon or shield place: its choose button, the piece worn and the button that takes it off."""
    size = box[0]
    worn = [rt((size - 10, size - 10)), image(WHITE, raycast=detail, aspect=True)]
    if detail:
        worn.append({"type": "Button"})
    return obj(name, [rt(box, pos), image(BROWN)], [
        obj("Inner", [rt((size - 8, size - 8)), image(LIGHT, raycast=False)]),
        obj("Choose", [stretch(), image([1, 1, 1, 0.01]), {"type": "Button"}],
            [obj("Icon", [rt((size * 0.8, size * 0.8)), image(WHITE, "ui/adventure/slot_" + kind, False, True)])]),
        obj("Worn", worn, active=False),
        small_button("Remove", (size * 0.45, size * 0.45), (size * 0.42, size * 0.42), RED, "ui/icons/close",
                     active=False)])


def cell_fields(detail):
    f = {"type": "AdventureRoleBox", "boxType": "detail" if detail else "mini",
         "roleBox": here("Unlocked/RoleBox"), "addButton": here("Unlocked/Add"), "lockButton": here("Lock"),
         "unlockObjects": [here("Unlocked")], "rolePic": here("Unlocked/RoleBox/Pic"),
         "weaponButton": here("Unlocked/RoleBox/Weapon/Choose"), "weaponIcon": here("Unlocked/RoleBox/Weapon/Worn"),
         "removeWeaponButton": here("Unlocked/RoleBox/Weapon/Remove"),
         "shieldButton": here("Unlocked/RoleBox/Shield/Choose"), "shieldIcon": here("Unlocked/RoleBox/Shield/Worn"),
         "removeShieldButton": here("Unlocked/RoleBox/Shield/Remove"),
         "removeRoleButton": here("Unlocked/RoleBox/Remove")}
    if detail:
        f.update({"nameText": here("Unlocked/RoleBox/Name"),
                  "propText": [here("Unlocked/RoleBox/Props/%s/Value" % k) for k in PROPS],
                  "roleDetailButton": here("Unlocked/RoleBox/Pic"), "weaponDetailButton": here("Unlocked/RoleBox/Weapon/Worn"),
                  "shieldDetailButton": here("Unlocked/RoleBox/Shield/Worn")})
    return f


def team_cell(i, detail):
    if detail:
        box, pos = (500, 236), (-262 + 524 * (i % 2), 322 - 245 * (i // 2))
        props = [obj(k, [rt((220, 40), (-15, 84 - 42 * j))], [
            pic("Sign", (36, 36), (-92, 0), "ui/adventure/prop_" + k),
            label("Value", "", 24, (140, 40), (5, 0), align="MiddleLeft")]) for j, k in enumerate(PROPS)]
        filled = [
            obj("Pic", [rt((120, 120), (-185, 22)), image(WHITE, raycast=True, aspect=True), {"type": "Button"}]),
            label("Name", "", 26, (150, 44), (-185, -72)),
            obj("Props", [rt((220, 220), (30, 0))], props),
            slot("Weapon", (84, 84), (150, 44), "weapon", True),
            slot("Shield", (84, 84), (150, -52), "shield", True),
            # Takes the pig out of the team: a badge on the portrait's corner, as in the small cells.
            small_button("Remove", (40, 40), (-130, 80), RED, "ui/icons/close")]
        add_box, lock_icon = (150, 150), 90
    else:
        box, pos = (124, 240), (-462 + 132 * i, -32)
        filled = [
            obj("Pic", [rt((100, 100), (0, 50)), image(WHITE, raycast=False, aspect=True)]),
            slot("Weapon", (54, 54), (-29, -52), "weapon", False),
            slot("Shield", (54, 54), (29, -52), "shield", False),
            small_button("Remove", (40, 40), (42, 98), RED, "ui/icons/close")]
        add_box, lock_icon = (100, 100), 64
    unlocked = obj("Unlocked", [stretch()], [
        obj("RoleBox", [stretch()], filled, active=False),
        obj("Add", [rt(add_box), image(GREEN), {"type": "Button"}],
            [obj("Icon", [rt((add_box[0] * 0.7, add_box[1] * 0.7)), image(WHITE, "UIImages/hud/pigs", False, True)])])])
    lock = obj("Lock", [stretch(), image([0.78, 0.76, 0.72, 0.9]), {"type": "Button"}],
               [obj("Icon", [rt((lock_icon, lock_icon)), image(WHITE, "UIImages/hud/lock", False, True)])], active=False)
    return obj("Role%d" % i, [rt(box, pos), image(BROWN), cell_fields(detail)],
               [obj("Inner", [rt((box[0] - 10, box[1] - 10)), image(LIGHT, raycast=False)]), unlocked, lock])


def team_panel(name, height, detail, active):
    """A view of the team over the bottom bar: its title, the switch to the other view, the cells."""
    switch = obj("Less" if detail else "More", [rt((170, 64), (-24, -14), (1, 1)), image(BLUE), {"type": "Button"}],
                 [obj("Label", [stretch(), text("收起" if detail else "详情", 30, WHITE, local=True)])])
    title = obj("Title", [rt((500, 60), (30, -16), (0, 1)), text("冒险队伍", 34, TEXT, "MiddleLeft", True)])
    return obj(name, [rt((1060, height), (0, 205), (0.5, 0)), image(BROWN)], [
        obj("Inner", [rt((1048, height - 12)), image(CREAM, raycast=False)]), title, switch] +
        [team_cell(i, detail) for i in range(CELLS)], active=active)


def team_window():
    fields = {"type": "AdventureRoleBag", "miniPanel": ref("Mini"), "detailPanel": ref("Detail"),
              "showDetailButton": ref("Mini/More"), "showMiniButton": ref("Detail/Less"), "boxType": "mini"}
    return window("UI_AdventureRole", fields,
                  [team_panel("Mini", 350, False, True), team_panel("Detail", 1090, True, False)], backdrop=False)


# --- The island window.

def level_button(i, x, y):
    fields = {"type": "ResLevel", "levelText": here("Level/Text"),
              "states": [here("Locked"), here("Open"), here("Done")], "icon": here("Open/Icon"),
              "icon2": here("Done/Icon")}
    return obj("Level%d" % i, [rt((180, 230), (x, y)), fields], [
        obj("Locked", [rt((160, 160), (0, 25)), image(WHITE, "ui/adventure/level_locked")]),
        obj("Open", [rt((160, 160), (0, 25)), image(WHITE, "ui/adventure/level_open"), {"type": "Button"}],
            [obj("Icon", [rt((96, 96), (0, 4)), image(WHITE, raycast=False, aspect=True)])], active=False),
        obj("Done", [rt((160, 160), (0, 25)), image(WHITE, "ui/adventure/level_done"), {"type": "Button"}],
            [obj("Icon", [rt((96, 96), (0, 4)), image(WHITE, raycast=False, aspect=True)]),
             pic("Check", (60, 60), (52, 52), "UIImages/hud/done")], active=False),
        obj("Level", [rt((150, 52), (0, -84)), image(BROWN, raycast=False)], [
            obj("Inner", [rt((142, 44)), image(CREAM, raycast=False)]),
            label("Text", "", 30, (140, 48), (0, 0))])])


def island_window():
    map_y = -60
    levels = [level_button(i, x, y + map_y) for i, (x, y) in enumerate(LEVEL_SPOTS)]
    fields = {"type": "ResAdvLevelMap", "levelButton": [ref("Panel/Levels/Level%d" % i) for i in range(len(levels))],
              "backButton": ref("Panel/BackButton"), "mapParent": ref("Panel/Map"), "stageText": ref("Panel/Title")}
    return window("UI_ResourcesLevelMap", fields, [panel((980, 1180), (0, 240), [
        label("Title", "", 56, (700, 100), (0, -30), (0.5, 1)),
        obj("Map", [rt((ISLAND_SIZE, ISLAND_SIZE), (0, map_y))]),
        obj("Levels", [stretch()], levels),
        close_button("BackButton")])])


# --- The branch level window.

def branch_window():
    fields = {"type": "BranchLevelMapUI", "startButton": ref("Panel/StartButton"),
              "completedButton": ref("Panel/CompletedButton"), "backButton": ref("Panel/BackButton"),
              "branchNameText": ref("Panel/Name"), "branchMessageText": ref("Panel/Message")}
    done = button("CompletedButton", "已完成", (320, 110), (0, -380), YELLOW, extra=[
        pic("Check", (64, 64), (-130, 0), "UIImages/hud/done")])
    done["active"] = False
    return window("UI_BranchLevelMap", fields, [panel((960, 1020), (0, 240), [
        label("Title", "支线冒险", 56, (700, 100), (0, -30), (0.5, 1), local=True),
        close_button("BackButton"),
        pic("Banner", (300, 300), (0, 220), "ui/adventure/branch_banner"),
        label("Name", "", 48, (820, 70), (0, 30)),
        obj("Frame", [rt((840, 250), (0, -160)), image(BROWN)], [
            obj("Inner", [rt((828, 238)), image(LIGHT, raycast=False)])]),
        label("Message", "", 34, (800, 230), (0, -160)),
        button("StartButton", "开始", (320, 110), (0, -380)),
        done])])


def main():
    pictures()
    for n in range(1, ISLANDS + 1):
        write("adventure/islands/%d" % n, island_template(n))
    write("ui/UI_AdventureRole", team_window())
    write("ui/UI_ResourcesLevelMap", island_window())
    write("ui/UI_BranchLevelMap", branch_window())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the tutorial tour: its steps and the anchors on the controls they point at.

    scripts/make_tour.py

- assets/tables/LogicData.csv: one row per step of TOUR, in tour order, then the plot window's
  steps 98 and 99. Each step waits for the flag TU to hold the value the step before it wrote and
  writes its own place in the tour;
- a LogicTag (the guide anchor) on each step's control, in the templates other scripts write
  (run it last, after make_guide.py too: in the templates it names it replaces every LogicTag and
  keeps every other part). Step 1's anchor is the guide dialog's own "Welcome" object in the home
  scene (assets/scenes/home.json), which is written by hand;
- the LanguageData rows of the steps' texts that are missing, in the seven languages.

Python standard library only; a second run changes nothing.
"""
import csv
import io
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
TEMPLATES = ASSETS / "templates"
FINGER = "ui/guide/finger"

HOME = "Prefabs/New/Scene_New/Home"
FARM = "Prefabs/Scenes/Farm"
TAB = "ui/BaseTab"
TAB_BUTTONS = "BaseTab/All/Buttons/SceneButton"
STATUE = "Home/OtherBuildings/OtherBuilding_statuary"

# The plot window that steps 7, 23 and 33 open is the next step's window: its skip button carries
# that step's anchor, so the player leaves the story through the hole.
PLOT_MESSAGE = "故事听完了，点这里继续。"
PLOT_SKIP = ("ui/UI_Plot", "UI_Plot/JumpButton", {})
# The statue itself, not its tap area (which opens the statue window): the hole over the statue's
# body, which stands on the home map's lowest edge.
STATUE_BODY = (HOME, STATUE, {"recttrans": {"ref": "./Canvas/Tap"}, "iscamerapos": True, "size": [5, 5]})
# The message dialog's confirm button.
CONFIRM = ("ui/UI_WindowCommon", "UI_WindowCommon/Panel/ConfirmButton", {})

# The tour in the order a new player walks it: step id, the text key, whether the dialog sits at
# the top of the screen, and the anchor (template, object path in the template, extra LogicTag
# fields; none for step 1, see above). The ids 7, 23 and 33 open the plot window when completed, 14 marks farm plot 1's next planting as the quick tutorial crop, 39
# ends the guide. Map objects are world anchors: the mask makes their size s into s x the camera's
# orthographic size x 10.78 screen points (4.86 on the home map: 52 points a unit; 3.04 on the farm:
# 33 points a unit).
TOUR = [
    (1, "欢迎来到猪猪小镇！我是村长，带你四处看看。", False, None),
    (2, "先把雕像立起来，小镇就建成了。", True,
     (HOME, STATUE + "/Canvas/BuildButton", {"iscamerapos": True, "size": [3.4, 3.4]})),
    (3, "这是你的小镇，先去农田看看吧。", True, (TAB, TAB_BUTTONS + "4", {})),
    (4, "点击开垦第一块农田。", False,
     (FARM, "Farm/Lands/Land1/Lock/Canvas/BuildButton", {"iscamerapos": True, "size": [5.4, 5.4]})),
    (5, "开垦第一块农田不要钱，确认吧。", True, CONFIRM),
    (14, "农田开垦好后，种下的第一茬庄稼会长得特别快。", False,
     (FARM, "Farm/Lands/Land1", {"iscamerapos": True, "size": [13, 10]})),
    (15, "回到小镇。", True, (TAB, TAB_BUTTONS + "3", {})),
    # Not on a control that switches the map: the switch closes every window, the plot window too.
    (7, "听听小镇的故事。", True, STATUE_BODY),
    (8, PLOT_MESSAGE, True, PLOT_SKIP),
    (16, "点击建造按钮。", True, (TAB, "BaseTab/All/BuildButton", {})),
    (17, "选择建造新建筑。", False, ("ui/UI_BuilderPattern", "UI_BuilderPattern/Panel/BuildButton", {})),
    # The build list switches this anchor on for the cell of its first building (the template
    # carries it switched off).
    (18, "这是民房。建造要用金币、木头和石头。", False, ("ui/BuildingBox", "BuildingBox/BuildButton", {"enabled": False})),
    (19, "资源攒够了再来建造吧。", True, CONFIRM),
    (20, "先关上建造清单。", False, ("ui/UI_BuildingList", "UI_BuildingList/Panel/ButtonClose", {})),
    (23, "点击任务按钮。", True, (TAB, "BaseTab/All/TaskButton", {})),
    (24, PLOT_MESSAGE, True, PLOT_SKIP),
    (25, "完成任务能拿到奖励。先关上吧。", False, ("ui/UI_Task", "UI_Task/Panel/CloseButton", {})),
    (33, "打开背包看看。", True, (TAB, "BaseTab/All/BagButton", {})),
    (34, PLOT_MESSAGE, True, PLOT_SKIP),
    (35, "收获的东西都放在背包里。", False, ("ui/UI_Bag", "UI_Bag/CloseButton", {})),
    (39, "新手引导结束，祝你在小镇玩得开心！", True, STATUE_BODY),
]

# The plot window's own steps: 98 when it opens a story plot, 99 when it finishes.
PLOT_STEPS = [(98, "PLOT", 1), (99, "PLOT", 2)]

# Translations of the texts above that LanguageData does not hold yet: key, en, zhTW, es, pt, ja, ko.
TEXTS = [
    ("开垦第一块农田不要钱，确认吧。", "Your first field is free. Confirm!", "開墾第一塊農田不要錢，確認吧。",
     "Tu primer campo es gratis. ¡Confirma!", "Seu primeiro campo é de graça. Confirme!",
     "最初の畑は無料です。決定しましょう。", "첫 번째 밭은 무료예요. 확인을 눌러요."),
    ("故事听完了，点这里继续。", "Story over? Tap here to go on.", "故事聽完了，點這裡繼續。",
     "¿Terminó la historia? Toca aquí para seguir.", "A história acabou? Toque aqui para continuar.",
     "お話はおしまい。ここをタップして続けましょう。", "이야기가 끝났어요. 여기를 눌러 계속해요."),
    ("先把雕像立起来，小镇就建成了。", "First raise the statue, and your town is founded.",
     "先把雕像立起來，小鎮就建成了。", "Primero levanta la estatua y tu pueblo quedará fundado.",
     "Primeiro erga a estátua e sua vila estará fundada.", "まずは像を建てましょう。それで町の完成です。",
     "먼저 동상을 세우면 마을이 완성돼요."),
    ("点击开垦第一块农田。", "Tap to clear your first field.", "點擊開墾第一塊農田。",
     "Toca para preparar tu primer campo.", "Toque para preparar seu primeiro campo.",
     "タップして最初の畑を開墾しましょう。", "눌러서 첫 번째 밭을 일궈요."),
    ("农田开垦好后，种下的第一茬庄稼会长得特别快。", "Once the field is ready, the first crop you sow grows extra fast.",
     "農田開墾好後，種下的第一茬莊稼會長得特別快。",
     "Cuando el campo esté listo, la primera cosecha crecerá muy rápido.",
     "Quando o campo estiver pronto, a primeira colheita crescerá bem rápido.",
     "畑ができたら、最初に植えた作物はとても早く育ちます。", "밭이 완성되면 처음 심은 작물은 아주 빨리 자라요."),
    ("选择建造新建筑。", "Choose to build something new.", "選擇建造新建築。", "Elige construir algo nuevo.",
     "Escolha construir algo novo.", "新しい建物を建てましょう。", "새 건물 짓기를 골라요."),
    ("这是民房。建造要用金币、木头和石头。", "This is a house. Building takes coins, wood and stone.",
     "這是民房。建造要用金幣、木頭和石頭。", "Esto es una casa. Construir cuesta monedas, madera y piedra.",
     "Esta é uma casa. Construir custa moedas, madeira e pedra.", "これは民家です。建てるにはコイン、木材、石が要ります。",
     "이건 민가예요. 지으려면 코인, 나무, 돌이 필요해요."),
    ("资源攒够了再来建造吧。", "Come back to build once you have saved enough.", "資源攢夠了再來建造吧。",
     "Vuelve a construir cuando hayas ahorrado lo suficiente.", "Volte para construir quando tiver o bastante.",
     "資源が貯まったら、また建てに来ましょう。", "자원을 충분히 모으면 다시 지으러 와요."),
    ("先关上建造清单。", "Close the building list for now.", "先關上建造清單。",
     "Cierra la lista de edificios por ahora.", "Feche a lista de construções por enquanto.",
     "建物リストはいったん閉じましょう。", "건물 목록은 일단 닫아요."),
    ("完成任务能拿到奖励。先关上吧。", "Tasks give rewards when done. Close it for now.", "完成任務能拿到獎勵。先關上吧。",
     "Las tareas dan premios al completarlas. Ciérralas por ahora.",
     "As tarefas dão prêmios quando concluídas. Feche por enquanto.", "タスクを達成すると報酬がもらえます。いったん閉じましょう。",
     "임무를 완료하면 보상을 받아요. 일단 닫아요."),
    ("收获的东西都放在背包里。", "Everything you harvest goes into your bag.", "收穫的東西都放在背包裡。",
     "Todo lo que cosechas va a tu mochila.", "Tudo o que você colhe vai para a mochila.",
     "収穫したものはすべてバッグに入ります。", "수확한 것은 모두 가방에 들어가요."),
]

LOGIC_HEADER = ["LogicID", "StoreNode", "Message", "TopDialog", "ConditionNameArray", "ConditionValueArray",
                "ActiveNameArray", "ActiceValueArray", "Prefab"]
LANGUAGE_HEADER = ["MessageID", "zh", "en", "zhTW", "es", "pt", "ja", "ko"]
# Steps that store the flags: the ones after which a restart should not repeat work done on the map.
STORING = {2, 5, 14, 20, 39}


def logic_rows():
    rows = [LOGIC_HEADER]
    for place, (step, message, top, anchor) in enumerate(TOUR, start=1):
        # The welcome's hole is the dialog itself: no finger there.
        rows.append([str(step), str(step in STORING), message, str(top), "TU", str(place - 1), "TU", str(place),
                     FINGER if anchor else ""])
    for step, flag, value in PLOT_STEPS:
        rows.append([str(step), "True", "", "False", "", "", flag, str(value), ""])
    return rows


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def write_logic_data():
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(logic_rows())
    write_if_changed(ASSETS / "tables" / "LogicData.csv", out.getvalue())


def write_language_rows():
    path = ASSETS / "tables" / "LanguageData.csv"
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        keys = {r[0] for r in reader if r}
    if header != LANGUAGE_HEADER:
        raise SystemExit("make_tour: LanguageData.csv has the columns %r" % header)
    missing = [t for t in TEXTS if t[0] not in keys]
    unknown = [step for step, message, *_ in TOUR if message not in keys and message not in {t[0] for t in TEXTS}]
    if unknown:
        raise SystemExit("make_tour: no translation of the text of step(s) %r" % unknown)
    if not missing:
        return
    raw = path.read_bytes()
    with open(path, "a", encoding="utf-8", newline="") as f:
        if raw and not raw.endswith(b"\n"):
            f.write("\n")
        w = csv.writer(f, lineterminator="\n")
        for key, en, tw, es, pt, ja, ko in missing:
            w.writerow([key, key, en, tw, es, pt, ja, ko])


def find(objects, path):
    """The object at "Root/Child/..." in a template's object list, or None."""
    first, *rest = path.split("/")
    node = next((o for o in objects if o.get("name") == first), None)
    for name in rest:
        if node is None:
            return None
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
    return node


def strip_tags(node):
    if "components" in node:
        node["components"] = [c for c in node["components"] if c.get("type") != "LogicTag"]
    for child in node.get("children", []):
        strip_tags(child)


def compact(value, depth=0, key_width=0, width=100):
    """JSON in the layout of the hand-written templates: a value on one line when it fits in
    `width` characters, else one entry a line."""
    pad = "  " * depth
    one = json.dumps(value, ensure_ascii=False)
    if len(pad) + key_width + len(one) <= width or not value or not isinstance(value, (dict, list)):
        return one
    if isinstance(value, dict):
        items = []
        for k, e in value.items():
            name = json.dumps(k, ensure_ascii=False)
            items.append("%s  %s: %s" % (pad, name, compact(e, depth + 1, len(name) + 2, width)))
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return "[\n" + ",\n".join("%s  %s" % (pad, compact(e, depth + 1, 0, width)) for e in value) + "\n" + pad + "]"


# The layouts the templates are written in: the content scripts' (indented by 2 or 1) and the
# hand-written templates'.
LAYOUTS = [lambda d: json.dumps(d, ensure_ascii=False, indent=2), lambda d: json.dumps(d, ensure_ascii=False, indent=1),
           compact]


def place_anchors():
    by_template = {}
    for step, _, _, anchor in TOUR:
        if anchor:
            template, path, fields = anchor
            by_template.setdefault(template, []).append((step, path, fields))
    for template, anchors in by_template.items():
        file = TEMPLATES / (template + ".json")
        text = file.read_text(encoding="utf-8")
        data = json.loads(text)
        layout = next((f for f in LAYOUTS if f(data) + "\n" == text), None)
        if layout is None:
            raise SystemExit("make_tour: %s is not laid out as the content scripts write it" % file)
        for o in data["objects"]:
            strip_tags(o)
        for step, path, fields in anchors:
            node = find(data["objects"], path)
            if node is None:
                raise SystemExit("make_tour: no object %s in %s (run the other content scripts first)" % (path, file))
            tag = {"type": "LogicTag", "LogicID": step}
            tag.update(fields)
            node.setdefault("components", []).append(tag)
        write_if_changed(file, layout(data) + "\n")


def main():
    write_logic_data()
    write_language_rows()
    place_anchors()


if __name__ == "__main__":
    sys.exit(main())

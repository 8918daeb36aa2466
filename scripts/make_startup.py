#!/usr/bin/env python3
"""Writes the text windows of the start-up set and their openers.

    scripts/make_startup.py

- UI_UTPR: the user terms or the privacy policy in a scrolling text, with its close button;
- TestFrame: the developer test window (a panel with its title and nothing else);
- the settings window's two buttons for the terms and the policy, below the players' group
  (assets/templates/ui/UI_Setting.json; its other objects are kept, the panel grows to hold them).

The parts come from make_windows.py. Python standard library only; the output is the same on
every run.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_windows import (BLUE, OUT, button, close_button, framed, label, obj, rect, ref, text,  # noqa: E402
                          window, write_templates)

SETTING = os.path.join(OUT, "ui", "UI_Setting.json")
SETTING_HEIGHT = 1010
TEXT_WIDTH = 700


def utpr():
    body = obj("Text", [rect((TEXT_WIDTH, 100), (0, 0), (0.5, 1)), text("", 30, "UpperLeft"),
                        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    content = obj("Content", [rect((TEXT_WIDTH, 100), (0, 0), (0.5, 1)),
                              {"type": "DynamicContentSize", "targetElement": ref("./Text")}], [body])
    view = obj("Scroll", [rect((TEXT_WIDTH, 1060), (0, -50)), {"type": "RectMask2D"},
                          {"type": "ScrollRect", "content": ref("./Content"), "horizontal": False,
                           "vertical": True}], [content])
    panel = framed("Panel", (820, 1300), children=[view, close_button((350, 590))])
    component = {"type": "UTPRUI", "closeButton": ref("Panel/CloseButton"),
                 "utprText": ref("Panel/Scroll/Content/Text")}
    return window("UI_UTPR", component, panel)


def test_frame():
    panel = framed("Panel", (700, 400), children=[label("Title", (600, 120), (0, 0), "TestFrame", 52)])
    return window("TestFrame", {"type": "TestFrame"}, panel)


def setting():
    with open(SETTING, encoding="utf-8") as f:
        data = json.load(f)
    panel = data["objects"][0]["children"][0]
    for part in [panel] + [c for c in panel["children"] if c["name"] == "Inner"]:
        margin = 0 if part is panel else 24
        part["components"][0]["sizeDelta"][1] = SETTING_HEIGHT - margin
    panel["children"] = [c for c in panel["children"] if c["name"] not in ("UtButton", "PrButton")] + [
        button(name, (290, 110), (x, -850), BLUE, caption, font=38, anchor=(0.5, 1))
        for name, caption, x in (("UtButton", "用户协议", -155), ("PrButton", "隐私政策", 155))]
    component = data["objects"][0]["components"]
    setting_ui = next(c for c in component if c["type"] == "SettingUI")
    setting_ui["utButton"] = ref("Panel/UtButton")
    setting_ui["prButton"] = ref("Panel/PrButton")
    return data


TEMPLATES = {"ui/UI_UTPR": utpr, "ui/TestFrame": test_frame, "ui/UI_Setting": setting}


def main():
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()

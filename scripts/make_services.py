#!/usr/bin/env python3
"""Writes the windows of the platform services.

    scripts/make_services.py

- UI_ADGift: the daily free gift for a rewarded ad (a diamond and a coin variant);
- UI_RealName: the real-name form (name, identity-card number, confirm);
- UI_FirstStartTest: the developer start window (four ways to start, a wipe).

The parts come from make_windows.py (the cream panel with its brown frame, buttons, labels).
Python standard library only; the output is the same on every run.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_windows import (GREEN, TEXT, WHITE, YELLOW, button, close_button, framed,  # noqa: E402
                          image, label, obj, picture, rect, ref, text, window, write_templates)

DIAMOND = "icons/items/4"
COIN = "icons/items/1"
VIDEO = "UIImages/hud/video"


def gift_button(name, icon, count):
    """A wide green button: the video sign, "watch an ad to get it free" and the gift with its count."""
    b = button(name, (660, 180), (0, -130), GREEN)
    b["children"] = [
        picture("Video", (90, 90), (-265, 0), VIDEO),
        label("Label", (360, 160), (-30, 0), "广告获得效果", 36, local=True, color=WHITE),
        picture("Gift", (96, 96), (240, 18), icon),
        label("Count", (140, 50), (240, -56), count, 34, color=WHITE),
    ]
    return b


def ad_gift():
    panel = framed("Panel", (820, 660), children=[
        label("Title", (640, 110), (0, 240), "每日礼物", 60, local=True),
        picture("Picture", (220, 220), (0, 80), "UIImages/hud/video"),
        gift_button("DiamondButton", DIAMOND, "×10"),
        gift_button("CoinButton", COIN, "×100"),
        label("NoAd", (640, 120), (0, -120), "暂时没有可看的广告", 40, local=True),
        close_button((360, 280)),
    ])
    component = {"type": "ADGiftUI", "diamondButton": ref("Panel/DiamondButton"),
                 "coinButton": ref("Panel/CoinButton"), "closeButton": ref("Panel/CloseButton"),
                 "noAdText": ref("Panel/NoAd")}
    return window("UI_ADGift", component, panel)


def input_field(name, pos, hint, limit):
    """A white entry line with its text and its (translated) hint."""
    value = obj("Text", [rect((580, 100)), {"type": "Text", "text": "", "fontSize": 40,
                                            "alignment": "MiddleLeft", "raycastTarget": False,
                                            "color": list(TEXT)}])
    placeholder = obj("Placeholder", [rect((580, 100)), text(hint, 36, "MiddleLeft", [0.6, 0.55, 0.5, 1], True)])
    field = {"type": "InputField", "textComponent": ref("./Text"), "placeholder": ref("./Placeholder"),
             "characterLimit": limit}
    return obj(name, [rect((620, 110), pos), image(WHITE), field], [value, placeholder])


def real_name():
    panel = framed("Panel", (860, 900), children=[
        label("Title", (640, 110), (0, 360), "实名认证", 60, local=True),
        label("Message", (740, 110), (0, 260), "请填写真实姓名和身份证号码", 36, local=True),
        label("NameLabel", (620, 60), (0, 186), "姓名", 36, "MiddleLeft", local=True),
        input_field("NameInput", (0, 100), "请输入姓名", 20),
        label("IdLabel", (620, 60), (0, 26), "身份证号", 36, "MiddleLeft", local=True),
        input_field("IdCardInput", (0, -60), "请输入身份证号", 18),
        button("ConfirmButton", (420, 140), (0, -220), YELLOW, "提交", font=48),
        label("Result", (740, 90), (0, -350), "", 36),
        close_button((380, 400)),
    ])
    component = {"type": "RealNameUI", "nameInputField": ref("Panel/NameInput"),
                 "idCardInputField": ref("Panel/IdCardInput"), "comfirmButton": ref("Panel/ConfirmButton"),
                 "closeButton": ref("Panel/CloseButton"), "resultText": ref("Panel/Result")}
    return window("UI_RealName", component, panel)


def start_test():
    """The developer start window: four ways to start and a wipe."""
    rows = [("Op", "开场", 210), ("Tu", "教程", 90), ("Optu", "开场和教程", -30), ("Game", "直接游戏", -150)]
    buttons = [button(name, (600, 100), (0, y), GREEN, caption, font=36) for name, caption, y in rows]
    panel = framed("Panel", (700, 760), children=[
        label("Title", (600, 100), (0, 310), "开发者开始", 52, local=True),
        *buttons,
        button("Clear", (600, 100), (0, -290), YELLOW, "清除数据", font=36),
    ])
    component = {"type": "StartTestUI", "op": ref("Panel/Op"), "tu": ref("Panel/Tu"), "optu": ref("Panel/Optu"),
                 "game": ref("Panel/Game"), "clear": ref("Panel/Clear")}
    return window("UI_FirstStartTest", component, panel)


TEMPLATES = {"ui/UI_ADGift": ad_gift, "ui/UI_RealName": real_name, "ui/UI_FirstStartTest": start_test}


def main():
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()

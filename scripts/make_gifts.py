#!/usr/bin/env python3
"""Puts the gift buttons' parts into the top bar.

    scripts/make_gifts.py

- the free diamond gift and the coin, wood and stone gifts of the top bar
  (assets/templates/ui/TopFence.json, HomePart/DiamondGift, CoinGift, WoodGift, StoneGift): their
  components, the video sign that says an ad pays for them and the "+amount" strip;
- the daily play-time gift DayGift beside the side-bar button, with its countdown and red dot.

Every other object of the template is kept as it is. Python standard library only; the output
is the same on every run.
"""
import json
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
from make_home import WHITE, YELLOW, TEMPLATES, image, obj, ref, rt, text  # noqa: E402

TOP_FENCE = TEMPLATES / "ui" / "TopFence.json"
RESOURCES = {"CoinGift": 1, "WoodGift": 2, "StoneGift": 3}
STRIP = [0.29, 0.204, 0.149, 0.85]
VIDEO = "UIImages/hud/video"


def find(node, name):
    for child in node.get("children", []):
        if child["name"] == name:
            return child
    raise SystemExit("TopFence.json has no %s under %s" % (name, node["name"]))


def strip(name, box, pos, value=""):
    """A dark strip with white text across the foot of a button."""
    return obj(name, [rt(box, pos), image(STRIP, raycast=False)],
               [obj("Text", [{"type": "RectTransform", "stretch": True}, text(value, 30, WHITE)])])


def gift_parts(gift, component):
    keep = [c for c in gift.get("children", []) if c["name"] == "Icon"]
    gift["children"] = keep + [
        obj("Video", [rt((44, 44), (-4, -4), (1, 1)), image(WHITE, VIDEO, False, True)]),
        strip("Count", (110, 38), (0, -36)),
    ]
    gift["components"] = [c for c in gift["components"] if c["type"] not in ("DiamondGift", "ResourceGift")]
    gift["components"].append(component | {"countText": ref("./Count/Text"), "button": ref(".")})


def day_gift():
    fields = {"type": "DayGiftButton", "button": ref("."), "timeText": ref("./Time/Text"), "dot": ref("./Dot")}
    return obj("DayGift", [rt((110, 110), (-170, -140), (1, 1)), image(YELLOW), {"type": "Button"}, fields], [
        obj("Icon", [rt((80, 80), (0, 6)), image(WHITE, "ui/panels/gift", False, True)]),
        obj("Dot", [rt((30, 30), (-2, -2), (1, 1)), image(WHITE, "UIImages/hud/reddot", False, True)]),
        strip("Time", (150, 40), (0, -62)),
    ])


def main():
    data = json.loads(TOP_FENCE.read_text(encoding="utf-8"))
    bar = data["objects"][0]
    home = find(bar, "HomePart")
    gift_parts(find(home, "DiamondGift"), {"type": "DiamondGift"})
    for name, resource in RESOURCES.items():
        gift_parts(find(home, name), {"type": "ResourceGift", "resouceID": resource})
    bar["children"] = [c for c in bar["children"] if c["name"] != "DayGift"] + [day_gift()]
    TOP_FENCE.write_text(json.dumps(data, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

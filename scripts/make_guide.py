#!/usr/bin/env python3
"""Writes the guide's pictures and templates.

    scripts/make_guide.py

- the pictures under assets/sprites/ui/guide/: the pointing hoof of the guide's finger, the
  village chief of the guide dialog, and the ending picture;
- the templates ui/guide/finger (the finger the LogicData rows name, its pivot on the tip of the
  hoof), UI_GuideMask (the guide mask window with its mask object) and UI_Ending (the ending
  window with its picture and close button).

It places no guide anchor on the game's controls (the first step's anchor is part of the home
scene's guide mask).

The guide mask and the guide dialog of the home scene live in assets/scenes/home.json
(Canvas/GuideMask and Canvas/GuideMessage), written by hand like the rest of that scene.

Python standard library only; the output is the same on every run.
"""
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
import make_sprites as ms  # noqa: E402
from make_home import BROWN, CREAM, WHITE, close_button, image, obj, ref, rt, stretch, window, write  # noqa: E402

SPRITES = ms.ASSETS / "sprites"
FINGER = "ui/guide/finger"
FINGER_SIZE = 160
# The finger is drawn larger than its picture's units.
FINGER_SCALE = 1.25
# The tip of the hoof in the finger picture (SVG units, y down), where the template's pivot sits.
FINGER_TIP = (40, 150)


# --- Pictures.

def finger():
    """A pig's foreleg in a blue sleeve, reaching down from the upper right to point with one hoof
    toe; the tip sits low on the left, so the leg stays clear of a control at the screen's bottom."""
    p = ms.Pic(FINGER_SIZE)
    s = p.stroke(5)
    # Drawn with the tip at the origin and the leg along +y, then turned up and to the right.
    toe = ms.rect(-14, -6, 28, 78, p.fill(ms.PIG), s, 14)
    foot = ms.rect(-20, 50, 74, 64, ms.PIG, s, 28)
    knuckles = "".join(ms.ellipse(26 + k * 10, 56 + k * 12, 15, 11, ms.PIG_SHADE, s) for k in range(2))
    thumb = ms.ellipse(-18, 86, 12, 18, ms.PIG, s)
    hoof = ms.rect(-14, -6, 28, 18, ms.shade(ms.PIG, 0.7), s, 10)
    sleeve = ms.rect(-6, 108, 80, 40, ms.BLUE, s, 14)
    cuff = ms.rect(-10, 104, 88, 14, ms.light(ms.BLUE, 0.4), s, 7)
    tx, ty = FINGER_TIP
    p.add(ms.group([sleeve, cuff, foot, knuckles, thumb, toe, hoof], "translate(%g %g) rotate(205) scale(0.82)" % (tx, ty)),
          ms.shine(tx + 12, ty - 38, 5, 12))
    return p


def chief():
    """The village chief: an old pig with white brows and moustache, a brown hat and a green scarf."""
    p = ms.Pic(320)
    s = p.stroke(10)
    cx, cy, r = 160, 180, 112
    ms.pig_head(p, cx, cy, r)
    brows = (ms.path("M%g %g q24 -26 50 -4" % (cx - 78, cy - 34), ms.WHITE, s)
             + ms.path("M%g %g q26 -22 50 4" % (cx + 28, cy - 38), ms.WHITE, s))
    moustache = (ms.path("M%g %g q-36 6 -54 36 q34 8 54 -14 Z" % (cx - 4, cy + 48), ms.WHITE, s)
                 + ms.path("M%g %g q36 6 54 36 q-34 8 -54 -14 Z" % (cx + 4, cy + 48), ms.WHITE, s))
    hat = (ms.ellipse(cx, cy - 86, 124, 22, ms.SOIL, s)
           + ms.path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 72, cy - 86, cx - 70, cy - 170, cx, cy - 170,
                                                             cx + 70, cy - 170, cx + 72, cy - 86), ms.SOIL, s)
           + ms.rect(cx - 72, cy - 112, 144, 22, ms.RED, "", 8))
    scarf = ms.path("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" % (cx - 96, cy + 86, cx, cy + 130, cx + 96, cy + 86,
                                                                   cx + 100, cy + 118, cx, cy + 160, cx - 100, cy + 118),
                    ms.GREEN, s)
    p.add(scarf, brows, moustache, hat, ms.shine(cx - 40, cy - 140, 22, 10))
    return p


def ending():
    """The happy end: the village with a clapping pig under bunting, and stars of joy."""
    p = ms.story_picture("village", "Clap")
    s = p.stroke()
    flags = []
    for k in range(9):
        x = 60 + k * 95
        flags.append(ms.poly([(x, 210), (x + 70, 210), (x + 35, 270)], [ms.RED, ms.YELLOW, ms.BLUE][k % 3], s))
    p.add(ms.path("M40 206 Q450 250 860 206", "none", ms.pen(ms.OUTLINE, 6)), *flags)
    for x, y, c in ((560, 470, ms.GOLD), (700, 560, ms.RED), (820, 430, ms.DIAMOND), (620, 640, ms.GOLD)):
        p.add(ms.star(x, y, 26, c, s))
    return p


def write_pictures():
    for name, pic in (("finger", finger()), ("chief", chief()), ("ending", ending())):
        target = SPRITES / "ui" / "guide" / (name + ".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(pic.svg(), encoding="utf-8")


# --- Templates.

def finger_template():
    w = FINGER_SIZE
    pivot = [FINGER_TIP[0] / w, 1 - FINGER_TIP[1] / w]
    # Its own canvas keeps it over the guide dialog (the dialog's canvas sorts at 31, the mask's at 30).
    return obj("finger", [rt((w * FINGER_SCALE, w * FINGER_SCALE), pivot=pivot),
                          {"type": "Canvas", "overrideSorting": True, "sortingOrder": 32},
                          image(WHITE, FINGER, raycast=False)])


def guide_mask_window():
    """The window form of the guide mask: a full-screen dim that SETGUIDEMASKSTATE shows or hides."""
    return window("UI_GuideMask", {"type": "GuideMaskUI", "guideMask": ref("GuideMask")}, [
        obj("GuideMask", [stretch(), image([0, 0, 0, 0.55])], active=False)], backdrop=False)


def ending_window():
    return window("UI_Ending", {"type": "EndingUI", "closeButton": ref("Panel/CloseButton")}, [
        obj("Panel", [rt((960, 1060)), image(BROWN)], [
            obj("Inner", [rt((936, 1036)), image(CREAM, raycast=False)]),
            # Below the close button in the panel's top corner.
            obj("Picture", [rt((880, 880), (0, -50)), image(WHITE, "ui/guide/ending", False, True)]),
            close_button()])])


def main():
    write_pictures()
    write(FINGER, finger_template())
    write("ui/UI_GuideMask", guide_mask_window())
    write("ui/UI_Ending", ending_window())
    return 0


if __name__ == "__main__":
    sys.exit(main())

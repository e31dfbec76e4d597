#!/usr/bin/env python3
"""Writes the Home and lock screens' pictures under TouchScreen/Forms/Home/Resources: the
window background the Home view lies on, the lock picture (both 1024 x 768) and the tab
connectors of the status tree. Plain Python, no imaging library: each picture is a function of
the pixel position. Run it again after changing a picture; the output is checked in."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "Home", "Resources")
WIDTH = 1024
HEIGHT = 768


def background(x, y):
    # A dark blue-grey field, lighter towards the top, with a faint diagonal weave.
    shade = 46 - 22 * y / HEIGHT
    weave = 3 if (x + y) % 8 < 2 else 0
    return (shade + weave, shade + 4 + weave, shade + 10 + weave, 255)


def lock_screen(x, y):
    # The background with a padlock in the middle above the unlock button's place (y 490).
    cx, cy = WIDTH / 2, 330
    r, g, b, a = background(x, y)
    # The shackle: a ring's upper half.
    d = math.hypot(x - cx, y - (cy - 40))
    if 58 <= d <= 78 and y <= cy - 40:
        return (200, 202, 206, 255)
    if (abs(x - cx + 68) <= 10 or abs(x - cx - 68) <= 10) and cy - 40 < y <= cy:
        return (200, 202, 206, 255)
    # The body, with its keyhole.
    if abs(x - cx) <= 100 and cy <= y <= cy + 130:
        if math.hypot(x - cx, y - (cy + 50)) <= 14 or (abs(x - cx) <= 5 and cy + 50 <= y <= cy + 95):
            return (26, 26, 26, 255)
        return (247, 212, 23, 255)
    return (r, g, b, a)


CONNECTOR = ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">\n'
             '<path d="{path}" fill="none" stroke="#A7A9AC" stroke-width="3"/>\n</svg>\n')


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "Backgrounds", "Background01.png"), WIDTH, HEIGHT, background)
    write_png(os.path.join(ROOT, "Backgrounds", "Lock screen.png"), WIDTH, HEIGHT, lock_screen)
    # The last child's connector ends at its tab; a middle child's runs on to the next.
    with open(os.path.join(ROOT, "ChildOf.svg"), "w", encoding="utf-8") as out:
        out.write(CONNECTOR.format(path="M20 0 V20 H40"))
    with open(os.path.join(ROOT, "MiddleChildOf.svg"), "w", encoding="utf-8") as out:
        out.write(CONNECTOR.format(path="M20 0 V40 M20 20 H40"))

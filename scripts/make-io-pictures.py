#!/usr/bin/env python3
"""Writes the I/O screen's full-screen background under TouchScreen/Forms/IO/Resources: the
1024 x 768 picture the screen lies on when it takes the whole touch screen, in the tone of the
window's own background so that the screen looks the same in both sizes. Plain Python, no imaging
library: the picture is a function of the pixel position. Run it again after changing it; the
output is checked in."""
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "IO", "Resources")
WIDTH = 1024
HEIGHT = 768


def full_screen_background(x, y):
    # The window's dark blue-grey field, lighter towards the top, with its faint diagonal weave,
    # and a slightly lighter band behind the title and the tabs (the top 37 rows).
    shade = 46 - 22 * y / HEIGHT
    if y < 37:
        shade += 6
    weave = 3 if (x + y) % 8 < 2 else 0
    return (shade + weave, shade + 4 + weave, shade + 10 + weave, 255)


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "Backgrounds", "Background_Full.png"), WIDTH, HEIGHT, full_screen_background)

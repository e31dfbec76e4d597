#!/usr/bin/env python3
"""Writes the touch screen's splash picture (1024 x 768) under TouchScreen/Forms/Resources: a
dark field with the product's logo above the middle, leaving the two text lines (y 500 to 580)
and the Cancel Connection button (y 590) on plain ground; and the no channel picture (790 x 560)
of a processing screen's centre: an empty channel strip over the same field, leaving its text
line (y 380 to 421) on plain ground. Plain Python, no imaging library;
run it again after changing the picture; the output is checked in."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "Resources")
WIDTH = 1024
HEIGHT = 768
LOGO_CX = WIDTH / 2
LOGO_CY = 300


def logo(x, y):
    """The logo: an amber ring with a fader slot through it and three level bars; None outside."""
    d = math.hypot(x - LOGO_CX, y - LOGO_CY)
    if 96 <= d <= 112:
        return (247, 173, 52, 255)
    if abs(x - LOGO_CX) <= 6 and abs(y - LOGO_CY) <= 70:
        return (209, 211, 212, 255)
    if abs(x - LOGO_CX) <= 26 and abs(y - (LOGO_CY + 18)) <= 9:
        return (247, 173, 52, 255)
    for offset, height in ((-50, 40), (50, 56)):
        if abs(x - (LOGO_CX + offset)) <= 9 and LOGO_CY + 40 - height <= y <= LOGO_CY + 40:
            return (120, 170, 220, 255)
    return None


def splash(x, y):
    mark = logo(x, y)
    if mark is not None:
        return mark
    # A dark blue-grey field, lighter towards the middle.
    glow = max(0.0, 1.0 - math.hypot(x - LOGO_CX, (y - LOGO_CY) * 1.3) / 700)
    shade = 18 + 26 * glow
    return (int(shade), int(shade + 4), int(shade + 10), 255)


NO_CHANNEL_WIDTH = 790
NO_CHANNEL_HEIGHT = 560


def no_channel(x, y):
    # A greyed strip outline with its fader slot and knob, centred above the text line.
    cx, top, bottom, half = NO_CHANNEL_WIDTH / 2, 60, 340, 46
    dx = abs(x - cx)
    # Negative inside the strip, zero on its outline.
    edge = max(dx - half, top - y, y - bottom)
    if -3 <= edge <= 0:
        return (96, 100, 108, 255)
    if dx <= 3 and 100 <= y <= 300:
        return (70, 74, 82, 255)
    if dx <= 24 and 196 <= y <= 216:
        return (128, 132, 140, 255)
    glow = max(0.0, 1.0 - math.hypot(x - cx, (y - 200) * 1.3) / 600)
    shade = 22 + 20 * glow
    return (int(shade), int(shade + 4), int(shade + 10), 255)


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "Backgrounds", "Splash screen.png"), WIDTH, HEIGHT, splash)
    write_png(os.path.join(ROOT, "Backgrounds", "No Channel.png"), NO_CHANNEL_WIDTH, NO_CHANNEL_HEIGHT, no_channel)

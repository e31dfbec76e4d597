#!/usr/bin/env python3
"""Writes the wireless receivers' battery pictures under
TouchScreen/Forms/Processing/ExternalDevices/Resources/Batteries (0 to 5 bars, external power,
run time being calculated and a blank battery; horizontal 40 x 20 and vertical 20 x 40) and the
receiver panels' mute and clip icons, with the resource list that bundles them as
":/Batteries/..." and ":/Icons/...". Plain Python, no imaging library."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "Processing",
                    "ExternalDevices", "Resources")
CLEAR = (0, 0, 0, 0)
RIM = (209, 211, 212, 255)
INSIDE = (30, 32, 36, 255)
BAR = (80, 200, 90, 255)
LOW = (230, 70, 50, 255)
PLUG = (250, 200, 40, 255)
DIM = (90, 94, 100, 255)


def battery(bars, mark=None):
    """A horizontal battery 40 x 20: a body with a cap on the right, up to five bars inside; a
    mark of "ext" draws a plug, "calc" an hourglass of dots, "blank" nothing inside."""
    def pixel(x, y):
        if 36 <= x <= 38 and 6 <= y <= 13:
            return RIM  # the cap
        if not (1 <= x <= 35 and 2 <= y <= 17):
            return CLEAR
        if x <= 2 or x >= 34 or y <= 3 or y >= 16:
            return RIM
        if mark == "ext":
            # A plug: two prongs and a body.
            if 10 <= x <= 17 and 6 <= y <= 13:
                return PLUG
            if 18 <= x <= 25 and (7 <= y <= 8 or 11 <= y <= 12):
                return PLUG
            return INSIDE
        if mark == "calc":
            # Three dots: the run time is still being worked out.
            for cx in (10.5, 18.5, 26.5):
                if math.hypot(x - cx, y - 9.5) <= 2.2:
                    return RIM
            return INSIDE
        if mark == "blank" or bars == 0:
            return INSIDE
        # Five cells of 5 pixels with a gap of 1, from the left.
        cell = (x - 5) // 6
        if x >= 5 and (x - 5) % 6 < 5 and cell < bars and 6 <= y <= 13:
            return LOW if bars == 1 else BAR
        return INSIDE
    return pixel


def vertical(horizontal):
    # The same battery standing, cap on top: (x, y) of 20 x 40 is (39 - y, x) of 40 x 20.
    return lambda x, y: horizontal(39 - y, x)



def mute(muted):
    # A speaker; crossed when muted, with sound waves when not.
    def pixel(x, y):
        if 5 <= x <= 10 and 11 <= y <= 20:
            return RIM
        if 11 <= x <= 17 and abs(y - 15.5) <= (x - 11) * 1.2 + 5:
            return RIM
        if muted:
            if 19 <= x <= 29 and 10 <= y <= 21 and (abs((x - 19) - (y - 10)) <= 1 or abs((x - 19) - (21 - y)) <= 1):
                return LOW
        else:
            for radius in (6, 10):
                d = math.hypot(x - 15, y - 15.5)
                if x > 19 and abs(d - radius) <= 0.9:
                    return RIM
        return CLEAR
    return pixel


def led(on, size=16):
    def pixel(x, y):
        centre = size / 2 - 0.5
        d = math.hypot(x - centre, y - centre)
        if d > size / 2 - 1:
            return CLEAR
        if d > size / 2 - 2:
            return RIM
        return LOW if on else DIM
    return pixel


def pictures():
    """The resource name and the picture's size and pixels."""
    shown = [("%d" % n, battery(n)) for n in range(6)]
    shown += [(mark, battery(0, mark)) for mark in ("ext", "calc", "blank")]
    out = []
    for name, horizontal in shown:
        out.append(("Batteries/BatteryHoriz_%s_large.png" % name, 40, 20, horizontal))
        out.append(("Batteries/BatteryVert_%s_large.png" % name, 20, 40, vertical(horizontal)))
    out.append(("Icons/Muted_32.png", 32, 32, mute(True)))
    out.append(("Icons/Unmuted_32.png", 32, 32, mute(False)))
    out.append(("Icons/LED_ON_16.png", 16, 16, led(True)))
    out.append(("Icons/LED_OFF_16.png", 16, 16, led(False)))
    out.append(("Icons/LED_ON_32.png", 32, 32, led(True, 32)))
    out.append(("Icons/LED_OFF_32.png", 32, 32, led(False, 32)))
    return out


def main():
    shown = pictures()
    for name, width, height, pixel in shown:
        write_png(os.path.join(ROOT, name), width, height, pixel)
    with open(os.path.join(ROOT, "ExternalDevices.qrc"), "w") as out:
        out.write('<RCC>\n  <qresource prefix="/">\n')
        for name, _, _, _ in shown:
            out.write('    <file>%s</file>\n' % name)
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

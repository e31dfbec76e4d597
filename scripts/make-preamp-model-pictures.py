#!/usr/bin/env python3
"""Writes the pictures of the Preamp tab's two preamp model panels (the dual-stage and the
single-stage valve) under TouchScreen/Forms/Processing/Resources/PreampModel at the sizes the
panels are laid out by, and the resource list that bundles them under ":/PreampModel/". Plain
Python, no imaging library: each picture is a function of the pixel position."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "Processing",
                    "Resources")

DUAL = (150, 96, 40)      # warm bronze of the dual-stage panel
SINGLE = (60, 72, 92)     # slate of the single-stage panel


def panel(width, height, base):
    # A face plate: a brushed gradient, a bevelled rim and four screws in the corners.
    def pixel(x, y):
        edge = min(x, width - 1 - x, y, height - 1 - y)
        if edge < 3:
            return (*(c * (0.5 + 0.15 * edge) for c in base), 255)
        for cx, cy in ((10, 10), (width - 11, 10), (10, height - 11), (width - 11, height - 11)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= 16:
                return (190, 190, 195, 255)
        shade = 0.85 + 0.25 * (1 - y / height) + 0.04 * math.sin(x * 1.7 + y * 0.05)
        return (*(c * shade for c in base), 255)
    return pixel


def badge(width, height, colour, stages):
    # A mini logo: a coloured block with one pale valve outline per stage.
    def pixel(x, y):
        if min(x, width - 1 - x, y, height - 1 - y) == 0:
            return (20, 20, 20, 255)
        slot = width / (stages + 1)
        for stage in range(stages):
            cx = slot * (stage + 1)
            if abs(((x - cx) / 3.5) ** 2 + ((y - height / 2) / 5.5) ** 2 - 1) < 0.35:
                return (245, 225, 160, 255)
        return (*colour, 255)
    return pixel


def label(width, height, marks):
    # A drive label: pale lettering strokes on a dark strip, a stroke pattern per word.
    def pixel(x, y):
        if 3 <= y < height - 3 and 4 <= x < width - 4 and marks[(x - 4) // 6 % len(marks)] == "|":
            if (x - 4) % 6 < 4:
                return (230, 225, 210, 255)
        return (30, 30, 32, 255)
    return pixel


def toggle(width, height, position, tint):
    # A bat-handle toggle from the front: a round nut and the lever up, halfway or down.
    def pixel(x, y):
        cx, cy = width / 2, height / 2
        r = width * 0.42
        lever = {"up": -1, "mid": 0, "down": 1}[position]
        tip = cy + lever * height * 0.38
        if abs(x - cx) < width * 0.12 and min(cy, tip) <= y <= max(cy, tip):
            return (215, 215, 220, 255)
        if (x - cx) ** 2 + (y - tip) ** 2 <= (width * 0.16) ** 2:
            return (240, 240, 245, 255)
        if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
            shade = 0.7 + 0.3 * (1 - (y - cy + r) / (2 * r))
            return (*(c * shade for c in tint), 255)
        return (0, 0, 0, 0)
    return pixel


def knob(side, colour, selected=False):
    # A rotary's body: a shaded disc, ringed in amber when the rotary is selected.
    def pixel(x, y):
        c = (side - 1) / 2
        d = math.hypot(x - c, y - c)
        if d > c:
            return (0, 0, 0, 0)
        if selected and d > c - max(2, side / 20):
            return (247, 173, 52, 255)
        shade = 0.55 + 0.45 * (1 - (x + y) / (2 * side))
        return (*(v * shade for v in colour), 255)
    return pixel


def pointer(side):
    # The pointer alone, pointing up from the centre; the rotary turns it.
    def pixel(x, y):
        c = (side - 1) / 2
        if abs(x - c) <= max(1, side / 28) and side * 0.08 <= y <= c:
            return (250, 250, 250, 255)
        return (0, 0, 0, 0)
    return pixel


def lamp(side, on):
    # A jewel lamp: dark red when off, a bright centre when on.
    def pixel(x, y):
        c = (side - 1) / 2
        d = math.hypot(x - c, y - c) / c
        if d > 1:
            return (0, 0, 0, 0)
        if d > 0.85:
            return (90, 90, 95, 255)
        glow = (1 - d) if on else 0.25 * (1 - d)
        return (120 + 135 * glow if on else 70 + 40 * glow, 20 + 200 * glow * glow if on else 10, 10, 255)
    return pixel


def rotary(prefix, side, colour, pointer_name="_pointer", base_name="_base", selected_name="_selected"):
    return {
        f"{prefix}{base_name}.png": (side, side, knob(side, colour)),
        f"{prefix}{selected_name}.png": (side, side, knob(side, colour, True)),
        f"{prefix}{pointer_name}.png": (side, side, pointer(side)),
    }


IMAGES = {
    "Background.png": (280, 404, panel(280, 404, DUAL)),
    "DualStageValve.png": (24, 16, badge(24, 16, DUAL, 2)),
    "SSVBackground.png": (280, 404, panel(280, 404, SINGLE)),
    "SingleStageValve.png": (24, 16, badge(24, 16, SINGLE, 1)),
    "SSVDriveLabelCompression.png": (83, 15, label(83, 15, "||.|.||.|")),
    "SSVDriveLabelThick.png": (83, 15, label(83, 15, "|.||.")),
    "SSVDriveLabelBias.png": (83, 15, label(83, 15, "||..")),
    "SSVDriveLabelDrive.png": (83, 15, label(83, 15, "|.|||.")),
    "Toggle_switch_UP.png": (32, 54, toggle(32, 54, "up", (60, 60, 64))),
    "Toggle_switch_Mid.png": (32, 54, toggle(32, 54, "mid", (60, 60, 64))),
    "Toggle_switch_DOWN.png": (32, 54, toggle(32, 54, "down", (60, 60, 64))),
    "SSV_Toggle_Switch_Up.png": (26, 41, toggle(26, 41, "up", (40, 46, 60))),
    "SSV_Toggle_Switch_Down.png": (26, 41, toggle(26, 41, "down", (40, 46, 60))),
    "LED_off.png": (40, 40, lamp(40, False)),
    "LED_on.png": (40, 40, lamp(40, True)),
    "SSVLED_off.png": (52, 52, lamp(52, False)),
    "SSVLED_on.png": (52, 52, lamp(52, True)),
}
IMAGES.update(rotary("Duck_rotary", 68, (35, 35, 38)))
IMAGES.update(rotary("Rotary_big", 70, (25, 25, 28)))
IMAGES.update(rotary("Rotary_small", 56, (25, 25, 28)))
IMAGES.update(rotary("SSVDuck_rotary", 80, (30, 40, 58)))
IMAGES.update({
    "SSVRotary_Dial_Base.png": (64, 64, knob(64, (30, 40, 58))),
    "SSVRotary_Dial_selected.png": (64, 64, knob(64, (30, 40, 58), True)),
    "SSVRotary_Dial.png": (64, 64, pointer(64)),
})


def main():
    for name, (w, h, pixel) in IMAGES.items():
        write_png(os.path.join(ROOT, "PreampModel", name), w, h, pixel)
    with open(os.path.join(ROOT, "PreampModel.qrc"), "w") as out:
        out.write("<RCC>\n  <qresource prefix=\"/PreampModel\">\n")
        for name in sorted(IMAGES):
            out.write(f"    <file alias=\"{name}\">PreampModel/{name}</file>\n")
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

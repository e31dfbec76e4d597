#!/usr/bin/env python3
"""Writes the touch screen's small raster images (graphic EQ fader knobs, logos, RTA LEDs and
surface textures) under QRVCommon/TouchScreen/UIManagers/Resources at the sizes the painters lay out by, and
the resource list that bundles them. Plain Python, no imaging library: each picture is a
function of the pixel position."""
import math
import os
import random

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "QRVCommon", "TouchScreen", "UIManagers",
                    "Resources")


def knob(width, height, cap, line):
    # A fader cap seen from above: a rounded block lit from the top with a centre line.
    def pixel(x, y):
        edge = min(x, width - 1 - x, y, height - 1 - y)
        if edge < 0:
            return (0, 0, 0, 0)
        shade = 1.25 - 0.6 * y / max(1, height - 1)
        if edge == 0:
            shade *= 0.45
        if abs(y - (height - 1) / 2) < max(0.5, height / 16):
            return (*line, 255)
        return (cap[0] * shade, cap[1] * shade, cap[2] * shade, 255)
    return pixel


def logo(width, height, colour):
    # A badge: a coloured bar on the left and pale stripes that read as lettering at this size.
    def pixel(x, y):
        if x < height:
            return (*colour, 255)
        if 1 <= y < height - 1 and (x // max(1, height // 3)) % 3 != 2:
            return (230, 230, 230, 255)
        return (0, 0, 0, 0)
    return pixel


def led(on):
    def pixel(x, y):
        d = math.hypot(x - 2, y - 2)
        if d > 2.5:
            return (0, 0, 0, 0)
        if on:
            return (255, 60 + 60 * (2.5 - d), 30, 255)
        return (70, 20, 20, 255)
    return pixel


def foam(seed):
    rng = random.Random(seed)
    noise = {}

    def pixel(x, y):
        if (x, y) not in noise:
            noise[(x, y)] = rng.randint(-10, 10)
        v = 28 + noise[(x, y)]
        return (v, v, v, 255)
    return pixel


def construction_lines(x, y):
    # Red diagonal stripes that tile every 364 pixels.
    if ((x + y) % 52) < 18:
        return (200, 30, 30, 255)
    return (35, 35, 35, 255)


def grain(x, y, spread):
    # A cheap, repeatable noise in -spread..spread.
    h = (x * 73856093) ^ (y * 19349663) ^ (x * y * 83492791)
    return (h % (2 * spread + 1)) - spread


def brushed(base):
    # Horizontal streaks: the noise follows the row more than the column.
    def pixel(x, y):
        v = grain(x // 23, y, 12) + grain(x, y, 3)
        return (max(0, min(255, base[0] + v)), max(0, min(255, base[1] + v)), max(0, min(255, base[2] + v)), 255)
    return pixel


def vinyl(base, specular=False):
    def pixel(x, y):
        v = grain(x // 2, y // 2, 6)
        if specular:
            v += int(40 * math.exp(-((x - 400) ** 2 + (y - 200) ** 2) / 60000.0))
        return (max(0, min(255, base[0] + v)), max(0, min(255, base[1] + v)), max(0, min(255, base[2] + v)), 255)
    return pixel


def glass(height):
    def pixel(x, y):
        v = 18 + int(30 * (1 - y / float(height))) + (12 if y < height // 3 else 0)
        return (v, v, v + 4, 255)
    return pixel


def wave_badge(width, height):
    # A neutral card badge: three pale sine lines across a dark rounded plate.
    def pixel(x, y):
        radius = height // 8
        cx = min(max(x, radius), width - 1 - radius)
        cy = min(max(y, radius), height - 1 - radius)
        if (x - cx) ** 2 + (y - cy) ** 2 > radius * radius:
            return (0, 0, 0, 0)
        for band in range(3):
            centre = height * (band + 1) / 4 + height / 10 * math.sin(2 * math.pi * x / (width / 2.5) + band)
            if abs(y - centre) < height / 40 + 1:
                return (200, 220, 235, 255)
        return (40, 46, 56, 255)
    return pixel


FADERS = [
    ("Overview", 9, 4, (200, 200, 200), (40, 40, 40)),
    ("FCS960", 21, 33, (70, 70, 75), (255, 255, 255)),
    ("FCS960", 7, 12, (70, 70, 75), (255, 255, 255)),
    ("dbx2231", 21, 40, (150, 150, 155), (20, 20, 20)),
    ("dbx2231", 14, 27, (150, 150, 155), (20, 20, 20)),
    ("dbx2231", 9, 16, (150, 150, 155), (20, 20, 20)),
    ("DN360", 21, 40, (45, 45, 50), (255, 210, 0)),
    ("DN360", 14, 27, (45, 45, 50), (255, 210, 0)),
    ("DN360", 9, 16, (45, 45, 50), (255, 210, 0)),
    ("MinorityReport", 21, 30, (30, 110, 170), (220, 240, 255)),
    ("MinorityReport", 14, 20, (30, 110, 170), (220, 240, 255)),
    ("MinorityReport", 9, 16, (30, 110, 170), (220, 240, 255)),
    ("BadScience", 21, 40, (150, 40, 40), (255, 255, 255)),
    ("BadScience", 14, 27, (150, 40, 40), (255, 255, 255)),
    ("BadScience", 9, 16, (150, 40, 40), (255, 255, 255)),
]

IMAGES = {
    "Logos/RTALogo_32x235.png": (32, 235, logo(32, 235, (0, 173, 238))),
    "Logos/GEQConstQLogo.png": (67, 10, logo(67, 10, (61, 181, 74))),
    "Logos/GEQNonConstQLogo.png": (89, 14, logo(89, 14, (247, 173, 52))),
    "Logos/GEQDigiQLogo.png": (57, 10, logo(57, 10, (0, 173, 238))),
    "Logos/GEQHybridLogo.png": (65, 7, logo(65, 7, (237, 28, 36))),
    "RTALED_Off_5x5.png": (5, 5, led(False)),
    "RTALED_On_5x5.png": (5, 5, led(True)),
    "Logos/GateDuckerLogo.png": (200, 40, logo(200, 40, (247, 173, 52))),
    "Logos/WavesLogo.png": (267, 138, wave_badge(267, 138)),
    "Textures/Black_Foam_30x260.png": (30, 260, foam(1)),
    "Textures/Red_Construction_Lines_Tilable_364x364.png": (364, 364, construction_lines),
    "Textures/Brushed_Aluminium_800x410.png": (800, 410, brushed((168, 170, 172))),
    "Textures/Dark_Grey_Vinyl_800x600.png": (800, 600, vinyl((52, 52, 54))),
    "Textures/Dark_Grey_Vinyl_Specular_800x600.png": (800, 600, vinyl((52, 52, 54), True)),
    "Textures/Green_Vinyl_800x400.png": (800, 400, vinyl((40, 92, 48))),
    "Textures/Dark_Reflective_Glass_800x250.png": (800, 250, glass(250)),
    "Textures/Dark_Reflective_Glass_130x60.png": (130, 60, glass(60)),
    "Textures/Blue_Powder_Coat_760x235.png": (760, 235, vinyl((38, 70, 130))),
    "Textures/Blue_Brushed_Aluminium_800x410.png": (800, 410, brushed((70, 110, 170))),
}


def main():
    files = dict(IMAGES)
    for skin, w, h, cap, line in FADERS:
        files[f"Faders/Fader_GEQ_{skin}_{w}x{h}.png"] = (w, h, knob(w, h, cap, line))
    for name, (w, h, pixel) in files.items():
        write_png(os.path.join(ROOT, name), w, h, pixel)
    with open(os.path.join(ROOT, "Images.qrc"), "w") as out:
        out.write("<RCC>\n  <qresource prefix=\"/\">\n")
        for name in sorted(files):
            out.write(f"    <file>{name}</file>\n")
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

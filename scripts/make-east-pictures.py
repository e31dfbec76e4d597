#!/usr/bin/env python3
"""Draws the East setup's page-type pictures into a folder, with the resource bundle that puts
them under qrc:/Images/East/: a page of the East column in small, its two blocks of three
rotaries in the colours of their LED rings, a list of rows for the scenes page, an empty page for
none. Usage: make-east-pictures.py OUTPUT_DIR"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png  # noqa: E402

WIDTH, HEIGHT = 100, 120
OFF = (60, 64, 70)
RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN = (230, 50, 50), (60, 200, 80), (230, 210, 40), (60, 110, 235), \
    (210, 60, 200), (40, 210, 220)

# Name: (top rotary colours, bottom rotary colours), or "rows" for the list, None for empty.
PAGES = {
    "None": None,
    "CompressorAndGate": ((CYAN, YELLOW, RED), (CYAN, GREEN, RED)),
    "Compressor": ((CYAN, GREEN, RED), (CYAN, MAGENTA, YELLOW)),
    "Gate": ((CYAN, YELLOW, RED), (CYAN, MAGENTA, GREEN)),
    "SendLevels": ((CYAN, YELLOW, RED), (BLUE, MAGENTA, GREEN)),
    "FX": ((CYAN, YELLOW, RED), (BLUE, MAGENTA, GREEN)),
    "Scenes": "rows",
}


def page_pixel(kind):
    def pixel(x, y):
        background = (38, 42, 48, 255)
        if x < 2 or y < 2 or x >= WIDTH - 2 or y >= HEIGHT - 2:
            return (90, 96, 104, 255)
        if kind is None:
            return background
        if kind == "rows":
            row, offset = divmod(y - 8, 14)
            if 0 <= row < 8 and 2 <= offset < 12 and 8 <= x < WIDTH - 8:
                return (200, 170, 60, 255) if row == 2 else (70, 76, 86, 255)
            return background
        # Two blocks, top and bottom, split by a line; three rotaries stacked in each.
        if abs(y - HEIGHT // 2) < 1:
            return (82, 87, 92, 255)
        block = 0 if y < HEIGHT // 2 else 1
        centre_y0 = 12 + block * (HEIGHT // 2)
        for index, colour in enumerate(kind[block]):
            cy = centre_y0 + index * 18
            cx = 26
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if 36 <= d2 <= 64:
                return colour + (255,)
            if d2 < 36:
                return (24, 26, 30, 255)
            if abs(y - cy) <= 2 and 42 <= x < WIDTH - 12:
                return (150, 156, 164, 255)
        return background
    return pixel


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, kind in PAGES.items():
        write_png(os.path.join(out, name + ".png"), WIDTH, HEIGHT, page_pixel(kind))
    with open(os.path.join(out, "EastPictures.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/Images/East\">\n")
        for name in PAGES:
            qrc.write("        <file>%s.png</file>\n" % name)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the connector pictures of the insert summaries (the inserts-in popup) under
TouchScreen/Forms/Processing/Resources/InsertSummary and the resource list that bundles them at
the root (":/In xlr.png", ":/Out xlr.png", ":/RJ.png", ":/I-O Port.png"). Each is 56 x 45; the
I/O port card leaves a plain square at (20, 20), 16 x 16, for the port number drawn over it.
Plain Python, no imaging library."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "Processing",
                    "Resources")
WIDTH, HEIGHT = 56, 45
CLEAR = (0, 0, 0, 0)
RIM = (190, 196, 204, 255)
BODY = (70, 76, 86, 255)
DARK = (24, 26, 30, 255)
PIN = (220, 200, 120, 255)


def xlr(female):
    # A round connector: three pins (male, the output) or three holes (female, the input).
    cx, cy, radius = WIDTH / 2 - 0.5, HEIGHT / 2 - 0.5, 20.5
    pins = [(cx - 7, cy - 4), (cx + 7, cy - 4), (cx, cy + 7)]

    def pixel(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return CLEAR
        if d > radius - 2.5:
            return RIM
        for px, py in pins:
            if math.hypot(x - px, y - py) <= 3.2:
                return DARK if female else PIN
        if female and abs(x - cx) <= 2 and y <= cy - radius + 7:
            return DARK  # the latch slot
        return BODY
    return pixel


def rj(x, y):
    # A network socket: a square opening with the latch notch and the contact row.
    left, top, right, bottom = 10, 6, WIDTH - 11, HEIGHT - 5
    if not (left <= x <= right and top <= y <= bottom):
        return CLEAR
    if min(x - left, right - x, y - top, bottom - y) < 2:
        return RIM
    if 16 <= x <= WIDTH - 17 and 10 <= y <= 14 and (x - 16) % 3 != 2:
        return PIN
    if 22 <= x <= WIDTH - 23 and y >= bottom - 9:
        return DARK
    return (40, 44, 52, 255)


def io_port(x, y):
    # An option card's faceplate with a light square for the port number.
    if not (2 <= x <= WIDTH - 3 and 4 <= y <= HEIGHT - 5):
        return CLEAR
    if min(x - 2, WIDTH - 3 - x, y - 4, HEIGHT - 5 - y) < 2:
        return RIM
    if 19 <= x <= 36 and 19 <= y <= 36:
        return (226, 230, 236, 255)
    if (x in (8, 47)) and 10 <= y <= HEIGHT - 11:
        return PIN  # the card's screws, as two bars
    return (52, 84, 120, 255)


# The resource name, the file's own name (without blanks) and its picture.
PICTURES = [("In xlr.png", "InXLR.png", xlr(True)), ("Out xlr.png", "OutXLR.png", xlr(False)),
            ("RJ.png", "RJ.png", rj), ("I-O Port.png", "IOPort.png", io_port)]


def main():
    for _, file_name, pixel in PICTURES:
        write_png(os.path.join(ROOT, "InsertSummary", file_name), WIDTH, HEIGHT, pixel)
    with open(os.path.join(ROOT, "InsertSummary.qrc"), "w") as out:
        out.write('<RCC>\n  <qresource prefix="/">\n')
        for name, file_name, _ in PICTURES:
            out.write('    <file alias="%s">InsertSummary/%s</file>\n' % (name, file_name))
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the 5.1 surround field's background, 160 x 160, under
QtGUIComponents/QMLControls/qml/controls/images as SurroundBackgroundInverted.png (bundled as
":/qml/controls/images/SurroundBackgroundInverted.png" by QMLControls.qrc): a near-black field
with a grey rim, light guide rings and cross lines round the listener, and the five speakers
(left, centre and right at the top, the two surrounds at the bottom corners). Plain Python, no
imaging library."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "QtGUIComponents", "QMLControls", "qml",
                    "controls", "images")
SIZE = 160
FIELD = (16, 16, 18, 255)
RIM = (128, 128, 128, 255)
GUIDE = (70, 72, 76, 255)
SPEAKER = (209, 211, 212, 255)
# Where the speakers stand, as fractions of the field (the same places the field's markers use).
SPEAKERS = ((0.1, 0.1), (0.5, 0.05), (0.9, 0.1), (0.05, 0.95), (0.95, 0.95))


def pixel(x, y):
    if x <= 1 or y <= 1 or x >= SIZE - 2 or y >= SIZE - 2:
        return RIM
    for sx, sy in SPEAKERS:
        cx = min(SIZE - 8, max(7, sx * SIZE))
        cy = min(SIZE - 8, max(7, sy * SIZE))
        if abs(x - cx) <= 4 and abs(y - cy) <= 4:
            return SPEAKER
    centre = SIZE / 2 - 0.5
    d = math.hypot(x - centre, y - centre)
    for ring in (24, 48, 72):
        if abs(d - ring) < 0.6:
            return GUIDE
    if abs(x - centre) < 0.6 or abs(y - centre) < 0.6:
        return GUIDE
    return FIELD


def main():
    write_png(os.path.join(ROOT, "SurroundBackgroundInverted.png"), SIZE, SIZE, pixel)


if __name__ == "__main__":
    main()

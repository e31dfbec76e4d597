#!/usr/bin/env python3
"""Draws the bank overview strips' small pictures into a folder, with the resource bundle that
puts them under :/Batteries/ and :/Icons/: the wireless receiver's standing battery at the strips'
12 x 24 (0 to 5 bars, a blank battery, run time being calculated, external power and run time
shown) and the automatic mic mixer logo beside the mixer meter, 27 x 13. Usage:
make-bank-strip-pictures.py OUTPUT_DIR"""
import importlib.util
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
# The compressor script holds the pictures' canvas and its small font; its file name is no module
# name, so it is loaded by path.
_spec = importlib.util.spec_from_file_location("compressor_pictures",
                                               os.path.join(_HERE, "make-compressor-pictures.py"))
_comp = importlib.util.module_from_spec(_spec)
sys.path.insert(0, _HERE)
_spec.loader.exec_module(_comp)
Canvas = _comp.Canvas

RIM = (209, 211, 212, 255)
INSIDE = (30, 32, 36, 255)
BAR = (80, 200, 90, 255)
LOW = (230, 70, 50, 255)
PLUG = (250, 200, 40, 255)
AMM_INK = (0, 220, 230, 255)

PICTURES = {}


def picture(name, width, height):
    def register(draw):
        PICTURES[name] = (width, height, draw)
        return draw
    return register


def body(c):
    # A standing battery: the cap on top, a rim of one pixel round a dark inside.
    c.rect(4, 0, 8, 2, RIM)
    c.rect(0, 2, 12, 24, RIM)
    c.rect(1, 3, 11, 23, INSIDE)


def bars(c, count):
    # Five cells of 3 pixels with a gap of 1, filled from the bottom; one left is drawn red.
    for cell in range(count):
        bottom = 22 - cell * 4
        c.rect(2, bottom - 3, 10, bottom, LOW if count == 1 else BAR)


for _count in range(6):
    picture("Batteries/BatteryVert_%d" % _count, 12, 24)(lambda c, n=_count: (body(c), bars(c, n)))


@picture("Batteries/BatteryVert_blank", 12, 24)
def blank(c):
    body(c)


@picture("Batteries/BatteryVert_calc", 12, 24)
def calculating(c):
    # Three dots: the run time is still being worked out.
    body(c)
    for y in (7, 12, 17):
        c.rect(5, y, 7, y + 2, RIM)


@picture("Batteries/BatteryVert_ext", 12, 24)
def external(c):
    # A plug: two prongs over its body.
    body(c)
    c.rect(4, 6, 5, 10, PLUG)
    c.rect(7, 6, 8, 10, PLUG)
    c.rect(3, 10, 9, 16, PLUG)
    c.rect(5, 16, 7, 20, PLUG)


@picture("Batteries/BatteryVert_tim", 12, 24)
def run_time(c):
    # A clock face: the run time is shown beside the battery.
    body(c)
    c.disc(5.5, 12.5, 4.2, RIM, 0.0, 3.2)
    c.rect(5, 9, 6, 13, RIM)
    c.rect(6, 12, 8, 13, RIM)


@picture("Icons/AMM_icon", 27, 13)
def amm_logo(c):
    c.frame(0, 0, c.w, c.h, AMM_INK)
    c.centred("AMM", AMM_INK, 2)


def main():
    out = sys.argv[1]
    for name, (width, height, draw) in PICTURES.items():
        os.makedirs(os.path.dirname(os.path.join(out, name)), exist_ok=True)
        canvas = Canvas(width, height)
        draw(canvas)
        canvas.write(os.path.join(out, name + ".png"))
    with open(os.path.join(out, "BankStripPictures.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/\">\n")
        for name in PICTURES:
            qrc.write("        <file>%s.png</file>\n" % name)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

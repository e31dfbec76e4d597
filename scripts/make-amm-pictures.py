#!/usr/bin/env python3
"""Draws the automatic mic mixer screens' pictures into a folder, with the resource bundle that
puts them under :/AMM/: panel backgrounds, the strip backgrounds, meters, fader, logos, the
switch sets (latched off/on and pressed, or up and down) and the value widget's rotary parts, at
the sizes of the 1024 x 768 layout. Usage: make-amm-pictures.py OUTPUT_DIR"""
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
Canvas, fitting_scale, shade = _comp.Canvas, _comp.fitting_scale, _comp.shade

PANEL = (26, 44, 50, 255)
PANEL_EDGE = (70, 113, 115, 255)
DARK = (12, 20, 24, 255)
INK = (235, 240, 240, 255)
GREY_INK = (120, 128, 130, 255)
AMM_COLOURS = [(60, 200, 80, 255), (60, 150, 235, 255), (230, 150, 40, 255), (210, 70, 200, 255)]

PICTURES = {}


def picture(name, width, height):
    def register(draw):
        PICTURES[name] = (width, height, draw)
        return draw
    return register


def panel(c, top=(34, 56, 62, 255), bottom=(18, 30, 34, 255)):
    c.vgradient(0, 0, c.w, c.h, top, bottom)
    c.frame(0, 0, c.w, c.h, PANEL_EDGE)


@picture("Top_Panel_bkg", 768, 50)
def top_panel(c):
    panel(c)


def overview(c, nom, amms):
    panel(c)
    # Eight groups of 82 x 98 from x 25, coloured bands under the groups of each AMM.
    per_amm = 8 // amms
    for group in range(8):
        x = 25 + group * 92
        c.frame(x - 2, 20, x + 84, 122, PANEL_EDGE)
        colour = AMM_COLOURS[group // per_amm]
        c.rect(x, 124, x + 82, 128, colour)
        c.centred(str(group * 8 + 1) + "-" + str(group * 8 + 8), GREY_INK, 1, x + 41, 136)
    c.text(8, 6, "NOM" if nom else "VINTRA", GREY_INK, 2)


for _nom in (True, False):
    for _amms in (1, 2, 4):
        picture("Overview_%s_bkg_%d_AMMs" % ("NOM" if _nom else "Vintra", _amms), 768, 149)(
            lambda c, nom=_nom, amms=_amms: overview(c, nom, amms))


@picture("Bottom_Panel_bkg", 768, 300)
def bottom_panel(c):
    panel(c, (22, 36, 40, 255), (14, 22, 26, 255))


@picture("Setup_page_bkg", 769, 298)
def setup_panel(c):
    panel(c, (30, 48, 54, 255), (16, 26, 30, 255))
    for x in (190, 380, 575):
        c.rect(x, 10, x + 1, c.h - 10, PANEL_EDGE)


@picture("NOM_logo", 73, 17)
def nom_logo(c):
    c.rect(0, 0, c.w, c.h, (0, 0, 0, 0))
    c.centred("NOM", (120, 220, 230, 255), 3)


@picture("Vintra_logo", 92, 26)
def vintra_logo(c):
    c.centred("VINTRA", (120, 220, 230, 255), 3)


def groove(c, lit):
    c.rect(13, 4, 17, c.h - 4, (255, 170, 40, 255) if lit else (60, 70, 74, 255))
    for y in range(10, c.h - 8, 12):
        c.rect(4, y, 9, y + 1, GREY_INK)
        c.rect(21, y, 26, y + 1, GREY_INK)


picture("Fader_groove", 30, 120)(lambda c: groove(c, False))
picture("Fader_groove_active", 30, 120)(lambda c: groove(c, True))


@picture("Fader_knob", 30, 20)
def fader_knob(c):
    c.vgradient(1, 1, 29, 19, (200, 204, 206, 255), (110, 114, 116, 255))
    c.frame(1, 1, 29, 19, (40, 40, 40, 255))
    c.rect(2, 9, 28, 11, (20, 20, 20, 255))


def strip(c, enabled):
    panel(c, (36, 60, 66, 255) if enabled else (28, 32, 34, 255), (18, 30, 34, 255) if enabled else (20, 22, 24, 255))
    c.rect(4, 270, c.w - 4, 296, DARK)


picture("Control_Widget_bkg", 94, 298)(lambda c: strip(c, True))
picture("Control_Widget_bkg_disabled", 94, 298)(lambda c: strip(c, False))


def meter(c, colour):
    # Green to yellow to red from the bottom for a lit meter.
    for y in range(c.h):
        if colour is None:
            k = y / max(1, c.h - 1)
            col = (230, 50, 40, 255) if k < 0.15 else (230, 210, 40, 255) if k < 0.35 else (50, 210, 70, 255)
        else:
            col = colour
        c.rect(0, y, c.w, y + 1, col if y % 3 else shade(col, 0.6))


picture("Meter_empty", 8, 144)(lambda c: meter(c, (40, 50, 52, 255)))
picture("Meter_full", 8, 144)(lambda c: meter(c, None))
picture("Meter_bypassed", 8, 144)(lambda c: meter(c, (230, 210, 40, 200)))
picture("Overview_meter_empty", 4, 80)(lambda c: meter(c, (40, 50, 52, 255)))
picture("Overview_meter_full", 4, 80)(lambda c: meter(c, None))

for _amm in range(4):
    @picture("Meter_bkg_AMM%d" % (_amm + 1), 22, 158)
    def meter_background(c, amm=_amm):
        c.rect(0, 0, c.w, c.h, DARK)
        c.frame(0, 0, c.w, c.h, AMM_COLOURS[amm], 2)
        c.frame(6, 6, 16, 152, (0, 0, 0, 255))


@picture("Mute_Indicator", 20, 20)
def mute_indicator(c):
    c.rect(3, 7, 8, 13, (230, 60, 50, 255))
    for i in range(6):
        c.rect(8 + i, 7 - i, 9 + i, 13 + i, (230, 60, 50, 255))
    c.line(3, 3, 17, 17, INK, 2)


@picture("Priority_Level_value_bkg", 38, 30)
def priority_value(c):
    c.rect(0, 0, c.w, c.h, DARK)
    c.frame(0, 0, c.w, c.h, PANEL_EDGE)


@picture("Listbox_Widget_arrow", 22, 22)
def list_arrow(c):
    c.rect(0, 0, c.w, c.h, (70, 113, 115, 255))
    for i in range(7):
        c.rect(4 + i, 8 + i, 18 - i, 9 + i, INK)


def rotary_track(c, glow):
    colour = (255, 170, 40, 255) if glow else (70, 113, 115, 255)
    c.disc(54, 54, 50, colour, 0.0, 44)
    c.disc(54, 54, 40, (30, 40, 44, 255), 0.2)


picture("Value_Widget_track_circular", 108, 108)(lambda c: rotary_track(c, False))
picture("Value_Widget_track_circular_glow", 108, 108)(lambda c: rotary_track(c, True))


@picture("Value_Widget_ball", 108, 108)
def rotary_ball(c):
    c.disc(54, 7, 5, INK)


@picture("Value_Widget_ball_mask", 108, 108)
def rotary_mask(c):
    c.disc(54, 54, 38, (20, 30, 34, 230))


# Switches: (file base, width, height, label, lit colour, latched, disabled file).
SWITCHES = [
    ("Setup_btn", 100, 30, "SETUP", (60, 150, 235), True, False),
    ("Assign_btn", 100, 30, "ASSIGN", (60, 150, 235), False, False),
    ("Channel_Active", 42, 28, "ON", (60, 200, 80), True, False),
    ("Chair_btn", 60, 25, "CHAIR", (50, 200, 50), True, True),
    ("Solo_btn", 60, 25, "SOLO", (241, 196, 15), True, True),
    ("Best_Mic_btn", 51, 25, "BEST", (60, 200, 80), True, False),
    ("In-Out_btn", 60, 23, "IN", (230, 210, 40), True, False),
    ("NOM_btn", 90, 28, "NOM", (60, 150, 235), True, False),
    ("Vintra_btn", 90, 28, "VINTRA", (60, 150, 235), True, False),
    ("Follow_Fader_btn", 90, 28, "FOLLOW", (60, 150, 235), True, False),
    ("Close_btn", 100, 30, "CLOSE", (230, 60, 50), False, False),
    ("Block_Select_btn", 100, 30, "BLOCK", (60, 150, 235), True, False),
    ("Clear_btn", 60, 25, "CLEAR", (230, 60, 50), False, False),
]


def button(c, label, lit, pressed, disabled=False):
    base = (70, 76, 80) if disabled else lit if lit else (54, 64, 68)
    k = 0.7 if pressed else 1.0
    c.vgradient(0, 0, c.w, c.h, shade(base, 1.15 * k), shade(base, 0.8 * k))
    c.frame(0, 0, c.w, c.h, (10, 14, 16, 255))
    ink = GREY_INK if disabled else (16, 16, 16, 255) if lit else INK
    c.centred(label, ink, fitting_scale(label, c.w - 4, c.h - 4, 3))


for _base, _w, _h, _label, _lit, _latched, _disabled in SWITCHES:
    if _latched:
        for _state, _colour in (("off", None), ("on", _lit + (255,))):
            for _look in ("latched", "pressed"):
                picture("%s_%s_%s" % (_base, _state, _look), _w, _h)(
                    lambda c, label=_label, lit=_colour, look=_look: button(c, label, lit and lit[:3],
                                                                            look == "pressed"))
    else:
        for _look in ("up", "down"):
            picture("%s_%s" % (_base, _look), _w, _h)(
                lambda c, label=_label, lit=_lit, look=_look: button(c, label, lit if look == "down" else None,
                                                                     look == "down"))
    if _disabled:
        picture("%s_disabled" % _base, _w, _h)(lambda c, label=_label: button(c, label, None, False, True))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, (width, height, draw) in PICTURES.items():
        canvas = Canvas(width, height)
        draw(canvas)
        canvas.write(os.path.join(out, name + ".png"))
    with open(os.path.join(out, "AMMImages.qrc"), "w") as qrc:
        qrc.write("<RCC>\n    <qresource prefix=\"/AMM\">\n")
        for name in PICTURES:
            qrc.write("        <file>%s.png</file>\n" % name)
        qrc.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

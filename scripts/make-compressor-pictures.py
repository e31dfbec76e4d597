#!/usr/bin/env python3
"""Draws the compressor models' stand-in pictures and their thirteen resource bundles, one per
prefix, into the folder given (the build tree): the skinned panels at the compressor tab's
780 x 335 and 484 x 385, knobs, buttons, lamps, legends, the graph logos at 45, 65 and 130
pixels, the VU meter frame sets (69 FerrinVU, 117 Glint, 76 for each Brisk Limiter finish,
numbered from "_1.png") and the Evenor meter's screens, needle and glass, which the program turns
into its frames itself.

Run at build time: every picture is a few flat shapes on a byte canvas, so the whole set (over
four hundred VU frames) is written in seconds. Plain Python, no imaging library."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png_rows  # noqa: E402

# 3 x 5 glyphs, rows top to bottom, "#" lit.
_GLYPHS = {
    "A": (".#.", "#.#", "###", "#.#", "#.#"), "B": ("##.", "#.#", "##.", "#.#", "##."),
    "C": (".##", "#..", "#..", "#..", ".##"), "D": ("##.", "#.#", "#.#", "#.#", "##."),
    "E": ("###", "#..", "##.", "#..", "###"), "F": ("###", "#..", "##.", "#..", "#.."),
    "G": (".##", "#..", "#.#", "#.#", ".##"), "H": ("#.#", "#.#", "###", "#.#", "#.#"),
    "I": ("###", ".#.", ".#.", ".#.", "###"), "J": ("..#", "..#", "..#", "#.#", ".#."),
    "K": ("#.#", "#.#", "##.", "#.#", "#.#"), "L": ("#..", "#..", "#..", "#..", "###"),
    "M": ("#.#", "###", "###", "#.#", "#.#"), "N": ("##.", "#.#", "#.#", "#.#", "#.#"),
    "O": (".#.", "#.#", "#.#", "#.#", ".#."), "P": ("##.", "#.#", "##.", "#..", "#.."),
    "Q": (".#.", "#.#", "#.#", "##.", ".##"), "R": ("##.", "#.#", "##.", "#.#", "#.#"),
    "S": (".##", "#..", ".#.", "..#", "##."), "T": ("###", ".#.", ".#.", ".#.", ".#."),
    "U": ("#.#", "#.#", "#.#", "#.#", "###"), "V": ("#.#", "#.#", "#.#", "#.#", ".#."),
    "W": ("#.#", "#.#", "###", "###", "#.#"), "X": ("#.#", "#.#", ".#.", "#.#", "#.#"),
    "Y": ("#.#", "#.#", ".#.", ".#.", ".#."), "Z": ("###", "..#", ".#.", "#..", "###"),
    "0": ("###", "#.#", "#.#", "#.#", "###"), "1": (".#.", "##.", ".#.", ".#.", "###"),
    "2": ("##.", "..#", ".#.", "#..", "###"), "3": ("###", "..#", ".##", "..#", "###"),
    "4": ("#.#", "#.#", "###", "..#", "..#"), "5": ("###", "#..", "##.", "..#", "##."),
    "6": (".##", "#..", "###", "#.#", "###"), "7": ("###", "..#", ".#.", ".#.", ".#."),
    "8": ("###", "#.#", "###", "#.#", "###"), "9": ("###", "#.#", "###", "..#", "##."),
    "+": ("...", ".#.", "###", ".#.", "..."), "-": ("...", "...", "###", "...", "..."),
    ".": ("...", "...", "...", "...", ".#."), "/": ("..#", "..#", ".#.", "#..", "#.."),
    " ": ("...", "...", "...", "...", "..."),
}
FONT = {k: "".join(rows) for k, rows in _GLYPHS.items()}


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        self.px = bytearray(bytes(fill) * (width * height))

    def copy(self):
        other = Canvas.__new__(Canvas)
        other.w, other.h, other.px = self.w, self.h, bytearray(self.px)
        return other

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, int(x0)), min(self.w, int(x1))
        y0, y1 = max(0, int(y0)), min(self.h, int(y1))
        if x1 <= x0:
            return
        row = bytes(colour) * (x1 - x0)
        for y in range(y0, y1):
            start = (y * self.w + x0) * 4
            self.px[start:start + len(row)] = row

    def frame(self, x0, y0, x1, y1, colour, width=1):
        self.rect(x0, y0, x1, y0 + width, colour)
        self.rect(x0, y1 - width, x1, y1, colour)
        self.rect(x0, y0, x0 + width, y1, colour)
        self.rect(x1 - width, y0, x1, y1, colour)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        span = max(1, y1 - y0 - 1)
        for y in range(y0, y1):
            t = (y - y0) / span
            self.rect(x0, y, x1, y + 1, tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(colour)

    def disc(self, cx, cy, radius, colour, shade=0.0, inner=0.0):
        # A filled disc (or a ring from inner outwards), darker towards the lower right by shade.
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            if not 0 <= y < self.h:
                continue
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                d = math.hypot(x - cx, y - cy)
                if inner <= d <= radius and 0 <= x < self.w:
                    k = 1.0 - shade * ((x - cx) + (y - cy)) / (2 * radius + 1) - shade / 2
                    self.put(x, y, (*(max(0, min(255, int(c * k))) for c in colour[:3]), colour[3]))

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        half = width / 2
        for s in range(steps + 1):
            t = s / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dy in range(-int(half), int(half) + 1):
                for dx in range(-int(half), int(half) + 1):
                    if dx * dx + dy * dy <= half * half + 0.25:
                        self.put(int(round(x + dx)), int(round(y + dy)), colour)

    def text(self, x, y, string, colour, scale=1):
        for i, ch in enumerate(string.upper()):
            glyph = FONT.get(ch, FONT[" "])
            for row in range(5):
                for col in range(3):
                    if glyph[row * 3 + col] == "#":
                        px = x + (i * 4 + col) * scale
                        self.rect(px, y + row * scale, px + scale, y + (row + 1) * scale, colour)

    def centred(self, string, colour, scale=1, cx=None, cy=None):
        width = (len(string) * 4 - 1) * scale
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        self.text(int(cx - width / 2), int(cy - 5 * scale / 2), string, colour, scale)

    def write(self, path):
        rows = bytearray()
        stride = self.w * 4
        for y in range(self.h):
            rows.append(0)
            rows.extend(self.px[y * stride:(y + 1) * stride])
        write_png_rows(path, self.w, self.h, rows)


def fitting_scale(string, width, height, most=4):
    scale = most
    while scale > 1 and ((len(string) * 4 - 1) * scale > width - 2 or 5 * scale > height - 2):
        scale -= 1
    return scale


def shade(colour, k):
    return tuple(max(0, min(255, int(c * k))) for c in colour[:3]) + (255,)


# Looks of the models.
SILVER = (196, 198, 202)
OLD = (38, 36, 34)
BLUE = (40, 90, 170)
FERRIN = (52, 62, 84)
FERRIN_VU = (24, 24, 28)
GLINT = (86, 96, 90)
PEDALO = (200, 120, 40)
EVENOR = (70, 70, 74)
INK_DARK = (20, 20, 22, 255)
INK_LIGHT = (235, 235, 230, 255)
AMBER = (247, 173, 52, 255)


def panel(width, height, base, title, ink, lit=True):
    c = Canvas(width, height)
    c.vgradient(0, 0, width, height, shade(base, 1.2 if lit else 0.75), shade(base, 0.85 if lit else 0.55))
    c.frame(0, 0, width, height, shade(base, 0.45), 3)
    for sx, sy in ((10, 10), (width - 11, 10), (10, height - 11), (width - 11, height - 11)):
        c.disc(sx, sy, 4, (170, 170, 175, 255), 0.4)
    if title:
        c.text(18, 10, title, ink, 2)
    return c


def knob(side, colour, selected=False):
    c = Canvas(side, side)
    centre = (side - 1) / 2
    c.disc(centre, centre, centre, (*colour, 255), 0.5)
    c.disc(centre, centre, centre * 0.72, (*shade(colour, 1.25)[:3], 255), 0.3)
    if selected:
        c.disc(centre, centre, centre, AMBER, 0.0, centre - max(2, side / 20))
    return c


def pointer(side, colour=INK_LIGHT):
    c = Canvas(side, side)
    centre = (side - 1) / 2
    c.line(centre, side * 0.1, centre, centre * 0.9, colour, max(2, side / 24))
    return c


def button(width, height, label, on, base, ink, lamp=None):
    c = Canvas(width, height)
    face = shade(base, 1.15 if on else 0.85)
    c.rect(2, 2, width - 2, height - 2, face)
    c.frame(0, 0, width, height, shade(base, 0.4), 2)
    if on:
        c.frame(2, 2, width - 2, height - 2, AMBER, 2)
    scale = fitting_scale(label, width - 8, height - (14 if lamp else 6), 3)
    c.centred(label, ink, scale, cy=height / 2 + (4 if lamp else 0))
    if lamp:
        c.disc(width / 2, 8, 3.5, lamp if on else (60, 20, 20, 255), 0.3)
    return c


def toggle(width, height, position, base, labels=("", "")):
    # A bat lever from the front, up, mid or down (left or right for a horizontal one).
    c = Canvas(width, height)
    c.rect(0, 0, width, height, shade(base, 0.7))
    c.frame(0, 0, width, height, shade(base, 0.35), 2)
    cx, cy = width / 2, height / 2
    horizontal = width > height
    reach = (width if horizontal else height) * 0.32
    offset = {"up": -1, "mid": 0, "down": 1, "left": -1, "right": 1}[position]
    tx, ty = (cx + offset * reach, cy) if horizontal else (cx, cy + offset * reach)
    c.disc(cx, cy, min(width, height) * 0.28, (150, 150, 155, 255), 0.4)
    c.line(cx, cy, tx, ty, (225, 225, 230, 255), max(2, min(width, height) / 7))
    c.disc(tx, ty, min(width, height) * 0.16, (245, 245, 248, 255), 0.3)
    if labels[0]:
        c.text(3, 3, labels[0], INK_LIGHT, 1)
        c.text(width - 6, 3, labels[1], INK_LIGHT, 1)
    return c


def lamp(width, height, colour, on, square=False):
    c = Canvas(width, height)
    dim = shade(colour, 0.28)
    if square:
        c.rect(0, 0, width, height, (30, 30, 30, 255))
        c.rect(1, 1, width - 1, height - 1, (*colour, 255) if on else dim)
        return c
    r = (min(width, height) - 1) / 2
    c.disc(r, r, r, (80, 80, 85, 255), 0.2)
    c.disc(r, r, r * 0.78, (*colour, 255) if on else dim, 0.4)
    if on:
        c.disc(r * 0.8, r * 0.8, r * 0.25, (255, 255, 230, 255))
    return c


def legend(width, height, word, lit, base=(20, 20, 22), on_ink=AMBER, off_ink=(110, 110, 110, 255)):
    c = Canvas(width, height, (*base, 255))
    scale = fitting_scale(word, width, height, 3)
    c.centred(word, on_ink if lit else off_ink, scale)
    return c


def watermark(word):
    c = Canvas(157, 111)
    c.frame(0, 0, 157, 111, (120, 140, 170, 90), 2)
    c.centred("MANUAL", (150, 170, 200, 120), 3, cy=38)
    c.centred(word, (150, 170, 200, 150), 5, cy=72)
    return c


def graph_logo(side, word, colour, on):
    # A model drawn without a curve shows its logo in the curve's place: a filled badge.
    c = Canvas(side, side)
    base = colour if on else (90, 90, 94)
    c.rect(1, 1, side - 1, side - 1, shade(base, 0.9))
    c.frame(0, 0, side, side, shade(base, 0.5), max(1, side // 30))
    scale = fitting_scale(word, side - 4, side - 4, 8)
    c.centred(word, INK_LIGHT if on else (170, 170, 170, 255), scale)
    return c


def curve_logo(side, word, colour, on):
    # A model with a curve shows its logo over the curve: only the lettering is drawn, low in
    # the square, and everything else is left clear so the curve shows through.
    c = Canvas(side, side)
    scale = fitting_scale(word, side - 4, side // 3, 8)
    ink = shade(colour, 1.25) if on else (150, 150, 150, 255)
    c.centred(word, ink, scale, cy=side - 2 - 5 * scale / 2)
    return c


def vu_face(width, height, face, ink, scale_words=("-20", "0", "+3")):
    # A needle meter's face: a scale arc with ticks and three numbers, the red zone on the right.
    c = Canvas(width, height, (*face, 255))
    c.frame(0, 0, width, height, shade(face, 0.4), 2)
    px, py = width / 2, height * 1.55
    radius = height * 1.25
    for i in range(21):
        angle = math.radians(-45 + i * 4.5)
        inner = radius - (height * 0.12 if i % 5 == 0 else height * 0.07)
        colour = (200, 30, 30, 255) if i >= 15 else ink
        c.line(px + inner * math.sin(angle), py - inner * math.cos(angle),
               px + radius * math.sin(angle), py - radius * math.cos(angle), colour, 1)
    for word, angle in zip(scale_words, (-38, 0, 38)):
        a = math.radians(angle)
        r = radius - height * 0.28
        c.centred(word, ink, 1, cx=px + r * math.sin(a), cy=py - r * math.cos(a))
    return c, (px, py, radius)


def vu_frames(width, height, count, face, ink, needle):
    background, (px, py, radius) = vu_face(width, height, face, ink)
    frames = []
    for k in range(count):
        c = background.copy()
        angle = math.radians(-48 + 96 * k / max(1, count - 1))
        c.line(px + radius * 0.35 * math.sin(angle), py - radius * 0.35 * math.cos(angle),
               px + radius * 1.02 * math.sin(angle), py - radius * 1.02 * math.cos(angle), needle, 2)
        frames.append(c)
    return frames


def vu_compound(width, height, base, title):
    c = Canvas(width, height, shade(base, 0.6))
    c.frame(0, 0, width, height, shade(base, 0.3), 3)
    c.text(6, height - 9, title, INK_LIGHT, 1)
    return c


def evenor_screen(word, tint):
    c = Canvas(200, 94, (*tint, 255))
    c.frame(0, 0, 200, 94, (40, 40, 40, 255), 3)
    px, py = 100, 138
    for i in range(-58, 59, 4):
        a = math.radians(i)
        colour = (200, 30, 30, 255) if i > 30 else INK_DARK
        c.line(px + 110 * math.sin(a), py - 110 * math.cos(a), px + 120 * math.sin(a), py - 120 * math.cos(a),
               colour, 1)
    c.centred(word, INK_DARK, 2, cy=70)
    return c


def evenor_needle():
    # The needle alone, upright from its pivot at (100, 138); the program turns it.
    c = Canvas(200, 147)
    c.line(100, 138, 100, 14, (20, 20, 20, 255), 2)
    return c


def evenor_glass():
    c = Canvas(200, 94)
    c.frame(0, 0, 200, 94, (25, 25, 25, 255), 4)
    c.rect(60, 84, 140, 90, (25, 25, 25, 255))
    return c


def rotary_set(folder, prefix_off, prefix_on, pointer_name, side, colour):
    return {
        folder + prefix_off: knob(side, colour),
        folder + prefix_on: knob(side, colour, True),
        folder + pointer_name: pointer(side),
    }


def pictures():
    """Yields (bundle, path inside the bundle, canvas)."""
    comp = "CompSkins"
    yield comp, "Trimmd_Background_Comp.png", panel(780, 390, (54, 58, 66), "", INK_LIGHT)
    yield comp, "Manual_Peak.png", watermark("PEAK")
    yield comp, "Manual_RMS.png", watermark("RMS")
    ducker = Canvas(200, 40)
    ducker.centred("DUCKER", (230, 200, 90, 255), 5)
    yield comp, "Ducker_Logo.png", ducker

    f = "Ferrin/"
    yield comp, f + "Background.png", panel(780, 335, FERRIN, "FERRIN", INK_LIGHT)
    yield comp, f + "Small_out.png", button(48, 45, "IN", False, FERRIN, INK_LIGHT)
    yield comp, f + "Small_in.png", button(48, 45, "OUT", True, FERRIN, INK_LIGHT)
    yield comp, f + "Knee_off.png", button(89, 64, "KNEE", False, FERRIN, INK_LIGHT, (250, 200, 40, 255))
    yield comp, f + "Knee_on.png", button(89, 64, "KNEE", True, FERRIN, INK_LIGHT, (250, 200, 40, 255))
    for name, colour in (("Red", (170, 40, 36)), ("Blue", (40, 70, 160)), ("Green", (40, 130, 60))):
        for path, canvas in rotary_set(f, name + "_Knob.png", name + "_Knob_sel.png", name + "_Knob_pointer.png",
                                       60, colour).items():
            yield comp, path, canvas
    for name, colour in (("Green", (40, 220, 60)), ("Yellow", (250, 170, 30)), ("Red", (240, 40, 30))):
        yield comp, f + name + "_led_off.png", lamp(18, 18, colour, False)
        yield comp, f + name + "_led_on.png", lamp(18, 18, colour, True)

    vu = "CompFerrinVUSkins"
    f = "FerrinVU/"
    yield vu, f + "Background.png", panel(780, 335, FERRIN_VU, "FERRIN VU", INK_LIGHT)
    yield vu, f + "LED_Off.png", lamp(30, 30, (240, 40, 30), False)
    yield vu, f + "LED_On.png", lamp(30, 30, (240, 40, 30), True)
    for size, side in (("Small", 80), ("Large", 106)):
        for path, canvas in rotary_set(f, size + "_Rotary_Off.png", size + "_Rotary_On.png",
                                       size + "_Rotary_Marker.png", side, (34, 34, 38)).items():
            yield vu, path, canvas
    for side, word in (("left", "INPUT"), ("mid", "OUTPUT"), ("right", "GR")):
        yield vu, f + "Button_up_" + side + ".png", button(67, 42, word, False, (60, 60, 64), INK_LIGHT)
        yield vu, f + "Button_down_" + side + ".png", button(67, 42, word, True, (60, 60, 64), INK_LIGHT)
    for k, frame in enumerate(vu_frames(191, 71, 69, (236, 222, 170), INK_DARK, (20, 20, 20, 255)), 1):
        yield vu, f"{f}VUMeter/VUMeter_{k}.png", frame

    glint = "CompGlintSkins"
    g = "Glint/"
    yield glint, g + "Background_Off.png", panel(484, 385, GLINT, "GLINT", INK_LIGHT, lit=False)
    yield glint, g + "Background_On.png", panel(484, 385, GLINT, "GLINT", INK_LIGHT)
    for word, width, height, off_name, on_name in (("INPUT", 77, 80, "Text_Input_Off.png", "Text_Input_On.png"),
                                                  ("BURN", 62, 44, "Text_Burn_Off.png", "Text_Burn_On.png"),
                                                  ("TRANS", 90, 44, "Text_Transient_Off.png",
                                                   "Text_Transient_On.png")):
        yield glint, g + off_name, legend(width, height, word, False, shade(GLINT, 0.5)[:3])
        yield glint, g + on_name, legend(width, height, word, True, shade(GLINT, 0.5)[:3])
    for word, name in (("FAST", "Text_Fast_Lit.png"), ("MED", "Text_Med_Lit.png"), ("SLOW", "Text_Slow_Lit.png")):
        yield glint, g + name, legend(65, 80, word, True, shade(GLINT, 0.5)[:3])
    for position, name in (("up", "Up"), ("mid", "Mid"), ("down", "Down")):
        yield glint, g + "Switch_Vertical_" + name + ".png", toggle(30, 54, position, GLINT)
    yield glint, g + "Small_Button_Off.png", button(36, 30, "", False, (60, 60, 64), INK_LIGHT)
    yield glint, g + "Small_Button_On.png", button(36, 30, "", True, (60, 60, 64), INK_LIGHT)
    for path, canvas in rotary_set(g, "Rotary_Background_Off.png", "Rotary_Background_On.png", "Rotary_Pointer.png",
                                   78, (30, 30, 34)).items():
        yield glint, path, canvas
    yield glint, g + "VUCompoundBackground.png", vu_compound(154, 78, GLINT, "")
    for k, frame in enumerate(vu_frames(134, 56, 117, (226, 214, 170), INK_DARK, (20, 20, 20, 255)), 1):
        yield glint, f"{g}VUMeter/VUMeter_{k}.png", frame

    brisk = "CompBriskAmpSkins"
    b = "Brisk_Amplifier/"
    yield brisk, b + "Background.png", panel(780, 335, SILVER, "BRISK LIMITER", INK_DARK)
    yield brisk, b + "Background_old.png", panel(780, 335, OLD, "BRISK LIMITER", (230, 210, 160, 255))
    for finish, suffix, base, ink in (("silver", "", SILVER, INK_DARK), ("old", "_old", OLD, INK_LIGHT)):
        for name, side in (("Attack", 100), ("Release", 100), ("Input", 134), ("Output", 134)):
            # Black knobs on the silver face, brass ones on the old black face.
            body = (70, 70, 74) if finish == "silver" else (160, 132, 84)
            yield brisk, f"{b}{name}_dial_off{suffix}.png", knob(side, body)
            yield brisk, f"{b}{name}_dial_on{suffix}.png", knob(side, body, True)
    for name, side in (("Attack", 100), ("Release", 100), ("Input", 134), ("Output", 134)):
        yield brisk, f"{b}{name}_dial_pointer.png", pointer(side)
    yield brisk, b + "Input_Output_dial_pointer_silver.png", pointer(134, INK_DARK)
    texts = (("Attack", "ATTACK", 53, 11), ("Release", "RELEASE", 63, 10), ("Input", "INPUT", 41, 10),
             ("Output", "OUTPUT", 58, 10))
    for name, word, width, height in texts:
        for state, lit in (("on", True), ("off", False)):
            yield brisk, f"{b}{name}_text_{state}_silver.png", legend(width, height, word, lit, SILVER, (200, 30, 30, 255), INK_DARK)
            yield brisk, f"{b}{name}_text_{state}.png", legend(width, height, word, lit, OLD, AMBER, (150, 140, 120, 255))
    for ratio in ("20", "12", "8", "4"):
        for state, on in (("off", False), ("on", True)):
            yield brisk, f"{b}Button_vert_{ratio}_{state}_silver.png", button(67, 45, ratio, on, SILVER, INK_DARK, (240, 40, 30, 255))
            yield brisk, f"{b}Button_vert_{ratio}_{state}.png", button(67, 45, ratio, on, OLD, INK_LIGHT, (240, 40, 30, 255))
    for suffix, base, ink in (("_silver", SILVER, INK_DARK), ("", OLD, INK_LIGHT)):
        stack = Canvas(67, 239)
        for i, ratio in enumerate(("20", "12", "8", "4")):
            part = button(67, 45, ratio, True, base, ink, (240, 40, 30, 255))
            for y in range(45):
                start = ((i * 45 + y) * 67) * 4
                stack.px[start:start + 67 * 4] = part.px[y * 67 * 4:(y + 1) * 67 * 4]
        allb = button(67, 45, "ALL", True, base, ink, (240, 40, 30, 255))
        for y in range(45):
            start = ((194 + y) * 67) * 4
            stack.px[start:start + 67 * 4] = allb.px[y * 67 * 4:(y + 1) * 67 * 4]
        yield brisk, f"{b}Buttons_vert_all_on{suffix}.png", stack
        yield brisk, f"{b}Button_all_off{suffix}.png", button(67, 45, "ALL", False, base, ink, (240, 40, 30, 255))
        for mode in ("GR", "OUT", "OFF"):
            word = "+8" if mode == "OFF" else mode
            for state, on in (("off", False), ("on", True)):
                yield brisk, f"{b}Button_horiz_{mode}_{state}{suffix}.png", button(49, 45, word, on, base, ink)
    yield brisk, b + "Toggle_switch_1.png", toggle(65, 44, "left", SILVER, ("A", "B"))
    yield brisk, b + "Toggle_switch_2.png", toggle(65, 44, "right", SILVER, ("A", "B"))
    yield brisk, b + "toggle_1_old.png", toggle(65, 44, "left", OLD, ("A", "B"))
    yield brisk, b + "toggle_2_old.png", toggle(65, 44, "right", OLD, ("A", "B"))

    for bundle, folder, background, face, title in (
            ("CompBriskAmpVUMeterSilverSkins", "VUMeterSilver", "VUSilverCompoundBackground.png", (232, 232, 228), "A"),
            ("CompBriskAmpVUMeterSkins", "VUMeter", "VUCompoundBackground.png", (230, 205, 150), "B"),
            ("CompBriskAmpVUMeterBlueSkins", "VUMeterBlue", "VUCompoundBackgroundBlue.png", (150, 190, 240), "ALL")):
        frame_base = {"A": SILVER, "B": OLD, "ALL": BLUE}[title]
        yield bundle, b + background, vu_compound(181, 88, frame_base, "")
        for k, frame in enumerate(vu_frames(150, 60, 76, face, INK_DARK, (200, 20, 20, 255)), 1):
            yield bundle, f"{b}{folder}/VUMeter_{k}.png", frame

    pedalo = "CompPedaloSkins"
    p = "Pedalo/"
    yield pedalo, p + "Background_Off.png", panel(484, 385, PEDALO, "VIGROM", INK_DARK, lit=False)
    yield pedalo, p + "Background_On.png", panel(484, 385, PEDALO, "VIGROM", INK_DARK)
    yield pedalo, p + "Switch_Vertical_Up.png", toggle(19, 57, "up", PEDALO)
    yield pedalo, p + "Switch_Vertical_Down.png", toggle(19, 57, "down", PEDALO)
    for path, canvas in rotary_set(p, "Rotary_Background_Off.png", "Rotary_Background_On.png", "Rotary_Pointer.png",
                                   66, (30, 30, 32)).items():
        yield pedalo, path, canvas
    yield pedalo, p + "Red_led_off.png", lamp(18, 18, (240, 40, 30), False)
    yield pedalo, p + "Red_led_on.png", lamp(18, 18, (240, 40, 30), True)
    yield pedalo, p + "Orange_led_on.png", lamp(18, 18, (250, 140, 20), True)
    yield pedalo, p + "Square_LED_Off.png", lamp(10, 16, (60, 60, 60), False, True)
    for name, colour in (("Red", (240, 40, 30)), ("Yellow", (250, 200, 30)), ("Green", (40, 220, 60))):
        yield pedalo, f"{p}Square_LED_{name}_On.png", lamp(10, 16, colour, True, True)

    evenor = "EvenorSkins"
    e = "Evenor/"
    yield evenor, e + "BackgroundSquare.png", panel(484, 385, EVENOR, "EVENOR", INK_LIGHT)
    yield evenor, e + "Toggle_Down.png", toggle(36, 47, "down", EVENOR)
    yield evenor, e + "Toggle_Up.png", toggle(36, 47, "up", EVENOR)
    for path, canvas in rotary_set(e, "Rotary_Off.png", "Rotary_Active.png", "Rotary_Pointer.png", 76,
                                   (28, 28, 30)).items():
        yield evenor, path, canvas
    for path, canvas in rotary_set(e, "Potentiometer_Dial_Off.png", "Potentiometer_Dial_Active.png",
                                   "Potentiometer_Pointer.png", 39, (120, 30, 30)).items():
        yield evenor, path, canvas
    for bundle, screen, word, tint in (("EvenorVUGRSkins", "Meter_Screen2.png", "GR", (235, 220, 170)),
                                       ("EvenorVUOutSkins", "Meter_Screen3.png", "OUT", (225, 225, 200)),
                                       ("EvenorVUOutPlusSkins", "Meter_Screen1.png", "+10", (215, 230, 200))):
        yield bundle, e + screen, evenor_screen(word, tint)
        yield bundle, e + "Meter_Needle_Range.png", evenor_needle()
        yield bundle, e + "Meter_Screen_FG.png", evenor_glass()

    logos = (("Brisk", "BRISK", (180, 180, 190), (45, 65, 130), graph_logo),
             ("Vigrom", "VIGROM", PEDALO, (45, 65, 130), graph_logo),
             ("Glint", "GLINT", (90, 150, 110), (45, 65, 130), graph_logo),
             ("Ferrin", "FERRIN", (70, 100, 170), (45, 65, 130), graph_logo),
             ("FerrinVU", "F VU", (150, 110, 60), (45, 65, 130), graph_logo),
             ("Peak", "PEAK", (60, 120, 200), (45, 65), curve_logo),
             ("RMS", "RMS", (60, 160, 160), (45, 65), curve_logo),
             ("Ducker", "DUCK", (200, 170, 60), (45, 65), curve_logo))
    for file_word, label, colour, sizes, draw in logos:
        for side in sizes:
            for state, on in (("Off", False), ("On", True)):
                yield "CompGraphLogos", f"GraphLogos/{file_word}_{state}_{side}x{side}.png", draw(side, label, colour, on)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    bundles = {}
    for bundle, path, canvas in pictures():
        canvas.write(os.path.join(out, bundle, path))
        bundles.setdefault(bundle, []).append(path)
    for bundle, paths in bundles.items():
        with open(os.path.join(out, bundle + ".qrc"), "w") as qrc:
            qrc.write(f"<RCC>\n  <qresource prefix=\"/{bundle}\">\n")
            for path in sorted(set(paths)):
                qrc.write(f"    <file alias=\"{path}\">{bundle}/{path}</file>\n")
            qrc.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

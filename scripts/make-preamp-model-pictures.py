#!/usr/bin/env python3
"""Writes the pictures of the Preamp tab's two preamp model panels (the dual-stage and the
single-stage valve) under TouchScreen/Forms/Processing/Resources/PreampModel at the sizes the
panels are laid out by, and the resource list that bundles them under ":/PreampModel/". Each
panel's face carries the model's name and the name of each control at the control, placed where
it covers no control, no value read-out of the form and no other name; the drive labels and the
mini logos are lettered. Plain Python, no imaging library: each picture is a function of the pixel
position."""
import importlib.util
import math
import os

from png_writer import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
# The letters of the dynamics pictures: five rows, three columns but a wider M, N and W; and a
# wide V, where the three-column one reads as U in "VALVE".
_spec = importlib.util.spec_from_file_location("dynamics_pictures", os.path.join(HERE, "make-dynamics-pictures.py"))
_kit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_kit)
GLYPHS = dict(_kit.GLYPHS)
GLYPHS["V"] = "#...#" "#...#" ".#.#." ".#.#." "..#.."


def glyph_columns(ch):
    return len(GLYPHS.get(ch, GLYPHS[" "])) // 5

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


WHITE = (255, 255, 255, 255)
SHADOW = (0, 0, 0, 255)
PALE = (245, 225, 160, 255)


def text_width(text, scale=2, gap=None):
    gap = scale if gap is None else gap
    return sum(glyph_columns(ch) * scale + gap for ch in text.upper()) - gap


def ink(text, x, y, scale=2, gap=None):
    """The pixels of text with its top left at x, y: five-row letters of scale-pixel dots, gap apart."""
    gap = scale if gap is None else gap
    dots = set()
    left = x
    for ch in text.upper():
        glyph = GLYPHS.get(ch, GLYPHS[" "])
        columns = glyph_columns(ch)
        for row in range(5):
            for col in range(columns):
                if glyph[row * columns + col] == "#":
                    dots.update((left + col * scale + dx, y + row * scale + dy)
                                for dx in range(scale) for dy in range(scale))
        left += columns * scale + gap
    return dots


def lettered(pixel, letters):
    # White letters with a dark shadow one pixel down and right, over the picture drawn by pixel.
    lit = set()
    for dots in letters:
        lit |= dots
    shade = {(x + 1, y + 1) for x, y in lit} - lit

    def drawn(x, y):
        if (x, y) in lit:
            return WHITE
        if (x, y) in shade:
            return SHADOW
        return pixel(x, y)
    return drawn


# What the form lays on each face (x, y, width, height inside the 280 x 404 picture): its controls
# (a switch where it draws its lever, inside its place's offsets; rotaries and LEDs at their
# pictures' sizes, round, marked "o"; the meter and the drive label), and the value read-outs it
# puts beside the rotaries (PreampFormLayout.cpp places them at these rectangles). A rotary keeps
# its picture's size on a face drawn smaller, so names and read-outs keep a few pixels from it.
DUAL_CONTROLS = [
    (59, 43, 32, 54), (9, 65, 40, 40, "o"), (30, 139, 32, 54), (30, 201, 70, 70, "o"), (151, 80, 68, 68, "o"),
    (142, 168, 32, 54), (199, 229, 32, 54), (36, 313, 56, 56, "o"), (151, 306, 70, 70, "o"), (252, 50, 16, 331),
]
DUAL_READ_OUTS = [(106, 246, 60, 16), (223, 106, 28, 16), (98, 333, 48, 16), (146, 382, 80, 16)]
SINGLE_CONTROLS = [
    (44, 158, 80, 80, "o"), (37, 278, 64, 64, "o"), (149, 278, 64, 64, "o"), (173, 28, 52, 52, "o"),
    (163, 75, 26, 41), (27, 359, 83, 15), (252, 50, 16, 331),
]
SINGLE_READ_OUTS = [(106, 302, 38, 16), (141, 348, 80, 16)]

# The names, each at the top left of its letters. A switch's positions are named beside the lever's
# ends: valve A or B for stage 1, the inverting stage and valve A or B for stage 2.
DUAL_NAMES = [
    ("DUAL STAGE VALVE", 63, 12), ("IN", 95, 65), ("STAGE 1", 19, 121), ("A", 66, 141), ("B", 66, 182),
    ("BIAS", 170, 67), ("INV", 110, 170), ("A", 132, 190), ("B", 132, 211), ("STAGE 2", 131, 229),
    ("HI DRIVE", 184, 215), ("HARMONIC", 32, 276), ("GRID RES", 33, 300), ("OUT TRIM", 155, 293),
]


def type_marks(cx=84, cy=198, reach=54):
    # The six single-stage types, numbered round the type rotary's travel: it starts 15 degrees
    # clockwise from the top and turns 30 degrees a type.
    marks = []
    for t in range(6):
        angle = math.radians(15 + 30 * t)
        marks.append((str(t + 1), round(cx + reach * math.sin(angle)) - 3, round(cy - reach * math.cos(angle)) - 5))
    return marks


# The drive rotary is named by the drive label under it, which follows the type.
SINGLE_NAMES = [
    ("SINGLE STAGE VALVE", 55, 12), ("IN", 130, 90), ("TYPE", 10, 193), ("LEVEL", 162, 265),
] + type_marks()


def overlaps(a, b):
    if a[0] >= b[0] + b[2] or b[0] >= a[0] + a[2] or a[1] >= b[1] + b[3] or b[1] >= a[1] + a[3]:
        return False
    if len(b) < 5:
        return True
    # A round control: the box's nearest point to its centre lies within its radius and a margin.
    r = b[2] / 2
    cx, cy = b[0] + r, b[1] + r
    nx, ny = min(max(cx, a[0]), a[0] + a[2]), min(max(cy, a[1]), a[1] + a[3])
    return math.hypot(nx - cx, ny - cy) < r + 3


def face(width, height, base, controls, read_outs, names):
    """A panel face with its names; a name that would cover a control, a read-out or another name,
    or reach the rim or a corner screw, stops the script."""
    placed = []
    screws = [(4, 4, 13, 13), (width - 17, 4, 13, 13), (4, height - 17, 13, 13), (width - 17, height - 17, 13, 13)]
    for text, x, y in names:
        box = (x - 1, y - 1, text_width(text) + 3, 12)
        if x < 6 or y < 6 or x + box[2] > width - 6 or y + box[3] > height - 6:
            raise ValueError("the name %s at %d, %d leaves the face" % (text, x, y))
        for other in controls + read_outs + screws + placed:
            if overlaps(box, other):
                raise ValueError("the name %s at %d, %d covers %s" % (text, x, y, other))
        placed.append(box)
    return lettered(panel(width, height, base), [ink(text, x, y) for text, x, y in names])


def badge(width, height, colour, word):
    # A mini logo: the model's initials in white on a block of its panel's colour, as large as
    # the block holds them; a dark rim above and below.
    if text_width(word, 2, 1) > width:
        raise ValueError("the logo's %s is wider than %d" % (word, width))
    letters = ink(word, (width - text_width(word, 2, 1)) // 2, (height - 10) // 2, 2, 1)

    def pixel(x, y):
        if (x, y) in letters:
            return WHITE
        if min(y, height - 1 - y) == 0:
            return (20, 20, 20, 255)
        return (*colour, 255)
    return pixel


def label(width, height, word):
    # A drive label: the word in pale letters on a dark strip, one pixel between the letters.
    if text_width(word, 2, 1) > width:
        raise ValueError("the drive label %s is wider than %d" % (word, width))
    letters = ink(word, (width - text_width(word, 2, 1)) // 2, (height - 10) // 2, 2, 1)

    def pixel(x, y):
        return PALE if (x, y) in letters else (30, 30, 32, 255)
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
    "Background.png": (280, 404, face(280, 404, DUAL, DUAL_CONTROLS, DUAL_READ_OUTS, DUAL_NAMES)),
    "DualStageValve.png": (24, 16, badge(24, 16, DUAL, "DSV")),
    "SSVBackground.png": (280, 404, face(280, 404, SINGLE, SINGLE_CONTROLS, SINGLE_READ_OUTS, SINGLE_NAMES)),
    "SingleStageValve.png": (24, 16, badge(24, 16, SINGLE, "SSV")),
    "SSVDriveLabelCompression.png": (83, 15, label(83, 15, "COMPRESSION")),
    "SSVDriveLabelThick.png": (83, 15, label(83, 15, "THICK")),
    "SSVDriveLabelBias.png": (83, 15, label(83, 15, "BIAS")),
    "SSVDriveLabelDrive.png": (83, 15, label(83, 15, "DRIVE")),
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

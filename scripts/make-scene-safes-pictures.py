#!/usr/bin/env python3
"""Writes the scene safes grid's textures under TouchScreen/Forms/Scenes/SceneSafes/Grid/Textures:
the 100 x 100 grid tile (2 x 2 cells of 50 pixels in four dark greys) and the 50 x 50 state discs
of the four filter kinds (On a disc in the kind's colour, Partial a disc split diagonally between
grey and that colour, Off a grey disc, the same for every kind), and the view's pieces: the 51 x 50
dim disc of a state that does not exist, the 70 x 70 corner piece with ALL, the 26 x 26 header panels
(folded ones in two dark shades that alternate, unfolded ones lighter with depth: 52 x 52, since
the views stretch them with borders of 25 and 1 pixels, which leave a 26-pixel picture no middle) and the 50 x 50
plus and minus marks of a foldable header. Plain Python, no imaging library:
each picture is a function of the pixel position. Run it again after changing it; the output is
checked in."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "Scenes",
                    "SceneSafes", "Grid", "Textures")
CELL = 50
GREY = (112, 112, 116)
KINDS = {
    "GlobalSafe": (40, 110, 235),
    "RecallFilter": (225, 45, 45),
    "UpdateFilter": (40, 185, 70),
    "RoleFilter": (150, 60, 205),
}


def grid_tile(x, y):
    level = ((32, 21), (39, 31))[y // CELL][x // CELL]
    return (level, level, level, 255)


def disc(colour_at):
    """A disc of radius 19 centred in the cell, its edge smoothed over one pixel."""

    def pixel(x, y):
        dx = x + 0.5 - CELL / 2
        dy = y + 0.5 - CELL / 2
        coverage = max(0.0, min(1.0, 19.5 - math.hypot(dx, dy)))
        red, green, blue = colour_at(x, y)
        return (red, green, blue, 255 * coverage)

    return pixel


def write(name, pixel, size=CELL):
    write_png(os.path.join(ROOT, name), size, size, pixel)


def panel(level, border=(150, 150, 155)):
    """A square header panel of one grey with a one-pixel lighter edge."""

    def pixel(x, y):
        edge = x == 0 or y == 0 or x == HEADER - 1 or y == HEADER - 1
        red, green, blue = border if edge else (level, level, level)
        return (red, green, blue, 255)

    return pixel


def mark(vertical):
    """A white plus (or, without its vertical bar, minus) centred in a cell."""

    def pixel(x, y):
        across = abs(y + 0.5 - CELL / 2) <= 3 and 12 <= x < CELL - 12
        down = vertical and abs(x + 0.5 - CELL / 2) <= 3 and 12 <= y < CELL - 12
        return (255, 255, 255, 255 if across or down else 0)

    return pixel


# A 5 x 7 pixel font of the three letters of the all label.
LETTERS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
}


def all_label(x, y):
    """A dark quarter disc in the lower right corner with ALL across it."""
    size = 70
    inside = math.hypot(size - x - 0.5, size - y - 0.5) <= size - 2
    if not inside:
        return (0, 0, 0, 0)
    # Above the all cell, which covers the lower right half of the piece.
    scale = 2
    left, top = 36, 12
    for index, letter in enumerate("ALL"):
        column = (x - left - index * 11) // scale
        row = (y - top) // scale
        if 0 <= column < 5 and 0 <= row < 7 and LETTERS[letter][row][column] == "1":
            return (235, 235, 235, 255)
    return (36, 38, 42, 255)


HEADER = 52

if __name__ == "__main__":
    write("Grid.png", grid_tile, 2 * CELL)
    write("Off.png", disc(lambda x, y: GREY))
    for kind, colour in KINDS.items():
        write(kind + "On.png", disc(lambda x, y, colour=colour: colour))
        # The upper left half grey, the lower right half in the kind's colour.
        write(kind + "Partial.png", disc(lambda x, y, colour=colour: GREY if x + y < CELL - 1 else colour))
    write_png(os.path.join(ROOT, "Empty.png"), 51, 50, lambda x, y: disc(lambda x, y: (60, 60, 64))(min(x, CELL - 1), y))
    write_png(os.path.join(ROOT, "AllLabel.png"), 70, 70, all_label)
    for name, level in (("ColumnHeaderFolded", 0), ("AltColumnHeaderFolded", 24), ("RowHeaderFolded", 24),
                        ("AltRowHeaderFolded", 0)):
        write(name + ".png", panel(level), HEADER)
    for depth, level in enumerate((63, 95, 127, 142, 198)):
        write("ColumnHeaderUnfolded%d.png" % depth, panel(level), HEADER)
        if depth < 4:
            write("RowHeaderUnfolded%d.png" % depth, panel(level), HEADER)
    write("Expand plus.png", mark(True))
    write("Expand minus.png", mark(False))

#!/usr/bin/env python3
"""Writes the scene safes grid's textures under TouchScreen/Forms/Scenes/SceneSafes/Grid/Textures:
the 100 x 100 grid tile (2 x 2 cells of 50 pixels in four dark greys) and the 50 x 50 state discs
of the four filter kinds (On a disc in the kind's colour, Partial a disc split diagonally between
grey and that colour, Off a grey disc, the same for every kind). Plain Python, no imaging library:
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


if __name__ == "__main__":
    write("Grid.png", grid_tile, 2 * CELL)
    write("Off.png", disc(lambda x, y: GREY))
    for kind, colour in KINDS.items():
        write(kind + "On.png", disc(lambda x, y, colour=colour: colour))
        # The upper left half grey, the lower right half in the kind's colour.
        write(kind + "Partial.png", disc(lambda x, y, colour=colour: GREY if x + y < CELL - 1 else colour))

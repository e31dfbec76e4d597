#!/usr/bin/env python3
"""Writes the pictures of the touch screen's Tessa dynamics units (the unit logo the insert
summaries and the insert form show) under QRVCommon/TouchScreen/Dynamics/Resources and the
resource list that bundles them under ":/Dynamics/". Plain Python, no imaging library."""
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "QRVCommon", "TouchScreen", "Dynamics",
                    "Resources")

# A 5 x 7 dot face of the letters the logo needs.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
}


def logo(width, height, word, scale):
    # Amber lettering on a dark teal plate with a thin rim.
    left = (width - (len(word) * 6 - 1) * scale) // 2
    top = (height - 7 * scale) // 2

    def pixel(x, y):
        if min(x, width - 1 - x, y, height - 1 - y) == 0:
            return (120, 200, 190, 255)
        gx, gy = (x - left) // scale, (y - top) // scale
        if x >= left and y >= top and gy < 7 and 0 <= gx < len(word) * 6:
            letter, column = divmod(gx, 6)
            if column < 5 and GLYPHS[word[letter]][gy][column] == "#":
                return (250, 190, 60, 255)
        return (16, 52 + y // 2, 56 + y // 2, 255)
    return pixel


def main():
    write_png(os.path.join(ROOT, "Dynamics", "TessaLogo.png"), 120, 40, logo(120, 40, "TESSA", 3))
    with open(os.path.join(ROOT, "Dynamics.qrc"), "w") as out:
        out.write('<RCC>\n  <qresource prefix="/Dynamics">\n')
        out.write('    <file alias="TessaLogo.png">Dynamics/TessaLogo.png</file>\n')
        out.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the editor program's own pictures under QRVEditor/Resources: the splash picture an
error is shown over. Plain Python, no imaging library: the picture is a function of the pixel
position."""
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "QRVEditor", "Resources")
SPLASH_WIDTH = 800
SPLASH_HEIGHT = 480


def splash(x, y):
    # A dark field darkening downwards, with the console's orange accent line across its top third.
    shade = 40 - 24 * y / SPLASH_HEIGHT
    if SPLASH_HEIGHT // 3 <= y < SPLASH_HEIGHT // 3 + 4:
        return (247, 173, 52, 255)
    return (shade, shade + 2, shade + 6, 255)


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "Backgrounds", "Splash screen.png"), SPLASH_WIDTH, SPLASH_HEIGHT, splash)

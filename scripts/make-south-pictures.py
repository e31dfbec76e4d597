#!/usr/bin/env python3
"""Writes the south setup's view pictures under TouchScreen/Forms/South/Resources: one 72 x 44
picture per view type (individual band graphs, one multiband graph, values only, meters), light
lines on transparency. Plain Python, no imaging library. Run it again after changing a picture;
the output is checked in."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "TouchScreen", "Forms", "South", "Resources")
WIDTH = 72
HEIGHT = 44
LINE = (120, 200, 255, 255)
FRAME = (150, 156, 164, 255)
CLEAR = (0, 0, 0, 0)


def bell(x, centre, width, height):
    return height * math.exp(-((x - centre) / width) ** 2)


def near_curve(y, curve_y):
    return abs(y - curve_y) <= 1.2


def framed(pixel):
    def draw(x, y):
        if x in (0, WIDTH - 1) or y in (0, HEIGHT - 1):
            return FRAME
        return pixel(x, y)
    return draw


def individual(x, y):
    # Four small graphs side by side, one band each.
    cell = WIDTH // 4
    if x % cell == 0:
        return FRAME
    local = x % cell
    curve = HEIGHT / 2 - bell(local, cell / 2, cell / 5, 12 * (1 if (x // cell) % 2 == 0 else -1))
    return LINE if near_curve(y, curve) else CLEAR


def unified(x, y):
    curve = HEIGHT / 2 - bell(x, 14, 6, 10) + bell(x, 36, 8, 8) - bell(x, 58, 5, 12)
    return LINE if near_curve(y, curve) else CLEAR


def values_only(x, y):
    # Rows of value boxes, as the values view lays them out.
    col = (x - 4) // 16
    row = (y - 6) // 12
    if 0 <= col < 4 and 0 <= row < 3:
        lx = (x - 4) % 16
        ly = (y - 6) % 12
        if 1 <= lx <= 13 and 2 <= ly <= 8:
            return LINE if ly in (2, 8) or lx in (1, 13) or (ly == 5 and 4 <= lx <= 10) else CLEAR
    return CLEAR


def meters(x, y):
    # A bank of bars of different heights.
    bar = (x - 4) // 6
    if 0 <= bar < 11 and (x - 4) % 6 < 4:
        level = 10 + (bar * 7) % 26
        if y >= HEIGHT - 4 - level and y < HEIGHT - 4:
            return (90, 220, 110, 255) if y > HEIGHT - 4 - level * 0.7 else (240, 200, 60, 255)
    return CLEAR


for name, pixel in (("Individual", individual), ("Unified", unified), ("ValueOnly", values_only), ("Meters", meters)):
    write_png(os.path.join(ROOT, name + ".png"), WIDTH, HEIGHT, framed(pixel))

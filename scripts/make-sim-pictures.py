#!/usr/bin/env python3
"""Writes the IP controller simulator's pot pictures under IPController/Sim/SimCommon/images
(RemtaPotOff.png and RemtaPotOn.png, the pot with its ring unlit and lit; RemtaPotDial.png, its
pointer on a clear ground, turned by the simulator; each 96 x 96) and the Remvo's fader knob
Fader_knob.svg. Plain Python, no imaging library."""
import math
import os

from png_writer import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "IPController", "Sim", "SimCommon")
SIZE = 96
CLEAR = (0, 0, 0, 0)
BODY = (50, 52, 55, 255)
RING_OFF = (90, 92, 95, 255)
# The active colour of the simulator (_tftActiveColour).
RING_ON = (247, 173, 52, 255)
POINTER = (240, 240, 240, 255)


def pot(ring):
    def pixel(x, y):
        r = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2)
        if r > SIZE / 2 - 1:
            return CLEAR
        if r > SIZE / 2 * 0.84:
            return ring
        return BODY
    return pixel


def dial(x, y):
    # A pointer from near the rim towards the centre, straight up: the simulator turns it.
    cx = SIZE / 2
    if abs(x + 0.5 - cx) <= SIZE * 0.03 and SIZE * 0.12 <= y + 0.5 <= SIZE * 0.5:
        return POINTER
    return CLEAR


KNOB = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="60" viewBox="0 0 40 60">
  <defs>
    <linearGradient id="cap" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a5d60"/>
      <stop offset="0.5" stop-color="#2b2d2f"/>
      <stop offset="1" stop-color="#4a4d50"/>
    </linearGradient>
  </defs>
  <rect x="0.5" y="0.5" width="39" height="59" rx="4" fill="url(#cap)" stroke="#111111"/>
  <rect x="4" y="29" width="32" height="2" fill="#ffffff"/>
</svg>
"""


def main():
    images = os.path.join(ROOT, "images")
    os.makedirs(images, exist_ok=True)
    write_png(os.path.join(images, "RemtaPotOff.png"), SIZE, SIZE, pot(RING_OFF))
    write_png(os.path.join(images, "RemtaPotOn.png"), SIZE, SIZE, pot(RING_ON))
    write_png(os.path.join(images, "RemtaPotDial.png"), SIZE, SIZE, dial)
    with open(os.path.join(ROOT, "Fader_knob.svg"), "w") as out:
        out.write(KNOB)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the seed corpus of AudioCoreFuzzer: names, colours, the channel mapper's calls,
configuration changes, recall filter areas and scene preview (byte 0 of each record picks its
kind, see AudioCoreFuzzEntry.h)."""
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(here, exist_ok=True)

INPUT, MONO_GROUP, STEREO_AUX, MAIN, DCA, MONO_WEDGE = 1, 2, 5, 8, 13, 14


def name(strip, number, text):
    data = text.encode()
    return bytes([0, strip, number, len(data)]) + data


def colour(strip, number, value):
    return bytes([1, strip, number, value])


def read(strip, number):
    return bytes([2, strip, number])


def mapper(kind, number, flags=1, gain=0x8001):
    return bytes([3, kind, number, flags, gain >> 8, gain & 0xFF])


def configuration(*fields):
    return bytes([4]) + bytes(fields)


def stereo(pairs):
    bits = 0
    for pair in pairs:
        bits |= 1 << pair
    return bytes([5]) + bits.to_bytes(8, "little")


def area(kind, number, safe=1):
    return bytes([6, kind, number, safe])


def offline(on):
    return bytes([7, 8 if on else 0])


def suppress(on):
    return bytes([7, 9 if on else 1])


def expander(location, device, unit_type=0):
    return bytes([7, 2, location, device, unit_type])


seeds = {
    "names": name(INPUT, 0, "Kick Drum In") + name(DCA, 23, "Vox") + name(MAIN, 1, "Mains")
    + read(MAIN, 1) + name(INPUT, 128, "Refused") + name(0xFF, 3, "None"),
    "colours": colour(MONO_GROUP, 63, 7) + colour(MONO_GROUP, 63, 8) + colour(STEREO_AUX, 32, 1)
    + read(MONO_WEDGE, 0),
    "mapper-calls": b"".join(mapper(kind, n) for kind in range(8) for n in (0, 15, 16, 63, 64, 127, 128, 255)),
    "configuration-changes": configuration(4, 0, 2, 0, 3, 0, 1, 1, 0, 0, 1)
    + configuration(4, 0, 2, 0, 4, 0, 1, 1, 0, 0, 1)
    + configuration(9, 0, 8, 0, 0, 0, 5, 1, 0, 60, 1) + configuration(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    "input-stereo": stereo([0, 1, 63]) + stereo([1]) + stereo([]),
    "filter-areas": b"".join(area(kind, n) for kind in range(10) for n in (0, 1, 31, 63, 64, 255))
    + b"".join(area(kind, 1, 0) for kind in range(10)) + area(28, 127) + area(38, 0),
    "scene-preview": offline(True) + name(INPUT, 5, "Preview") + offline(False),
    "editor-and-expanders": suppress(True) + suppress(False) + expander(0, 0) + expander(3, 9, 3)
    + expander(4, 0) + expander(1, 10),
}

for seed, data in seeds.items():
    with open(os.path.join(here, seed), "wb") as out:
        out.write(data)

#!/usr/bin/env python3
"""Writes the seed corpus of ProcessingFuzzer: a valid record of every version for each unit
(byte 0 the unit, byte 1 = 0 for method 10, then the record), and a few parameter messages.
Records named record-* read back unchanged; older-record-* are older versions, which read back
in the current one."""
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(here, exist_ok=True)

seeds = {
    "record-input-delay": [0, 0, 1, 0x01, 0x00, 1],
    "older-record-input-delay-version-0": [0, 0, 0, 0x02, 0x00, 0],
    "record-pfl-delay": [1, 0, 1, 0x20, 0x00, 0],
    "record-delay-settings": [2, 0, 1, 3, 1, 2, 0, 1, 1, 0x95, 0x00],
    "record-fpga-trim": [3, 0, 1, 0xF6, 0x00, 1, 0, 0, 0],
    "record-dsp-trim": [4, 0, 1, 0xFB, 0x00, 0, 1, 0, 0],
    "record-direct-output": [5, 0, 1, 0xFB, 0x00],
    "record-global-direct-outputs": [6, 0, 1, 4, 1, 1, 0],
    "record-preamp-model": [7, 0, 2, 2, 1, 0, 0x80, 0x00, 2, 0, 0x00, 0x0B, 0x80, 0x00, 0x7A, 0x00, 0x80, 0x20,
                            0x00, 0x80],
    "older-record-preamp-model-version-1": [7, 0, 1, 1, 1, 1, 0x7A, 0xE8, 1, 1, 0x00, 0x16, 0x80, 0x00, 0x7A, 0x00],
    "record-stereo-image": [8, 0, 1, 0x00, 50, 7],
    "record-processing-order": [13, 0, 1, 0],
    "record-signal-generator": [14, 0, 1, 3, 0x70, 0x00, 0xE0, 0x00, 0],
    "message-gain-tracking": [15, 2, 1, 3, 4, 1],
    "message-stereo-image-pair-width": [10, 3, 0x00, 30],
    "message-trim-compensation": [3, 6, 0x14, 0x00],
}
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(bytes(data))

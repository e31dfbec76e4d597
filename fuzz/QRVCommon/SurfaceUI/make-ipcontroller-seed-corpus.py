#!/usr/bin/env python3
"""Writes the seeds of the IP controller UI fuzzer: byte 0 picks the feed (0 the IP controller
objects, 1 the custom metering client, 2 the histories), then messages of picker, method byte,
length and payload."""
import os
import sys

folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "ipcontroller-corpus")
os.makedirs(folder, exist_ok=True)


def message(picker, method, payload):
    return bytes([picker, method, len(payload)]) + bytes(payload)


seeds = {
    # A mix key, a number of layers and a Remta key setting on the rack mirror; a cut one.
    "mirror-settings": bytes([0]) + message(1, 0x01, [4, 2]) + message(1, 0x00, [3])
    + message(1, 0x02, [2, 1, 1, 1, 1, 5]) + message(1, 0x02, [2, 1]),
    # A Remvo selected on the surface mirror, then an LED setting and a short one.
    "remvo-leds": bytes([0]) + message(0x12, 0x8C, [3, 1, 2, 1, 1, 0]) + message(0x02, 0x8D, [3]),
    # Slot statuses: a whole one, one without terminators, a short one.
    "statuses": bytes([0]) + message(4, 0x37, [3, 0] + list(b"10.0.0.7\0Riser\0"))
    + message(4, 0x00, list(b"xxxxxxxx")) + message(4, 0x10, [1]),
    # The settings clients learn the holder, then answers good and short.
    "settings-answers": bytes([0]) + message(9, 0xF2, []) + message(9, 0xF2, [0, 192, 168, 1, 5, 255, 255, 255, 0, 192, 168, 1, 1])
    + message(13, 0xF2, []) + message(13, 0xF2, list(b"A unit name longer than sixteen\0")) + message(13, 0xF2, list(b"open")),
    # Custom meter views: two rows, empty, rows past the payload.
    "custom-views": bytes([1]) + message(0, 0x00, [2, 2, 1, 0, 1, 1, 1, 13, 3]) + message(0, 0x01, [0])
    + message(0, 0x02, [3, 1, 1]) + message(0, 0x03, []),
    # Meter values and bypasses for the histories, and a rebuild.
    "histories": bytes([2]) + message(0, 0x00, [0x80, 0x00]) + message(64, 0x06, [1]) + message(0xFF, 0, [])
    + message(130, 0x00, [1]),
}
for name, data in seeds.items():
    with open(os.path.join(folder, name), "wb") as seed:
        seed.write(data)

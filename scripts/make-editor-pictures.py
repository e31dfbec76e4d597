#!/usr/bin/env python3
"""Writes the editor program's own pictures under QRVEditor/Resources: the splash picture an
error is shown over. Plain Python, no imaging library: the picture is a function of the pixel
position."""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "QRVEditor", "Resources")
SPLASH_WIDTH = 800
SPLASH_HEIGHT = 480


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(c))) for c in pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def splash(x, y):
    # A dark field darkening downwards, with the console's orange accent line across its top third.
    shade = 40 - 24 * y / SPLASH_HEIGHT
    if SPLASH_HEIGHT // 3 <= y < SPLASH_HEIGHT // 3 + 4:
        return (247, 173, 52)
    return (shade, shade + 2, shade + 6)


if __name__ == "__main__":
    write_png(os.path.join(ROOT, "Backgrounds", "Splash screen.png"), SPLASH_WIDTH, SPLASH_HEIGHT, splash)

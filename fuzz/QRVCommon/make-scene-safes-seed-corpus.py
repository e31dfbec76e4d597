#!/usr/bin/env python3
"""Writes the scene safes fuzzer's seed corpus: valid safes of each form.

The first byte picks the form: 0 the rack's file form, 1 the surface's file form, 2 one of the
rack's area messages (then the area, 0 to 7 in the order the areas travel, the area's offset in
the payload, then the payload), 3 the surface's message (then the offset, then the payload).
The input, mix and FX return areas are left out: the rack's file form already carries them.
Run from anywhere; rewrites scene-safes-corpus/ beside this script.
"""
import pathlib

RACK_BODY = {1: 3065, 7: 3357, 14: 108004}
SURFACE_BODY = {1: 96, 5: 172, 9: 577}
RACK_END = 0x86
SURFACE_END = 0x92

# The mixer configuration's file form: version 1, mono and stereo groups, mono and stereo FX
# sends, mono and stereo auxes, mains stereo, main mix mode (LR), stereo and mono matrices, PAFL
# buses, sentinel 23.
MIXER_FILE = bytes([1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 23])
# The same configuration in the message order (matrices before the main mix mode).
MIXER_MESSAGE = bytes([2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2])
AREA_LENGTHS = [63488, 27456, 32, 592, 15552, 96, 787, 11]


def with_flags(length, positions, end):
    body = bytearray(length)
    for position in positions:
        body[position] = 1
    body[-1] = end
    return bytes(body)


def rack_file(version, positions):
    return bytes([0, version]) + MIXER_FILE + with_flags(RACK_BODY[version], positions, RACK_END)


def surface_file(version, positions):
    return bytes([1, version]) + with_flags(SURFACE_BODY[version], positions, SURFACE_END)


def rack_area(area, offset, positions):
    payload = bytearray(offset + AREA_LENGTHS[area])
    for position in positions:
        payload[offset + position] = 1
    return bytes([2, area, offset]) + bytes(payload)


def surface_message(offset, positions):
    payload = bytearray(offset + 576)
    for position in positions:
        payload[offset + position] = 1
    return bytes([3, offset]) + bytes(payload)


SEEDS = {
    # Version 14: input 0's level, a send of input 1, mix 5's insert, an FX return leg's DCA,
    # the automatic mic mixer, the last GPIO output.
    "rack-file-14": rack_file(14, [0, 496 + 70, 63488 + 5 * 429 + 422, 91568 + 486 + 460, 107216 + 14, 108002]),
    # Version 7: input 1's routing and membership bytes, mix 5's routing, FX send 0's routing,
    # a DCA's members.
    "rack-file-7": rack_file(7, [15 + 3, 15 + 4, 1920 + 60 + 3, 2720 + 2, 2992 + 4 * 4]),
    # Version 1: the one byte after the patch bays that the reader skips, then output polarity.
    "rack-file-1": rack_file(1, [3006 + 1, 3006 + 2]),
    "surface-file-9": surface_file(9, [0, 8, 98, 186, 191, 192, 575]),
    "surface-file-5": surface_file(5, [6, 7, 99, 170]),
    "surface-file-1": surface_file(1, [0, 4, 95 - 1]),
    "rack-fx-area": rack_area(2, 0, [0, 31]),
    "rack-fx-send-area": rack_area(3, 0, [36, 37 + 3]),
    "rack-fx-return-area-at-offset": rack_area(4, 3, [0, 453, 486 + 453, 15551]),
    "rack-dca-area": rack_area(5, 0, [1, 95]),
    "rack-other-area": rack_area(6, 0, [14, 546, 786]),
    "rack-mixer-configuration-area": bytes([2, 7, 0]) + MIXER_MESSAGE,
    "surface-message": surface_message(0, [0, 442, 575]),
    "surface-message-at-offset": surface_message(2, [8, 443]),
}

if __name__ == "__main__":
    corpus = pathlib.Path(__file__).resolve().parent / "scene-safes-corpus"
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for name, data in SEEDS.items():
        (corpus / name).write_bytes(data)

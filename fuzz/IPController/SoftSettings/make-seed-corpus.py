#!/usr/bin/env python3
"""Writes the soft setting fuzzer's seeds into corpus/: every kind's message form, settings back
to back, the older versions and a stored slot."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

KINDS = {
    'unused': [0, 1, 0, 1],
    'mute': [2, 1, 1, 1, 1, 3],
    'level': [7, 1, 2, 1, 1, 3, 1, 0x12, 0x34, 0x80, 0x00],
    'send-level': [10, 1, 4, 1, 1, 3, 1, 0, 0, 0x90, 0, 1, 4, 1],
    'pafl': [5, 1, 3, 1, 4, 1, 2, 2, 1],
    'pafl-combination': [6, 1, 3, 1, 4, 1, 2, 1, 1, 0],
    'pafl-combination-scene': [18, 1, 3, 1, 4, 1, 2, 2, 0, 0, 0, 12],
    'tap-tempo': [12, 1, 3, 1, 0, 5, 1],
    'scene-recall': [13, 1, 2, 1, 1, 2],
    'custom-midi': [14, 1, 1, 1, 3, 0x90, 0x40, 0x7F, 1, 0x80],
    'pafl-clear': [15, 1, 3, 2, 3, 0],
    'scene-go': [16, 1, 2, 1, 1],
    'scene-control': [17, 1, 3, 2, 2],
    'layer': [19, 1, 2, 1, 3],
    'lcd-view': [20, 1, 3, 1],
    'mute-group-on': [22, 1, 2, 1, 13, 26],
    'spills': [23, 1, 5, 1],
    'amm': [24, 1, 2, 1, 1, 2, 40],
    'static-output': [27, 1, 7],
}

OLD = {
    'old-pafl': [5, 1, 3, 1, 4, 1, 1, 2],
    'old-pafl-clear': [15, 1, 3, 1, 3],
    'old-scene-control': [17, 1, 3, 1, 1],
    'midi-too-long': [14, 1, 1, 1, 16] + [0x90] * 16 + [1, 0x80, 13, 1, 2, 1, 0, 9],
    'slot-custom-midi': [14, 1, 14, 3, 0x90, 0x40, 0x7F, 1, 0x80] + [0] * 26,
}


def write(name, data):
    with open(os.path.join(HERE, 'corpus', name), 'wb') as f:
        f.write(bytes(data))


def main():
    os.makedirs(os.path.join(HERE, 'corpus'), exist_ok=True)
    for name, data in list(KINDS.items()) + list(OLD.items()):
        write(name, data)
    write('every-kind', [byte for data in KINDS.values() for byte in data])


if __name__ == '__main__':
    main()

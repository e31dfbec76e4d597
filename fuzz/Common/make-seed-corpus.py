#!/usr/bin/env python3
"""Writes the MIDI pattern matcher fuzzer's seed corpus: valid patterns and streams that match.

Input: a pattern count byte, then per pattern a nibble count and one byte per nibble (0x80 a
wildcard, else the value), then a byte of patterns (by bit) to remove halfway, then the stream.
Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib

ANY = 0x80


def pattern(*nibbles):
    return bytes([len(nibbles), *nibbles])


def nibbles_of(*data):
    out = []
    for byte in data:
        out += [byte >> 4, byte & 0x0F]
    return out


def seed(patterns, stream, removals=0):
    return bytes([len(patterns)]) + b"".join(patterns) + bytes([removals]) + bytes(stream)


NOTE_ON_ANY_NOTE = pattern(0x9, 0x0, ANY, ANY, ANY, ANY)
PROGRAM_CHANGE = pattern(*nibbles_of(0xC0, 0x05))
CONTROL_CHANGE_7 = pattern(0xB, ANY, 0x0, 0x7, ANY, ANY)
SYSEX = pattern(*nibbles_of(0xF0, 0x00, 0x20, 0x32), ANY, ANY, 0xF, 0x7)

SEEDS = {
    "note-on": seed([NOTE_ON_ANY_NOTE], [0x90, 60, 100, 0x90, 62, 0]),
    "running-status": seed([NOTE_ON_ANY_NOTE, CONTROL_CHANGE_7], [0x90, 60, 100, 62, 90, 0xB3, 7, 64, 7, 65]),
    "program-change": seed([PROGRAM_CHANGE], [0xC0, 0x05, 0xC0, 0x06]),
    "sysex": seed([SYSEX], [0xF0, 0x00, 0x20, 0x32, 0x11, 0xF7]),
    "realtime-inside": seed([NOTE_ON_ANY_NOTE], [0x90, 0xF8, 60, 0xFE, 100]),
    "shared-prefix-removed": seed([NOTE_ON_ANY_NOTE, pattern(0x9, 0x0, 0x3, 0xC, ANY, ANY)],
                                  [0x90, 60, 1, 0x90, 60, 2, 0x90, 60, 3], removals=0b01),
}

if __name__ == "__main__":
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for name, data in SEEDS.items():
        (corpus / name).write_bytes(data)

#!/usr/bin/env python3
"""Writes the scene file fuzzer's seed corpus: valid scene files of each form.

The first byte picks the form: 0 the scene version and header alone, 1 a rack scene file, 2 a
surface scene file. The rest is the file: scene version 1, header version 1, the name and
description padded with NUL to 20 and 300 bytes, the cross-fade time (16 bits, high byte first),
four flags, ';', the side's recall filter stream, data version 1, the data length (32 bits, high
byte first), the object records (16-bit length, name, NUL, status) and 'I'.
Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib
import struct

# The default filters: the rack's version 14 with its mixer configuration file form (version 1,
# twelve bytes ending in the sentinel 23), every flag clear and the end marker 0x86; the
# surface's version 9, 576 clear flags and 0x92.
RACK_FILTER = bytes([14, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 23]) + bytes(108003) + bytes([0x86])
SURFACE_FILTER = bytes([9]) + bytes(576) + bytes([0x92])


def header(name=b"", description=b"", crossfade=0, flags=(0, 0, 0, 0)):
    return (bytes([1]) + name.ljust(20, b"\0") + description.ljust(300, b"\0") + struct.pack(">H", crossfade)
            + bytes(flags) + b";")


def record(name, status):
    body = name + b"\0" + status
    return struct.pack(">H", len(body)) + body


def data(*records):
    payload = b"".join(records)
    return bytes([1]) + struct.pack(">I", len(payload)) + payload + b"I"


def scene(filter_stream, scene_header, scene_data):
    return bytes([1]) + scene_header + filter_stream + scene_data


SEEDS = {
    "header-empty": bytes([0, 1]) + header(),
    "header-full": bytes([0, 1]) + header(b"ABCDEFGHIJKLMNOPQRST", b"Act two", 0x0180, (1, 1, 0, 1)),
    "stagebox-empty": bytes([1]) + scene(RACK_FILTER, header(), data()),
    "stagebox-records": bytes([1]) + scene(RACK_FILTER, header(b"Verse", crossfade=512, flags=(0, 1, 0, 1)),
                                             data(record(b"Input Mixer", bytes(range(12))),
                                                  record(b"Embedded Scene Recall", b"\x01\x00\x02"),
                                                  record(b"LED Brightness", b"\x05"))),
    "surface-empty": bytes([2]) + scene(SURFACE_FILTER, header(), data()),
    "surface-records": bytes([2]) + scene(SURFACE_FILTER, header(b"Chorus", flags=(1, 1, 0, 0)),
                                            data(record(b"Bank Switcher Manager", b"\x03\x00\x01"),
                                                 record(b"Scene Custom MIDI", b""))),
}

folder = pathlib.Path(__file__).resolve().parent / "corpus"
folder.mkdir(exist_ok=True)
for old in folder.iterdir():
    old.unlink()
for name, content in SEEDS.items():
    (folder / name).write_bytes(content)

#!/usr/bin/env python3
"""Writes the scene front-end fuzzer's seed corpus: whole fetches of rack and surface scenes and
recall filters, stores, scene sets, header changes and cross-fade edits, answered as the scene
managers answer them.

Each record is a selector byte (bit 7: the surface object; the rest, modulo 20, the action), a
payload length (16 bits, high byte first) and the payload. Actions: 0 fetch a scene, 1 fetch a
recall filter, 2 store, 3 set a scene, 4 update, 5 answer OK with the payload, 6 answer FAIL,
7 + n inform parameter 0x1000 + n, 18 tick, 19 rename.
Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib
import struct

SURFACE = 0x80
GET_SCENE, GET_FILTER, STORE, SET_SCENE, UPDATE, OK, FAIL = range(7)
HEADER_CHANGED, RECALL_COMPLETE, CROSSFADE, LAST_RECALLED = 7, 8, 9, 10
TICK, RENAME = 18, 19

# The rack filter's eight areas, in the order they travel.
RACK_AREAS = [63488, 27456, 32, 592, 15552, 96, 787, 11]
SURFACE_FILTER = 576


def record(selector, payload=b""):
    return bytes([selector]) + struct.pack(">H", len(payload)) + payload


def scene(number):
    return struct.pack(">H", number)


def header(name=b"", crossfade=0, flags=(0, 1, 0, 0)):
    return name.ljust(21, b"\0") + bytes(301) + struct.pack(">H", crossfade) + bytes(flags)


def data_records(count):
    out = b""
    for i in range(count):
        body = b"Fuzz Object %d" % i + b"\0" + bytes([1, i & 0xFF, 2])
        out += struct.pack(">H", len(body)) + body
    return out


def fetch(side, number, areas, data):
    out = record(side | GET_SCENE, scene(number)) + record(side | OK, header(b"Fetched", 40))
    for length in areas:
        out += record(side | OK, bytes([1]) + bytes(length - 1))
    out += record(side | OK, struct.pack(">L", len(data)))
    for start in range(0, len(data), 35000):
        out += record(side | OK, data[start:start + 35000])
    return out


def seeds():
    yield "rack-scene-fetch", fetch(0, 3, RACK_AREAS, data_records(4))
    yield "surface-scene-fetch", fetch(SURFACE, 7, [SURFACE_FILTER], data_records(6))
    yield "surface-empty-scene", fetch(SURFACE, 499, [SURFACE_FILTER], b"")
    rack_filter = record(GET_FILTER, scene(42))
    for length in RACK_AREAS:
        rack_filter += record(OK, bytes(length))
    yield "rack-filter-fetch", rack_filter
    yield "surface-filter-fetch", record(SURFACE | GET_FILTER, scene(8)) + record(SURFACE | OK, bytes(SURFACE_FILTER))
    yield "store-then-header", (record(STORE, scene(12)) + record(HEADER_CHANGED, scene(12)) + record(OK)
                                + record(HEADER_CHANGED, scene(12)) + record(OK, header(b"Stored", 9)))
    yield "set-scene", record(SURFACE | SET_SCENE, scene(4)) + record(SURFACE | HEADER_CHANGED, scene(4)) \
        + record(SURFACE | OK)
    yield "crossfade-edits", (record(CROSSFADE, scene(5)) + record(TICK, bytes([2])) + record(CROSSFADE, scene(6))
                              + record(TICK, bytes([2])) + record(CROSSFADE, scene(7)) + record(TICK, bytes([30])))
    yield "last-recalled-and-rename", (record(LAST_RECALLED, scene(5) + bytes([0])) + record(RENAME, scene(5) + b"Intro")
                                       + record(UPDATE, scene(5) + b"f") + record(FAIL))


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for name, content in seeds():
        (corpus / name).write_bytes(content)


if __name__ == "__main__":
    main()

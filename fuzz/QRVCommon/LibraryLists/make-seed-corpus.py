#!/usr/bin/env python3
"""Writes the library list fuzzer's seeds: what the surface's file manager sends the library
client, one file per conversation. A record is a selector byte (0 to 8 a message, 9 a tick), a
16-bit payload length and the payload."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SELECTOR = {0x103: 0, 0x1000: 1, 0x1001: 2, 0x1002: 3, 0x1003: 4, 0x1005: 5, 0x1006: 6, 0x1007: 7, 0x1008: 8}
TICK = 9


def name(text):
    raw = text.encode()[:18]
    return raw + bytes(19 - len(raw))


def library(text, location, kind, slots):
    body = name(text) + bytes([location, kind, len(slots)])
    for slot in slots:
        body += struct.pack(">H", len(slot)) + bytes(slot)
    return body


def key(text, location, kind):
    return name(text) + bytes([location, kind])


def update(text, location, kind, new_text, new_location):
    return key(text, location, kind) + name(new_text) + bytes([new_location])


def record(method, payload=b""):
    selector = TICK if method is None else SELECTOR[method]
    return bytes([selector]) + struct.pack(">H", len(payload)) + payload


SEEDS = {
    "lists": [record(0x103, library("Factory Vox", 0, 1, [[2, 1], [2, 2]])),
              record(0x1000), record(0x1002, library("Kick", 1, 1, [[2, 3], []])),
              record(0x1002, library("Kick", 1, 2, [[2, 4]])), record(0x1007, library("Snare", 2, 3, [[2, 5]]))],
    "move-to-drive": [record(0x1002, library("Kick", 1, 1, [[2, 3], []])),
                      record(0x1003, update("Kick", 1, 1, "Kick Drive", 2)), record(None)],
    "delete-and-clear": [record(0x1002, library("Bass", 1, 3, [[2, 6]])), record(0x1001, key("Bass", 1, 3)),
                         record(0x1007, library("Pad", 2, 4, [[1] * 40])), record(0x1005)],
    "forms-change": [record(0x1002, library("Lead", 1, 3, [[2, 7]])), record(None), record(None), record(None),
                     record(None), record(None), record(None)],
    "long-name-replace": [record(0x1002, library("A name longer than", 1, 5, [[2, 8]])),
                          record(0x1002, library("A name longer than", 1, 5, [[2, 9]])),
                          record(0x1008, update("A name longer than", 2, 5, "x", 1))],
}


def main():
    folder = os.path.join(HERE, "corpus")
    os.makedirs(folder, exist_ok=True)
    for seed, records in SEEDS.items():
        with open(os.path.join(folder, seed), "wb") as out:
            out.write(b"".join(records))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the scene front end fuzzer's seed corpus: working cue list files, and series of scene
client commands, surface switches and side reports.

An input starting with an even byte is a cue list file (the rest of the input). One starting with
an odd byte is a series of messages, each a selector byte (below 0x40 the command 0x100 +
selector % 0x11, below 0xC0 the parameter 0x1000 + selector % 39, from 0xC0 a side report: bit 0
the side, bits 1 and 2 recall, store, refused store or busy count), a payload length (16 bits,
high byte first) and the payload.
Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib
import struct


def message(selector, payload=b""):
    return bytes([selector]) + struct.pack(">H", len(payload)) + payload


def scene(number):
    return struct.pack(">H", number)


def name(text):
    return text.encode("latin-1").ljust(21, b"\0")[:21]


def cue_list(scenes):
    return b"".join(scene(s) for s in scenes).ljust(1000, b"\xff")


def parameter(number):
    """The selector of parameter 0x1000 + number."""
    for selector in range(0x40, 0xC0):
        if selector % 39 == number:
            return selector
    raise ValueError(number)


GO, STORE, SET_INDEXES, SET_CUE_LIST = 0x04, 0x05, 0x09, 0x0A
LIST, LOAD, SAVE, DELETE, DOWNLOAD, UPLOAD = 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10
RECALLED_RACK, RECALLED_SURFACE, STORED_RACK, STORED_SURFACE, REFUSED_RACK = 0xC0, 0xC1, 0xC2, 0xC3, 0xC4

SEEDS = {
    "cue-file-with-dropped-entry": b"\x00" + bytes([1, 0x05, 0x00, 0xF5, 0x01, 0x07, 0x00]),
    "cue-file-version-only": b"\x00\x01",
    "cue-lists-saved-loaded-deleted": b"\x01"
    + message(SET_CUE_LIST, cue_list([5, 7, 9]))
    + message(SAVE, name("Act 1"))
    + message(LIST)
    + message(LOAD, name("Act 1"))
    + message(DOWNLOAD, name("Act 1"))
    + message(DELETE, name("Act 1")),
    "upload-then-go": b"\x01"
    + message(UPLOAD, name("Encore") + cue_list([2, 5]))
    + message(parameter(2), b"\x01")
    + message(GO)
    + message(RECALLED_RACK, scene(2))
    + message(RECALLED_SURFACE, scene(2)),
    "auto-update-store-refused": b"\x01"
    + message(parameter(0x21), b"\x01")
    + message(STORE, scene(5))
    + message(STORED_RACK, scene(5))
    + message(STORED_SURFACE, scene(5))
    + message(SET_INDEXES, scene(5) + scene(7))
    + message(GO)
    + message(REFUSED_RACK, scene(5)),
    "switches": b"\x01"
    + message(parameter(0x12), b"\x01")
    + message(parameter(0x13), b"\x01")
    + message(parameter(0x11), b"\x01")
    + message(parameter(0x15), b"\x01")
    + message(parameter(0x16), b"\x01"),
    "names-that-escape": b"\x01"
    + message(SAVE, name("../escaped"))
    + message(SAVE, b"x" * 21)
    + message(UPLOAD, name("a/b") + cue_list([1])),
}

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
corpus.mkdir(exist_ok=True)
for old in corpus.iterdir():
    old.unlink()
for seed_name, data in SEEDS.items():
    (corpus / seed_name).write_bytes(data)

#!/usr/bin/env python3
"""Writes the registry search fuzzer's seed corpus: paths as searches carry them, NUL-terminated.

Some are as long as a message's payload may be, so that the fuzzer tries long paths from its
start. Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib

LONGEST_PAYLOAD = 0xFFFF


def path(text):
    return text.encode("latin-1") + b"\0"


SEEDS = {
    "local-name": path("Input Mixer"),
    "unknown-name": path("Nobody"),
    "address-and-object": path("10.77.0.2/Show File Manager"),
    "unit-and-object": path("Stage Rack/Input Mixer"),
    "without-nul": b"Input Mixer",
    "long-host-and-object": path("H" * 32000 + "/" + "O" * 32000),
    "long-name": path("N" * (LONGEST_PAYLOAD - 1)),
    "slashes-only": path("/" * (LONGEST_PAYLOAD - 1)),
}

folder = pathlib.Path(__file__).resolve().parent / "corpus"
folder.mkdir(exist_ok=True)
for old in folder.iterdir():
    old.unlink()
for name, data in SEEDS.items():
    assert len(data) <= LONGEST_PAYLOAD, name
    (folder / name).write_bytes(data)

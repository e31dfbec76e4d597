#!/usr/bin/env python3
"""Writes the scene manager fuzzer's seed corpus: series of requests a scene client, a remote
scene manager or the loopback test sends.

Each message is a selector byte (below 0x80 the request 0x100 + selector % 0x20, from 0x80 the
parameter 0x1000 + selector % 30), a payload length (16 bits, high byte first) and the payload.
A scene upload is 0x107 with the scene number, then 0x108 messages: the 328-byte header, the
surface's 576-byte filter message, the data length (32 bits) and the data chunks.
Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib
import struct

UPLOAD_START = 0x07
UPLOAD = 0x08
STORE_ALL = 0x02
SET_NAME = 0x0C
LOOPBACK = 0x13
# 0x80 + 26 selects parameter 0x1000 (0x80 + 26 = 154, and 154 % 30 = 4: 0x1004, recall for role 4).
RECALL_ROLE_4 = 0x80 + 26


def message(selector, payload=b""):
    return bytes([selector]) + struct.pack(">H", len(payload)) + payload


def scene(number):
    return struct.pack(">H", number)


def header(name=b"", crossfade=0, flags=(0, 1, 0, 0)):
    return name.ljust(21, b"\0") + bytes(301) + struct.pack(">H", crossfade) + bytes(flags)


def record(name, status):
    body = name + b"\0" + status
    return struct.pack(">H", len(body)) + body


def upload(number, records, chunk=35000):
    data = b"".join(records)
    sent = [message(UPLOAD_START, scene(number)), message(UPLOAD, header(b"Uploaded")),
             message(UPLOAD, bytes(576)), message(UPLOAD, struct.pack(">I", len(data)))]
    for start in range(0, len(data), chunk):
        sent.append(message(UPLOAD, data[start:start + chunk]))
    return b"".join(sent)


SEEDS = {
    "upload-and-recall": upload(3, [record(b"Scene Fuzz A", b"\x01\x02"), record(b"Scene Fuzz B", b"\x03")])
    + message(RECALL_ROLE_4, scene(3)),
    "upload-empty": upload(9, []),
    "upload-in-two-chunks": upload(4, [record(b"Scene Fuzz A", bytes(40))], chunk=30),
    "store-rename-loopback": message(STORE_ALL, scene(0)) + message(SET_NAME, scene(0) + b"Opening\0")
    + message(LOOPBACK),
}

folder = pathlib.Path(__file__).resolve().parent / "corpus"
folder.mkdir(exist_ok=True)
for old in folder.iterdir():
    old.unlink()
for name, content in SEEDS.items():
    (folder / name).write_bytes(content)

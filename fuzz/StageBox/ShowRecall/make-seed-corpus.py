#!/usr/bin/env python3
"""Writes the show recall fuzzer's seed corpus: handshakes as the system runs them.

Records: 0 or 1, connection, method byte (parameter 0x1000 + byte), payload length, payload: a
message to the busy status manager or the show recall manager; 2, connection: the connection
ends; 3, n: n + 1 ticks; 4, mode: editor mode (bit 0 on, bit 1 master).
Run from anywhere; rewrites corpus/ beside this script.
"""
import hashlib
import pathlib


def busy(connection, parameter, payload=b""):
    return bytes([0, connection, parameter, len(payload)]) + payload


def manager(connection, parameter, payload=b""):
    return bytes([1, connection, parameter, len(payload)]) + payload


def ends(connection):
    return bytes([2, connection])


def ticks(count):
    return bytes([3, count - 1])


def editor(on, master=False):
    return bytes([4, (1 if on else 0) | (2 if master else 0)])


REQUEST = b"\x10\x0a"
SEEDS = [
    # Granted, acknowledged by the follower, completed.
    manager(0, 0, REQUEST) + manager(0, 2) + manager(0, 3),
    # A hold and a builder's report keep the pending step waiting.
    busy(0, 2, b"\x00\x05") + busy(4, 0, b"\x01\x03") + manager(0, 0, REQUEST) + ticks(6) + ends(4) + ticks(1),
    # A relayed status, then a requester on another connection lost while pending.
    busy(0, 1, b"\x01\x01\x07\x01\x02") + manager(5, 0, REQUEST) + ends(5) + manager(0, 0, REQUEST),
    # The editor relay: a request, a stray answer and the right one, a live pending and completion.
    editor(True) + manager(0, 0, REQUEST) + manager(0, 7, b"\x00\x00\x00\x99\x10\x0a\x01")
    + manager(0, 5, b"\x01") + manager(0, 2) + manager(0, 4, b"\x01") + editor(False),
    # A master editor refused, then granted.
    editor(True, True) + manager(0, 5, b"\x01") + manager(0, 8, b"\x00") + ticks(1) + manager(0, 8, b"\x01")
    + manager(0, 9),
    # An editor's request answered in normal mode, then the follower unlinks.
    manager(3, 6, b"\x00\x03\x00\x42\x10\x0a") + manager(0, 0xFE, b"\x00\x00\x00\x00\x10\x00\x10\x02"),
]


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for seed in SEEDS:
        (corpus / hashlib.sha1(seed).hexdigest()).write_bytes(seed)


if __name__ == "__main__":
    main()

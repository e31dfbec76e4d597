#!/usr/bin/env python3
"""Writes the remote connection fuzzer's seed corpus: valid messages from a live unit.

The first byte picks the receiver: 0 the option card manager (a report: n, then slot number and
card id per slot), 1 the user login manager (a profile message: version 1, name, NUL, 32-bit
password value high byte first, enabled, text, NUL, 16-bit start scene, 50 permission bytes),
2 the mixer configuration (11-byte record and a flag), 3 the input configuration (64 pair bytes
and a flag). The second byte is the parameter's index: the user of a profile.
Run from anywhere; rewrites corpus/ beside this script.
"""
import hashlib
import pathlib
import struct

DEFAULT = [1 if p <= 7 or p >= 48 else 0 for p in range(50)]


def option_cards(*slots):
    body = bytes([len(slots)])
    for slot, card in slots:
        body += bytes([slot, card])
    return b"\x00\x00" + body


def profile(user, name, password, enabled, permissions):
    return (bytes([1, user]) + b"\x01" + name.encode() + b"\0" + struct.pack(">IB", password, enabled) + b"\0"
            + struct.pack(">H", 65535) + bytes(permissions))


SEEDS = [
    option_cards((0, 28), (1, 4), (2, 63)),
    option_cards((3, 17), (4, 24)),
    option_cards(),
    profile(0, "Admin", 3735928559, 1, [1] * 50),
    profile(4, "Monitors", 42, 1, DEFAULT[:40] + [1] + DEFAULT[41:]),
    b"\x02\x00" + bytes([2, 1, 4, 0, 6, 2, 1, 0, 2, 0, 1]) + b"\x00",
    b"\x03\x00" + bytes([1, 0] * 32) + b"\x00",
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

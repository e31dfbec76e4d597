#!/usr/bin/env python3
"""Writes the user profile fuzzer's seed corpus: valid profile files and messages.

The first byte picks the form: 0 a profile file (version 1, name, password value, enabled, text,
start scene, one line per permission), 1 a profile message (version 1, name, NUL, 32-bit password
value high byte first, enabled, text, NUL, 16-bit start scene, 50 permission bytes).
Run from anywhere; rewrites corpus/ beside this script.
"""
import hashlib
import pathlib
import struct

DEFAULT = [1 if p <= 7 or p >= 48 else 0 for p in range(50)]


def profile_file(name, password, enabled, text, start, permissions):
    lines = ["1", name, str(password), str(enabled), text, str(start)] + [str(p) for p in permissions]
    return b"\x00" + ("\n".join(lines) + "\n").encode()


def profile_message(name, password, enabled, text, start, permissions):
    return (b"\x01\x01" + name.encode() + b"\0" + struct.pack(">IB", password, enabled) + text.encode() + b"\0"
            + struct.pack(">H", start) + bytes(permissions))


SEEDS = [
    profile_file("Admin", 3735928559, 1, "", 65535, [1] * 50),
    profile_file("User 2", 0, 0, "", 0, DEFAULT),
    profile_file("Monitors", 42, 1, "Stage left", 12, DEFAULT[:10]),
    profile_file("Broadcast", 7, 1, "", 499, DEFAULT[:20] + [""] * 30),
    profile_message("Admin", 3735928559, 1, "", 65535, [1] * 50),
    profile_message("Front of house", 1, 1, "Main mix", 3, DEFAULT),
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

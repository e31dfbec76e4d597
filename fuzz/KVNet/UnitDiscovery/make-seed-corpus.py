#!/usr/bin/env python3
"""Writes the unit discovery fuzzer's seed corpus: replies and requests as units send them.

Record: a kind byte (0, 1: a reply from one of two IPv4 senders, 2: from an IPv6 sender, 3: the
finder's timer fires), a length byte, the datagram. A reply is the unit's name and a NUL; a
request is the find string. Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib


def datagram(kind, data):
    return bytes([kind, len(data)]) + data


def reply(kind, name):
    return datagram(kind, name.encode("latin-1") + b"\0")


TICK = bytes([3])

SEEDS = {
    "reply": reply(0, "Rack1"),
    "reply-without-nul": datagram(0, b"Rack2"),
    "replies-of-two-units": reply(0, "Rack1") + reply(1, "Rack2") + reply(2, "Rack3"),
    "reply-renamed": reply(0, "Rack1") + TICK + reply(0, "FOH Rack"),
    "reply-aged-out": reply(0, "Rack1") + TICK * 6,
    "request": datagram(0, b"QRV Find"),
    "request-with-nul": datagram(1, b"QRV Find\0trailing"),
}

if __name__ == "__main__":
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for name, data in SEEDS.items():
        (corpus / name).write_bytes(data)

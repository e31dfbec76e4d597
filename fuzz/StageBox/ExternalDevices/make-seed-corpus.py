#!/usr/bin/env python3
"""Writes the ACN layer fuzzer's seed corpus: receivers as the rack meets them.

An input is a run of datagrams, each led by its length (2 bytes, big-endian; the top bit set
sends it to the discovery socket). A datagram is the magic 4F 41, version 1, the vector, the
sender's 16-byte id, the body length and the body; a session body starts with the session number,
counted from the layer's own session (0 is that session); a DMP body goes on with commands (type,
2-byte length, properties: 4-byte address and, for set, reply and event, the value).
Run from anywhere; rewrites corpus/ beside this script.
"""
import hashlib
import pathlib
import struct
import uuid

ADVERTISE, JOIN, ACCEPTED, REFUSED, EXPIRED, LEAVE, DMP, HEARTBEAT = 1, 2, 3, 4, 5, 6, 7, 8
DISCOVERY = 0x8000
REPLY, EVENT, FAIL, ACCEPT, REJECT = 3, 4, 9, 12, 13
ULXD1 = uuid.UUID("CCCD012C-E139-11DF-8DF8-0015C5F3F612").bytes
AD4 = uuid.UUID("CD28E12C-E139-11DF-8153-0015C5F3F612").bytes
RX = bytes.fromhex("1A2B3C4D000000000000000000000001")
RX2 = bytes.fromhex("1A2B3C4D000000000000000000000002")


def datagram(vector, sender, body):
    packet = bytes([0x4F, 0x41, 1, vector]) + sender + struct.pack(">H", len(body)) + body
    return struct.pack(">H", len(packet) | (DISCOVERY if vector == ADVERTISE else 0)) + packet


def command(kind, properties):
    return bytes([kind]) + struct.pack(">H", len(properties)) + properties


def prop(address, value=b"", variable=False):
    if variable:
        value = struct.pack(">H", len(value) + 2) + value
    return struct.pack(">I", address) + value


def dmp(sender, *commands):
    return datagram(DMP, sender, struct.pack(">H", 0) + b"".join(commands))


SUBSCRIBED = [0x1000012, 0x2000001, 0x2000102, 0x2000104, 0x2000804, 0x2001100, 0x2001107, 0x200110A, 0x2001126]
READ = [0x1000000, 0x1060001] + SUBSCRIBED
LATE = [0x2000101, 0x2000113, 0x2000114, 0x2000812, 0x2000813, 0x2000815]

handshake = (datagram(ADVERTISE, RX, ULXD1) + datagram(ACCEPTED, RX, b"\x00\x00")
             + dmp(RX, command(ACCEPT, b"".join(prop(a) for a in SUBSCRIBED)))
             + dmp(RX, command(REPLY, prop(0x1000000, b"ULXD4", True) + prop(0x1000012, b"Lead Vox", True)
                               + prop(0x1060001, b"\x01") + prop(0x2000102, b"\xEE")),
                   command(FAIL, b"".join(prop(a) for a in READ[3:])))
             + dmp(RX, command(ACCEPT, b"".join(prop(a) for a in LATE)))
             + dmp(RX, command(EVENT, prop(0x2000812, b"\xFF\xAB") + prop(0x2000113, b"\xFF\xFF\xFF\xEC")
                               + prop(0x200110A, b"\x00\x5A") + prop(0x2000001, b"Vox", True))))

seeds = {
    "handshake": handshake,
    "lost-and-rejoined": handshake + datagram(LEAVE, RX, b"\x00\x00") + datagram(ACCEPTED, RX, b"\x00\x00"),
    "refused-expired": datagram(ADVERTISE, RX, AD4) + datagram(REFUSED, RX, b"\x00\x00")
    + datagram(ADVERTISE, RX2, AD4) + datagram(EXPIRED, RX2, b"\x00\x00"),
    "diversity": datagram(ADVERTISE, RX, AD4) + datagram(ACCEPTED, RX, b"\x00\x00")
    + dmp(RX, command(EVENT, prop(0x2000815, b"\x03") + prop(0x2000812, b"\xFC\xE0") + prop(0x2010819, b"\xFD\xA8"))),
    "size-zero-ends-command": datagram(ADVERTISE, RX, ULXD1)
    + datagram(ACCEPTED, RX, b"\x00\x00") + datagram(HEARTBEAT, RX, b"\x00\x00")
    + dmp(RX, command(REPLY, prop(0x1234567, b"\x00") + prop(0x1000000, b"x", True)), command(FAIL, prop(0x1000000))),
    "unknown-command": dmp(RX, command(42, prop(0x1000000)), command(ACCEPT, prop(0x1000012))),
}

folder = pathlib.Path(__file__).resolve().parent / "corpus"
folder.mkdir(exist_ok=True)
for old in folder.iterdir():
    old.unlink()
for name, data in seeds.items():
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)

#!/usr/bin/env python3
"""Writes the seed corpus of AutoMicMixerFuzzer: meter replies, parameter messages and scene
records (byte 0 picks the kind, see AutoMicMixerFuzzEntry.h)."""
import math
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(here, exist_ok=True)


def gain(value):
    return (value + 0x8000) & 0xFFFF


def meter_reply(levels):
    reply = bytearray(770)
    reply[0:2] = b"\x00\x80"
    for i, level in enumerate(levels):
        word = 0 if level is None else round(0x3FFFF * 10 ** (level / 256 / 20)) << 6
        reply[5 + 6 * i:8 + 6 * i] = word.to_bytes(3, "big")
    return bytes(reply)


def record(amms=2, slots=None, active=(), solo=(-1, -1, -1, -1), mode=1, chairs=(), bypass=(0, 0, 0, 0)):
    slots = slots or {}
    data = bytearray([1])
    data += bytes(1 if i in active else 0 for i in range(128))
    data += b"".join(struct.pack(">h", s) for s in solo)
    data += bytes([amms])
    data += b"".join(struct.pack(">H", slots.get(s, 0xFFFF)) for s in range(64))
    data += bytes([mode])
    data += struct.pack(">HHHHB", 10699, 56622, gain(-10240), 300, 0)
    data += b"".join(struct.pack(">H", gain(0)) for _ in range(128))
    data += bytes(1 if i in chairs else 0 for i in range(128))
    data += struct.pack(">H", gain(-2560))
    data += bytes([1, 1, 1, 1])
    data += struct.pack(">H", 32768 + 16 * 5)
    data += bytes(bypass)
    data += bytes([1])
    assert len(data) == 673
    return bytes(data)


def parameter(n, payload):
    return bytes([1]) + struct.pack(">H", n) + bytes(payload)


loud = [-1280 if i < 4 else None for i in range(128)]
seeds = {
    "meters-four-open": bytes([0]) + meter_reply(loud) + meter_reply(loud),
    "meters-mixed": bytes([0]) + meter_reply([-256 * (i % 100) for i in range(128)])
    + meter_reply([-7680 if i % 2 else -9000 for i in range(128)]),
    "message-slot-list": parameter(130, b"".join(struct.pack(">H", s) for s in [0, 1, 2, 3] + [0xFFFF] * 28
                                                 + [40, 41] + [0xFFFF] * 30)),
    "message-four-amms": parameter(129, [4]),
    "message-solo-input-1": parameter(265 + 1, [1]),
    "message-chair-input-2": parameter(393 + 2, [1]),
    "message-gain-sharing": parameter(262, [0]),
    "message-best-mic-off": parameter(522, [0]),
    "message-bypass-amm-1": parameter(656, [1]),
    "message-chair-threshold": parameter(654, [0x80, 0x50]),
    "message-fader-input-3": parameter(788 + 3, struct.pack(">H", gain(-2560))),
    "message-main-mute-input-0": parameter(1044, [1]),
    "record-default": bytes([2]) + record(),
    "record-assigned": bytes([2]) + record(amms=4, slots={0: 0, 1: 1, 16: 20, 33: 2}, active=(0, 1, 20),
                                           solo=(1, -1, -1, -1), chairs=(0,)),
    "record-as-parameter": bytes([3]) + record(amms=1, slots={5: 7, 6: 8}, active=(7, 8), mode=0,
                                               bypass=(0, 1, 1, 1)),
}
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)

#!/usr/bin/env python3
"""Writes the seed corpus of DriverObjectsFuzzer: records of object, parameter, length and
payload, with 0xFF as the object of an action tick (see DriverObjectsFuzzEntry.h)."""
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(here, exist_ok=True)

FADER, SWITCH, LIST, METER, TEXT, LINEAR, DELTA, DELAYED, LAW, PAD = range(10)
COMPRESSOR, GATE, COMPRESSOR_TYPE, GATE_TYPE = range(18, 22)
TICK = bytes([0xFF, 0, 0])


def message(target, parameter, payload):
    return bytes([target, parameter, len(payload)]) + bytes(payload)


def word(value):
    return struct.pack(">H", value & 0xFFFF)


seeds = {
    "fader-value": message(FADER, 0, word(0x2000)) + TICK,
    "fader-range-and-value": message(FADER, 2, word(0x1000) + word(0x2000) + b"\xff" + word(0x1800)) + TICK,
    "fader-reversed-range": message(FADER, 2, word(0x3000) + word(0x1000) + b"\x00"),
    "switch-state-and-delta": message(SWITCH, 0, b"\x01") + message(SWITCH, 1, word(5)) + TICK,
    "list-value-then-turn": message(LIST, 0, b"\x09") + message(LIST, 1, word(-2)) + TICK,
    "list-value-not-listed": message(LIST, 0, b"\x2a") + message(LIST, 1, word(1)) + TICK,
    "meter-levels": message(METER, 0, word(-1024) + b"\x00") + message(METER, 0, word(-20000) + b"\x00"),
    "meter-level-and-peak": message(METER, 1, word(-1000) + word(-3000)) + message(METER, 2, word(0x8100)),
    "text": message(TEXT, 0, b"Kick\x00") + message(TEXT, 0, "Gr\u00fc\u00dfe".encode() + b"\x00"),
    "text-without-end": message(TEXT, 0, b"xyz"),
    "linear-value-and-range": message(LINEAR, 0, word(150)) + message(LINEAR, 2, word(120) + word(180) + b"\xff")
    + TICK,
    "delta-turns": message(DELTA, 4, word(3)) + message(DELTA, 4, word(-1)) + message(DELTA, 4, word(0x7FFF)) + TICK,
    "delayed-settles": message(DELAYED, 0, word(100)) + message(DELAYED, 4, word(7)) + TICK * 60,
    "law-gain-and-step": message(LAW, 0, word(0x8000)) + TICK + message(LAW, 4, word(200)) + TICK
    + message(LAW, 1, b"\x01"),
    "pad": message(PAD, 0, b"\x01") + message(PAD, 0, b"") + message(PAD, 0, b"\x00"),
    "compressor-model-and-values": message(COMPRESSOR, 1, b"\x06") + message(COMPRESSOR, 3, word(0x8000 - 2560))
    + message(COMPRESSOR, 4, word(41)) + message(COMPRESSOR, 6, word(0xC000)) + message(COMPRESSOR, 7, b"\x09")
    + message(COMPRESSOR, 10, word(0x8400)) + TICK,
    "compressor-short-payloads": message(COMPRESSOR, 2, b"\x80") + message(COMPRESSOR, 0, b"") + TICK,
    "gate-clamped": message(GATE, 1, word(0xD000)) + message(GATE, 2, word(0x9400)) + message(GATE, 3, b"\x07")
    + message(GATE, 2, word(0x0000)) + TICK,
    "type-watchers": message(COMPRESSOR_TYPE, 0, b"\x03") + message(COMPRESSOR_TYPE, 0, b"\x03")
    + message(GATE_TYPE, 0, b"\x01") + message(GATE_TYPE, 0, b""),
}

# The graphic EQ, analyser and sonogram drivers come last, after the compressor and gate graphs'
# four objects (18 to 21).
GEQ, RTA, SONOGRAM = 22, 23, 24


def long_word(value):
    return struct.pack(">i", value)


seeds.update({
    "geq-bypass-band-and-redraw": message(GEQ, 0, b"\x01")
    + message(GEQ, 1, bytes([27]) + b"".join(long_word(v) for v in (1 << 28, -5, 7, -1, 9)))
    + message(GEQ, 1, bytes([28]) + bytes(20)) + message(GEQ, 2, b""),
    "rta-peak-shown-bands": message(RTA, 2, b"\x01") + message(RTA, 1, b"\x05") + message(RTA, 1, b"\xff")
    + message(RTA, 3, word(-300)) + message(RTA, 0, b"".join(word(-100 * i) for i in range(31)) + b"\x07")
    + message(RTA, 2, b"\x00"),
    "sonogram-frames": message(SONOGRAM, 0, bytes(64) + b"".join(word(-97 * i) for i in range(31))
                               + b"".join(word(-1 - 3 * i) for i in range(31))),
})
# The parametric EQ graphs' drivers, after those: an input channel's graph (bands, high-pass,
# low-pass) and a single band's graph.
PEQ_GRAPH, HPF_GRAPH, LPF_GRAPH, SINGLE_BAND = 25, 26, 27, 28

seeds.update({
    "peq-graph-bands": message(PEQ_GRAPH, 0x0A, word(0x8400)) + message(PEQ_GRAPH, 0x0F, word(30000))
    + message(PEQ_GRAPH, 0x14, word(0xFF00)) + message(PEQ_GRAPH, 0x19, b"\x03") + TICK
    + message(PEQ_GRAPH, 0x16, b"\xc8") + message(PEQ_GRAPH, 0x22, word(0x3000) + word(0x2000))
    + message(PEQ_GRAPH, 0x1A, b"\x01") + message(PEQ_GRAPH, 0x0E, b"\x12") + TICK,
    "peq-graph-band-pass": message(PEQ_GRAPH, 0x05, b"\x01") + message(PEQ_GRAPH, 0x08, b"\x01")
    + message(PEQ_GRAPH, 0x09, word(53226)) + message(PEQ_GRAPH, 0x1E, b"\x01") + TICK,
    "peq-graph-filters": message(HPF_GRAPH, 0x02, word(18000)) + message(HPF_GRAPH, 0x03, b"\x07")
    + message(HPF_GRAPH, 0x01, b"\x01") + message(LPF_GRAPH, 0x01, word(0xFFFF)) + message(LPF_GRAPH, 0x00, b"\x01")
    + TICK,
    "single-band": message(SINGLE_BAND, 0x0A, word(0)) + message(SINGLE_BAND, 0x0B, word(1))
    + message(SINGLE_BAND, 0x0D, b"\x09") + message(SINGLE_BAND, 0x10, word(50000) + word(40000))
    + message(SINGLE_BAND, 0x0E, b"") + message(SINGLE_BAND, 0x11, b"") + TICK,
})
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as out:
        out.write(data)

#!/usr/bin/env python3
"""Writes the seed corpus of ProcessingFuzzer: a valid record of every version for each unit
(byte 0 the unit, byte 1 = 0 for method 10, then the record), and a few parameter messages.
Records named record-* read back unchanged; older-record-* are older versions, which read back
in the current one."""
import math
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(here, exist_ok=True)

seeds = {
    "record-input-delay": [0, 0, 1, 0x01, 0x00, 1],
    "older-record-input-delay-version-0": [0, 0, 0, 0x02, 0x00, 0],
    "record-pfl-delay": [1, 0, 1, 0x20, 0x00, 0],
    "record-delay-settings": [2, 0, 1, 3, 1, 2, 0, 1, 1, 0x95, 0x00],
    "record-fpga-trim": [3, 0, 1, 0xF6, 0x00, 1, 0, 0, 0],
    "record-dsp-trim": [4, 0, 1, 0xFB, 0x00, 0, 1, 0, 0],
    "record-direct-output": [5, 0, 1, 0xFB, 0x00],
    "record-global-direct-outputs": [6, 0, 1, 4, 1, 1, 0],
    "record-preamp-model": [7, 0, 2, 2, 1, 0, 0x80, 0x00, 2, 0, 0x00, 0x0B, 0x80, 0x00, 0x7A, 0x00, 0x80, 0x20,
                            0x00, 0x80],
    "older-record-preamp-model-version-1": [7, 0, 1, 1, 1, 1, 0x7A, 0xE8, 1, 1, 0x00, 0x16, 0x80, 0x00, 0x7A, 0x00],
    "record-stereo-image": [8, 0, 1, 0x00, 50, 7],
    "record-processing-order": [13, 0, 1, 0],
    "record-signal-generator": [14, 0, 1, 3, 0x70, 0x00, 0xE0, 0x00, 0],
    "message-gain-tracking": [15, 2, 1, 3, 4, 1],
    "message-stereo-image-pair-width": [10, 3, 0x00, 30],
    "message-trim-compensation": [3, 6, 0x14, 0x00],
}


def band_block(first_word, gain, frequency, band_type):
    words = []
    for i in range(5):
        words += list((first_word + 0x100 * i).to_bytes(4, "big"))
    return words + list((gain & 0xFFFF).to_bytes(2, "big")) + list(frequency.to_bytes(2, "big")) + [
        0x0A, 0x80, band_type, 0, 0]


def eq_record(target, version, bands, bypass):
    record = [target, 0, version]
    for b in range(bands):
        record += band_block(0x01000008 + 0x10000 * b, -256 * b, 20000 + 4000 * b, b % 5)
    return record + [bypass]


seeds["record-parametric-eq"] = eq_record(16, 2, 4, 0)
seeds["older-record-parametric-eq-version-1"] = eq_record(16, 1, 4, 1)
seeds["record-low-pass-filter"] = eq_record(17, 2, 1, 1)
seeds["record-fx-return-eq"] = eq_record(18, 2, 4, 0)
seeds["record-peq-attributes"] = [20, 0, 1, 1]
seeds["message-parametric-eq-band-set"] = [16, 2, 3] + band_block(0x02000008, 512, 30000, 0) + [0]
seeds["message-parametric-eq-intermediate-unit-bypass"] = [19, 4, 0]
seeds["message-parametric-eq-intermediate-bypass"] = [19, 7, 1]
seeds["message-parametric-eq-intermediate-gain"] = [19, 12, 0x86, 0x00]

hpf_words = []
for i in range(10):
    hpf_words += list((0x0F000008 - 0x100000 * i).to_bytes(4, "big"))
seeds["record-high-pass-filter"] = [21, 0, 1] + hpf_words + [0x5A, 0x00, 3, 0]
seeds["message-high-pass-filter-intermediate-type"] = [22, 5, 2]
seeds["message-high-pass-filter-intermediate-frequency"] = [22, 4, 0x9C, 0x40]

# Gate records carry their coefficients, which the gate recomputes from the times: these are
# the coefficients of the times given, so the records read back unchanged.
seeds["older-record-gate-version-1"] = [23, 0, 1, 0xDC, 0x00, 0x14, 0x00, 0x7A, 0x8E, 0, 0, 0, 0,
                                        0x70, 0xB4, 0, 0, 0, 0, 0x2F, 0x28, 0, 0, 0, 0, 1]


def gate_time(code):
    return 0.0 if code == 0 else 10.0 ** ((code - 1.0) * 11.0 / 65536.0) * 1e-6


GATE_PERIOD = struct.unpack("f", struct.pack("f", 1.0 / 96000.0))[0]


def gate_coefficient(code):
    x = math.exp(-GATE_PERIOD / gate_time(code)) if code else 0.0
    return 0x10000000 if 1.0 - x >= 1.0 else int((1.0 - x) * 268435456.0)


def gate_record(gate_type, threshold, depth, hold, release, attack, enabled):
    record = [23, 0, 2, gate_type] + list((threshold & 0xFFFF).to_bytes(2, "big")) + list(
        (depth & 0xFFFF).to_bytes(2, "big"))
    record += list(hold.to_bytes(2, "big")) + list(int(gate_time(hold) / GATE_PERIOD).to_bytes(4, "big"))
    record += list(release.to_bytes(2, "big")) + list(gate_coefficient(release).to_bytes(4, "big"))
    record += list(attack.to_bytes(2, "big")) + list(gate_coefficient(attack).to_bytes(4, "big"))
    return record + [enabled]


seeds["record-gate"] = gate_record(1, -2048, 3840, 30000, 28000, 20000, 1)
seeds["message-gate-threshold"] = [23, 3, 0x5C, 0x00]
seeds["message-gate-intermediate-type"] = [24, 2, 1]



def word(value):
    return list((value & 0xFFFF).to_bytes(2, "big"))


# Compressor records: a manual RMS compressor, whose record holds only values that model uses,
# so the current version reads back unchanged. Older versions lack the ducker and BriskAmp
# values (version 1) or the Pedalo values (versions 1 and 2), and their band types are not read.
COMPRESSOR = 25
compressor_head = [4, 1, 1] + word(0) + word(-32767) + [0] + word(-2560) + word(20000) + word(30000) + word(24)
compressor_head += word(512) + [1, 0, 0, 0, 0]
compressor_ducker_and_briskamp = word(0) + word(31374) + [0] + word(47661) + word(33951) + [0] + word(0) + word(0)
compressor_pedalo = [0] + word(0) + word(27996)
compressor_bands = band_block(0x0F000008, 256, 20480, 4) + band_block(0x0E000008, 0, 50000, 3) + [0]
compressor_record = compressor_head + compressor_ducker_and_briskamp + compressor_pedalo + compressor_bands
assert len(compressor_record) == 101
seeds["record-compressor"] = [COMPRESSOR, 0] + compressor_record
seeds["older-record-compressor-version-3"] = [COMPRESSOR, 0, 3] + compressor_record[1:]
seeds["older-record-compressor-version-2"] = [COMPRESSOR, 0, 2] + compressor_head[1:] + \
    compressor_ducker_and_briskamp + compressor_bands
seeds["older-record-compressor-version-1"] = [COMPRESSOR, 0, 1] + compressor_head[1:] + compressor_bands
# Parameter messages: byte 1 is 2 + the parameter number.
seeds["message-compressor-type"] = [COMPRESSOR, 2 + 8, 3]
seeds["message-compressor-makeup"] = [COMPRESSOR, 2 + 6] + word(-1024 + 0x8000)
seeds["message-compressor-side-chain-all-set"] = [COMPRESSOR, 2 + 0x20] + compressor_bands + [0] + word(26007)
seeds["message-compressor-side-chain-band-set"] = [COMPRESSOR, 2 + 0x21, 1] + band_block(0x0D000008, 0, 40000, 7) + [0]
seeds["message-right-compressor-ratio"] = [COMPRESSOR + 1, 2 + 2] + word(30)
seeds["message-compressor-intermediate-bypass"] = [COMPRESSOR + 2, 2 + 0x24, 0]
seeds["message-compressor-intermediate-frequency"] = [COMPRESSOR + 2, 2 + 0x29] + word(30000)
seeds["message-compressor-intermediate-type"] = [COMPRESSOR + 2, 2 + 0x2E, 6]


# Dynamics units: 1 and 2 are a stereo pair (1 leads), 3 is mono. A record is version 1, the
# type, 16 side-chain flags, the side-chain source and the 60 points.
DYNAMICS = 28


def dynamics_points(three_band):
    points = [32768] + [32768] * 4 + [32784] * 4 + [32768] * 4 + [33184] * 4
    points += [21398, 32098, 42798, 32768] if three_band else [10699, 29873, 48617, 32800]
    points += [32800, 32768] + [22038] * 4 + [29790] * 4 + [33024] * 4
    points += [15307, 28243, 41314, 55921] + [54] * 4 + [32256] * 4 + [32768] * 8 + [32784] * 4 + [32768]
    if three_band:
        points[7] = 32768
    assert len(points) == 60
    return points


def dynamics_record(three_band, flags, strip_type, number, changes):
    points = dynamics_points(three_band)
    for point, value in changes.items():
        points[point] = value
    record = [1, 1 if three_band else 0] + flags + [strip_type, number]
    for value in points:
        record += word(value)
    assert len(record) == 140
    return record


internal = [1] * 8 + [0] * 8
seeds["record-dynamics-unit"] = [DYNAMICS, 0] + dynamics_record(False, internal, 0, 0, {0: 32800, 14: 33600, 40: 79})
seeds["record-mono-dynamics-unit"] = [DYNAMICS + 2, 0] + dynamics_record(True, internal, 0, 0, {59: 32784})
seeds["record-mono-dynamics-unit-keyed-by-input"] = [DYNAMICS + 2, 0] + dynamics_record(
    False, [0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1], 1, 9, {})
# Parameter messages: byte 1 is 2 + the parameter number; point n is parameter 6 + n.
seeds["message-dynamics-unit-type"] = [DYNAMICS, 2 + 1, 1]
seeds["message-dynamics-unit-side-chain"] = [DYNAMICS, 2 + 2] + [0, 1, 1, 1] + [1] * 4 + [0] * 8 + [2, 1]
seeds["message-dynamics-unit-reset"] = [DYNAMICS, 2 + 4]
seeds["message-dynamics-unit-crossover"] = [DYNAMICS, 2 + 6 + 17] + word(40000)
seeds["message-dynamics-unit-slope"] = [DYNAMICS, 2 + 6 + 20] + word(32784)
seeds["message-dynamics-unit-cut-boost"] = [DYNAMICS, 2 + 6 + 41] + word(3)
seeds["message-right-dynamics-unit-gain"] = [DYNAMICS + 1, 2 + 6 + 10] + word(32900)

for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(bytes(data))

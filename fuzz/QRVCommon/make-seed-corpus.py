#!/usr/bin/env python3
"""Writes the configuration record fuzzer's seed corpus: one valid record of each form.

The first byte picks the form: 0 mixer configuration message, 1 mixer configuration file,
2 input configuration message, 3 input configuration text, 4 follow-pan list, 5 messages to a
name and colour manager of eight channels, 6 south panel view message, 7 south panel view text,
8 role profile message. A configuration message form then has the record's
offset in the payload, then the payload; the name and colour form has messages, each a method
and a payload length (16 bits, high byte first) and the payload.
Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib
import struct

# Mono groups, stereo groups, mono FX sends, stereo FX sends, mono auxes, stereo auxes, mono
# matrices, stereo matrices, main mix mode (LR), mains stereo, PAFL buses: the message order.
MIXER_MESSAGE = bytes([2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2])
# The file order: version 1, then the six group and send counts, mains stereo, main mix mode,
# stereo matrices, mono matrices, PAFL buses, sentinel.
MIXER_FILE_SENTINEL = 23


def mixer_file(groups, stereo, mode, stereo_matrices, mono_matrices, pafls, sentinel=MIXER_FILE_SENTINEL):
    return bytes([1, *groups, stereo, mode, stereo_matrices, mono_matrices, pafls, sentinel])


def follow_pan(*entries):
    return b"".join(bytes(entry) for entry in entries)


PARAMETER_BASE = 0x1000
M_ALL_SET_CURRENT_STORE = 10
M_ALL_GET_CURRENT_STORE = 11
M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED = 14
M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE = 15
M_CURRENT_STORE_TRACKING_CHANGES = 18
CHANNELS = 8


def message(method, payload=b""):
    return struct.pack(">HH", method, len(payload)) + payload


def name_block(name):
    return name.encode("latin-1")[:8].ljust(9, b"\0")


# Version 1, the eight 9-byte names, the eight colours.
NAME_COLOUR_RECORD = bytes([1]) + b"".join(name_block(f"Vox {n}") for n in range(CHANNELS)) + bytes(range(1, 9))

SEEDS = {
    "mixer-configuration-message": bytes([0, 0]) + MIXER_MESSAGE,
    "mixer-configuration-message-at-offset": bytes([0, 3]) + b"\x07\x07\x07" + MIXER_MESSAGE + b"\x09",
    "mixer-configuration-message-5-1": bytes([0, 0, 4, 0, 2, 2, 4, 2, 0, 2, 5, 1, 1]),
    "mixer-configuration-file": bytes([1]) + mixer_file((2, 1, 1, 1, 2, 1), 1, 1, 1, 1, 2),
    "mixer-configuration-file-lcr": bytes([1]) + mixer_file((8, 4, 4, 4, 8, 4), 0, 4, 2, 2, 10),
    "input-configuration-message": bytes([2, 0]) + bytes([1, 0] * 32),
    "input-configuration-message-at-offset": bytes([2, 2, 0xEE, 0xEE]) + bytes([0, 1] * 32),
    "input-configuration-text": bytes([3]) + ("1\n" + "".join(f"{i % 2}\n" for i in range(64))).encode(),
    "follow-pan-list": bytes([4]) + follow_pan((5, 0, 1, 0), (7, 0, 1, 1), (11, 0, 0, 1)),
    "follow-pan-list-empty": bytes([4]),
    "name-colour-parameters": bytes([5]) + message(PARAMETER_BASE + 0, name_block("Kick"))
    + message(PARAMETER_BASE + CHANNELS + 0, bytes([2])),
    "name-colour-scene-record": bytes([5]) + message(M_ALL_SET_CURRENT_STORE, NAME_COLOUR_RECORD)
    + message(M_ALL_GET_CURRENT_STORE),
    "name-colour-scene-update": bytes([5]) + message(M_CURRENT_STORE_TRACKING_CHANGES, bytes([1]))
    + message(PARAMETER_BASE + 3, name_block("Snare")) + message(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, NAME_COLOUR_RECORD)
    + message(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, NAME_COLOUR_RECORD),
    "south-panel-meters-message": bytes([6, 1, 0xEE, 3, 2, 5, 15]),
    "south-panel-graphs-message": bytes([6, 0, 0, 1]),
    "south-panel-meters-text": bytes([7]) + b"3,2,5,15,",
    "south-panel-values-text": bytes([7]) + b"2,",
    "role-profile-message": bytes([8, 0, 1, 0, 10, 0, 99]) + b"FOH\0",
}

if __name__ == "__main__":
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for name, data in SEEDS.items():
        (corpus / name).write_bytes(data)

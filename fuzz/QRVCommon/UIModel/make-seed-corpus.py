#!/usr/bin/env python3
"""Writes the UI model fuzzer's seed corpus: the rack's patch tables as the Channel Mapper sends
them (whole, repeated from a few entries, short and out of range), task lists and ticks, the
FX managers' program types and names as the FX units receive them, and the listen sources and
PAFL numbers the FX panels' listen switches follow."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
PATCH_TABLES = 0
FX_UNITS = 11
FX_LISTEN = 12
PROCESSING_MENUS = 13
# Processing menus: even kinds go to the MIDI strip row (0 message, 2 local flag), odd ones to the
# direct output menu (1 source point); then the user's local toggle and source point.
ROW_MESSAGE, ROW_LOCAL, SOURCE_POINT = 0, 2, 1
LOCAL_TOGGLE, USER_POINT = 0xF0, 0xF1
SIDE_CHAIN = 14
CHOOSE = 0xF0
GLOBAL_PREAMP = 15
DYNAMICS_METERS = 16
DYNAMICS_UNITS = 17
GANG_SETTINGS = 18
MADI_CARDS = 19
MADI_MESSAGE, MK2_MESSAGE, MK2_RATE, MK2_REDUNDANT, MK2_SOURCE, MK2_START, MK2_IGNORE = range(0xF0, 0xF7)
GANG_MEMBERS, GANG_ATTRIBUTES, GANG_TICK = 0xF0, 0xF1, 0xF2
DYN_PATCH, DYN_UNASSIGN, DYN_CONFIGURATION = 0xF0, 0xF1, 0xF2
# The global preamp feed's own kinds; any other byte is a message to parameter 0x1000 + byte % 4.
ENABLE_ALL, DISABLE_ALL, RANGE, PREAMP_TICK = 0xE0, 0xE1, 0xE2, 0xE3
TOGGLE, LISTEN_TICK = 0xF0, 0xF1
SEND_NAME, RECHECK = 0xF0, 0xF1
TASKS, TICK = 0xE0, 0xE1
INPUTS, SOUNDCHECK, KORVO_OUTPUTS, VELOX_OUTPUTS, TALKBACK = 0, 1, 2, 8, 26


def entry(source_type, number):
    return bytes([source_type, number >> 8, number & 0xFF])


def repeated(row, *entries):
    """A whole table of the row's length, its entries repeated from the ones given."""
    return bytes([row, 0, len(entries) - 1]) + b"".join(entry(*e) for e in entries)


def raw(row, payload):
    return bytes([row, 1, len(payload) >> 8, len(payload) & 0xFF]) + payload


def task(kind, target_type, target_number, source_type, source_number):
    return bytes([kind, target_type, target_number, source_type, source_number])


def tasks(*items):
    return bytes([TASKS, len(items)]) + b"".join(items)


def main():
    os.makedirs(CORPUS, exist_ok=True)
    seeds = {
        "inputs-from-local-inputs": repeated(INPUTS, (0, 0), (0, 1), (0, 2)),
        "inputs-muted": repeated(INPUTS, (20, 0)),
        "soundcheck-half": repeated(SOUNDCHECK, (38, 5), (38, 5), (20, 0)),
        "velox-outputs": repeated(VELOX_OUTPUTS, (7, 0), (7, 127)),
        "talkback": repeated(TALKBACK, (1, 511)),
        "short-table": raw(INPUTS, entry(0, 1) * 10),
        "out-of-range-source": raw(KORVO_OUTPUTS, entry(0, 1) * 31 + entry(0, 64)),
        "unknown-source-type": raw(KORVO_OUTPUTS, entry(42, 0) * 32),
        "task-list-then-tick": tasks(task(0, 8, 0, 0, 4), task(0, 8, 1, 0, 4), task(1, 8, 2, 0, 0),
                                     task(2, 0, 0, 0, 4)) + bytes([TICK]),
        "unassign-null-and-muted": tasks(task(1, 0, 0, 0, 0), task(2, 0, 0, 20, 0)),
        "table-then-repatch": repeated(INPUTS, (0, 9)) + tasks(task(0, 8, 3, 2, 7)) + bytes([TICK]) +
                              repeated(INPUTS, (0, 9)),
    }
    for name, body in seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([PATCH_TABLES]) + body)
    fx_seeds = {
        "fx-program-types": fx(0, 0, b"\x00\x1b") + fx(0, 0, b"\x00\x02") + fx(0, 0, b"\x00\x03") +
                            fx(3, 0, b"\x00\x11") + fx(3, 0, b"\x00\x28") + fx(3, 0, b"\x01"),
        "fx-names": fx(1, 1, b"  Vox Room  \x00") + fx(1, 1, b"A" * 25) + fx(1, 1, b"") +
                    bytes([1, SEND_NAME, 30]) + b"B" * 30,
        "fx-flags-and-unknown": fx(5, 2, b"\x01") + fx(5, 4, b"\x01\x02") + fx(5, 0xE7, b"\x00\x01") +
                                bytes([5, RECHECK]),
    }
    for name, body in fx_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([FX_UNITS]) + body)
    listen_seeds = {
        # Switch 0 stands for point 13, number 0; switch 1 for point 16, number 4.
        "listen-fx-point-then-toggle": fx(0, 1, b"\x0d\x00") + fx(0, 0, b"\x01") + fx(0, 2, b"\x0d\x00") +
                                       bytes([0, TOGGLE, 0, LISTEN_TICK]) + fx(0, 2, b"\x00"),
        "listen-short-and-non-fx": fx(1, 1, b"") + fx(1, 1, b"\x0e") + fx(1, 1, b"\x10\x04") +
                                   fx(1, 2, b"\x0f\x09\x01"),
        "listen-no-pafl": fx(2, 0, b"\x02") + bytes([2, TOGGLE, 2, LISTEN_TICK]) + fx(2, 0, b"") +
                          fx(2, 0xE7, b"\x01"),
    }
    for name, body in listen_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([FX_LISTEN]) + body)
    side_chain_seeds = {
        # Select 0 is the compressor's, 1 the gate's: a source, a short one, the popup's choice.
        "side-chain-sources": fx(0, 0, b"\x01\x02") + fx(1, 0, b"\x05\x00") + fx(0, 0, b"\x01") +
                              bytes([1, CHOOSE, 8, 0]) + fx(0, 0xE1, b"\x01\x02") + fx(1, 0, b""),
        "side-chain-long-and-unknown": fx(0, 0, b"\x0b\x03\x07\x09") + fx(1, 0xEF, b"\x01\x01") +
                                       bytes([0, CHOOSE, 0xFF, 0xFF]),
    }
    for name, body in side_chain_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([SIDE_CHAIN]) + body)

    menu_seeds = {
        "midi-strip-messages": menu(ROW_MESSAGE, bytes([3, 0x90, 0x3C, 0x7F])) + menu(ROW_MESSAGE, bytes([0])) +
                               menu(ROW_MESSAGE, bytes([15]) + bytes(range(15))),
        "midi-strip-bad-counts": menu(ROW_MESSAGE, bytes([16]) + bytes(range(16))) +
                                 menu(ROW_MESSAGE, bytes([5, 0xB0, 0x07])) + menu(ROW_MESSAGE, b"") +
                                 menu(ROW_MESSAGE, bytes([0xFF, 1, 2])),
        "midi-strip-local": menu(ROW_LOCAL, bytes([1])) + bytes([LOCAL_TOGGLE]) + menu(ROW_LOCAL, b"") +
                            menu(ROW_LOCAL, bytes([7])) + bytes([LOCAL_TOGGLE, LOCAL_TOGGLE]),
        "direct-out-points": menu(SOURCE_POINT, bytes([7])) + bytes([USER_POINT, 4]) + menu(SOURCE_POINT, bytes([9])) +
                             menu(SOURCE_POINT, b"") + menu(3, bytes([1])) + bytes([USER_POINT, 4]),
    }
    for name, body in menu_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([PROCESSING_MENUS]) + body)

    global_preamp_seeds = {
        "preamp-enable-twice-then-tick": bytes([ENABLE_ALL, ENABLE_ALL, PREAMP_TICK, DISABLE_ALL, PREAMP_TICK]),
        "preamp-ranges-backwards-and-wide": bytes([RANGE, 10, 20, 1, RANGE, 20, 10, 0, RANGE, 0, 255, 1]),
        "preamp-messages-short-and-long": bytes([0, 1, 1, 1, 0, 2, 4, 1, 10, 20, 1, 3, 15]) + bytes(15) +
                                          bytes([DISABLE_ALL]),
    }
    for name, body in global_preamp_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([GLOBAL_PREAMP]) + body)

    def meter(target, band, value, repeats=1):
        """One band gain to graph meter object 'target' (0 dynamic EQ, 1 four bands, 2 three bands)."""
        return bytes([target + 16 * (repeats - 1), band, 2, (value >> 8) & 0xFF, value & 0xFF])

    def rounds(target, bands, value, repeats):
        return b"".join(meter(target, band, value, repeats) for band in range(bands))

    dynamics_meter_seeds = {
        "dynamics-meters-startup-then-changes": rounds(0, 4, 0xEE00, 15) + rounds(0, 4, 0xEE00, 15) +
                                                 rounds(0, 4, 0xEE00, 15) + rounds(0, 4, 0xEE00, 15) +
                                                 rounds(0, 4, 0xEE00, 15) + rounds(0, 4, 0xEE00, 15) +
                                                 rounds(0, 4, 0xEE00, 15) + rounds(0, 4, 0xF400, 1),
        "dynamics-meters-short-and-other-methods": bytes([1, 0, 1, 0x80, 1, 0xF8, 2, 0, 0, 2, 3, 0]) +
                                                   bytes([0, 0xF4, 2, 1, 2, 2, 3, 4, 0x7F, 0xFF, 0, 0]),
        "dynamics-meters-three-bands": rounds(2, 3, 0xFA00, 16) + rounds(2, 4, 0x0600, 16) + rounds(1, 4, 0x8000, 16),
    }
    for name, body in dynamics_meter_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([DYNAMICS_METERS]) + body)
    dynamics_seeds = {
        # Unit 4 into input 4's insert A (valid), unit 5 with its output elsewhere (undone).
        "dynamics-patches": bytes([4, DYN_PATCH, 8, 4, 10, 4, 5, DYN_PATCH, 8, 5, 1, 0, 4, DYN_UNASSIGN,
                                   2, DYN_CONFIGURATION, 0]),
        "dynamics-records-short-and-odd": fx(0, 1, b"\x01") + fx(0, 1, b"\x05") + fx(0, 2, bytes(18)) +
                                          fx(0, 2, bytes([2] * 18)) + fx(1, 2, bytes(17)) + fx(1, 2, bytes(24)),
        "dynamics-insert-and-warnings": fx(3, 3, b"") + fx(3, 3, b"\x00") + fx(3, 3, b"\x07") +
                                        fx(3, 5, b"\x01\x02") + fx(3, 4, b"") + fx(3, 0xEF, b"\x01"),
    }
    for name, body in dynamics_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([DYNAMICS_UNITS]) + body)
    gang_seeds = {
        "gang-settings-received": bytes([0, 30, 1, 0, 255, 2, 3] + [255] * 12 + [0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0]),
        "gang-settings-short": bytes([0, 12, 4, 1, 2, 3, 255, 255, 255, 255, 255, 255, 255, 255]),
        "gang-members-then-tick": bytes([GANG_MEMBERS, 1, 17] + list(range(17)) + [GANG_ATTRIBUTES, 0x06, 0x01, GANG_TICK]),
        "gang-change-then-received": bytes([GANG_MEMBERS, 20, 2, 4, 200, 0, 30, 40] + [9] * 29 + [GANG_TICK]),
    }
    for name, body in gang_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([GANG_SETTINGS]) + body)
    mk2_config = bytes([0, 1, 1, 1, 0, 0, 2, 2, 1, 3, 0, 0, 2, 2, 0, 0] + [0, 0, 0, 0, 1] * 8)
    madi_seeds = {
        # The receiver status (25 bytes), one short, the configuration and one item from a page.
        "madi-status-and-config": bytes([MADI_MESSAGE, 0, 25] + [1, 64] + [1] * 11 + [32] + [0] * 11
                                        + [MADI_MESSAGE, 0, 24] + [0] * 24
                                        + [MADI_MESSAGE, 1, 10, 0, 1, 0, 1, 0x7F, 1, 0, 1, 0, 0x33]
                                        + [MADI_MESSAGE, 3, 1, 1]),
        "mk2-status-config-and-edits": bytes([MK2_MESSAGE, 0, 97] + [0] + [64, 0, 1, 1, 1, 1] + [0] * 6 + [0] * 84
                                             + [MK2_MESSAGE, 2, 56] + list(mk2_config)
                                             + [MK2_RATE, 0, 0, MK2_REDUNDANT, 1, 0, MK2_SOURCE, 3, 9,
                                                MK2_START, 3, 3, MK2_IGNORE, 7, 0x0F, MK2_RATE, 3, 2]),
    }
    for name, body in madi_seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as seed:
            seed.write(bytes([MADI_CARDS]) + body)


def menu(kind, payload):
    """One message to a processing menu object: its kind, then the payload's length and bytes."""
    return bytes([kind, len(payload)]) + payload


def fx(unit, kind, payload):
    """One message to FX unit 'unit': kind picks the method, then the payload's length and bytes."""
    return bytes([unit, kind, len(payload)]) + payload


if __name__ == "__main__":
    main()

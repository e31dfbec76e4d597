#!/usr/bin/env python3
"""Writes the UI model fuzzer's seed corpus: the rack's patch tables as the Channel Mapper sends
them (whole, repeated from a few entries, short and out of range), task lists and ticks."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
PATCH_TABLES = 0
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


if __name__ == "__main__":
    main()

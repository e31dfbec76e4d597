#!/usr/bin/env python3
"""Writes the surface UI fuzzer's seed corpus: a surface identity's answers, its reports, card
status, side-chain and connection count reports, and notification text codes."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
DISCOVERY, DEVICES, TEXTS = 0, 1, 2
REPLY_OK, REPLY_FAIL, TICK = 0xF2, 0xF3, 0xEF
VELA, VELOX, SIDE_CHAIN, COUNTER = 0, 1, 2, 3


def answer(payload=b"", ok=True):
    return bytes([REPLY_OK if ok else REPLY_FAIL, len(payload)]) + payload


def parameter(method, payload=b""):
    return bytes([method - 0x1000, len(payload)]) + payload


def device(target, method, payload=b""):
    return bytes([target]) + parameter(method, payload)


def main():
    os.makedirs(CORPUS, exist_ok=True)
    enquiry = (answer(b"\0\1") + answer(b"Varo-B V1.71\0") + answer(b"v" * 18) + answer(b"Desk".ljust(16, b"\0")) +
               answer(bytes(62)) + b"".join(answer(b"1.0.%d\0" % n) for n in range(5)) + answer(b"\0"))
    seeds = {
        "discovery-enquiry": bytes([DISCOVERY]) + enquiry,
        "discovery-retries": bytes([DISCOVERY]) + answer(ok=False) + bytes([TICK] * 30),
        "discovery-reports": bytes([DISCOVERY]) + parameter(0x1002, b"\3\0") + parameter(0x1003, b"\0\1rack\0") +
        parameter(0x1003, b"n" * 40) + parameter(0x1005, b"\7") + parameter(0x1002, b"\3"),
        "device-reports": bytes([DEVICES]) + device(VELA, 0x1000, b"\1") + device(VELA, 0x1001, b"\0") +
        device(VELA, 0x1002, b"\7") + device(VELOX, 0x1000, b"\2") + device(SIDE_CHAIN, 0x1000, b"\1\4") +
        device(COUNTER, 0x1000, b"\3") + device(COUNTER, 0x1000),
        "notification-texts": bytes([TEXTS, 0, 0, 0, 3, 0, 4, 0, 5, 0xFF, 0xFF]),
    }
    for name, data in seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()

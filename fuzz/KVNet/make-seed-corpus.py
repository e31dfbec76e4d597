#!/usr/bin/env python3
"""Writes the receive fuzzer's seed corpus: valid KVNet frames, one input per file.

Message frame: 0xF0, connection id, destination, source, method, payload length (16 bits each,
high byte first), payload, 0xF7. Utility frame: 0xE0, payload length (16 bits), payload, 0xE7.
Run from anywhere; rewrites corpus/ beside this script.
"""
import pathlib
import struct

PARAMETER_BASE = 0x1000
M_REG_FIND_OBJECT = 4
M_OBJECT_ADD_TO_INFORM_LIST = 6


def message(connection, destination, source, method, payload=b""):
    return (b"\xF0" + struct.pack(">HHHHH", connection, destination, source, method, len(payload))
            + payload + b"\xF7")


def utility(payload):
    return b"\xE0" + struct.pack(">H", len(payload)) + payload + b"\xE7"


def hello(kind, udp_port):
    return utility(bytes([kind, 3]) + struct.pack(">H", udp_port))


HELLO = hello(0x01, 51325)
HELLO_ACK = hello(0x02, 51326)
HEARTBEAT = utility(b"\x03")
BYE = utility(b"BYE")
PARAMETER = message(1, 0x0012, 0x0034, PARAMETER_BASE, struct.pack(">HI", 0x8000, 0))

SEEDS = {
    "message-empty": message(0, 0, 0x0034, 0x0100),
    "message-parameter": PARAMETER,
    "message-frame-bytes-in-payload": message(1, 0x0012, 0x0034, PARAMETER_BASE + 1, b"\xF0\xF7\xE0\xE7"),
    "message-300-byte-payload": message(2, 0x0012, 0x0034, 0x0101, bytes(i % 251 for i in range(300))),
    "message-add-to-inform-list": message(1, 0x0012, 0x0034, M_OBJECT_ADD_TO_INFORM_LIST,
                                          struct.pack(">HHH", 1, 0x0056, PARAMETER_BASE)),
    "message-find-object": message(1, 0, 0x0034, M_REG_FIND_OBJECT, b"Input Mixer\0"),
    "utility-hello": HELLO,
    "utility-hello-ack": HELLO_ACK,
    "utility-heartbeat": HEARTBEAT,
    "utility-bye": BYE,
    "stream-session": HELLO + PARAMETER + HEARTBEAT + PARAMETER + BYE,
}

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
corpus.mkdir(exist_ok=True)
for name, data in SEEDS.items():
    (corpus / name).write_bytes(data)

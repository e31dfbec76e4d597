#!/usr/bin/env python3
"""Writes the seeds of the scene clients' fuzzer into corpus/ beside this script: one record is a
selector byte, a 16-bit length (high byte first) and the payload."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def record(action, payload=b''):
    return bytes([action]) + struct.pack('>H', len(payload)) + payload


def show_key(name, location=1, size=12, date=b'01.01.26  10:00:00AM'):
    key = bytearray(41)
    key[0:len(name)] = name
    key[17] = location
    key[18:20] = struct.pack('>H', size)
    key[20:20 + len(date)] = date
    return bytes(key)


SEEDS = {
    'busy-then-idle': record(0, bytes([2, 1, 1, 1, 7, 2, 0, 0])) + record(0, bytes([0, 0])) + record(1, b'\x00\x04'),
    'recall-handshake': record(2, b'\x01') + record(4) + record(3, b'\x01') + record(2, b'\x00'),
    'show-lists': (record(11, b'\x01') + record(12, show_key(b'beta')) + record(12, show_key(b'Alpha'))
                   + record(12, show_key(b'alpha')) + record(12, show_key(b'beta')) + record(13, show_key(b'Alpha'))
                   + record(12, show_key(b'usb', 2)) + record(15)),
    'show-results': (record(5, b'\x00') + record(6, b'\x04') + record(10, b'\x01') + record(14, b'\x00')
                     + record(9, b'')),
}

if __name__ == '__main__':
    folder = os.path.join(HERE, 'corpus')
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)

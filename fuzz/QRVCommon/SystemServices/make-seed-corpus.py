#!/usr/bin/env python3
"""Writes the system services message fuzzer's seed corpus: the ten user profiles and logins, a
short profile, and the event log server's requests."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
USERS, SERVER = 0, 1


def message(target, method, payload=b""):
    return bytes([target, method - 0x1000, len(payload)]) + payload


def profile(name, enabled=True, start_scene=0xFFFF):
    return (bytes([1]) + name + b"\0" + struct.pack(">I", 0x12345678) + bytes([1 if enabled else 0]) + b"\0" +
            struct.pack(">H", start_scene) + bytes([1] * 50))


def main():
    os.makedirs(CORPUS, exist_ok=True)
    profiles = b"".join(message(USERS, 0x1002 + user, profile(b"User%d" % user, user != 5, user)) for user in range(10))
    seeds = {
        "ten-profiles-and-logins": profiles + message(USERS, 0x1000, b"\0\0") + message(USERS, 0x1000, b"\0\3") +
        message(USERS, 0x1000, b"\0\5") + message(USERS, 0x1000, b"\0\x0a"),
        "short-profile": message(USERS, 0x1002, b"\1A\0") + message(USERS, 0x1000, b"\0\0"),
        "log-server-requests": message(SERVER, 0x1004, b"\0\1") + message(SERVER, 0x1008) +
        message(SERVER, 0x1006) + message(SERVER, 0x1005),
    }
    for name, data in seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()

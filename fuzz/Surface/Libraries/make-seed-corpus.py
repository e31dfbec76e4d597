#!/usr/bin/env python3
"""Writes the seed inputs of the library file fuzzer (run from anywhere).

Given the factory "Library.dat" a build wrote (vantor-factory-libraries), it also seeds the
whole shipped file and the same file cut inside its default input library."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FILE, MESSAGES = 0, 1
# Indexes into the entry's method table.
(SYNC_FACTORY, SYNC_USER, SYNC_USB, USER_CLEARED, USER_DELETED, USER_ADDED, USER_UPDATED, USER_SYNC_UP,
 USB_CLEARED, USB_DELETED, USB_ADDED, USB_UPDATED, USB_DRIVE) = range(13)

VOX = (b'[Library]\n[Library Data Version]\n2\n[Gate]\nVox\n1\n[Library Object Gate]\n3\n1,2,ab,\n'
       b'[Library Object Gate Sidechain]\n4\n\n\n')


def name(text):
    return text.encode()[:18].ljust(19, b'\0')


def library(text, location, kind, slots):
    payload = name(text) + bytes([location, kind, len(slots)])
    return payload + b''.join(struct.pack('>H', len(slot)) + bytes(slot) for slot in slots)


def update(text, location, kind, new, newLocation):
    return name(text) + bytes([location, kind]) + name(new) + bytes([newLocation])


def message(method, payload):
    return bytes([method]) + struct.pack('>H', len(payload)) + payload


FX_ECHO = (b'[Library]\n[Library Data Version]\n2\n[FX]\nEcho\n5\n[Library Object FX Unit]\na\n'
           + b''.join(b'%x,' % byte for byte in [4, 0, 36] + list(b'Echo') + [0] * 117) + b'\n\n')


# Gate, Comp and PEQ records: type number, alias and, per slot, the object's description and number.
TYPES = [(1, b'Gate', [(b'Gate', 3), (b'Gate Sidechain', 4)]), (2, b'Comp', [(b'Compressor', 6)]),
         (3, b'PEQ', [(b'Channel PEQ', 5)])]


def record(text, kind):
    number, alias, objects = TYPES[kind]
    out = b'[Library]\n[Library Data Version]\n2\n[' + alias + b']\n' + text + b'\n%x\n' % number
    for description, obj in objects:
        out += b'[Library Object ' + description + b']\n%x\n' % obj + b''.join(b'%x,' % (i * 37 % 256) for i in range(8)) + b'\n'
    return out + b'\n'


# As many of three types as the manager takes: large enough that a read growing faster than its
# text shows in the fuzzer's time.
MANY = b'2\n' + b''.join(record(b'Drive %d' % i, kind) for kind in range(3) for i in range(1000))

SEEDS = {
    'many-libraries-file': bytes([FILE]) + MANY,
    'version-2-file': bytes([FILE]) + b'2\n' + VOX,
    'marked-version-file': bytes([FILE]) + b'{START_KV_VERSION}2{END_KV_VERSION}\n' + VOX + VOX.replace(b'Vox', b'vox'),
    'legacy-file': bytes([FILE]) + b'1\n[Library]\nOld\nGATE\n1,2,\n3,\n\n[Library]\nIn\nInput\n1,\nzz,\n\n',
    # A shipped FX library and the same file cut inside its data line.
    'fx-factory-file': bytes([FILE]) + b'2\n' + FX_ECHO,
    'fx-factory-file-cut': bytes([FILE]) + b'2\n' + FX_ECHO[:-12],
    'damaged-records': bytes([FILE]) + b'2\n[Library]\nno label\n[Library]\n[Library Data Version]\n1\n[Input]\nX\n7\n'
                       b'[Library Object Gate]\n4\n1ff,2\n',
    'changes': bytes([MESSAGES]) + message(USER_ADDED, library('Vox', 1, 1, [[1, 2, 171], []])) +
               message(USER_ADDED, library('Kick', 1, 2, [[9]])) +
               message(USER_UPDATED, update('Vox', 1, 1, 'Lead', 1)) +
               message(USER_DELETED, name('Kick') + bytes([1, 2])) + message(SYNC_USER, b'') +
               message(SYNC_FACTORY, b''),
    'drive': bytes([MESSAGES]) + message(USB_DRIVE, bytes([1])) + message(USB_ADDED, library('Stick', 2, 3, [[5]])) +
             message(USB_UPDATED, update('Stick', 2, 3, 'Mine', 1)) + message(SYNC_USB, b'') +
             message(USB_DRIVE, bytes([0])),
    'refused': bytes([MESSAGES]) + message(USER_ADDED, library('Shipped', 0, 1, [[1], [2]])) +
               message(USER_DELETED, name('Vox') + bytes([0, 1])) + message(USER_ADDED, library('a\n[Library]', 1, 1, [])) +
               message(USER_ADDED, library('Short', 1, 1, [[1, 2, 3]])[:25]) + message(USER_CLEARED, b''),
}

if len(sys.argv) > 1:
    with open(sys.argv[1], 'rb') as shipped:
        FACTORY = shipped.read()
    SEEDS['factory-file'] = bytes([FILE]) + FACTORY
    SEEDS['factory-file-cut'] = bytes([FILE]) + FACTORY[:FACTORY.index(b'[Library Object Delay]')]

os.makedirs(os.path.join(HERE, 'corpus'), exist_ok=True)
for seed, data in SEEDS.items():
    with open(os.path.join(HERE, 'corpus', seed), 'wb') as out:
        out.write(data)

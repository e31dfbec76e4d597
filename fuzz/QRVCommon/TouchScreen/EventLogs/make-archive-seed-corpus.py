#!/usr/bin/env python3
"""Writes the seed inputs of the event log archive fuzzer (run from anywhere): a surface's
event log archives cut into the parts its log server sends."""
import gzip
import io
import os
import struct
import tarfile

HERE = os.path.dirname(os.path.abspath(__file__))


def archive(members):
    """A gzip-compressed tar of (name, bytes) members; bytes None makes a link out."""
    out = io.BytesIO()
    # No time in the gzip header, so that the seeds are the same from run to run.
    with gzip.GzipFile(fileobj=out, mode='wb', mtime=0) as packed, tarfile.open(fileobj=packed, mode='w') as t:
        for name, data in members:
            info = tarfile.TarInfo(name)
            if data is None:
                info.type = tarfile.SYMTYPE
                info.linkname = '/tmp'
                t.addfile(info)
            else:
                info.size = len(data)
                t.addfile(info, io.BytesIO(data))
    return out.getvalue()


def part(to_come, data):
    return struct.pack('>IH', to_come, len(data)) + data


def parts(data, size):
    """The archive as its server sends it: each part says how many bytes are still to come."""
    out = b''
    for at in range(0, len(data), size):
        chunk = data[at:at + size]
        out += part(len(data) - at - len(chunk), chunk)
    return out


LOGS = archive([('ExportedEventLogs/Surface/SurfaceEventLog.log',
                 b'Mon Jan 5 2026 10:00:00.000 :: started :: 1 :: 0\n'),
                ('ExportedEventLogs/TouchScreen/TouchScreenEventLog.log', b'touch screen log\n')])
SEEDS = {
    'surface-and-screen-logs': parts(LOGS, 100),
    'planted-scene': parts(archive([('ExportedEventLogs/Surface/a.log', b'log'), ('Scenes/Scene001.dat', b'x')]), 4000),
    'another-units-folder': parts(archive([('ExportedEventLogs/Vantor/VantorEventLog.log', b'log')]), 4000),
    'leaves-and-links': parts(archive([('ExportedEventLogs/Surface/../../SRAM/x', b'x'),
                                       ('ExportedEventLogs/Surface/Link', None)]), 4000),
    'inflating': parts(archive([('ExportedEventLogs/Surface/Zeros.log', bytes(2 << 20))]), 1000),
    'to-come-stays': part(10, LOGS[:50]) + part(10, LOGS[50:]),
    'claims-too-much': part(16 << 20, LOGS[:50]) + part(0, LOGS[50:]),
}

for folder, seeds in (('archive-corpus', SEEDS),):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(HERE, folder, name), 'wb') as out:
            out.write(data)

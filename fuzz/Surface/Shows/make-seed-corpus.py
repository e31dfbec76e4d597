#!/usr/bin/env python3
"""Writes the seed inputs of the show archive, scene archive and show command fuzzers (run from
anywhere)."""
import gzip
import io
import os
import struct
import tarfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The files of a show tree, by the selector the archive fuzzer's entry gives them.
# The members' files (selectors 11 to 23) are seeded by the corpus files written beside these.
VERSION, MIX, INPUT, RACK_SAFES, RACK_ROLE_SAFES, SURFACE_SAFES, LAST_CUELIST, CUE, WORKING_CUE, RACK_SCENE, SURFACE_CURRENT = range(11)
LIBRARIES = 24
(AUDIO_CLOCK, WORD_CLOCK_OUT, AES_RATE, SURFACE_BNC, RACK_BNC, INPUT_PEQ, METERING_SOURCES, SIGNAL_GENERATOR,
 METERING_REPEATER, PREAMP_OPTION, PROCESSING_ORDER, GAIN_TRACKING, FOLLOW_PAN) = range(25, 38)


def record(selector, data):
    return bytes([selector]) + struct.pack('>H', len(data)) + data


def tree(flags, files):
    return bytes([flags]) + b''.join(record(selector, data) for selector, data in files)


MIX_CONFIG = bytes([1, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 23])
INPUT_CONFIG = b'1\n' + b''.join(b'%d\n' % (1 if pair == 0 else 0) for pair in range(64))
CUE_LIST = bytes([1, 0, 1, 0, 2, 1, 0xF3])
VOX = (b'[Library]\n[Library Data Version]\n2\n[Gate]\nVox\n1\n[Library Object Gate]\n3\n1,2,ab,\n'
       b'[Library Object Gate Sidechain]\n4\n\n\n')

ARCHIVE_SEEDS = {
    'full-recall': tree(0, [(VERSION, b'10\n'), (MIX, MIX_CONFIG), (INPUT, INPUT_CONFIG),
                            (LAST_CUELIST, b'Opening\nfalse\n'), (CUE, CUE_LIST), (WORKING_CUE, CUE_LIST)]),
    'partial-recall': tree(1, [(VERSION, b'10\n'), (SURFACE_SAFES, bytes([1, 1, 9]) + bytes(40)),
                               (LAST_CUELIST, b'A name longer than twenty\ntrue\n')]),
    'legacy-version': tree(2, [(VERSION, b'8\n'), (MIX, MIX_CONFIG), (RACK_SAFES, bytes([1, 1, 14]) + bytes(64))]),
    'bad-safes-version': tree(0, [(VERSION, b'10\n'), (RACK_ROLE_SAFES, bytes([2, 1])), (SURFACE_SAFES, bytes([1]))]),
    'wrapping-version': tree(0, [(VERSION, b'266\n'), (MIX, MIX_CONFIG)]),
    # Bit 2: the tree gains files of zeros past a show's bounds; the recall must be refused.
    'inflating-show': tree(4, [(VERSION, b'10\n'), (MIX, MIX_CONFIG)]),
    'user-libraries': tree(1, [(VERSION, b'10\n'), (LIBRARIES, b'2\n' + VOX + VOX)]),
    'legacy-libraries': tree(0, [(VERSION, b'10\n'), (MIX, MIX_CONFIG),
                                 (LIBRARIES, b'1\n[Library]\nOld\nGATE\n1,2,\n\n\n[Library]\nBad\nDELAY\n')]),
    'bad-configurations': tree(0, [(VERSION, b'10'), (MIX, bytes([1, 99, 99, 99])), (INPUT, b'2\n1\n'),
                                   (RACK_SCENE, bytes([1, 0, 0, 0])), (SURFACE_CURRENT, bytes([7]))]),
    'clock-and-metering-records': tree(0, [(VERSION, b'10\n'), (MIX, MIX_CONFIG), (INPUT, INPUT_CONFIG),
                                           (AUDIO_CLOCK, b'1\n1,2,\n'), (WORD_CLOCK_OUT, b'1\n1,0'),
                                           (AES_RATE, b'1\n2,3,\n'), (SURFACE_BNC, b'1\n1,1,\n'),
                                           (RACK_BNC, b'2\n1,1,\n'), (INPUT_PEQ, b'1\n1,1,1,1,\n'),
                                           (METERING_SOURCES, b'1\n3,5,15,2,\n'),
                                           (SIGNAL_GENERATOR, b'1\n1,2,3,232,255,246,0,\n' + b'true\n' * 3),
                                           (METERING_REPEATER, b'1\n1,10240,65152\n')]),
    'option-mirrors': tree(1, [(VERSION, b'10\n'), (PREAMP_OPTION, b'1\n' + b'true\nTrue\n1\n' * 42),
                               (PROCESSING_ORDER, b'1\n' + b'false\n' * 129),
                               (GAIN_TRACKING, b'1\n' + b'true\n' * 192),
                               (FOLLOW_PAN, b'1\n5,0,1,0\n20,1,1,1\n5,1\n7,2,1,1,9\n')]),
    'overlong-member-lines': tree(0, [(VERSION, b'10\n'), (AUDIO_CLOCK, b'1\n' + b'255,' * 300 + b'\n'),
                                      (GAIN_TRACKING, b'1\n' + b'x' * 1000),
                                      (FOLLOW_PAN, b'1\n' + b'5,0,1,0\n' * 70)]),
}


def key(name, location, extra=b''):
    field = name.encode()[:16] + b'\0'
    data = field.ljust(17, b'\0') + bytes([location]) + struct.pack('>H', 0) + b'date\0'.ljust(21, b'\0')
    return data + extra


def command(target, method, payload):
    return bytes([target, method, len(payload)]) + payload


SYNC, ARCHIVE, RECALL, DELETE, RENAME, COPY, FREE = range(7)
PARAMETER = 0x20

COMMAND_SEEDS = {
    'sync-and-free-space': command(0, SYNC, b'') + command(0, FREE, b''),
    'store-and-recall': command(0, ARCHIVE, key('Stored', 1)) + command(0, RECALL, key('Gig', 1, bytes([0, 0]))) +
                        command(0, PARAMETER + 9, bytes([1])) + command(0, PARAMETER + 10, b''),
    'names-that-escape': command(0, ARCHIVE, key('../Escaped', 1)) + command(0, DELETE, key('../../storage', 1)) +
                         command(0, RENAME, key('Gig', 1, key('../Renamed', 0)[:17])) +
                         command(0, COPY, key('Demo', 0)),
    'internal-show': command(0, ARCHIVE, key('Vantor Reconf', 4)) + command(0, DELETE, key('Vantor Reconf', 4)),
    'last-show-names': command(0, PARAMETER + 4, bytes([0]) + b'Named\0') + command(0, PARAMETER + 5, b'Rack') +
                       command(0, PARAMETER + 6, bytes([1])),
    'scene-import': command(1, 0, key('Gig', 1)) + command(1, 2, bytes([0, 5, 0, 12])) +
                    command(1, 0, key('../Shows/User/Gig', 1)) + command(1, 2, bytes([0xFF, 0xFF])),
}



def scene_archive(members, compressed=True):
    """A scene's compressed form: members of (name, bytes), or (name, None) for a link."""
    out = io.BytesIO()
    # No time in the gzip header, so that the seeds are the same from run to run.
    packed = gzip.GzipFile(fileobj=out, mode='wb', mtime=0) if compressed else out
    with tarfile.open(fileobj=packed, mode='w') as t:
        for name, data in members:
            info = tarfile.TarInfo(name)
            if data is None:
                info.type = tarfile.SYMTYPE
                info.linkname = '/etc/passwd'
                t.addfile(info)
            else:
                info.size = len(data)
                t.addfile(info, io.BytesIO(data))
    if compressed:
        packed.close()
    return out.getvalue()


RACK_SCENE_FILE = 'StageBoxScene001.dat'
SCENE_ARCHIVE_SEEDS = {
    'one-scene': scene_archive([(RACK_SCENE_FILE, bytes([1, 0, 0, 0, 4]) + b'Name')]),
    'two-entries': scene_archive([(RACK_SCENE_FILE, b'first'), (RACK_SCENE_FILE, b'second')]),
    'beyond-a-scene': scene_archive([(RACK_SCENE_FILE, bytes(2 << 20))]),
    'in-a-folder': scene_archive([('Scenes/' + RACK_SCENE_FILE, b'scene')]),
    'another-name': scene_archive([('SurfaceScene002.dat', b'scene')]),
    'leaves-the-folder': scene_archive([('../../' + RACK_SCENE_FILE, b'scene')]),
    'a-link': scene_archive([(RACK_SCENE_FILE, None)]),
    'uncompressed': scene_archive([(RACK_SCENE_FILE, b'scene')], compressed=False),
}

for folder, seeds in (('corpus', ARCHIVE_SEEDS), ('scene-archive-corpus', SCENE_ARCHIVE_SEEDS),
                      ('command-corpus', COMMAND_SEEDS)):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(HERE, folder, name), 'wb') as out:
            out.write(data)

#!/usr/bin/env python3
"""Checks that every class moc must read is compiled with its own source.

A header that declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE and has a source of the same name
beside it ("Fader.h" and "Fader.cpp") must end that source with #include "moc_Fader.cpp". The
moc output then compiles inside the source's own translation unit (its unity batch, with its
precompiled header) instead of in the target's separate mocs_compilation.cpp, which parses every
such header and the Qt headers under them once more: that file was a tenth of every tree's
compile. A header with no source of its name (test doubles, small classes defined inline) must
have its include in some source beside it, one that the header's target compiles: automoc finds
the header of a moc_ include in the including source's own folder.

Prints each source that lacks its include, with the line to add, and each header that no source
beside it compiles; exits 1 if there is any.

Usage: scripts/check-moc-includes.py [root]
"""

import os
import re
import subprocess
import sys

MOC_MACRO = re.compile(r'^\s*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)\b', re.MULTILINE)


def tracked_headers(root):
    listing = subprocess.run(['git', '-C', root, 'ls-files', '*.h'], capture_output=True, text=True, check=True)
    return listing.stdout.split()


def tracked_sources(root):
    listing = subprocess.run(['git', '-C', root, 'ls-files', '*.cpp'], capture_output=True, text=True, check=True)
    return listing.stdout.split()


def read(root, path):
    with open(os.path.join(root, path), errors='replace') as text:
        return text.read()


def missing_includes(root):
    """The (source, include) pairs where a source lacks its own header's moc include, and the
    (header, include) pairs of headers with no source of their name that no source beside them
    includes the moc output of."""
    missing = []
    sources_by_folder = None
    for header in tracked_headers(root):
        if not MOC_MACRO.search(read(root, header)):
            continue
        stem = os.path.splitext(header)[0]
        source = stem + '.cpp'
        include = '#include "moc_%s.cpp"' % os.path.basename(stem)
        if not os.path.exists(os.path.join(root, source)):
            if sources_by_folder is None:
                sources_by_folder = {}
                for path in tracked_sources(root):
                    sources_by_folder.setdefault(os.path.dirname(path), []).append(path)
            beside = sources_by_folder.get(os.path.dirname(header), [])
            if not any(include in read(root, s) for s in beside):
                missing.append((header, include))
            continue
        if include not in read(root, source):
            missing.append((source, include))
    return missing


def main(arguments):
    root = arguments[1] if len(arguments) > 1 else os.path.join(os.path.dirname(__file__), '..')
    missing = missing_includes(root)
    for path, include in missing:
        if path.endswith('.h'):
            print('%s: declares a class moc reads and has no source of its name: add %s at the end of a '
                  'source beside it that its target compiles' % (path, include))
        else:
            print('%s: add %s at its end (its header declares a class moc reads)' % (path, include))
    if missing:
        print('%d files compile their moc output apart' % len(missing))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

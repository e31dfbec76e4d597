#!/usr/bin/env python3
"""Checks that every class moc must read is compiled with its own source.

A header that declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE and has a source of the same name
beside it ("Fader.h" and "Fader.cpp") must end that source with #include "moc_Fader.cpp". The
moc output then compiles inside the source's own translation unit (its unity batch, with its
precompiled header) instead of in the target's separate mocs_compilation.cpp, which parses every
such header and the Qt headers under them once more: that file was a tenth of every tree's
compile. A header with no source of its name is left to mocs_compilation.cpp.

Prints each source that lacks its include, with the line to add; exits 1 if there is any.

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


def missing_includes(root):
    missing = []
    for header in tracked_headers(root):
        with open(os.path.join(root, header), errors='replace') as text:
            if not MOC_MACRO.search(text.read()):
                continue
        stem = os.path.splitext(header)[0]
        source = stem + '.cpp'
        if not os.path.exists(os.path.join(root, source)):
            continue
        include = '#include "moc_%s.cpp"' % os.path.basename(stem)
        with open(os.path.join(root, source), errors='replace') as text:
            if include not in text.read():
                missing.append((source, include))
    return missing


def main(arguments):
    root = arguments[1] if len(arguments) > 1 else os.path.join(os.path.dirname(__file__), '..')
    missing = missing_includes(root)
    for source, include in missing:
        print('%s: add %s at its end (its header declares a class moc reads)' % (source, include))
    if missing:
        print('%d sources compile their moc output apart' % len(missing))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

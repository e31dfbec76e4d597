#!/usr/bin/env python3
"""Which sources scripts/check-moc-includes.py holds to including their moc output."""

import importlib.util
import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'check-moc-includes.py')
spec = importlib.util.spec_from_file_location('check_moc_includes', SCRIPT)
check_moc_includes = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_moc_includes)


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as f:
        f.write(text)


class MissingIncludesTest(unittest.TestCase):
    def test_a_moc_class_with_a_source_of_its_name_needs_the_include_there(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, 'Lib/Fader.h', 'class cFader : public QObject\n{\n    Q_OBJECT\n};\n')
            write(root, 'Lib/Fader.cpp', '#include "Lib/Fader.h"\n')
            write(root, 'Lib/Value.h', 'struct sValue\n{\n    Q_GADGET\n};\n')
            write(root, 'Lib/Value.cpp', '#include "Lib/Value.h"\n\n#include "moc_Value.cpp"\n')
            # No source of its name, but one beside it compiles its moc output.
            write(root, 'Lib/Doubles.h', 'class cDouble : public QObject\n{\n    Q_OBJECT\n};\n')
            write(root, 'Lib/DoublesUser.cpp', '#include "Lib/Doubles.h"\n\n#include "moc_Doubles.cpp"\n')
            # The macro named in a comment only.
            write(root, 'Lib/Plain.h', '// Not a QObject, so no Q_OBJECT here\nclass cPlain {};\n')
            write(root, 'Lib/Plain.cpp', '#include "Lib/Plain.h"\n')
            # Not tracked by git: not the project's.
            write(root, 'build/Generated.h', 'class cGenerated : public QObject\n{\n    Q_OBJECT\n};\n')
            write(root, 'build/Generated.cpp', '\n')
            write(root, '.gitignore', 'build/\n')
            subprocess.run(['git', 'init', '-q', root], check=True)
            subprocess.run(['git', '-C', root, 'add', '.'], check=True)
            self.assertEqual(check_moc_includes.missing_includes(root),
                             [('Lib/Fader.cpp', '#include "moc_Fader.cpp"')])
            self.assertEqual(check_moc_includes.main(['check', root]), 1)
            write(root, 'Lib/Fader.cpp', '#include "Lib/Fader.h"\n\n#include "moc_Fader.cpp"\n')
            self.assertEqual(check_moc_includes.main(['check', root]), 0)

    def test_a_header_only_moc_class_needs_a_source_beside_it_that_includes_its_moc_output(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, 'Lib/Cell.h', 'class cCell : public QObject\n{\n    Q_OBJECT\n};\n')
            write(root, 'Lib/Model.cpp', '#include "Lib/Cell.h"\n')
            # Included from another folder, where automoc would not find the header.
            write(root, 'Other/Use.cpp', '#include "Lib/Cell.h"\n\n#include "moc_Cell.cpp"\n')
            subprocess.run(['git', 'init', '-q', root], check=True)
            subprocess.run(['git', '-C', root, 'add', '.'], check=True)
            self.assertEqual(check_moc_includes.missing_includes(root), [('Lib/Cell.h', '#include "moc_Cell.cpp"')])
            write(root, 'Lib/Model.cpp', '#include "Lib/Cell.h"\n\n#include "moc_Cell.cpp"\n')
            self.assertEqual(check_moc_includes.main(['check', root]), 0)


if __name__ == '__main__':
    unittest.main()

#!/usr/bin/env python3
"""Which sources scripts/compile-alone.py compiles alone, and which commit it compares with."""

import contextlib
import importlib.util
import io
import os
import subprocess
import tempfile
import unittest
from unittest import mock

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'compile-alone.py')
spec = importlib.util.spec_from_file_location('compile_alone', SCRIPT)
compile_alone = importlib.util.module_from_spec(spec)
spec.loader.exec_module(compile_alone)


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as f:
        f.write(text)
    return os.path.realpath(full)


class SelectionTest(unittest.TestCase):
    def test_a_changed_header_selects_every_source_that_reaches_it(self):
        with tempfile.TemporaryDirectory() as folder:
            root = os.path.realpath(folder)
            base = write(root, 'Lib/Base.h', '#pragma once\n')
            # Found beside the including file first, then from the root.
            middle = write(root, 'Lib/Middle.h', '#include "Base.h"\n')
            write(root, 'Lib/Uses.cpp', '#include "Lib/Middle.h"\n')
            write(root, 'Lib/Alone.cpp', '// #include "Lib/Base.h" is not an include\n')
            write(root, 'Other/Own.cpp', '#include <vector>\n')
            write(root, 'build/moc.cpp', '#include "Lib/Base.h"\n')
            commands = [{'directory': os.path.join(root, 'build'), 'file': f'{root}/{name}',
                         'command': f'c++ -DX -o {name}.o -c {root}/{name}'}
                        for name in ('Lib/Uses.cpp', 'Lib/Alone.cpp', 'Other/Own.cpp', 'build/moc.cpp')]
            build = os.path.join(root, 'build')
            own = os.path.join(root, 'Other/Own.cpp')
            cases = [
                ({base}, ['Lib/Uses.cpp.o']),
                ({middle, own}, ['Lib/Uses.cpp.o', 'Other/Own.cpp.o']),
                (set(), []),
                (None, ['Lib/Uses.cpp.o', 'Lib/Alone.cpp.o', 'Other/Own.cpp.o']),
            ]
            for changed, expected in cases:
                with self.subTest(changed=changed):
                    entries, _ = compile_alone.selected(commands, root, build, changed)
                    self.assertEqual([compile_alone.object_of(e) for e in entries], expected)
            unity = [{'directory': build, 'file': f'{build}/Unity/unity_0_cxx.cxx', 'output': 'u.o'}]
            with self.assertRaises(SystemExit):
                compile_alone.selected(unity, root, build, None)


class CompileTest(unittest.TestCase):
    def test_a_source_missing_an_include_fails_and_names_itself(self):
        with tempfile.TemporaryDirectory() as folder:
            root = os.path.realpath(folder)
            write(root, 'Lib/Size.h', '#pragma once\n#include <cstddef>\nusing tSize = std::size_t;\n')
            write(root, 'Lib/Good.cpp', '#include "Lib/Size.h"\ntSize Good() { return 1; }\n')
            # Compiles only where a neighbour in the same batch included Size.h first.
            write(root, 'Lib/Borrows.cpp', 'tSize Borrows() { return 2; }\n')
            build = os.path.join(root, 'build')
            os.makedirs(build)

            def entry(name):
                return {'directory': build, 'file': f'{root}/{name}',
                        'command': f'c++ -I{root} -o CMakeFiles/Lib.dir/{name}.o -c {root}/{name}'}

            self.assertTrue(compile_alone.compile_alone(build, [entry('Lib/Good.cpp')], 2))
            # The check writes nothing: a few hundred objects once filled a small temporary folder.
            self.assertFalse(os.path.exists(os.path.join(build, 'CMakeFiles')))
            with mock.patch('sys.stderr', new_callable=io.StringIO) as errors:
                self.assertFalse(compile_alone.compile_alone(
                    build, [entry('Lib/Good.cpp'), entry('Lib/Borrows.cpp')], 2))
            self.assertIn('Lib/Borrows.cpp does not compile on its own', errors.getvalue())
            self.assertNotIn('Good.cpp does not', errors.getvalue())


class GreenBaseTest(unittest.TestCase):
    def git(self, *arguments):
        return subprocess.run(['git', '-C', self.root, *arguments], check=True,
                              capture_output=True, text=True).stdout.strip()

    def commit(self, message, marker=None):
        """Commits a change, and .ci/compiled-alone naming marker when one is given."""
        write(self.root, 'file.txt', message)
        self.git('add', 'file.txt')
        if marker:
            write(self.root, '.ci/compiled-alone', marker + '\n')
            self.git('add', '.ci/compiled-alone')
        self.git('-c', 'user.name=t', '-c', 'user.email=t@t', 'commit', '-qm', message)
        return self.git('rev-parse', 'HEAD')

    def record_green_run(self, state, commit):
        with open(os.path.join(state, 'last-green'), 'w', encoding='utf-8') as f:
            f.write(commit + '\n')

    @contextlib.contextmanager
    def two_commits_on_main(self):
        """A repository on main with two commits, and an empty state folder in use."""
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as state:
            self.root = os.path.realpath(folder)
            self.git('init', '-q', '-b', 'main')
            first = self.commit('first')
            second = self.commit('second')
            with mock.patch.dict(os.environ, {'VANTOR_CI_STATE': state}):
                yield state, first, second

    def test_the_recorded_green_run_then_the_fork_from_main_then_the_commit_before(self):
        with self.two_commits_on_main() as (state, first, second):
            root = self.root
            self.assertEqual(compile_alone.green_base(root)[0], first)
            self.git('checkout', '-qb', 'topic')
            self.commit('topic one')
            self.commit('topic two')
            self.assertEqual(compile_alone.green_base(root)[0], second)
            self.record_green_run(state, first)
            self.assertEqual(compile_alone.green_base(root)[0], first)
            self.record_green_run(state, '0123456789abcdef0123456789abcdef01234567')
            self.assertEqual(compile_alone.green_base(root)[0], second, 'unknown here: ignored')

    def test_the_commit_compiled_alone_is_taken_when_no_later_green_run_is_known(self):
        with self.two_commits_on_main() as (state, first, second):
            root = self.root
            self.commit('third', marker=second)
            fourth = self.commit('fourth')
            self.commit('fifth')
            # A fresh clone, several commits landed at once: all of them are checked.
            self.assertEqual(compile_alone.green_base(root)[0], second)
            # A green run before the marked commit, or one this clone lacks, is older news.
            for recorded in (first, '0123456789abcdef0123456789abcdef01234567'):
                self.record_green_run(state, recorded)
                self.assertEqual(compile_alone.green_base(root)[0], second)
            self.record_green_run(state, fourth)
            self.assertEqual(compile_alone.green_base(root)[0], fourth, 'a later green run')


if __name__ == '__main__':
    unittest.main()

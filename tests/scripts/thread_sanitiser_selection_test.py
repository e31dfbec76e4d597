#!/usr/bin/env python3
"""Which test executables scripts/thread-sanitiser-selection.py adds to the thread sanitiser's
run for a change, and that it falls back to every executable whenever it cannot tell."""

import importlib.util
import json
import os
import tempfile
import unittest
from unittest import mock

spec = importlib.util.spec_from_file_location(
    'thread_sanitiser_selection',
    os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'thread-sanitiser-selection.py'))
selection_module = importlib.util.module_from_spec(spec)
spec.loader.exec_module(selection_module)

EVERY = 'every'

# A small tree: the rack links the mixer, a test each, and a log library whose own test is
# sanitised always while another executable links it too. Beside them, executables that reach the
# mixer only through the rack: one whose cases run the whole unit on its threads, one that does
# not, and one whose CMakeLists.txt does not say; and two whose own code calls the mixer through a
# test support library or an interface library.
FILES = {
    'CMakeLists.txt': '',
    'cmake/Targets.cmake': '',
    'Core/CMakeLists.txt': '',
    'Core/Mixer.h': '#pragma once\n',
    'Core/Mixer.cpp': '#include "Mixer.h"\n',
    'Rack/CMakeLists.txt': '',
    'Rack/Rack.cpp': '#include "Core/Mixer.h"\n#include "shared/Version.h"\n',
    'shared/Version.h': '#pragma once\n',
    'Rack/qml/Strip.qml': 'Item {}\n',
    'Log/CMakeLists.txt': '',
    'Log/Log.cpp': '',
    'tests/Core/CoreTests.cpp': '#include "Core/Mixer.h"\n',
    'tests/Rack/CMakeLists.txt': 'vantor_add_test(RackTests LABEL Rack SOURCES RackTests.cpp DEPENDS Rack)\n',
    'tests/Rack/RackTests.cpp': '',
    'tests/Unit/CMakeLists.txt': ('vantor_add_test(UnitTests LABEL Unit\n  SOURCES UnitTests.cpp\n'
                                  '  DEPENDS Rack $<TARGET_NAME:Rack>\n  DRIVES_WAITING_THREADS)\n'),
    'tests/Unit/UnitTests.cpp': '',
    'tests/Loose/LooseTests.cpp': '',
    'tests/support/Fixture.cpp': '',
    'tests/Fixture/FixtureTests.cpp': '',
    'tests/Kit/KitTests.cpp': '',
    'tests/Log/LogTests.cpp': '',
    'tests/Other/OtherTests.cpp': '',
    'docs/trees.md': '',
}
TARGETS = {
    # name: (folder, sources, links, test, sanitised always)
    'Mixer': ('Core', ['Core/Mixer.h', 'Core/Mixer.cpp'], [], False, False),
    'Rack': ('Rack', ['Rack/Rack.cpp'], ['Mixer'], False, False),
    'Log': ('Log', ['Log/Log.cpp'], [], False, False),
    'Fixture': ('tests/support', ['tests/support/Fixture.cpp'], ['Mixer'], False, False),
    'Kit': ('Core', [], [], False, False),
    'CoreTests': ('tests/Core', ['tests/Core/CoreTests.cpp'], ['Mixer'], True, False),
    'RackTests': ('tests/Rack', ['tests/Rack/RackTests.cpp'], ['Rack'], True, False),
    'UnitTests': ('tests/Unit', ['tests/Unit/UnitTests.cpp'], ['Rack'], True, False),
    'LooseTests': ('tests/Loose', ['tests/Loose/LooseTests.cpp'], ['Rack'], True, False),
    'FixtureTests': ('tests/Fixture', ['tests/Fixture/FixtureTests.cpp'], ['Fixture'], True, False),
    'KitTests': ('tests/Kit', ['tests/Kit/KitTests.cpp'], ['Kit'], True, False),
    'LogTests': ('tests/Log', ['tests/Log/LogTests.cpp'], ['Log'], True, True),
    'OtherTests': ('tests/Other', ['tests/Other/OtherTests.cpp'], ['Log'], True, False),
}
# The interface library carries the mixer to whoever links it.
INTERFACES = {'Kit': ['Mixer']}
# Folders that had a CMakeLists.txt at the green commit; Gone's library has been removed since.
BUILT_BEFORE = {'Core', 'Rack', 'Log', 'Gone', 'tests/Core', 'tests/Rack', 'tests/Unit', 'tests/Loose',
                'tests/support', 'tests/Fixture', 'tests/Kit', 'tests/Log', 'tests/Other'}
# What a change of the mixer's code reaches: the executables that call it, and the one that runs
# the unit (or may: LooseTests' CMakeLists.txt does not declare it), but not RackTests.
MIXER_CHANGED = ['CoreTests', 'FixtureTests', 'KitTests', 'LooseTests', 'UnitTests']
RACK_CHANGED = ['LooseTests', 'RackTests', 'UnitTests']


class SelectionTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = os.path.realpath(folder.name)
        for path, text in FILES.items():
            os.makedirs(os.path.dirname(self.path(path)), exist_ok=True)
            with open(self.path(path), 'w', encoding='utf-8') as f:
                f.write(text)
        self.build = self.path('build')
        self.write_graph({
            name: {'type': 'EXECUTABLE' if test else 'INTERFACE_LIBRARY' if name in INTERFACES else 'STATIC_LIBRARY',
                   'sourceDir': self.path(folder), 'test': test, 'threadSanitised': sanitised, 'links': links,
                   'public': INTERFACES.get(name, []), 'sources': [self.path(source) for source in sources]}
            for name, (folder, sources, links, test, sanitised) in TARGETS.items()})

    def path(self, relative):
        return os.path.join(self.root, relative)

    def write_graph(self, targets):
        os.makedirs(self.build, exist_ok=True)
        with open(os.path.join(self.build, 'vantor-targets.json'), 'w', encoding='utf-8') as f:
            json.dump({'includeRoot': self.root, 'targets': targets}, f)

    def select(self, changed, base='0123abcd'):
        """What the script picks for these changed files: EVERY or the executables' names."""
        def was_built(folder):
            return os.path.relpath(folder, self.root) in BUILT_BEFORE

        with mock.patch.object(selection_module.compile_alone, 'changed_files',
                               return_value={self.path(name) for name in changed}):
            every, tests, message = selection_module.selection(
                self.build, self.root, base, 'the last green run', was_built)
        self.assertNotIn('\n', message)
        if every:
            self.assertIn('every test executable', message)
            return EVERY
        return tests

    def test_a_change_selects_what_calls_it_or_runs_it_on_a_units_threads(self):
        cases = [
            ('no change', [], []),
            ('a source', ['Core/Mixer.cpp'], MIXER_CHANGED),
            ('a header, through the includes of the rack and the tests', ['Core/Mixer.h'],
             sorted(set(MIXER_CHANGED) | set(RACK_CHANGED))),
            ('a header of no target, through the rack\'s includes', ['shared/Version.h'], RACK_CHANGED),
            ('a source of the rack only', ['Rack/Rack.cpp'], RACK_CHANGED),
            ('a test of its own', ['tests/Rack/RackTests.cpp'], ['RackTests']),
            ('a test support library', ['tests/support/Fixture.cpp'], ['FixtureTests']),
            ('a QML file in the rack\'s folder', ['Rack/qml/Strip.qml'], RACK_CHANGED),
            ('a library\'s CMakeLists.txt', ['Core/CMakeLists.txt'], MIXER_CHANGED),
            ('a library whose test runs always', ['Log/Log.cpp'], ['OtherTests']),
            ('a file of no target', ['docs/trees.md'], []),
            ('a source removed from a folder that still builds', ['Core/Old.cpp'], MIXER_CHANGED),
            ('a removed file of no target', ['docs/old.md'], []),
            ('cmake/', ['cmake/Targets.cmake'], EVERY),
            ('the top-level CMakeLists.txt', ['CMakeLists.txt', 'Rack/Rack.cpp'], EVERY),
            ('the sanitizer\'s suppressions', ['tests/KVNet/ThreadSanitizer.supp'], EVERY),
            ('a file of a target that is gone', ['Gone/Gone.cpp', 'Rack/Rack.cpp'], EVERY),
        ]
        for what, changed, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.select(changed), expected)

    def test_an_unknown_base_or_graph_selects_every_executable(self):
        self.assertEqual(self.select(['Rack/Rack.cpp'], base=None), EVERY)
        graphs = [
            ('a target links one the graph lacks',
             lambda targets: targets['RackTests']['links'].append('Gone')),
            ('a target without its sources', lambda targets: targets['Rack'].pop('sources')),
        ]
        with open(os.path.join(self.build, 'vantor-targets.json'), encoding='utf-8') as f:
            good = f.read()
        for what, spoil in graphs:
            with self.subTest(what):
                targets = json.loads(good)['targets']
                spoil(targets)
                self.write_graph(targets)
                self.assertEqual(self.select(['Rack/Rack.cpp']), EVERY)
        with open(os.path.join(self.build, 'vantor-targets.json'), 'w', encoding='utf-8') as f:
            f.write('{"includeRoot": ')
        self.assertEqual(self.select(['Rack/Rack.cpp']), EVERY, 'a graph cut short')
        os.remove(os.path.join(self.build, 'vantor-targets.json'))
        self.assertEqual(self.select([]), EVERY, 'no graph')


if __name__ == '__main__':
    unittest.main()

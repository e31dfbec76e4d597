#!/usr/bin/env python3
"""Which test executables scripts/thread-sanitiser-targets.py has the thread sanitiser's tree
build: those CTest shows, as placeholders not built yet or by their suites, and nothing else."""

import importlib.util
import os
import unittest

spec = importlib.util.spec_from_file_location(
    'thread_sanitiser_targets',
    os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'thread-sanitiser-targets.py'))
targets_module = importlib.util.module_from_spec(spec)
spec.loader.exec_module(targets_module)


class ThreadSanitiserTargetsTest(unittest.TestCase):
    def test_placeholders_and_built_executables_of_the_tree_are_built(self):
        tree = '/builds/tsan'
        tests = [
            # Not built yet: CTest shows a placeholder without a command.
            {'name': 'KVNetTests_NOT_BUILT'},
            # Built before: two suites of one executable.
            {'name': 'StageBox.RKBoxTest',
             'command': [f'{tree}/tests/StageBox/Root/StageBoxRootTests', '--gtest_filter=RKBoxTest.*']},
            {'name': 'StageBox.RKBoxScenesTest',
             'command': [f'{tree}/tests/StageBox/Root/StageBoxRootTests', '--gtest_filter=RKBoxScenesTest.*']},
            # A script of the source tree, and an executable of another tree: nothing to build here.
            {'name': 'Scripts.check_includes_test', 'command': ['/usr/bin/python3', '/src/tests/scripts/x.py']},
            {'name': 'Other.Suite', 'command': ['/builds/tsan-other/tests/OtherTests']},
            # A test whose name only ends like a placeholder is one by its command.
            {'name': 'Area.Case_NOT_BUILT', 'command': [f'{tree}/tests/AreaTests', '--gtest_filter=Case_NOT_BUILT']},
        ]
        self.assertEqual(targets_module.targets(tests, tree), ['AreaTests', 'KVNetTests', 'StageBoxRootTests'])


if __name__ == '__main__':
    unittest.main()

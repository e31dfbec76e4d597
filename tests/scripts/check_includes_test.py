#!/usr/bin/env python3
"""The layering rule of scripts/check-includes.py, on small target graphs of its own."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'check-includes.py')


def run_check(targets):
    """Runs the check on a tree holding one source per target; returns (exit code, stderr)."""
    with tempfile.TemporaryDirectory() as root:
        graph = {'includeRoot': root, 'targets': {}}
        for name, (folder, kind, links) in targets.items():
            os.makedirs(os.path.join(root, folder), exist_ok=True)
            source = os.path.join(root, folder, f'{name}.cpp')
            with open(source, 'w', encoding='utf-8') as f:
                f.write('int x;\n')
            graph['targets'][name] = {'type': kind, 'sourceDir': os.path.join(root, folder),
                                      'links': links, 'public': [], 'sources': [source]}
        path = os.path.join(root, 'vantor-targets.json')
        with open(path, 'w', encoding='utf-8') as f:
            json.dump(graph, f)
        result = subprocess.run([sys.executable, SCRIPT, path], capture_output=True, text=True)
        return result.returncode, result.stderr


LIB = 'STATIC_LIBRARY'


class LayeringTest(unittest.TestCase):
    def test_links_pass_or_fail_by_the_order_of_the_areas(self):
        base = {
            'KVNet': ('KVNet', LIB, []),
            'QRVCommon': ('QRVCommon', LIB, ['KVNet']),
            'StageBoxHardware': ('StageBox/Core/Hardware', LIB, ['QRVCommon']),
            'QtGUIWidgets': ('QtGUIComponents/Widgets', LIB, ['ControlData']),
            'ControlData': ('QRVQtGUIComponents', LIB, []),
            'FormFramework': ('QRVQtGUIComponents', LIB, ['QtGUIWidgets']),
            'PermissionBlocking': ('QtGUIComponents/PermissionBlocking', LIB, ['FormFramework']),
            'TestSupport': ('tests/support', LIB, ['KVNet']),
            'StageBoxTests': ('tests/StageBox', 'EXECUTABLE', ['StageBoxHardware', 'TestSupport']),
        }
        cases = [
            # (what is added, the edge the failure names, or None when the graph passes)
            ({}, None),
            ({'KVNet': ('KVNet', LIB, ['QRVCommon'])}, 'KVNet -> QRVCommon'),
            ({'StageBoxHardware': ('StageBox/Core/Hardware', LIB, ['TestSupport'])},
             'StageBoxHardware -> TestSupport'),
            # A library placed in a lower row by name does not lift its folder's other libraries.
            ({'QtGUIWidgets': ('QtGUIComponents/Widgets', LIB, ['FormFramework'])},
             'QtGUIWidgets -> FormFramework'),
            ({'Stray': ('Elsewhere', LIB, [])}, 'its folder Elsewhere lies in no area'),
        ]
        for change, failure in cases:
            with self.subTest(change=change):
                code, errors = run_check({**base, **change})
                if failure is None:
                    self.assertEqual(code, 0, errors)
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(failure, errors)


if __name__ == '__main__':
    unittest.main()

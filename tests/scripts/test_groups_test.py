#!/usr/bin/env python3
"""How cmake/VantorTestGroups.cmake turns a GoogleTest listing into CTest tests: every case runs
in exactly one of them unless its tree leaves it out, and port and slow cases keep their lock and
label whatever the grouping."""

import fnmatch
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'cmake', 'VantorTestGroups.cmake')
THREAD_FREE = os.path.join(os.path.dirname(__file__), '..', '..', 'cmake', 'VantorThreadFreeSuites.cmake')

# What an executable prints for --gtest_list_tests, parameters and types included.
LISTING = '''Alpha.
  One
  Two
Loopback.
  Port
Across.
  Units
Mixed.
  Fast
  SlowOne
Inst/Param.
  Case/0  # GetParam() = [1; "a]"]
  Case/1  # GetParam() = 2
Typed/0.  # TypeParam = int
  Works
'''
CASES = ['Alpha.One', 'Alpha.Two', 'Loopback.Port', 'Across.Units', 'Mixed.Fast', 'Mixed.SlowOne',
         'Inst/Param.Case/0', 'Inst/Param.Case/1', 'Typed/0.Works']
PORT = 'Loopback*'
SLOW = 'Across.*:Mixed.Slow*'


def matches(gtest_filter, case):
    positive, _, negative = gtest_filter.partition('-')
    hit = any(fnmatch.fnmatchcase(case, p) for p in positive.split(':'))
    return hit and not any(fnmatch.fnmatchcase(case, p) for p in negative.split(':') if p)


def record_environment(folder, thread_records):
    """The environment CTest reads thread_records in (record name -> its lines), as the thread
    sanitiser's tree reads them; without them, none."""
    environment = dict(os.environ)
    environment.pop('VANTOR_SKIP_THREAD_FREE_SUITES', None)
    if thread_records is not None:
        records = os.path.join(folder, 'thread-starts')
        os.mkdir(records)
        for name, lines in thread_records.items():
            with open(os.path.join(records, name), 'w', encoding='utf-8') as f:
                f.write(''.join(f'{line}\n' for line in lines))
        environment['VANTOR_SKIP_THREAD_FREE_SUITES'] = records
    return environment


def register(group, keep_slow, left_out='', thread_records=None, drives_waiting_threads='OFF'):
    """The CTest tests the script writes: name -> (gtest filter, labels, resource locks). With
    thread_records, as the thread sanitiser's tree reads them."""
    with tempfile.TemporaryDirectory() as folder:
        skip = 'OFF' if thread_records is None else 'ON'
        environment = record_environment(folder, thread_records)
        executable = os.path.join(folder, 'FakeTests')
        with open(executable, 'w', encoding='utf-8') as f:
            f.write('#!/bin/sh\ncat <<\'EOF\'\n' + LISTING + 'EOF\n')
        os.chmod(executable, 0o755)
        ctest_file = os.path.join(folder, 'FakeTests_tests.cmake')
        subprocess.run(['cmake', f'-DEXECUTABLE={executable}', f'-DWORKING_DIR={folder}',
                        f'-DCTEST_FILE={ctest_file}', '-DTARGET=FakeTests', '-DLABEL=Area',
                        '-DEXTRA_LABELS=Extra', f'-DGROUP={group}', f'-DKEEP_SLOW={keep_slow}',
                        f'-DPORT_TESTS={PORT}', f'-DSLOW_TESTS={SLOW}', f'-DLEFT_OUT={left_out}',
                        f'-DSKIP_THREAD_FREE={skip}', f'-DDRIVES_WAITING_THREADS={drives_waiting_threads}',
                        '-P', SCRIPT], check=True, capture_output=True)
        with open(os.path.join(folder, 'CTestTestfile.cmake'), 'w', encoding='utf-8') as f:
            if thread_records is not None:
                f.write(f'include("{THREAD_FREE}")\n')
            f.write(f'include("{ctest_file}")\n')
        shown = subprocess.run(['ctest', '--test-dir', folder, '--show-only=json-v1'], check=True,
                               capture_output=True, text=True, env=environment)
    tests = {}
    for test in json.loads(shown.stdout)['tests']:
        properties = {p['name']: p['value'] for p in test.get('properties', [])}
        gtest_filter = test['command'][-1].split('=', 1)[1]
        tests[test['name']] = (gtest_filter, properties.get('LABELS', []),
                               properties.get('RESOURCE_LOCK', []))
    return tests


class TestGroupsTest(unittest.TestCase):
    def test_every_case_runs_once_in_each_grouping(self):
        for group in ('test', 'suite', 'executable'):
            for keep_slow, left_out in (('ON', ''), ('OFF', 'Alpha.Two')):
                with self.subTest(group=group, keep_slow=keep_slow, left_out=left_out):
                    tests = register(group, keep_slow, left_out)
                    for case in CASES:
                        runs = [n for n, (f, _, _) in tests.items() if matches(f, case)]
                        slow = case.startswith('Across.') or case == 'Mixed.SlowOne'
                        dropped = case == left_out or (slow and keep_slow == 'OFF')
                        self.assertEqual(len(runs), 0 if dropped else 1, (case, runs))
                        for name in runs:
                            _, labels, locks = tests[name]
                            self.assertEqual(labels, ['Area', 'Extra'] + (['Slow'] if slow else []))
                            self.assertEqual(locks, ['KVNetPorts'] if case == 'Loopback.Port' else [])

    def test_a_suite_run_whole_is_named_by_its_pattern(self):
        tests = register('suite', 'OFF', 'Alpha.Two')
        self.assertEqual(tests['Area.Inst/Param'][0], 'Inst/Param.*')
        self.assertEqual(tests['Area.Typed/0'][0], 'Typed/0.*')
        self.assertEqual(tests['Area.Alpha'][0], 'Alpha.One')
        self.assertEqual(tests['Area.Mixed'][0], 'Mixed.Fast')
        self.assertNotIn('Area.Across', tests)
        self.assertEqual(sorted(register('suite', 'ON')),
                         ['Area.Across', 'Area.Alpha', 'Area.Inst/Param', 'Area.Loopback',
                          'Area.Mixed', 'Area.Mixed.slow', 'Area.Typed/0'])

    def test_the_thread_sanitisers_tree_leaves_out_only_suites_recorded_without_threads(self):
        # Records as the clang tree's run writes them: a line per run of the suite, the threads
        # started by its end. Mixed has none (a new suite, say), Loopback one run with threads.
        records = {'FakeTests.Alpha': ['0'], 'FakeTests.Inst_Param': ['0', '0'],
                   'FakeTests.Typed_0': ['0'], 'FakeTests.Loopback': ['0', '3'],
                   'FakeTests.Across': ['1']}
        kept = {'Area.Loopback', 'Area.Mixed', 'Area.Across', 'Area.Mixed.slow'}
        self.assertEqual(set(register('suite', 'ON', thread_records=records)), kept)
        self.assertEqual(set(register('suite', 'ON', thread_records={})),
                         set(register('suite', 'ON')))
        by_case = register('test', 'OFF', thread_records=records)
        self.assertEqual(sorted(by_case), ['Area.Loopback.Port', 'Area.Mixed.Fast'])
        # One entry for several suites stays while any of them may start a thread.
        self.assertIn('Area.FakeTests', register('executable', 'OFF', thread_records=records))
        every_suite = {name: ['0'] for name in ('FakeTests.Alpha', 'FakeTests.Inst_Param',
                                                 'FakeTests.Typed_0', 'FakeTests.Mixed')}
        self.assertEqual(sorted(register('executable', 'OFF', thread_records=every_suite)),
                         ['Area.FakeTests.ports'])

    def test_waiting_threads_count_only_where_the_executable_drives_them(self):
        # "<started> <of them waiting threads>": Alpha started two waiting threads only, Loopback
        # one more, Typed none, Inst/Param an older record's count alone.
        records = {'FakeTests.Alpha': ['2 2', '2 2'], 'FakeTests.Inst_Param': ['0'],
                   'FakeTests.Typed_0': ['0 0'], 'FakeTests.Loopback': ['3 2'],
                   'FakeTests.Mixed': ['0 0'], 'FakeTests.Across': ['0 0']}
        self.assertEqual(set(register('suite', 'ON', thread_records=records)), {'Area.Loopback'})
        self.assertEqual(set(register('suite', 'ON', thread_records=records, drives_waiting_threads='ON')),
                         {'Area.Loopback', 'Area.Alpha'})
        # A line the format does not know is no record of a suite without threads.
        self.assertIn('Area.Alpha', register('suite', 'ON', thread_records={**records, 'FakeTests.Alpha': ['x']}))

    def test_threads_qt_starts_for_its_own_work_count_as_none_of_the_programs(self):
        # "<started> <waiting> <Qt's>": Alpha started only Qt's, Typed Qt's and waiting ones,
        # Loopback one of its own beside Qt's in its second run, Across more than both together.
        records = {'FakeTests.Alpha': ['3 0 3'], 'FakeTests.Inst_Param': ['0 0 0'],
                   'FakeTests.Typed_0': ['4 2 2'], 'FakeTests.Loopback': ['2 0 2', '3 0 2'],
                   'FakeTests.Mixed': ['0 0 0'], 'FakeTests.Across': ['5 2 2']}
        self.assertEqual(set(register('suite', 'ON', thread_records=records)), {'Area.Loopback', 'Area.Across'})
        self.assertEqual(set(register('suite', 'ON', thread_records=records, drives_waiting_threads='ON')),
                         {'Area.Loopback', 'Area.Across', 'Area.Typed/0'})

    def test_an_executable_is_built_for_the_thread_sanitiser_unless_no_suite_of_it_started_a_thread(self):
        def starts_threads(executable, thread_records, drives='OFF'):
            with tempfile.TemporaryDirectory() as folder:
                environment = record_environment(folder, thread_records)
                script = os.path.join(folder, 'starts.cmake')
                with open(script, 'w', encoding='utf-8') as f:
                    f.write(f'include("{THREAD_FREE}")\n'
                            f'_vantor_executable_starts_threads(starts {executable} {drives})\n'
                            'message("${starts}")\n')
                shown = subprocess.run(['cmake', '-P', script], check=True, capture_output=True,
                                       text=True, env=environment)
            return shown.stderr.strip() == 'TRUE'

        quiet = {'FakeTests.Alpha': ['0 0'], 'FakeTests.Loopback': ['2 2'], 'OtherTests.Alpha': ['5 0']}
        self.assertFalse(starts_threads('FakeTests', quiet))
        self.assertTrue(starts_threads('FakeTests', quiet, drives='ON'))
        self.assertTrue(starts_threads('OtherTests', quiet))
        # Threads Qt started for itself alone leave an executable out too.
        qt_only = {'FakeTests.Alpha': ['3 0 3'], 'FakeTests.Loopback': ['4 2 2'], 'OtherTests.Alpha': ['3 0 2']}
        self.assertFalse(starts_threads('FakeTests', qt_only))
        self.assertTrue(starts_threads('OtherTests', qt_only))
        # No record of it (a new executable), or no records at all: built.
        self.assertTrue(starts_threads('NewTests', quiet))
        self.assertTrue(starts_threads('FakeTests', None))


if __name__ == '__main__':
    unittest.main()

#!/usr/bin/env python3
"""scripts/run-fuzzers.sh on stand-in fuzz targets: how it shares the time, and that an input
which fails a target lands in the regressions folder its tests replay."""

import os
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'run-fuzzers.sh')

# Records its arguments and adds a unit to its corpus; the failing one also leaves a crash input
# where libFuzzer would, and fails.
FUZZER = '''#!/bin/sh
printf '%s\\n' "$@" > "$0.args"
for argument in "$@"; do
  case "$argument" in -artifact_prefix=*) prefix=${argument#-artifact_prefix=} ;; esac
  corpus=$argument
done
echo new > "$corpus/new-unit"
if [ "$(basename "$0")" = Failing ]; then
  echo crash > "${prefix}crash-0123"
  exit 1
fi
'''


class RunFuzzersTest(unittest.TestCase):
    def run_fuzzers(self, folder, *arguments):
        tree = os.path.join(folder, 'tree')
        rows = []
        for name, share in (('Passing', 1), ('Failing', 3)):
            for kind in ('seeds', 'regressions'):
                os.makedirs(os.path.join(folder, name, kind))
            with open(os.path.join(folder, name, 'seeds', 'seed-1'), 'w', encoding='utf-8') as f:
                f.write('seed')
            executable = os.path.join(tree, 'fuzz', name)
            os.makedirs(os.path.dirname(executable), exist_ok=True)
            with open(executable, 'w', encoding='utf-8') as f:
                f.write(FUZZER)
            os.chmod(executable, 0o755)
            rows.append(f'{name} {folder}/{name}/seeds {folder}/{name}/regressions {share}\n')
        with open(os.path.join(tree, 'fuzz-targets.txt'), 'w', encoding='utf-8') as f:
            f.writelines(rows)
        result = subprocess.run(['bash', SCRIPT, '--tree', tree, *arguments], capture_output=True,
                                text=True)
        seconds = {}
        for name in ('Passing', 'Failing'):
            with open(os.path.join(tree, 'fuzz', name + '.args'), encoding='utf-8') as f:
                arguments_given = f.read().split('\n')
            seconds[name] = int(next(a for a in arguments_given if a.startswith('-max_total_time='))
                                .split('=')[1])
        return result, seconds

    def test_a_failing_input_is_kept_where_the_tests_replay_it_and_seeds_stay_as_they_were(self):
        with tempfile.TemporaryDirectory() as folder:
            result, _ = self.run_fuzzers(folder)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn('Failing failed', result.stdout)
            self.assertEqual(os.listdir(os.path.join(folder, 'Failing', 'regressions')), ['crash-0123'])
            self.assertEqual(os.listdir(os.path.join(folder, 'Passing', 'regressions')), [])
            for name in ('Passing', 'Failing'):
                self.assertEqual(os.listdir(os.path.join(folder, name, 'seeds')), ['seed-1'])

    def test_the_budget_is_shared_by_the_shares_or_each_target_gets_the_seconds_asked(self):
        slots = len(os.sched_getaffinity(0))
        # The second each target takes to start and end comes out of the shared budget, once for
        # every target a core runs, so the run ends within the budget.
        fuzzing = 40 - (2 + slots - 1) // slots
        for arguments, expected in ((('--budget', '40'), {'Passing': max(2, fuzzing * slots // 4),
                                                          'Failing': fuzzing * slots * 3 // 4}),
                                    (('--seconds', '7'), {'Passing': 7, 'Failing': 7})):
            with self.subTest(arguments=arguments), tempfile.TemporaryDirectory() as folder:
                _, seconds = self.run_fuzzers(folder, *arguments)
                self.assertEqual(seconds, expected)


if __name__ == '__main__':
    unittest.main()

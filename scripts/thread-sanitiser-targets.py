#!/usr/bin/env python3
"""The test executables the thread sanitiser's tree must build for its run: those CTest would run.

Asks CTest (in the environment it is given, VANTOR_SKIP_THREAD_FREE_SUITES included) which tests
the tree has. An executable not built yet shows as one test "<name>_NOT_BUILT" unless the clang
tree's run recorded that none of its suites started a thread (cmake/VantorThreadFreeSuites.cmake);
one built before shows by its suites, and is built again so that no stale one runs. Prints the
executables' target names, one a line; what they need to run (a peer they start, say) their
targets depend on. With --libraries, prints instead the static libraries those executables link,
directly or through others (from <build dir>/vantor-targets.json): what can be compiled before the
clang tree's run has told which executables have a suite to run.

Usage: scripts/thread-sanitiser-targets.py <build dir> [--libraries]
"""

import json
import os
import subprocess
import sys

NOT_BUILT = '_NOT_BUILT'


def targets(tests, tree):
    """The target names behind CTest's tests (its --show-only=json-v1 "tests")."""
    tree = os.path.realpath(tree)
    names = set()
    for test in tests:
        # CTest shows no command for a placeholder, whose command is no file.
        command = test.get('command') or []
        if test['name'].endswith(NOT_BUILT) and command in ([], [test['name']]):
            names.add(test['name'][:-len(NOT_BUILT)])
        elif command and os.path.isabs(command[0]) and \
                os.path.realpath(command[0]).startswith(tree + os.sep):
            names.add(os.path.basename(command[0]))
    return sorted(names)


def linked_libraries(executables, graph):
    """The static libraries the executables link, transitively, through interface libraries too,
    from the target graph's "targets"."""
    seen = set()
    queue = [name for name in executables if name in graph]
    while queue:
        target = graph[queue.pop()]
        for dependency in target['links'] + target.get('public', []):
            if dependency in graph and dependency not in seen:
                seen.add(dependency)
                queue.append(dependency)
    return sorted(name for name in seen if graph[name].get('type') == 'STATIC_LIBRARY')


def main():
    arguments = sys.argv[1:]
    libraries = '--libraries' in arguments
    if libraries:
        arguments.remove('--libraries')
    if len(arguments) != 1:
        sys.exit(__doc__)
    tree = arguments[0]
    shown = subprocess.run(['ctest', '--test-dir', tree, '--show-only=json-v1'],
                           capture_output=True, text=True)
    if shown.returncode != 0:
        sys.exit(f'ctest could not list the tests of {tree}:\n{shown.stderr}')
    names = targets(json.loads(shown.stdout).get('tests', []), tree)
    if libraries:
        with open(os.path.join(tree, 'vantor-targets.json'), encoding='utf-8') as f:
            names = linked_libraries(names, json.load(f)['targets'])
    print('\n'.join(names))


if __name__ == '__main__':
    main()

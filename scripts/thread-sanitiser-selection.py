#!/usr/bin/env python3
"""The test executables the thread sanitiser's tree runs besides those marked THREAD_SANITISED:
those whose threads can run what changed since the last green run.

"Changed" is what scripts/compile-alone.py compiles alone: a target one of whose sources, or a
header those include, directly or through others, differs from the last green run's commit (the
later of <state>/last-green and .ci/compiled-alone). A changed file no source includes marks the
target that lists it, or else the targets of the nearest folder that has one (a QML file, an
image of a resource); a changed CMakeLists.txt or .cmake file marks every target of its folder
and the folders below; one at the top (CMakeLists.txt, cmake/) or the sanitizer's suppressions
mark everything. The target graph CMake writes (<build>/vantor-targets.json) gives each
target's sources and what it links.

An executable is selected when its own code calls a changed target: it is changed itself, or it,
a test support library it links (one under tests/) or an interface library it links names the
changed target among its links. It is selected as well when it links a changed target at all and
its cases run a whole rack, surface or program on their own threads (DRIVES_WAITING_THREADS in
its vantor_add_test), where every library the unit links runs on the unit's threads beside the
GUI thread. Any other executable reaches the changed code only through the libraries it names,
on the threads its own code or those libraries start, which the tests that name the changed
target drive: see "What a change puts under the thread sanitiser" in docs/test-trees.md.

When the selection cannot be computed (no green run recorded, a graph that cannot be read, a
changed file whose target is gone) the tree runs every executable, and says so: never fewer.

Prints the thread sanitiser tree's CMake definitions, one a line, for a configure of it; says
what it chose, in one line, on standard error.

Usage: scripts/thread-sanitiser-selection.py <build dir> [--base REV]
"""

import argparse
import importlib.util
import json
import os
import re
import subprocess
import sys

_spec = importlib.util.spec_from_file_location(
    'compile_alone', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'compile-alone.py'))
compile_alone = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(compile_alone)

# Files every executable's run reads: a change there may show or hide a race anywhere.
EVERYTHING = ('CMakeLists.txt', 'cmake/', 'tests/KVNet/ThreadSanitizer.supp')
CMAKE_FILES = ('CMakeLists.txt',)
CMAKE_SUFFIXES = ('.cmake',)


class Unselectable(Exception):
    """The selection cannot be computed; the message says why."""


def read_graph(build, root):
    """The targets of <build>/vantor-targets.json, their paths made real; Unselectable when it
    cannot be read, is of another source tree or links a target it does not hold."""
    path = os.path.join(build, 'vantor-targets.json')
    try:
        with open(path, encoding='utf-8') as f:
            graph = json.load(f)
        if os.path.realpath(graph['includeRoot']) != root:
            raise Unselectable(f'{path} is the graph of another source tree ({graph["includeRoot"]})')
        targets = {}
        for name, target in graph['targets'].items():
            targets[name] = {
                'sourceDir': os.path.realpath(target['sourceDir']),
                'sources': [os.path.realpath(source) for source in target['sources']],
                'links': list(target['links']),
                'test': bool(target['test']),
                'threadSanitised': bool(target['threadSanitised']),
                'interface': target.get('type') == 'INTERFACE_LIBRARY',
                'public': list(target.get('public', [])),
            }
    except (OSError, ValueError, KeyError, TypeError, AttributeError) as e:
        raise Unselectable(f'cannot read the target graph {path}: {e!r}') from e
    for name, target in targets.items():
        for dependency in target['links'] + target['public']:
            if dependency not in targets:
                raise Unselectable(f'{name} links {dependency}, a target that is gone')
    return targets


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def targets_at_or_below(targets, folder):
    return {name for name, target in targets.items() if inside(target['sourceDir'], folder)}


def nearest_targets(targets, path, root):
    """The targets of the nearest folder above path that has any."""
    folder = os.path.dirname(path)
    while inside(folder, root):
        found = {name for name, target in targets.items() if target['sourceDir'] == folder}
        if found:
            return found
        if folder == root:
            break
        folder = os.path.dirname(folder)
    return set()


def built_folder(path, root, was_built):
    """The nearest folder above a file that had a CMakeLists.txt (was_built), below the root;
    None when the file was no part of any target's folder."""
    folder = os.path.dirname(path)
    while folder != root and inside(folder, root):
        if was_built(folder):
            return folder
        folder = os.path.dirname(folder)
    return None


def changed_targets(targets, root, changed, was_built):
    """The targets a change marks, or None for every target. was_built(folder) says whether the
    folder had a CMakeLists.txt at the base commit, for the files the change removed."""
    includes = compile_alone.Includes(root)
    marked = set()
    explained = set()
    for name, target in targets.items():
        for source in target['sources']:
            if source in changed:
                marked.add(name)
                explained.add(source)
            if source.endswith(compile_alone.SOURCE_SUFFIXES):
                reached = includes.closure(source) & changed
                if reached:
                    marked.add(name)
                    explained |= reached
    for path in sorted(changed - explained):
        relative = os.path.relpath(path, root)
        if any(relative == top or (top.endswith('/') and relative.startswith(top))
               for top in EVERYTHING):
            return None
        if os.path.exists(path):
            if os.path.basename(path) in CMAKE_FILES or path.endswith(CMAKE_SUFFIXES):
                marked |= targets_at_or_below(targets, os.path.dirname(path))
            else:
                marked |= nearest_targets(targets, path, root)
            continue
        # Removed since the green run: its folder's targets, when the folder still builds any.
        folder = built_folder(path, root, was_built)
        if folder is None:
            continue
        held = targets_at_or_below(targets, folder)
        if not held:
            raise Unselectable(f'{relative} changed, and the target of {os.path.relpath(folder, root)}/ '
                               f'is gone')
        marked |= held
    return marked


def dependencies(target):
    """What a target links; an interface library links what it carries."""
    return target['links'] + (target['public'] if target['interface'] else [])


def linked(targets, name):
    """The target and every target it links, transitively."""
    seen = {name}
    queue = [name]
    while queue:
        for dependency in dependencies(targets[queue.pop()]):
            if dependency not in seen:
                seen.add(dependency)
                queue.append(dependency)
    return seen


def called(targets, name, root):
    """The targets an executable's own code calls: itself, what it links, and what the test
    support libraries (under tests/) and interface libraries among those link, in turn."""
    tests = os.path.join(root, 'tests')
    seen = {name}
    queue = [name]
    while queue:
        for dependency in dependencies(targets[queue.pop()]):
            if dependency in seen:
                continue
            seen.add(dependency)
            target = targets[dependency]
            if target['interface'] or (not target['test'] and inside(target['sourceDir'], tests)):
                queue.append(dependency)
    return seen


_ADD_TEST = re.compile(r'vantor_add_test\(\s*([A-Za-z0-9_]+)\b([^()]*(?:\$<[^>]*>[^()]*)*)\)', re.S)


def runs_whole_units(targets, name):
    """Whether an executable's vantor_add_test marks it DRIVES_WAITING_THREADS: its cases run a
    rack, a surface or the program with the threads they start. A CMakeLists.txt that cannot be
    read, or that does not declare the executable, counts as such: the selection then runs more."""
    path = os.path.join(targets[name]['sourceDir'], 'CMakeLists.txt')
    try:
        with open(path, encoding='utf-8') as f:
            text = f.read()
    except OSError:
        return True
    for declared, arguments in _ADD_TEST.findall(text):
        if declared == name:
            return 'DRIVES_WAITING_THREADS' in arguments.split()
    return True


def selected_tests(targets, marked, root):
    """The test executables, not sanitised always, whose threads can run a marked target."""
    chosen = []
    for name, target in targets.items():
        if not target['test'] or target['threadSanitised']:
            continue
        if called(targets, name, root) & marked or \
                (linked(targets, name) & marked and runs_whole_units(targets, name)):
            chosen.append(name)
    return sorted(chosen)


def selection(build, root, base, why, was_built):
    """(every, tests, message): every executable, or those tests, and the line that says so."""
    try:
        if not base:
            raise Unselectable('no record of a last green run and no .ci/compiled-alone')
        targets = read_graph(build, root)
        marked = changed_targets(targets, root, compile_alone.changed_files(root, base), was_built)
    except Unselectable as e:
        return True, [], f'thread sanitiser: every test executable, as the selection cannot be computed: {e}'
    since = f'since {base[:12]} ({why})'
    if marked is None:
        return True, [], f'thread sanitiser: every test executable: the top-level CMake changed {since}'
    tests = selected_tests(targets, marked, root)
    always = sum(1 for target in targets.values() if target['test'] and target['threadSanitised'])
    linking = sum(1 for name, target in targets.items()
                  if target['test'] and not target['threadSanitised'] and linked(targets, name) & marked)
    named = ': ' + ' '.join(tests) if tests else ''
    return False, tests, (f'thread sanitiser: the {always} executables marked THREAD_SANITISED and '
                          f'{len(tests)} of the {linking} that link what changed {since}, those that '
                          f'call it or run a whole unit{named}')


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('build')
    parser.add_argument('--base', help='the last green commit')
    options = parser.parse_args(arguments)
    root = os.path.realpath(compile_alone.git('.', 'rev-parse', '--show-toplevel') or '.')
    if options.base:
        base, why = compile_alone.known_commit(root, options.base), 'as given'
        if not base:
            sys.exit(f'thread-sanitiser-selection: no commit {options.base} in this clone')
    else:
        base, why = compile_alone.recorded_green_base(root)

    def was_built(folder):
        relative = os.path.relpath(folder, root)
        return subprocess.run(['git', '-C', root, 'cat-file', '-e', f'{base}:{relative}/CMakeLists.txt'],
                              capture_output=True).returncode == 0

    every, tests, message = selection(os.path.realpath(options.build), root, base, why, was_built)
    print(message, file=sys.stderr)
    print(f'-DVANTOR_TSAN_EVERY_TEST={"ON" if every else "OFF"}')
    print(f'-DVANTOR_TSAN_TESTS={";".join(tests)}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

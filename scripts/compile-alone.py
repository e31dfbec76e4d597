#!/usr/bin/env python3
"""Compiles sources on their own, outside any unity batch, in a build tree configured without them.

A unity batch lends each source the includes of its neighbours, so a source that compiles in CI's
unity trees may not compile alone, as a developer's build and the tests' own trees compile it. The
check compiles alone every source that changed since the last green run, and every source that
includes, directly or through other headers, a header that changed: a source whose own text and
headers are as they were in a green run compiled alone then and still does.

The last green run is the commit scripts/run-tests.sh recorded when it last passed on a clean
checkout (<state>/last-green, the state folder being $VANTOR_CI_STATE or ~/.cache/orvex-vantor),
or the commit named in .ci/compiled-alone, whose every source compiled alone, whichever of the
two is the later; a fresh clone has only the latter, so a change that lands with others is still
checked whatever commit it came in. Without either, the point where the branch left main, or on
main the commit before the last. --all compiles every source; --base REV names the green commit.

Usage: scripts/compile-alone.py <build dir> [--all | --base REV] [-j N] [--list]
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = ('.cpp', '.cc', '.cxx', '.c')


def git(root, *arguments):
    result = subprocess.run(['git', '-C', root, *arguments], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def state_folder():
    return os.environ.get('VANTOR_CI_STATE') or os.path.join(
        os.environ.get('XDG_CACHE_HOME') or os.path.expanduser('~/.cache'), 'orvex-vantor')


def known_commit(root, revision):
    return revision and git(root, 'rev-parse', '--verify', '--quiet', revision + '^{commit}')


def recorded_commit(root, path):
    """The commit named in a file, when this clone has it; None otherwise."""
    try:
        with open(path, encoding='utf-8') as f:
            return known_commit(root, f.read().strip())
    except OSError:
        return None


def recorded_green_base(root):
    """The later of the last green run's commit and the one .ci/compiled-alone names, and where it
    came from; None when this clone knows neither."""
    last_green = recorded_commit(root, os.path.join(state_folder(), 'last-green'))
    checked = recorded_commit(root, os.path.join(root, '.ci', 'compiled-alone'))
    if checked and (not last_green
                    or git(root, 'merge-base', '--is-ancestor', last_green, checked) is not None):
        return checked, 'the commit .ci/compiled-alone names'
    if last_green:
        return last_green, 'the last green run'
    return None, None


def green_base(root):
    """The last green commit this clone knows, and where it came from; None when there is none."""
    recorded = recorded_green_base(root)
    if recorded[0]:
        return recorded
    head = known_commit(root, 'HEAD')
    for main in ('main', 'origin/main'):
        if known_commit(root, main):
            fork = git(root, 'merge-base', 'HEAD', main)
            if fork and fork != head:
                return fork, f'where this branch left {main}'
    parent = known_commit(root, 'HEAD^')
    if parent:
        return parent, 'the commit before the last'
    return None, None


def changed_files(root, base):
    """Every file that differs from the base commit, uncommitted and untracked ones included."""
    names = set((git(root, 'diff', '--name-only', base) or '').splitlines())
    names |= set((git(root, 'ls-files', '--others', '--exclude-standard') or '').splitlines())
    return {os.path.realpath(os.path.join(root, name)) for name in names if name}


class Includes:
    """The quoted includes of the tree's files, looked up as the compiler does."""

    def __init__(self, root):
        self.root = root
        self.direct = {}

    def of(self, path):
        if path not in self.direct:
            found = []
            try:
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = f.read()
            except OSError:
                text = ''
            for include in INCLUDE.findall(text):
                for base in (os.path.dirname(path), self.root):
                    candidate = os.path.realpath(os.path.join(base, include))
                    if os.path.isfile(candidate) and candidate.startswith(self.root + os.sep):
                        found.append(candidate)
                        break
            self.direct[path] = found
        return self.direct[path]

    def closure(self, source):
        seen = {source}
        queue = [source]
        while queue:
            for header in self.of(queue.pop()):
                if header not in seen:
                    seen.add(header)
                    queue.append(header)
        return seen


def object_of(entry):
    """The object file a compile database entry writes, relative to the build tree."""
    if 'output' in entry:
        return entry['output']
    arguments = entry.get('arguments') or shlex.split(entry['command'])
    return arguments[arguments.index('-o') + 1]


def selected(commands, root, build, changed):
    """The entries of the compile database to compile, and their sources: every source of the tree
    (not one generated in the build tree) when changed is None, else those whose text or
    includes, transitively, hold a changed file."""
    includes = Includes(root)
    entries = []
    sources = set()
    for entry in commands:
        source = os.path.realpath(os.path.join(entry['directory'], entry['file']))
        if re.match(r'unity_\d+_', os.path.basename(source)):
            sys.exit(f'compile-alone: {build} is a unity build; configure it with '
                     f'-DVANTOR_UNITY_BUILD=OFF')
        if (not source.startswith(root + os.sep) or source.startswith(build + os.sep)
                or not source.endswith(SOURCE_SUFFIXES)):
            continue  # generated sources (moc) are not ours to check
        if changed is None or includes.closure(source) & changed:
            entries.append(entry)
            sources.add(source)
    return entries, sources


def build_type(build):
    try:
        with open(os.path.join(build, 'CMakeCache.txt'), encoding='utf-8') as f:
            for line in f:
                if line.startswith('CMAKE_BUILD_TYPE:'):
                    return line.split('=', 1)[1].strip()
    except OSError:
        pass
    return ''


MOC_INCLUDE = re.compile(r'^\s*#\s*include\s*"(moc_[^"]*|[^"]*\.moc)"', re.MULTILINE)


def includes_its_moc(entry):
    try:
        with open(os.path.join(entry['directory'], entry['file']), encoding='utf-8',
                  errors='replace') as f:
            return MOC_INCLUDE.search(f.read()) is not None
    except OSError:
        return False


def generate_mocs(build, entries):
    """Runs the moc step of the targets whose sources include their own moc output, and only
    that step: through ninja it would wait for every library the target links, which is most of
    the tree."""
    folders = set()
    for entry in filter(includes_its_moc, entries):
        found = re.match(r'(.*?)/?CMakeFiles/([^/]+)\.dir/', object_of(entry))
        if found:
            folders.add((found.group(1), found.group(2)))
    config = build_type(build)
    for folder, target in sorted(folders):
        info = os.path.join(build, folder, 'CMakeFiles', target + '_autogen.dir', 'AutogenInfo.json')
        if os.path.isfile(info):
            result = subprocess.run(['cmake', '-E', 'cmake_autogen', info, config],
                                    cwd=os.path.join(build, folder), capture_output=True, text=True)
            if result.returncode != 0:
                sys.stderr.write(result.stdout + result.stderr)
                return False
    return True


# Flags of the build's command that write files, with how many arguments follow each.
WRITING_FLAGS = {'-o': 1, '-MD': 0, '-MMD': 0, '-MF': 1, '-MT': 1, '-MQ': 1}


def syntax_only(arguments):
    """The compile command checking the source without writing an object or dependency file:
    a few hundred sources with debug information fill a small temporary folder with assembly,
    and what the check asks (that the source compiles on its own) needs none of it."""
    kept = []
    skip = 0
    for argument in arguments:
        if skip:
            skip -= 1
        elif argument in WRITING_FLAGS:
            skip = WRITING_FLAGS[argument]
        else:
            kept.append(argument)
    return kept + ['-fsyntax-only']


def compile_one(entry):
    """Compiles one source with its own command; returns its output when it fails, else None."""
    directory = entry['directory']
    arguments = syntax_only(entry.get('arguments') or shlex.split(entry['command']))
    result = subprocess.run(arguments, cwd=directory, capture_output=True, text=True)
    return None if result.returncode == 0 else result.stdout + result.stderr


def compile_alone(build, entries, jobs):
    """Compiles every entry on its own, jobs at a time, each with the command of the build tree;
    prints the errors of each source that fails. True when all compile."""
    if not generate_mocs(build, entries):
        return False
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for entry, errors in zip(entries, pool.map(compile_one, entries)):
            if errors is not None:
                failed += 1
                print(f'compile-alone: {entry["file"]} does not compile on its own:\n{errors}',
                      file=sys.stderr)
    return failed == 0


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('build')
    parser.add_argument('--all', action='store_true', help='compile every source alone')
    parser.add_argument('--base', help='the last green commit')
    parser.add_argument('-j', '--jobs', type=int, default=os.cpu_count())
    parser.add_argument('--list', action='store_true', help='name the sources, compile nothing')
    options = parser.parse_args(arguments)

    database = os.path.join(options.build, 'compile_commands.json')
    try:
        with open(database, encoding='utf-8') as f:
            commands = json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f'compile-alone: cannot read {database}: {e} (configure the tree first)')
    root = os.path.realpath(git('.', 'rev-parse', '--show-toplevel') or '.')

    if options.all:
        changed = None
        print('compile-alone: every source')
    else:
        base, why = (known_commit(root, options.base), 'as given') if options.base else green_base(root)
        if options.base and not base:
            sys.exit(f'compile-alone: no commit {options.base} in this clone')
        if not base:
            changed = None
            print('compile-alone: no green run to compare with; every source')
        else:
            changed = changed_files(root, base)
            print(f'compile-alone: sources changed since {base[:12]} ({why}), or that include a '
                  f'changed header')

    build = os.path.realpath(options.build)
    entries, sources = selected(commands, root, build, changed)
    if not entries:
        print('compile-alone: nothing to compile')
        return 0
    print(f'compile-alone: {len(sources)} source(s), {len(entries)} object(s)')
    if options.list:
        print('\n'.join(sorted(os.path.relpath(source, root) for source in sources)))
        return 0
    if not compile_alone(build, entries, options.jobs):
        print('compile-alone: a source does not compile on its own: include what it uses',
              file=sys.stderr)
        return 1
    return 0

if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

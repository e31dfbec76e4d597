#!/usr/bin/env python3
"""Holds every target to the dependencies it declares.

Reads the target graph CMake writes at configure time (<build>/vantor-targets.json: each target's
sources and the project targets it links, PRIVATE or PUBLIC) and checks, for every library, test,
benchmark and fuzz target of each build tree given:

  * every quoted #include that names a file of the tree ("KVNet/Core/NetObject.h") lies in a
    file that the target itself owns (lists in its sources) or that a target inside the closure
    of its declared dependencies owns: what it links directly, and what those re-export through
    their PUBLIC dependencies, transitively;
  * a library's header re-exports only what the library declares PUBLIC, so whoever includes the
    header gets the dependency in its closure too (headers under an internal/ folder are the
    library's own and may use its PRIVATE dependencies);
  * a library declares a dependency PUBLIC only if one of its headers includes it;
  * dependencies run downward: no target links a library of an area above its own (AREAS).

Each failure names the file, the include and the edge to add or change. Exits 1 on any failure.

Usage: scripts/check-includes.py <build dir or vantor-targets.json>...
"""

import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
HEADER_SUFFIXES = ('.h', '.hpp', '.hh', '.hxx')
CHECKED_SUFFIXES = HEADER_SUFFIXES + ('.cpp', '.cc', '.cxx', '.c')
LIBRARY_TYPES = ('STATIC_LIBRARY', 'SHARED_LIBRARY', 'OBJECT_LIBRARY', 'MODULE_LIBRARY')

# The areas of the source tree, lowest first. A target may link the libraries of its own area and
# of the areas below it, never one of an area above: a lower area that must call up declares an
# interface (a base class, a callback) that the higher one implements. A row holds the folders it
# names and their subfolders (where two rows name nested folders, the longer holds), and the
# libraries it names wherever their folder is: libraries that sit in a higher area's folder but
# need nothing of it.
AREAS = (
    # area                                 folders                               libraries
    ('KVNet',                              ('KVNet',),                           ()),
    # The program's file locations serve every library that needs a path.
    ('Common',                             ('Common', 'AES-Standards'),          ('QRVEditorFileLocations',)),
    ('QRVCommon',                          ('QRVCommon',),                       ()),
    ('IPController',                       ('IPController',),                    ()),
    ('StageBox',                           ('StageBox',),                        ()),
    ('Surface',                            ('Surface',),                         ()),
    # The wireless receiver mirror sits with the shell's objects; the UI manager layer makes it.
    # The switch driver and the driver names it registers under need Qt's core and the messaging
    # only; the channel and patching models drive their switches with it.
    ('QRVCommon/TouchScreen',              ('QRVCommon/TouchScreen',),           ('UIExternalDevice',
                                                                                  'KVNetSwitchDriver',
                                                                                  'KVNetDriversInterfaces')),
    # The per-screen control data needs nothing above Qt; the widgets take it in their signatures.
    # The FX panels' geometry, value formats, multi-state switch and dynamics graphs need the widget
    # library only. The metering utility links the widget layer's meter drivers to the metering
    # repeater and needs that layer only; the strips with meters link through it.
    ('QtGUIComponents',                    ('QtGUIComponents',),                 ('ControlData',
                                                                                  'UIMetering',
                                                                                  'FXPanelGeometry',
                                                                                  'FXValueFormats',
                                                                                  'FXUserControlSwitch',
                                                                                  'FXValueWidgets',
                                                                                  'FXTapNoteWidget',
                                                                                  'FXListenSwitchDriver',
                                                                                  'FXThresholdMeters',
                                                                                  'FXDynamicsGraphs')),
    # The FX panels' fonts, switch styling and front panel base read the project's font table or
    # stand on the form framework; the message popup styles its buttons with the switch styling.
    ('QRVQtGUIComponents',                 ('QRVQtGUIComponents',),              ('FXGUIFontManager',
                                                                                  'FXUnitSwitchStyle',
                                                                                  'FXControlUnitBase',
                                                                                  'FXLibraryScroller')),
    # The remote controller simulator draws its units with the touch screen's QML widgets.
    ('IP controller simulator',            (),                                   ('IPControllerSimWidget',)),
    # The touch screen's managers that hand out the widgets' control data and drivers, the
    # registration of the QML types, the windows' notification popups and the Tessa editor's
    # picture cache and graphs sit above the widget areas whatever their folder.
    ('touch-screen managers',              (),                                   ('TouchScreenManagers',
                                                                                  'TouchScreenMetaTypes',
                                                                                  'UIRotaryImages',
                                                                                  'FXImageCache',
                                                                                  'DynamicsImages',
                                                                                  'DynamicsGraphs',
                                                                                  'FXUnitButton',
                                                                                  'FXFaderStyles',
                                                                                  'UIMultiChannelDCA',
                                                                                  'TouchScreenNotifications')),
    # The flickable area that asks the user's permissions uses the form framework's popup.
    ('QtGUIComponents/PermissionBlocking', ('QtGUIComponents/PermissionBlocking',), ()),
    # The FX back panel takes the touch screen's font table, which the shell's common library holds;
    # the FX front panels take their pictures from the managers' cache.
    ('TouchScreen',                        ('TouchScreen',),                     ('FXBackPanel',
                                                                                  'FXUniversalBackPanel',
                                                                                  'FXPanelFramework',
                                                                                  'FXFramePanels',
                                                                                  'FXModulationPanels',
                                                                                  'FXReverbPanels',
                                                                                  'FXDynamicsPanels',
                                                                                  'FXControlUnitFactory')),
    ('QRVEditor',                          ('QRVEditor',),                       ()),
    ('tests, benchmarks and fuzz targets', ('tests', 'bench', 'fuzz'),           ()),
)


def load(argument):
    path = argument
    if os.path.isdir(path):
        path = os.path.join(path, 'vantor-targets.json')
    try:
        with open(path, encoding='utf-8') as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f'check-includes: cannot read the target graph {path}: {e} (configure first)')


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.DOTALL)
    return re.sub(r'//[^\n]*', '', text)


class Graph:
    def __init__(self, data):
        self.root = os.path.realpath(data['includeRoot'])
        self.targets = data['targets']
        self.areas = {e for e in os.listdir(self.root)
                      if os.path.isdir(os.path.join(self.root, e)) and not e.startswith('.')}
        self.owners = {}
        for name, target in self.targets.items():
            for source in target['sources']:
                self.owners.setdefault(os.path.realpath(source), set()).add(name)
        self._public = {}

    def public_closure(self, name):
        """What a target hands on to whoever links it: its PUBLIC dependencies, transitively."""
        if name not in self._public:
            self._public[name] = set()  # guards against a cycle while it is worked out
            closure = set()
            for dep in self.targets[name]['public']:
                closure.add(dep)
                closure |= self.public_closure(dep)
            self._public[name] = closure
        return self._public[name]

    def closure(self, name):
        """What a target may include: itself, what it links, and what those re-export."""
        allowed = {name}
        for dep in self.targets[name]['links']:
            allowed.add(dep)
            allowed |= self.public_closure(dep)
        return allowed

    def resolve(self, including, include):
        """The file of the tree a quoted include names, or None when it names none.

        A quoted include is looked up beside the including file first, then under the include
        root, as the compiler does."""
        for base in (os.path.dirname(including), self.root):
            candidate = os.path.realpath(os.path.join(base, include))
            if os.path.isfile(candidate) and candidate.startswith(self.root + os.sep):
                return candidate
        return None

    def relative(self, path):
        return os.path.relpath(path, self.root)


def check(graph, seen):
    failures = []
    for name in sorted(graph.targets):
        target = graph.targets[name]
        is_library = target['type'] in LIBRARY_TYPES
        allowed = graph.closure(name)
        exported = {name} | graph.public_closure(name)
        reexported = set()
        for source in sorted(set(target['sources'])):
            if not source.endswith(CHECKED_SUFFIXES) or not os.path.isfile(source):
                continue
            is_public_header = (is_library and source.endswith(HEADER_SUFFIXES)
                                and '/internal/' not in graph.relative(source))
            with open(source, encoding='utf-8', errors='replace') as f:
                includes = INCLUDE.findall(strip_comments(f.read()))
            for include in includes:
                header = graph.resolve(source, include)
                if header is None:
                    if include.split('/', 1)[0] in graph.areas and '/' in include:
                        failures.append(f'{graph.relative(source)}: #include "{include}": '
                                        f'no such file under {graph.root}')
                    continue
                owners = graph.owners.get(header, set())
                where = f'{graph.relative(source)}: #include "{include}"'
                if not owners:
                    failures.append(f'{where}: {graph.relative(header)} belongs to no target; '
                                    f'list it in the SOURCES of the library it belongs to')
                    continue
                if not owners & allowed:
                    owner = sorted(owners)[0]
                    failures.append(f'{where}: missing edge {name} -> {owner} ({name} includes '
                                    f'a header of {owner} but does not declare it, directly or '
                                    f'through a PUBLIC dependency)')
                    continue
                if is_public_header:
                    reached = owners & allowed
                    reexported |= reached
                    if not reached & exported:
                        owner = sorted(reached)[0]
                        failures.append(f'{where}: header of {name} re-exports {owner}, which '
                                        f'{name} declares PRIVATE: make the edge {name} -> {owner} '
                                        f'PUBLIC')
        if is_library:
            for dep in sorted(set(target['public'])):
                if dep not in reexported and (name, dep) not in seen:
                    seen.add((name, dep))
                    failures.append(f'{name}: no header of {name} includes {dep}, so the edge '
                                    f'{name} -> {dep} should be PRIVATE (DEPENDS, not '
                                    f'PUBLIC_DEPENDS)')
    return failures


def area_of(graph, name):
    """The rank and name of a target's row in AREAS, or None when no row holds it."""
    for rank, (area, _, libraries) in enumerate(AREAS):
        if name in libraries:
            return rank, area
    folder = graph.relative(os.path.realpath(graph.targets[name]['sourceDir']))
    best = None
    for rank, (area, folders, _) in enumerate(AREAS):
        for prefix in folders:
            if (folder == prefix or folder.startswith(prefix + '/')) and (
                    best is None or len(prefix) > best[0]):
                best = (len(prefix), rank, area)
    return None if best is None else best[1:]


def check_layers(graph):
    """Every target links only libraries of its own area or of lower ones."""
    failures = []
    for name in sorted(graph.targets):
        own = area_of(graph, name)
        if own is None:
            folder = graph.relative(graph.targets[name]['sourceDir'])
            failures.append(f'{name}: its folder {folder} lies in no area of the table AREAS in '
                            f'scripts/check-includes.py; add the folder to the row of its area')
            continue
        for dep in sorted(set(graph.targets[name]['links'])):
            theirs = area_of(graph, dep)
            if theirs is not None and theirs[0] > own[0]:
                failures.append(f'{name} -> {dep}: {name} of the area {own[1]} links {dep} of the '
                                f'higher area {theirs[1]}; dependencies run downward only')
    return failures


def group(failures):
    """One line per missing or misdeclared edge: its first include, and how many more there are."""
    grouped = {}
    for failure in failures:
        edge = re.search(r'(missing edge|re-exports|no header of) .*', failure)
        key = edge.group(0) if edge else failure
        if key in grouped:
            grouped[key][1] += 1
        else:
            grouped[key] = [failure, 0]
    return list(grouped.values())


def main(arguments):
    if not arguments:
        sys.exit(__doc__)
    failures = []
    checked = 0
    seen = set()
    for argument in arguments:
        graph = Graph(load(argument))
        checked += len(graph.targets)
        for failure in check(graph, seen) + check_layers(graph):
            if failure not in failures:
                failures.append(failure)
    grouped = group(failures)
    for failure, more in grouped:
        print(f'check-includes: {failure}' + (f' (and {more} more like it)' if more else ''),
              file=sys.stderr)
    if failures:
        print(f'check-includes: {len(grouped)} edge(s) missing or misdeclared, '
              f'{len(failures)} finding(s) in all', file=sys.stderr)
        return 1
    print(f'check-includes: the {checked} targets of {len(arguments)} build tree(s) include only '
          f'what they declare and link downward only')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Names every include by which a layer of the game reaches a layer above it, and fails if there is one.

usage: tools/check_layers.py [SOURCE_FOLDER]
       tools/check_layers.py --links NM LAYER=LIBRARY...

SOURCE_FOLDER is src/ of this repository unless given. Its layers.txt lists the layers from the bottom up, one
folder each; a file may include the headers of its own layer and of those below it. Files directly in the source
folder, such as main.cpp, stand above every layer. An include counts where the compiler would find it: beside the
including file first when it is quoted, then from the source folder, so "../" and <...> spellings count as well.

With --links it reads the built libraries of the layers instead, with the symbol lister NM, and names every symbol
that a layer needs and that only a layer above it defines: a function declared low and defined high. A linker that
looks for symbols in every library whatever their order would let that through.
"""

import os
import re
import shutil
import subprocess
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = ('.h', '.cpp', '.inc')


def read_layers(source_folder):
    with open(os.path.join(source_folder, 'layers.txt'), encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith('#')]


def included_path(source_folder, including_folder, spelling, quoted):
    """The header's path relative to the source folder, as the compiler would look it up."""
    beside = os.path.normpath(os.path.join(including_folder, spelling))
    if quoted and (os.path.isfile(beside) or spelling.startswith('..')):
        return os.path.relpath(beside, source_folder)
    return os.path.normpath(spelling)


def offences(source_folder):
    """Yields (file, line number, spelling, resolved path, layer of the file) for each upward include."""
    layers = read_layers(source_folder)
    rank = {layer: i for i, layer in enumerate(layers)}
    for layer in layers:
        for folder, subfolders, files in os.walk(os.path.join(source_folder, layer)):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        quoted, spelling = match.group(1) == '"', match.group(2).strip()
                        header = included_path(source_folder, folder, spelling, quoted)
                        target = header.split(os.sep)[0]
                        if target in rank and rank[target] > rank[layer]:
                            yield path, number, spelling, header, layer


def symbols(nm, library):
    """The symbols that each member of a static library defines and those that it needs, by member."""
    listing = subprocess.run([nm, '-A', '-g', library], capture_output=True, text=True, check=True).stdout
    defined, needed = set(), {}
    for line in listing.splitlines():
        where, _, entry = line.rpartition(': ')
        fields = entry.split()
        if len(fields) < 2:
            continue
        kind, name = fields[-2], fields[-1]
        member = where.rpartition(':')[2]
        if kind == 'U':
            needed.setdefault(member, set()).add(name)
        elif kind not in ('w', 'v'):
            defined.add(name)
    return defined, needed


def demangled(names):
    tool = shutil.which('c++filt') or shutil.which('llvm-cxxfilt-19') or shutil.which('llvm-cxxfilt')
    if not tool:
        return list(names)
    return subprocess.run([tool], input='\n'.join(names), capture_output=True, text=True).stdout.splitlines()


def link_offences(layers, nm, libraries):
    """Yields (library, member, symbol, layer of the library, layer that defines it) for each upward need."""
    defined = {layer: symbols(nm, libraries[layer]) for layer in layers if layer in libraries}
    for rank, layer in enumerate(layers):
        if layer not in defined:
            continue
        below = set().union(*(defined[lower][0] for lower in layers[:rank + 1] if lower in defined))
        for member, needed in sorted(defined[layer][1].items()):
            for name in sorted(needed - below):
                higher = next((h for h in layers[rank + 1:] if h in defined and name in defined[h][0]), None)
                if higher:
                    yield libraries[layer], member, name, layer, higher


def check_links(source_folder, nm, pairs):
    layers = read_layers(source_folder)
    libraries = dict(pair.split('=', 1) for pair in pairs)
    missing = [library for library in libraries.values() if not os.path.isfile(library)]
    if missing:
        print(f'not built yet: {" ".join(missing)}', file=sys.stderr)
        return 2
    found = list(link_offences(layers, nm, libraries))
    for (library, member, _, layer, higher), name in zip(found, demangled([f[2] for f in found])):
        print(f'{os.path.basename(library)}({member}): needs {name}, which only {higher} defines, above {layer}')
    if found:
        print(f'{len(found)} symbols needed from above. A lower layer that needs a higher one declares an interface or '
              f'a stream that the higher one fills in.', file=sys.stderr)
        return 1
    return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    if len(sys.argv) > 2 and sys.argv[1] == '--links':
        return check_links(os.path.join(here, '..', 'src'), sys.argv[2], sys.argv[3:])
    source_folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'src'))
    root = os.path.dirname(source_folder)
    found = 0
    for path, number, spelling, header, layer in offences(source_folder):
        shown = spelling if header == os.path.normpath(spelling) else f'{spelling} ({header})'
        print(f'{os.path.relpath(path, root)}:{number}: includes {shown}, which lies above {layer}')
        found += 1
    if found:
        order = ' < '.join(read_layers(source_folder))
        print(f'{found} upward includes. A layer may include only its own headers and those of the layers below it: '
              f'{order}. Where a lower layer needs a higher one, it declares an interface or a stream that the '
              f'higher one fills in.', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())

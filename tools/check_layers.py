#!/usr/bin/env python3
"""Names every include by which a layer of the game reaches a layer above it, and fails if there is one.

usage: tools/check_layers.py [SOURCE_FOLDER]

SOURCE_FOLDER is src/ of this repository unless given. Its layers.txt lists the layers from the bottom up, one
folder each; a file may include the headers of its own layer and of those below it. Files directly in the source
folder, such as main.cpp, stand above every layer. An include counts where the compiler would find it: beside the
including file first when it is quoted, then from the source folder, so "../" and <...> spellings count as well.
"""

import os
import re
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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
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

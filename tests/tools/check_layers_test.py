#!/usr/bin/env python3
"""tools/check_layers.py on small planted trees and libraries that use the game's own order of the layers."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
CHECK = os.path.join(REPOSITORY, 'tools', 'check_layers.py')

# Includes that stay within a layer or reach down, with every spelling that the check resolves.
CLEAN = {
    'engine/frame.h': '#pragma once\n#include <vector>\n#include <fmt/format.h>\n',
    'platform/services/store.h': '#pragma once\n#include "engine/frame.h"\n',
    # A subfolder named like a higher layer: the include is found beside the file first.
    'platform/device.cpp': '#include "services/store.h"\n#include "build_settings.h"\n',
    'foundation/data/table.h': '#pragma once\n',
    'economy/logic.h': '#pragma once\n#include "foundation/data/table.h"\n#include <platform/services/store.h>\n',
    'economy/logic.cpp': '#include "logic.h"\n#include "../foundation/data/table.h"\n',
    'screens/main/row.h': '#pragma once\n// #include "startup/launch.h" is a comment\n',
    'startup/launch.cpp': '#include "screens/main/row.h"\n#include "devtools/cheats.h"\n',
    'main.cpp': '#include "startup/launch.h"\n',
}

# Each planted include, and the line that the check must print for it.
PLANTED = [
    ('economy/screen.cpp', '#include "screens/main/row.h"',
     'src/economy/screen.cpp:2: includes screens/main/row.h, which lies above economy'),
    ('app/save/world.h', '#  include <events/goal.h>',
     'src/app/save/world.h:2: includes events/goal.h, which lies above app'),
    ('foundation/ui/reward.cpp', '#include "../../shop/pack.h"',
     'src/foundation/ui/reward.cpp:2: includes ../../shop/pack.h (shop/pack.h), which lies above foundation'),
    ('engine/table.inc', '#include "platform/device.h"',
     'src/engine/table.inc:2: includes platform/device.h, which lies above engine'),
    ('devtools/cheats.cpp', '#include "startup/launch.h"',
     'src/devtools/cheats.cpp:2: includes startup/launch.h, which lies above devtools'),
]


def plant(root, files):
    for name, text in files.items():
        path = os.path.join(root, 'src', name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'a', encoding='utf-8') as f:
            f.write(text)


class check_layers(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, 'src'))
        shutil.copy(os.path.join(REPOSITORY, 'src', 'layers.txt'), os.path.join(self.root, 'src'))
        plant(self.root, CLEAN)

    def run_check(self):
        return subprocess.run([sys.executable, CHECK, os.path.join(self.root, 'src')], capture_output=True, text=True)

    def test_passes_a_tree_whose_includes_stay_within_or_below_their_layer(self):
        result = self.run_check()
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, '', ''))

    def test_names_each_upward_include_in_any_spelling_and_fails(self):
        plant(self.root, {name: '// planted\n' + line + '\n' for name, line, _ in PLANTED})
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(sorted(result.stdout.splitlines()), sorted(expected for _, _, expected in PLANTED))
        self.assertIn('5 upward includes', result.stderr)

    def test_a_new_layer_in_the_list_is_checked_at_its_place(self):
        with open(os.path.join(self.root, 'src', 'layers.txt'), encoding='utf-8') as f:
            layers = [line for line in f if not line.startswith('#')]
        layers.insert(layers.index('economy\n') + 1, 'rules\n')
        with open(os.path.join(self.root, 'src', 'layers.txt'), 'w', encoding='utf-8') as f:
            f.writelines(layers)
        plant(self.root, {'rules/prices.cpp': '#include "economy/logic.h"\n',
                          'economy/prices.cpp': '#include "rules/x.h"\n'})
        result = self.run_check()
        self.assertEqual(result.stdout, 'src/economy/prices.cpp:1: includes rules/x.h, which lies above economy\n')


# Libraries of two layers: the lower one needs a function that only the higher one defines.
LIBRARIES = {
    'engine': {'clock.cpp': 'int ticks() { return 1; }\n',
               'frame.cpp': 'int boost();\nint frame() { return boost(); }\n'},
    'platform': {'device.cpp': '#include <cstdio>\nint ticks();\nint boost() { std::puts("x"); return ticks(); }\n'},
}


@unittest.skipUnless(all(os.environ.get(tool) for tool in ('CXX', 'AR', 'NM')), 'needs CXX, AR and NM')
class check_layer_links(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def library(self, layer, sources):
        objects = []
        for name, text in sources.items():
            source = os.path.join(self.folder, name)
            with open(source, 'w', encoding='utf-8') as f:
                f.write(text)
            objects.append(source + '.o')
            subprocess.run([os.environ['CXX'], '-c', source, '-o', objects[-1]], check=True)
        library = os.path.join(self.folder, f'lib{layer}.a')
        subprocess.run([os.environ['AR'], 'rcs', library] + objects, check=True)
        return f'{layer}={library}'

    def run_check(self, libraries):
        return subprocess.run([sys.executable, CHECK, '--links', os.environ['NM']] + libraries,
                              capture_output=True, text=True)

    def test_names_a_function_that_a_layer_needs_and_only_one_above_defines(self):
        result = self.run_check([self.library(layer, sources) for layer, sources in LIBRARIES.items()])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout,
                         'libengine.a(frame.cpp.o): needs boost(), which only platform defines, above engine\n')

    def test_passes_libraries_that_need_only_their_own_those_below_and_the_system(self):
        lower = dict(LIBRARIES['engine'], **{'frame.cpp': 'int frame() { return 2; }\n'})
        result = self.run_check([self.library('engine', lower), self.library('platform', LIBRARIES['platform'])])
        self.assertEqual((result.returncode, result.stdout), (0, ''))


if __name__ == '__main__':
    unittest.main()

#!/usr/bin/env python3
"""Writes the game's pictures into assets/. Every module of `sets/` is one folder of them."""

import argparse
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from drawing import to_svg

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"


def main():
    known = sorted(module.stem for module in (HERE / "sets").glob("*.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sets", nargs="*", help=f"some of {', '.join(known)}; all when none is named")
    for name in parser.parse_args().sets or known:
        if name not in known:
            parser.error(f"there is no set called {name}")
        module = importlib.import_module(f"sets.{name}")
        folder = ASSETS / module.FOLDER
        folder.mkdir(parents=True, exist_ok=True)
        for picture_name, picture in module.PICTURES.items():
            (folder / f"{picture_name}.svg").write_text(to_svg(picture))
        print(f"{module.FOLDER}: {len(module.PICTURES)} pictures from {name}")


if __name__ == "__main__":
    main()

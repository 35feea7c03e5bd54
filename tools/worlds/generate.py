#!/usr/bin/env python3
"""Writes the tables, texts and colours of the worlds into assets/worlds. See docs/balance.md."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import event_worlds
import main_worlds
import rivals
import tables
from design import Design

ASSETS = Path(__file__).resolve().parents[2] / "assets"
WORLDS = main_worlds.WORLDS + event_worlds.WORLDS

if __name__ == "__main__":
    rivals.write(event_worlds.WORLDS, ASSETS)
    for world in WORLDS:
        design = Design(world)
        tables.write(design, ASSETS)
        milestones = sum(map(len, design.milestones)) + len(world.group_milestones)
        upgrades = f"{len(design.upgrades)} + {len(design.dark_upgrades)}"
        print(f"world {world.index}: {milestones} milestones, {upgrades} upgrades")

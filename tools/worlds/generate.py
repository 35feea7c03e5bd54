#!/usr/bin/env python3
"""Writes the tables, texts and colours of the worlds into assets/worlds. See docs/balance.md."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import event_worlds
import main_worlds
import tables
from design import Design

WORLDS = main_worlds.WORLDS + event_worlds.WORLDS

if __name__ == "__main__":
    for world in WORLDS:
        design = Design(world)
        tables.write(design, Path(__file__).resolve().parents[2] / "assets")
        milestones = sum(map(len, design.milestones)) + len(world.group_milestones)
        upgrades = f"{len(design.upgrades)} + {len(design.dark_upgrades)}"
        print(f"world {world.index}: {milestones} milestones, {upgrades} upgrades")

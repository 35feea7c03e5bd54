"""Writes a `Design` as the files that the game reads."""

import collections
import csv
import json
import math
from pathlib import Path

TEXTS = Path(__file__).parent / "texts"
FIRST_EVENT_WORLD = 10
NUMBER_NAMES = "million billion trillion quadrillion quintillion sextillion septillion octillion nonillion".split()
NUMERALS = [(100, "C"), (90, "XC"), (50, "L"), (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]


def number(value):
    return f"{value:g}".replace("e+0", "e").replace("e+", "e")


def upgrade_price(value):
    thousands = int(math.log10(value) + 1e-9) // 3
    if 2 <= thousands < 2 + len(NUMBER_NAMES):
        return f"{value / 1000**thousands:g} {NUMBER_NAMES[thousands - 2]}"
    return number(value)


def roman(value):
    text = ""
    for worth, letters in NUMERALS:
        count, value = divmod(value, worth)
        text += letters * count
    return text


def multiplier_cell(milestone):
    target = "" if milestone.target is None else f"{milestone.target}_"
    return ("s" if milestone.speed else "") + target + number(milestone.multiplier)


def group_rows(milestones):
    yield "level", "reward"
    for milestone in milestones:
        if milestone.multiplier != 1:
            yield milestone.level, multiplier_cell(milestone)
        if milestone.gold:
            yield milestone.level, f"{milestone.gold}mc"
        if milestone.power_crystals:
            yield milestone.level, f"{milestone.power_crystals}pc"


def upgrade_rows(upgrades):
    yield "name", "profit", "price"
    for upgrade in upgrades:
        profit = ("plus" if upgrade.free_levels else "") + number(upgrade.value)
        yield upgrade.target, profit, upgrade_price(upgrade.price)


def text_rows(design, texts):
    """The hand-written texts, and a name for every upgrade: the written names come round again with a numeral."""
    yield from texts.values()
    for prefix, upgrades in [("UE", design.upgrades), ("UDE", design.dark_upgrades)]:
        for target, count in collections.Counter(upgrade.target for upgrade in upgrades).items():
            family = f"{prefix}_{target}_"
            names = [row[1:] for key, row in texts.items() if key.startswith(family)]
            for position in range(len(names), count):
                lap, name = divmod(position, len(names))
                yield [f"{family}{position}"] + [text and f"{text} {roman(lap + 1)}" for text in names[name]]


def tables(design, texts):
    world = design.world

    def manager(key, business, price):
        return [texts[key][1], key, business, number(price), f"manager_{key}"]

    yield "disasters/data", [["coefficient", "duration", "cost", "productivity", "name_localization_id", "sprite"]] + [
        [*map(number, (it.coefficient, it.duration, it.cost, design.productivity[i])), f"DN_{i}", f"business_{i}"]
        for i, it in enumerate(world.businesses)
    ]
    for index, milestones in enumerate(design.milestones):
        yield f"levels/{index}", [("level", "multiplier")] + [(it.level, multiplier_cell(it)) for it in milestones]
    yield "levels/all", group_rows(world.group_milestones)
    yield "energy_upgrades", upgrade_rows(design.upgrades)
    yield "dark_energy_upgrades", upgrade_rows(design.dark_upgrades)

    header = ["name", "name_localization_id", "disaster_id", "price", "sprite"]
    regular = [manager(f"VN_{i}", i, it.manager_price) for i, it in enumerate(world.businesses)]
    discount = [manager(f"V2N_{i}", i, price) for i, price in world.discount_managers.items()]
    dark = [manager(f"V3N_{i}", i, price) + ["10p_cheaper"] for i, price in world.dark_managers.items()]
    if world.fast_activate_price:
        dark.append(manager("VFA", 0, world.fast_activate_price) + ["activate_all"])
    yield "villains/regular", [header] + regular
    yield "villains/discount", [header] + discount
    yield "villains/dark_energy", [header + ["type"]] + dark
    yield from world.extra_tables.items()


def write_csv(path, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w", encoding="utf-8", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows(rows)


def write(design, assets):
    world = design.world
    folder = assets / "worlds" / str(world.index)
    with (TEXTS / f"{world.texts_of or world.index}.csv").open(encoding="utf-8", newline="") as file:
        texts = {row[0]: row for row in csv.reader(file)}
    extension = ".cipher.csv" if world.index < FIRST_EVENT_WORLD else ".csv"
    for name, rows in tables(design, texts):
        write_csv(folder / (name + extension), rows)
    write_csv(folder / "localization.csv", text_rows(design, texts))
    (folder / "color_preset.json").write_text(json.dumps(world.colors, indent=4) + "\n")
    if world.goal_setup:
        (folder / "goal_setup.cipher.json").write_text(json.dumps(world.goal_setup, indent=4) + "\n")

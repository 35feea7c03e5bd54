"""Turns the few curves of a `World` into its long tables.

Everything is a function of *wealth*: the power of ten of the energy that a player has to spend. The designer walks up
that scale and keeps a model of what such a player owns and earns. At each step it places an upgrade, and chooses its
multiplier so that the income follows the world's `pace` curve. Milestones can therefore be changed freely for flavour:
the upgrades make up the difference.
"""

import itertools
import math
from dataclasses import dataclass, field
from typing import Callable, Optional

ALL = "ALL"
DARK_ENERGY = "DE"

MULTIPLIERS = [1.5, 2, 3, 4, 5, 7, 9, 12, 15, 20, 25]
PRICE_STEPS = [1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 10]

# The share of their wealth that the model player puts into each business, and of their investors into one upgrade.
LEVEL_BUDGET = 0.3
DARK_ENERGY_BUDGET = 0.02
# A new business is sized when the player has this many times its price, to earn this share of the income due then.
NEWCOMER_WEALTH = 30
NEWCOMER_SHARE = 0.6
# An upgrade aims to bring its business to this share of the income due, so that the businesses take turns in front.
UPGRADED_SHARE = 0.25


@dataclass
class Business:
    cost: float
    coefficient: float
    duration: float
    manager_price: float
    # Left out, it is sized to the pace curve.
    productivity: Optional[float] = None


@dataclass
class Milestone:
    level: int
    multiplier: float = 1
    speed: bool = False
    # A business index or ALL. Left out: the business itself, or for a group milestone every business.
    target: object = None
    # Group milestones only.
    gold: int = 0
    power_crystals: int = 0


@dataclass
class Upgrade:
    # A business index, ALL or DARK_ENERGY.
    target: object
    value: float
    price: float
    free_levels: bool = False


@dataclass
class World:
    index: int
    businesses: list
    # The wealth at which the tables end.
    end: float
    # Seconds of income that a player's wealth amounts to. This is the difficulty.
    pace: Callable
    # Powers of ten between two energy upgrades, and between two dark-energy upgrades.
    upgrade_spacing: Callable
    dark_upgrade_spacing: Callable
    # (business index, level cap) -> its milestones, ending at the cap.
    milestones: Callable
    group_milestones: list
    # Level caps are multiples of this.
    cap_step: int
    # The entries of color_preset.json.
    colors: dict
    # Business index -> price. `discount` is what the game grants for such a manager in this world.
    discount_managers: dict = field(default_factory=dict)
    discount: float = 1
    dark_managers: dict = field(default_factory=dict)
    fast_activate_price: Optional[float] = None
    # Lifetime energy that the first investor takes; the game fixes it for each world.
    dark_energy_scale: float = 44444444444.44444
    # One energy upgrade in this many is for all businesses.
    all_upgrade_period: int = 4
    # The wealths at which an energy upgrade makes investors worth one percent more.
    investor_upgrades: tuple = ()
    # Further tables to write as they are: name -> rows, the header first.
    extra_tables: dict = field(default_factory=dict)
    # Event worlds: the constants of the goal generator.
    goal_setup: Optional[dict] = None
    # The world whose names this one shares.
    texts_of: Optional[int] = None


def curve(*points):
    """A function through (x, y) points: geometric between them and level beyond them."""

    def at(x):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x <= x1:
                return y0 * (y1 / y0) ** max(0, (x - x0) / (x1 - x0))
        return points[-1][1]

    return at


def nearest(value, choices):
    return min(choices, key=lambda choice: abs(math.log(choice / value)))


def round_price(value):
    power = math.floor(math.log10(value))
    return float(f"{nearest(value / 10**power, PRICE_STEPS)}e{power}")


class Design:
    """The finished tables of a world."""

    def __init__(self, world):
        self.world = world
        self.indexes = range(len(world.businesses))
        self.productivity = [business.productivity for business in world.businesses]
        self.milestones = [world.milestones(index, self._cap(index)) for index in self.indexes]
        self.upgrades = []
        self.dark_upgrades = []
        self._upgraded_at = [-math.inf for _ in self.indexes]
        self._dark_targets = itertools.cycle(self.indexes)
        self._level_targets = itertools.cycle(self.indexes)
        for wealth, place, number in sorted(self._steps(), key=lambda step: step[0]):
            place(wealth, number)

    # The model player

    def _cap(self, index):
        business, step = self.world.businesses[index], self.world.cap_step
        return int((self.world.end - math.log10(business.cost)) / math.log10(business.coefficient)) // step * step

    def _level(self, index, wealth):
        business = self.world.businesses[index]
        budget = wealth + math.log10(LEVEL_BUDGET * (business.coefficient - 1) / business.cost)
        if self.world.discount_managers.get(index, math.inf) <= 10**wealth:
            budget -= math.log10(self.world.discount)
        return min(int(math.log(10**budget + 1, business.coefficient)), self.milestones[index][-1].level)

    def _investors(self, wealth):
        return math.sqrt(10**wealth / self.world.dark_energy_scale)

    def _incomes(self, wealth):
        """Energy a second from each business, with every upgrade placed so far."""
        levels = [self._level(index, wealth) for index in self.indexes]
        factors = dict.fromkeys([*self.indexes, ALL], 1.0)
        for index in self.indexes:
            for milestone in self.milestones[index]:
                if milestone.level <= levels[index]:
                    factors[index if milestone.target is None else milestone.target] *= milestone.multiplier
        for milestone in self.world.group_milestones:
            if milestone.level <= min(levels):
                factors[ALL if milestone.target is None else milestone.target] *= milestone.multiplier
        percent = 2
        for upgrade in self.upgrades + self.dark_upgrades:
            if upgrade.target == DARK_ENERGY:
                percent += upgrade.value
            elif not upgrade.free_levels:
                factors[upgrade.target] *= upgrade.value
        shared = factors[ALL] * (1 + self._investors(wealth) * percent / 100)
        return [levels[index] * (self.productivity[index] or 0) * factors[index] * shared for index in self.indexes]

    def _income_due(self, wealth):
        return 10**wealth / self.world.pace(wealth)

    # The walk

    def _steps(self):
        world = self.world
        for index, business in enumerate(world.businesses):
            if business.productivity is None:
                yield math.log10(business.cost * NEWCOMER_WEALTH), self._size_business, index
        for wealth in world.investor_upgrades:
            yield wealth, self._place_investor_upgrade, 0
        first_upgrade = math.log10(world.businesses[0].manager_price * 2)
        first_dark_upgrade = math.log10(world.dark_energy_scale * (10 / DARK_ENERGY_BUDGET) ** 2)
        last = world.end + math.log10(world.discount)
        for wealth, spacing, place in [
            (first_upgrade, world.upgrade_spacing, self._place_upgrade),
            (first_dark_upgrade, world.dark_upgrade_spacing, self._place_dark_upgrade),
        ]:
            for number in itertools.count():
                if wealth > last:
                    break
                yield wealth, place, number
                wealth += spacing(wealth)

    def _size_business(self, wealth, index):
        self.productivity[index] = 1
        wanted = NEWCOMER_SHARE * self._income_due(wealth) / self._incomes(wealth)[index]
        # Where the pace slows down sharply, a dearer business must still be a better one.
        self.productivity[index] = round_price(max(wanted, 2 * self.productivity[index - 1]))

    def _place_upgrade(self, wealth, number):
        world = self.world
        # An upgrade has to carry the player until the next of its kind, so it is judged halfway there.
        if number % world.all_upgrade_period == world.all_upgrade_period - 1:
            ahead = min(wealth + world.upgrade_spacing(wealth) * world.all_upgrade_period / 2, world.end)
            wanted = self._income_due(ahead) / sum(self._incomes(ahead))
            if wanted > 1:
                self.upgrades.append(Upgrade(ALL, nearest(wanted, MULTIPLIERS), round_price(10**wealth)))
                return
        ahead = wealth + world.upgrade_spacing(wealth) / 2
        incomes = self._incomes(ahead)
        owned = [index for index in self.indexes if incomes[index] > 0]
        index = min(owned, key=lambda index: self._upgraded_at[index])
        wanted = UPGRADED_SHARE * self._income_due(ahead) / incomes[index]
        self._upgraded_at[index] = wealth
        self.upgrades.append(Upgrade(index, nearest(wanted, MULTIPLIERS), round_price(10**wealth)))

    def _place_investor_upgrade(self, wealth, _):
        self.upgrades.append(Upgrade(DARK_ENERGY, 1, round_price(10**wealth)))

    def _place_dark_upgrade(self, wealth, number):
        price = round_price(self._investors(wealth) * DARK_ENERGY_BUDGET)
        if number % 12 == 6:
            upgrade = Upgrade(DARK_ENERGY, 1, price)
        elif number % 6 == 2:
            upgrade = Upgrade(next(self._level_targets), 10, price, free_levels=True)
        elif number % 2:
            upgrade = Upgrade(next(self._dark_targets), 5, price)
        else:
            upgrade = Upgrade(ALL, 2 if number == 0 else 3, price)
        self.dark_upgrades.append(upgrade)

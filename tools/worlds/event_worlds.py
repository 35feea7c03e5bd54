"""The worlds of the core events: six businesses each, and a climb of days rather than months."""

import dataclasses

from design import ALL, Business, Milestone, World, curve, round_price
from main_worlds import HOUR, MINUTE, colors, levels_up_to, opening

# The game gives a third of the usual investors in these worlds.
SCARCE_INVESTORS = 4e11

# The goal generator's constants; events/core/event_goal_system.cpp shows where each acts. Goals are sized by the
# player's income rather than by their lifetime energy, so that they stay a matter of minutes all through the event.
GOAL_SETUP = {
    1: 20,  # points for each step of difficulty
    2: -2,  # the budget is at least about a hundredth of the lifetime energy
    3: 0,
    4: 2,  # minutes of income in the budget: 2 ** (parameter 6 + difficulty / 2)
    5: 0,
    6: 1,
    7: 0.8,  # the share of the budget that goes into levels and upgrades
    9: 0.05,
    10: 1,
    12: 40,  # points for an ad
    13: 200,  # points for a special goal
    14: 1,  # special goals at once
    15: 15,  # their chance in percent
    16: 6 * HOUR,  # their lifetime
    17: 9,  # their difficulty
    18: 300,
    20: 3,
}

# Each reward with the share of the last reward's points that it takes. The first is paid by entering the event.
FIRST_REWARD_POINTS = 50
REWARDS = [
    (0, 1, "timewarp_express"),
    (0.02, 3, "gold"),
    (0.045, 2, "timewarp_express"),
    (0.08, 2, "cryptocoin"),
    (0.12, 5, "gold"),
    (0.17, 1, "timewarp_1d"),
    (0.23, 3, "cryptocoin"),
    (0.30, 15, "gold"),
    (0.45, 2, "timewarp_1d"),
    (0.60, 1, "megatoken"),
    (0.78, 1, "timewarp_7d"),
    (1, 1, "multiplier_x3"),
]


def event_tables(top_points, click_boost):
    rewards = [
        (max(FIRST_REWARD_POINTS, round(share * top_points / 50) * 50), amount, kind) for share, amount, kind in REWARDS
    ]
    return {
        "goal_rewards": [("points", "amount", "type"), *rewards],
        "parameters": [
            ("name", "value"),
            ("click_boost_multiplier", click_boost),
            ("click_boost_duration", 15),
            ("click_boost_cooldown", 10 * MINUTE),
        ],
    }


def event_world(index, first_cost, cost_step, coefficients, later_milestone, step, top_points, click_boost, **rest):
    """`later_milestone(business, level)` gives the world its rhythm, every `step` levels after the opening."""
    costs = [round_price(first_cost * 10 * cost_step**rank) for rank in range(5)]
    businesses = [Business(first_cost, coefficients[0], 1, manager_price=first_cost * 15, productivity=first_cost / 5)]
    for cost, coefficient, duration in zip(costs, coefficients[1:], (2, 5, 10, 20, 45)):
        businesses.append(Business(cost, coefficient, duration, manager_price=cost * 5))

    def milestones(business, cap):
        later = [later_milestone(business, level) for level in levels_up_to(cap, 200, step)]
        return opening([25, 50, 100, 150], [10]) + later

    return World(
        index=index,
        businesses=businesses,
        end=130,
        cap_step=step,
        pace=curve((3, 25), (5, MINUTE), (11, MINUTE), (15, 8 * MINUTE), (60, 12 * MINUTE), (130, HOUR)),
        upgrade_spacing=curve((3, 0.35), (11, 0.35), (20, 0.9)),
        dark_upgrade_spacing=curve((16, 3), (60, 4)),
        all_upgrade_period=3,
        milestones=milestones,
        group_milestones=[Milestone(level, 2, speed=True) for level in (25, 100, 200)]
        + [Milestone(level, 3) for level in range(400, 2001, 200)],
        investor_upgrades=(20, 45),
        extra_tables=event_tables(top_points, click_boost),
        goal_setup={f"parameter_{number}": GOAL_SETUP.get(number, 0) for number in range(21)},
        **rest,
    )


# Rallies: every so often one business lifts the whole market.
BULL_RUN = event_world(
    10,
    5,
    100,
    (1.11, 1.14, 1.13, 1.12, 1.11, 1.1),
    lambda business, level: Milestone(level, 2, target=ALL if level % 500 == 0 else None),
    step=100,
    top_points=12000,
    click_boost=3,
    colors=colors("#62ec96", "#62ec96", "#1d4a4a", "#07201f", "#1a9a5a", "#b0e6cf"),
)

# Small, frequent level-ups, and a boss every fifth.
PIXEL_QUEST = event_world(
    11,
    10,
    80,
    (1.1, 1.13, 1.125, 1.12, 1.115, 1.11),
    lambda business, level: Milestone(level, 4 if level % 250 == 0 else 1.5),
    step=50,
    top_points=9500,
    click_boost=4,
    dark_energy_scale=SCARCE_INVESTORS,
    colors=colors("#ff7ad9", "#7dfae4", "#3b2a86", "#130b38", "#c23aa8", "#d3c2ff"),
)

# Crop rotation: each field feeds the one before it.
YIELD_FARM = event_world(
    12,
    4,
    150,
    (1.1, 1.135, 1.12, 1.13, 1.11, 1.12),
    lambda business, level: Milestone(level, 3, target=(business - 1) % 6),
    step=100,
    top_points=15000,
    click_boost=3,
    dark_energy_scale=SCARCE_INVESTORS,
    colors=colors("#b6ec5a", "#ffd45e", "#35552f", "#12220f", "#5f9a2a", "#d5e8b5"),
)

# Long odds: rare milestones, and all of them sevens.
LUCKY_BLOCK = event_world(
    13,
    7,
    100,
    (1.117, 1.137, 1.127, 1.117, 1.127, 1.107),
    lambda business, level: Milestone(level, 7),
    step=175,
    top_points=9000,
    click_boost=7,
    dark_energy_scale=SCARCE_INVESTORS,
    colors=colors("#ff7d84", "#ffd45e", "#66203f", "#260a1a", "#c92a4c", "#f2bccb"),
)

# Rising bids: each milestone is worth a little more than the last.
MINT_GALLERY = event_world(
    14,
    8,
    200,
    (1.105, 1.14, 1.13, 1.125, 1.12, 1.115),
    lambda business, level: Milestone(level, 2 + level // 600),
    step=100,
    top_points=15000,
    click_boost=3,
    dark_energy_scale=SCARCE_INVESTORS,
    colors=colors("#ffd98a", "#8fe8d0", "#3d4470", "#14172e", "#a87a2c", "#dcd6ee"),
)

# The first event of every player: Bull Run for two days, with less to earn.
TUTORIAL = dataclasses.replace(BULL_RUN, index=100, texts_of=10, extra_tables=event_tables(10000, 3))

WORLDS = [BULL_RUN, PIXEL_QUEST, YIELD_FARM, LUCKY_BLOCK, MINT_GALLERY, TUTORIAL]

"""The three main worlds."""

import math

from design import ALL, Business, Milestone, World, curve

MINUTE = 60
HOUR = 3600


def colors(accent, progress, panel, trough, header, muted):
    return {
        "m_level_progress_fill": accent,
        "m_level_progress_back": trough,
        "m_level_up_button": "#ffc247",
        "m_progress_fill": progress,
        "m_background_panel": panel,
        "m_bottom_panel_buttons": muted,
        "m_bottom_selected_panel_buttons": "#ffffff",
        "m_event_header": header,
        "m_upgrades_managers_button_text": "#452300",
    }


def opening(speed_levels, profit_levels):
    """The first milestones of a business. The late businesses get fewer, as investors are speeding things up by then."""
    levels = sorted([*speed_levels, *profit_levels])
    return [Milestone(level, 2, speed=level in speed_levels) for level in levels]


def levels_up_to(cap, start, step):
    return [*range(start, cap, step), cap]


def group_milestones(speed_levels, start, step, last, multiplier, target=lambda level: None):
    """Gold for owning everything and at every 500, power crystals at the 250s between, and a purse at the end."""
    milestones = [Milestone(1, gold=5)] + [Milestone(level, 2, speed=True) for level in speed_levels]
    for level in sorted({*range(start, last + 1, step), *range(750, last, 250)}):
        milestone = Milestone(level, multiplier, target=target(level)) if level % step == 0 else Milestone(level)
        if level % 500 == 0:
            milestone.gold = 50 if level == last else 10
        elif level % 250 == 0:
            milestone.power_crystals = 5
        milestones.append(milestone)
    return milestones


# Neon City is the steady climb: every business looks after itself, and each thousandth level is a jackpot.


def neon_milestones(index, cap):
    if index == 9:
        cap = 9750  # Attribution reports this very level.
    step = 100 if cap < 7000 else 250
    later = [Milestone(level, 7 if level % 1000 == 0 else 3) for level in levels_up_to(cap, 500, step)]
    # The laptop's first doubling comes early, while the newcomer is still tapping it by hand.
    first = [7, 10, 75] if index == 0 else [10, 75] if index < 6 else []
    return opening([25, 50, 100, 200, 300, 400], first) + later


NEON_CITY = World(
    index=0,
    businesses=[
        # The tutorial counts on the first two rows: four runs pay for a second laptop, and the rig costs 60.
        Business(5, 1.11, 1.5, manager_price=100, productivity=1),
        Business(60, 1.145, 3, manager_price=750, productivity=4),
        Business(900, 1.135, 4, manager_price=6e3),
        Business(15e3, 1.125, 8, manager_price=90e3),
        Business(250e3, 1.115, 12, manager_price=1.5e6),
        Business(6e6, 1.105, 20, manager_price=30e6),
        Business(200e6, 1.095, 30, manager_price=900e6),
        Business(8e9, 1.088, 60, manager_price=60e9),
        Business(1.5e12, 1.078, 300, manager_price=5e12),
        Business(120e12, 1.07, 900, manager_price=300e12),
    ],
    end=302,
    cap_step=50,
    pace=curve((3, 30), (5, 70), (11.5, 69), (14, 90 * MINUTE), (30, 2 * HOUR), (300, 4 * HOUR)),
    upgrade_spacing=curve((3, 0.2), (9, 0.2), (11.5, 0.11), (13, 0.6), (30, 0.75)),
    dark_upgrade_spacing=curve((16, 2.5), (60, 3.5)),
    milestones=neon_milestones,
    group_milestones=group_milestones([50, 150, 300, 450, 550], 600, 100, 5000, 2),
    investor_upgrades=(17, 26, 45, 80, 130, 200, 270),
    discount=1e-5,
    discount_managers={index: 10.0 ** (36 + 9 * index) for index in range(10)},
    dark_managers={4: 1e5, 9: 1e8},
    fast_activate_price=20,
    colors=colors("#a672fa", "#62ec96", "#30367c", "#0d0f2b", "#6a35dc", "#bcc3f5"),
)


# Liquid Depths is a food chain: most milestones feed the next business down the list, and the last feeds the first.
# Its pace comes in tides, a few quick days and then a few slow ones.


def depths_milestones(index, cap):
    fed = (index + 1) % 10
    milestones = opening([20, 60, 120, 240], [10] if index < 6 else [])
    milestones += [Milestone(40, 2, target=fed), Milestone(180, 2, speed=True, target=fed)]
    for level in levels_up_to(cap, 300, 100):
        milestones.append(Milestone(level, 2) if level % 300 == 0 else Milestone(level, 3, target=fed))
    return sorted(milestones, key=lambda milestone: milestone.level)


def depths_pace(wealth):
    tide = 1.6 ** math.sin(2 * math.pi * (wealth - 18) / 14) if wealth > 18 else 1
    return curve((3, 40), (5, 160), (13, 110), (15, 2 * HOUR), (140, 3 * HOUR))(wealth) * tide


LIQUID_DEPTHS = World(
    index=1,
    businesses=[
        Business(8, 1.105, 2, manager_price=200, productivity=1),
        Business(120, 1.11, 3, manager_price=1e3),
        Business(1.5e3, 1.085, 5, manager_price=10e3),
        Business(30e3, 1.105, 9, manager_price=200e3),
        Business(600e3, 1.08, 15, manager_price=4e6),
        Business(15e6, 1.1, 25, manager_price=80e6),
        Business(400e6, 1.075, 40, manager_price=2e9),
        Business(12e9, 1.095, 75, manager_price=60e9),
        Business(500e9, 1.07, 150, manager_price=2e12),
        Business(25e12, 1.09, 300, manager_price=100e12),
    ],
    end=140,
    cap_step=100,
    pace=depths_pace,
    upgrade_spacing=curve((3, 0.17), (13, 0.17), (14, 0.6), (30, 0.7)),
    dark_upgrade_spacing=curve((16, 2.5), (60, 3)),
    milestones=depths_milestones,
    # Between the round hundreds, the current carries one business at a time.
    group_milestones=group_milestones(
        [50, 150, 250, 350, 450], 500, 50, 3000, 2, target=lambda level: level // 100 % 10 if level % 100 else None
    ),
    investor_upgrades=(16, 22, 35, 55, 85, 120),
    discount=0.75,
    discount_managers={1: 1e17, 3: 1e21, 5: 1e25, 7: 1e29, 9: 1e33},
    dark_managers={2: 1e3, 4: 1e5, 6: 1e7, 8: 1e9},
    fast_activate_price=20,
    colors=colors("#3fd6e8", "#62f0dc", "#14566b", "#06222e", "#1aa9b4", "#a9dfe6"),
)


# Moonshot goes in stages: long burns with little to buy, then one purchase that multiplies everything.


def moonshot_milestones(index, cap):
    milestones = opening([15, 30, 60, 100, 150, 200], [5] if index < 6 else [])
    # The three flagships pull the whole fleet along.
    if index >= 7:
        milestones.append(Milestone(225, 2, speed=True, target=ALL))
    for level in levels_up_to(cap, 250, 125):
        shared = index >= 7 and level % 500 == 0
        milestones.append(Milestone(level, 3, target=ALL) if shared else Milestone(level, 10))
    return milestones


MOONSHOT = World(
    index=2,
    businesses=[
        Business(10, 1.13, 3, manager_price=250, productivity=2),
        Business(200, 1.19, 6, manager_price=1.5e3),
        Business(5e3, 1.18, 10, manager_price=30e3),
        Business(150e3, 1.17, 20, manager_price=750e3),
        Business(6e6, 1.16, 40, manager_price=30e6),
        Business(300e6, 1.15, 90, manager_price=1.2e9),
        Business(20e9, 1.145, 240, manager_price=75e9),
        Business(2e12, 1.14, 600, manager_price=6e12),
        Business(300e12, 1.135, 1500, manager_price=900e12),
        Business(75e15, 1.13, 3600, manager_price=200e15),
    ],
    end=230,
    cap_step=125,
    pace=curve((3, 30), (5, 100), (13, 55), (15, HOUR), (230, 2 * HOUR)),
    upgrade_spacing=curve((3, 0.18), (13, 0.18), (14, 0.7), (30, 1.2)),
    dark_upgrade_spacing=curve((16, 2), (60, 4)),
    all_upgrade_period=3,
    milestones=moonshot_milestones,
    group_milestones=group_milestones([25, 100, 175, 300, 400], 500, 250, 3000, 5),
    investor_upgrades=(18, 40, 90, 160),
    dark_managers={0: 500, 2: 1e4, 4: 1e6, 6: 1e8, 8: 1e10, 9: 1e12},
    fast_activate_price=30,
    dark_energy_scale=11111111111.11111,
    colors=colors("#ff9a62", "#ffb86b", "#4a2a6e", "#1c0d2e", "#c4552d", "#dcc0f0"),
)

WORLDS = [NEON_CITY, LIQUID_DEPTHS, MOONSHOT]

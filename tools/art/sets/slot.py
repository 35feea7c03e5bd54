"""The slot event: the machine and its reels, the hacker's safe, the wheel, the event's chip and energy, packs and panels."""

import math

from drawing import *
from people import hoodie
from props import *
from sets.shop import chest
from big_event import booster, pack, panel, pointer, poster, sector, tap, tutorials

FOLDER = "art/slot"

# The event chip: a casino chip with a microchip at its heart.
BITCHIP = [
    circle(64, 64, 57, "violet", 0),
    around(8, path("M56 8H72L70 22H58Z", "cream", 0)),
    circle(64, 64, 57),
    circle(64, 64, 40, "plum", 3),
    around(4, line("M52 29V37M64 27V37M76 29V37", "#7dfae4", 3.2)),
    rect(41, 41, 46, 46, 8, "teal", 3.4),
    rect(51, 51, 26, 26, 5, "sea", 2.4),
    line("M57 58H64V64H71M57 70H62", "#d8fff8", 2.6),
    dots("#d8fff8", 2.6, (71, 58), (71, 70)),
    shine("M18 46A48 48 0 0 1 42 19"),
]

# Event energy: a battery with a bolt on it, green so that it is never taken for the main coin.
BATTERY = [
    rect(50, 8, 28, 14, 4, "silver", 3.4),
    rect(28, 18, 72, 102, 16, "lime"),
    path("M28 84H100V104Q100 120 84 120H44Q28 120 28 104Z", "green", 0),
    rect(28, 18, 72, 102, 16),
    place(64, 70, 0.56, path(BOLT, "white", 6)),
    shine("M38 36V62", 5),
]


def batteries(*spots):
    return [place(x, y, scale, BATTERY, turn=tilt) for x, y, scale, tilt in spots]


HOURGLASS = hourglass("gold", "violet")
GEMS = [
    place(36, 82, 0.5, MIND_CRYSTAL, turn=-20),
    place(92, 82, 0.5, MIND_CRYSTAL, turn=20),
    place(64, 60, 0.8, MIND_CRYSTAL),
]
COINS = [coin_stack(30, 108, 4), coin_stack(98, 108, 5), place(64, 62, 0.82, COIN)]

# The hacker: a hooded figure with a glowing visor over a laptop.
HACKER = [
    place(64, 74, 1.02, hoodie("night")),
    path("M22 78Q18 20 64 14Q110 20 106 78Q96 58 64 58Q32 58 22 78Z", "plum"),
    path("M34 74Q34 44 64 44Q94 44 94 74Q86 90 64 90Q42 90 34 74Z", "#120f2e", 3),
    rect(38, 58, 52, 13, 6.5, "teal", 2.6),
    line("M44 64H84", WHITE, 2.4, 0.7),
    path("M22 96H106L114 122H14Z", "steel"),
    rect(34, 98, 60, 16, 3, "#0b2d3a", 2.6),
    line("M40 104H60M40 109H52M66 104H86", "#7dfae4", 2.2),
    shine("M34 36Q44 22 60 20", 3.5),
]

# Casino: the lucky seven on a golden star.
SEVEN = "M32 30H96V46Q74 70 70 104H46Q50 72 72 48H32Z"
CASINO = [
    star(64, 64, 60, "gold", points=12, waist=0.78),
    circle(64, 64, 44, "red", 3.4),
    path(SEVEN, "cream"),
    shade("M72 48H96V46Q74 70 70 104H60Q64 70 84 48Z", 0.16),
    shine("M28 56A37 37 0 0 1 44 34", 3),
]

SYMBOLS = {
    "symbol_bitchip": BITCHIP,
    "symbol_energy": [glow(64, 64, 62, "#c8ff9a", 0.5), place(64, 66, 0.92, BATTERY, turn=-8)],
    "symbol_time_warp": [glow(64, 64, 62, "#ffe680", 0.45), place(64, 64, 0.96, HOURGLASS, turn=8)],
    "symbol_gold": [glow(64, 64, 62, "#ffa9d4", 0.5), GEMS],
    "symbol_coins": [glow(64, 64, 62, "#ffe680", 0.45), COINS],
    "symbol_hacker": [glow(64, 64, 62, "#7dfae4", 0.45), HACKER],
    "symbol_casino": CASINO,
}

ENERGY = {
    "energy": BATTERY,
    "energy_small": [batteries((44, 72, 0.7, -12), (84, 76, 0.66, 14)), sparkle(108, 26, 8)],
    "energy_medium": [
        batteries((30, 80, 0.56, -18), (98, 80, 0.56, 18), (64, 66, 0.72, 0)),
        sparkle(110, 22, 9),
        sparkle(16, 34, 7),
    ],
    "energy_large": [
        rect(10, 70, 108, 48, 8, "wood"),
        line("M14 94H114", INK, 2.4, 0.35),
        batteries((30, 58, 0.5, -14), (64, 50, 0.56, 0), (98, 58, 0.5, 14)),
        rect(6, 66, 116, 12, 5, "gold", 3.4),
        place(64, 98, 0.3, path(BOLT, "gold", 6)),
        sparkle(112, 20, 9),
    ],
    "energy_huge": [
        glow(64, 64, 64, "#c8ff9a", 0.6),
        batteries(
            (22, 96, 0.42, -24),
            (106, 96, 0.42, 24),
            (44, 92, 0.5, -10),
            (84, 92, 0.5, 10),
            (34, 56, 0.46, -20),
            (94, 56, 0.46, 20),
            (64, 62, 0.66, 0),
        ),
        sparkle(114, 18, 10),
        sparkle(12, 30, 8),
    ],
}


# Steel, a rim of rivets and a dial: the hacker's safe.
def _dial(x, y, radius):
    return place(
        x,
        y,
        radius / 40,
        circle(64, 64, 40, "silver"),
        around(12, line("M64 28V34", INK, 3)),
        circle(64, 64, 24, "steel", 3),
        tube("M64 64L64 46", "#eef1ff", 3),
        circle(64, 64, 7, "gold", 2.4),
    )


_SAFE_BODY = [
    rect(16, 112, 20, 12, 3, "night"),
    rect(92, 112, 20, 12, 3, "night"),
    rect(8, 8, 112, 108, 14, "steel"),
    line("M18 18H110V106H18Z", WHITE, 2, 0.25),
]
SAFE = [
    _SAFE_BODY,
    rect(20, 20, 88, 84, 8, "slate", 3.4),
    dots("#c4cbf0", 3, (28, 28), (100, 28), (28, 96), (100, 96), edge=1.6),
    _dial(58, 62, 26),
    rect(90, 48, 10, 30, 4, "silver", 3),
    shine("M16 24Q16 16 24 16", 4),
]
SAFE_OPEN = [
    _SAFE_BODY,
    rect(20, 20, 88, 84, 6, "#120f2e", 3.4),
    glow(64, 64, 54, "#ffe680", 0.8),
    place(50, 80, 0.42, BITCHIP, turn=-14),
    place(80, 84, 0.36, BITCHIP, turn=16),
    place(64, 56, 0.46, BITCHIP),
    path("M20 20L4 30V112L20 104Z", "silver"),
    place(10, 66, 0.3, _dial(64, 64, 40)),
    sparkle(100, 30, 9),
]


def _cell(inside):
    return [
        rect(8, 8, 112, 112, 18, "steel"),
        rect(18, 18, 92, 92, 12, "slate", 3),
        inside,
        shine("M16 30Q16 16 30 16", 4),
    ]


SAFE_CELL = _cell(
    [
        rect(30, 30, 68, 68, 10, "silver", 3.4),
        circle(64, 58, 10, "night", 3),
        path("M59 62H69L72 82H56Z", "night", 0),
        dots("#c4cbf0", 3.5, (24, 24), (104, 24), (24, 104), (104, 104), edge=1.6),
    ]
)
SAFE_CELL_OPEN = _cell(
    [
        rect(24, 24, 80, 80, 8, "#120f2e", 3),
        glow(64, 64, 46, "#ffe680", 0.85),
        place(64, 66, 0.56, BITCHIP, turn=-10),
        sparkle(94, 36, 8),
    ]
)
SAFE_CELL_EMPTY = _cell(
    [
        rect(24, 24, 80, 80, 8, "#120f2e", 3),
        line("M26 26L50 40M26 26L36 50M26 26L46 48M30 38Q38 36 40 30M34 46Q44 42 46 32", "#9ba6d6", 1.6, 0.5),
        ellipse(64, 96, 26, 5, "#2c2f68", 0),
    ]
)

# The wheel: six sectors in turn, a golden rim with lights and a hub; rewards are laid over it by the game.
_SECTORS = ["violet", "blue", "pink", "teal", "orange", "green"]
WHEEL = [
    circle(64, 64, 62, "gold"),
    [
        path(
            sector(i * 60 - 30, i * 60 + 30),
            Sky(MATERIALS[paint][::-1], (12, 116)) if i % 2 else paint,
            2.4,
        )
        for i, paint in enumerate(_SECTORS)
    ],
    [light(through([(64, 64), polar(64, 64, 52, i * 60 - 30), polar(64, 64, 52, i * 60 - 4)]) + "Z", 0.12) for i in range(6)],
    line(ring(64, 64, 52), INK, 3),
    [circle(*polar(64, 64, 57, i * 30 + 15), 2.6, "cream" if i % 2 else "#fff6c0", 1.4) for i in range(12)],
    circle(64, 64, 62),
    shine("M14 40A56 56 0 0 1 36 14", 3),
]
WHEEL_POINTER = [
    path("M64 122L30 36Q30 8 64 8Q98 8 98 36Z", "gold"),
    circle(64, 36, 14, "red", 3.4),
    shine("M58 30Q60 26 64 25", 3),
    shine("M40 42L60 96", 3),
]
WHEEL_HUB = [
    circle(64, 64, 44, "gold"),
    circle(64, 64, 32, "amber", 3),
    star(64, 66, 22, "cream", 3),
    shine("M32 50A34 34 0 0 1 48 32", 4),
]

# The machine: a cabinet of violet and gold with a marquee of lights. Its window for the reels is the dark glass from
# (76, 228) to (564, 548) of its 640 x 900 canvas; the three reels lie side by side across it.
MACHINE_WIDTH, MACHINE_HEIGHT = 640, 900
REEL_AREA = (76, 228, 488, 320)


def _machine():
    x, y, width, height = REEL_AREA
    lights = [
        circle(320 + 226 * math.cos(math.radians(a)), 158 - 112 * math.sin(math.radians(a)), 8, "#fff6c0" if i % 2 else "gold", 2.6)
        for i, a in enumerate(range(12, 170, 13))
        if not 60 < a < 120
    ]
    side_lights = [circle(side, py, 7, "#fff6c0" if i % 2 else "gold", 2.4) for side in (36, 604) for i, py in enumerate(range(200, 640, 44))]
    return Canvas(
        MACHINE_WIDTH,
        MACHINE_HEIGHT,
        [
            ellipse(320, 884, 290, 18, INK, 0, 0.35),
            rect(40, 640, 560, 240, 28, Sky(MATERIALS["plum"], (640, 880))),
            rect(14, 150, 612, 520, 40, Sky(MATERIALS["violet"], (150, 670))),
            shade("M14 560H626V630Q626 670 586 670H54Q14 670 14 630Z", 0.18),
            path("M60 160Q60 14 320 14Q580 14 580 160Z", Sky(MATERIALS["red"], (14, 160))),
            light("M90 130Q100 40 320 34Q230 60 200 130Z", 0.25),
            lights,
            place(320, 92, 0.84, CASINO),
            rect(40, 140, 560, 26, 10, "gold", 3.6),
            side_lights,
            rect(x - 24, y - 24, width + 48, height + 48, 26, Sky(MATERIALS["gold"], (y - 24, y + height + 24))),
            rect(x, y, width, height, 12, Sky(("#0a0826", "#211c5c", "#0a0826"), (y, y + height))),
            [line(f"M{x + width * i / 3} {y + 4}V{y + height - 4}", "#ffd45e", 5) for i in (1, 2)],
            line(f"M{x - 14} {y + height / 2}H{x + width + 14}", "#ff5f8f", 3.4, 0.7),
            path(
                f"M{x - 26} {y + height / 2 - 16}L{x - 2} {y + height / 2}L{x - 26} {y + height / 2 + 16}Z"
                f"M{x + width + 26} {y + height / 2 - 16}L{x + width + 2} {y + height / 2}L{x + width + 26} {y + height / 2 + 16}Z",
                "red",
                3,
            ),
            rect(60, 590, 520, 40, 14, "navy", 3.4),
            line("M80 604H560", WHITE, 3, 0.2),
            rect(90, 700, 460, 120, 22, Sky(MATERIALS["night"], (700, 820)), 3.4),
            rect(180, 842, 280, 22, 11, "#120f2e", 3),
        ],
    )


MACHINE = _machine()

REEL_WINDOW = Canvas(
    160,
    320,
    [
        rect(0, 0, 160, 320, 10, Sky(("#8c92c8", "#f4f6ff", "#ffffff", "#f4f6ff", "#8c92c8"), (0, 320)), 0),
        rect(0, 0, 160, 28, 0, INK, 0, 0.18),
        rect(0, 292, 160, 28, 0, INK, 0, 0.18),
        light("M10 40H30V280H10Z", 0.35),
    ],
)

LEVER = Canvas(
    128,
    360,
    [
        rect(34, 250, 60, 96, 14, "navy"),
        rect(50, 84, 28, 190, 12, "silver"),
        shine("M58 100V250", 4),
        circle(64, 60, 44, "red"),
        shine("M38 48A30 30 0 0 1 54 28", 6),
        rect(30, 300, 68, 16, 6, "gold", 3.4),
    ],
)

SPIN_BUTTON_GLOW = [
    glow(64, 64, 64, "#ffe680", 0.9),
    line(ring(64, 64, 50), "#fff6c0", 5, 0.8),
    line(ring(64, 64, 58), "#ffd45e", 3, 0.45),
    [sparkle(*polar(64, 64, 54, a), r) for a, r in ((30, 9), (150, 6), (250, 8))],
]

# A cabinet lamp lit, in white so that the machine can tint it: a soft halo round a bright core.
LAMP_GLOW = [
    glow(64, 64, 64, "#ffffff", 0.85),
    glow(64, 64, 30, "#ffffff", 1),
    circle(64, 64, 14, "#ffffff", 0),
]


PACKS = {
    "pack_free": pack("#c8ff9a", place(58, 70, 0.84, gift("green", "gold"), turn=-6), batteries((100, 88, 0.42, 14))),
    "pack_ad": pack("#9fe9ff", place(54, 62, 0.82, television()), batteries((98, 90, 0.46, 12))),
    "pack_gold_1": pack(
        "#ffa9d4", batteries((46, 68, 0.6, -12), (82, 72, 0.56, 14)), place(98, 102, 0.34, MIND_CRYSTAL)
    ),
    "pack_gold_2": pack(
        "#ffa9d4",
        batteries((30, 74, 0.5, -16), (98, 74, 0.5, 16), (64, 62, 0.64, 0)),
        place(24, 106, 0.3, MIND_CRYSTAL, turn=-14),
        place(104, 106, 0.3, MIND_CRYSTAL, turn=14),
    ),
    "pack_iap_1": pack("#c8ff9a", batteries((50, 70, 0.72, -10)), place(92, 94, 0.42, BITCHIP)),
    "pack_iap_2": pack(
        "#c8ff9a", batteries((36, 74, 0.6, -14), (76, 66, 0.66, 8)), place(100, 100, 0.38, BITCHIP, turn=12)
    ),
    "pack_iap_3": [place(64, 60, 1, ENERGY["energy_medium"]), place(28, 104, 0.36, BITCHIP), place(100, 106, 0.34, BITCHIP)],
    "pack_iap_4": [place(64, 56, 1, ENERGY["energy_large"]), place(26, 108, 0.34, BITCHIP), place(64, 112, 0.3, BITCHIP), place(102, 108, 0.34, BITCHIP)],
    "pack_iap_5": [
        glow(64, 64, 64, "#ffe680", 0.6),
        chest("plum", batteries((44, 44, 0.38, -14), (84, 44, 0.38, 14), (64, 38, 0.42, 0))),
        place(106, 104, 0.32, BITCHIP),
        sparkle(118, 12, 9),
        sparkle(10, 30, 7),
    ],
}


def _small_machine():
    """The machine as an icon: its marquee, three reels and the lever."""
    return [
        tube("M106 60V34", "#c4cbf0", 4),
        circle(106, 30, 8, "red", 3),
        rect(14, 40, 86, 80, 12, "violet"),
        path("M20 42Q20 10 57 10Q94 10 94 42Z", "red"),
        star(57, 28, 10, "gold", 2.4),
        rect(22, 52, 70, 40, 6, "gold", 3),
        [rect(x, 57, 18, 30, 3, "white", 2.4) for x in (27, 48, 69)],
        [move(x + 9, 72, line("M-4 -6H5L-1 7", "#dc2848", 3.6)) for x in (27, 48, 69)],
        rect(26, 100, 62, 12, 5, "night", 2.6),
        shine("M20 60Q20 52 26 50", 3),
    ]


SMALL_MACHINE = _small_machine()

_SKY = ("#1c0b4a", "#3a1385", "#6a1f9c")
OFFERS = {
    "trigger_offer": poster(
        900,
        420,
        _SKY,
        "#ff9ad0",
        place(170, 290, 1.8, SMALL_MACHINE, turn=-6),
        place(740, 300, 1.6, BITCHIP, turn=10),
        [place(x, y, 0.56, BITCHIP, turn=tilt) for x, y, tilt in ((640, 80, -18), (270, 84, 20), (830, 150, 8))],
        place(450, 236, 2.5, PACKS["pack_iap_5"]),
    ),
    "booster": booster(BATTERY, "#c8ff9a"),
    "event_banner": poster(
        900,
        420,
        _SKY,
        "#ff9ad0",
        [place(x, y, 0.6, BITCHIP, turn=t) for x, y, t in ((140, 110, -16), (770, 120, 18), (820, 300, -8))],
        place(150, 300, 1.2, BATTERY, turn=-14),
        place(450, 236, 3.1, SMALL_MACHINE),
    ),
    "side_button": SMALL_MACHINE,
}


RULES_PANEL = panel(
    900,
    360,
    place(130, 180, 1.7, SMALL_MACHINE),
    pointer(265, 180),
    place(400, 180, 1.4, BITCHIP),
    pointer(530, 180),
    place(640, 190, 1.1, SAFE),
    place(790, 180, 1.2, WHEEL),
    place(790, 120, 0.4, WHEEL_POINTER),
)


# The tasks button, a task's claim button, the spin button, the safe's cells, a milestone, the list of rewards, the
# wheel and the shop.
_SPIN = panel(
    600,
    360,
    place(230, 175, 2.3, SMALL_MACHINE),
    circle(450, 220, 56, "gold"),
    circle(450, 220, 40, "amber", 3),
    place(450, 220, 0.5, chevrons("cream", 1)),
    tap(450, 230),
)
_SAFE = panel(
    600,
    360,
    [
        place(150 + 100 * column, 110 + 110 * row, 0.8, SAFE_CELL_OPEN if (row, column) == (0, 1) else SAFE_CELL)
        for row in range(2)
        for column in range(4)
    ],
    tap(260, 130),
)
_WHEEL = panel(600, 360, place(300, 190, 2.3, WHEEL), place(300, 190, 0.9, WHEEL_HUB), place(300, 44, 0.7, WHEEL_POINTER))
_TASKS, _CLAIM, _MILESTONE, _REWARDS, _SHOP = tutorials(BITCHIP, ENERGY["energy_medium"])
TUTORIALS = {
    f"tutorial_{i + 1}": picture
    for i, picture in enumerate((_TASKS, _CLAIM, _SPIN, _SAFE, _MILESTONE, _REWARDS, _WHEEL, _SHOP))
}

PICTURES = {
    "machine": MACHINE,
    "reel_window": REEL_WINDOW,
    "lever": LEVER,
    "spin_button_glow": SPIN_BUTTON_GLOW,
    "lamp_glow": LAMP_GLOW,
    **SYMBOLS,
    "bitchip": BITCHIP,
    **ENERGY,
    "safe": SAFE,
    "safe_open": SAFE_OPEN,
    "safe_cell": SAFE_CELL,
    "safe_cell_open": SAFE_CELL_OPEN,
    "safe_cell_empty": SAFE_CELL_EMPTY,
    "wheel": WHEEL,
    "wheel_pointer": WHEEL_POINTER,
    "wheel_hub": WHEEL_HUB,
    **PACKS,
    **OFFERS,
    "rules_panel": RULES_PANEL,
    **TUTORIALS,
}

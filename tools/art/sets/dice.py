"""The dice event: a lantern-lit board, its tiles and pawn, the dice, the event's chip, the gift, the mini slot, packs
and panels."""

from random import Random

from big_event import booster, pack, panel, pointer, poster, sector, tap, tutorials
from drawing import *
from props import *
from sets.shop import chest
from scenery import HEIGHT, WIDTH, backdrop, ridge, stars
from sets.slot import WHEEL, WHEEL_POINTER

FOLDER = "art/dice"

PIPS = {
    1: [(64, 64)],
    2: [(38, 38), (90, 90)],
    3: [(36, 36), (64, 64), (92, 92)],
    4: [(38, 38), (90, 38), (38, 90), (90, 90)],
    5: [(36, 36), (92, 36), (64, 64), (36, 92), (92, 92)],
    6: [(40, 34), (88, 34), (40, 64), (88, 64), (40, 94), (88, 94)],
}


def face(count, paint="white", pip="#2a2660"):
    """One face of a die, filling the square; the one is red and larger, as on real dice."""
    return [
        rect(8, 8, 112, 112, 26, paint),
        shade("M118 40V92Q118 118 92 118H40Q70 110 118 40Z", 0.1),
        dots("#e0345a", 16, *PIPS[1]) if count == 1 else dots(pip, 10.5, *PIPS[count]),
        shine("M22 52Q22 22 52 22", 5),
    ]


def _onto(origin, across, down, *parts):
    """Lays a square drawing onto the parallelogram from `origin` along `across` and `down`."""
    (x, y), (ax, ay), (dx, dy) = origin, across, down
    steps = " ".join(number(value) for value in (ax / 128, ay / 128, dx / 128, dy / 128, x, y))
    return Group(f"matrix({steps})", (ax**2 + ay**2) ** 0.5 / 128, parts)


def cube(top=1, left=2, right=3, paint="white", pip="#2a2660"):
    """A die seen from above and a little from the side: its top, left and right faces."""
    return [
        path("M64 8L118 36V92L64 120L10 92V36Z", INK, OUTLINE * 2),
        _onto((64, 6), (56, 29), (-56, 29), face(top, paint, pip)),
        _onto((8, 36), (56, 29), (0, 56), face(left, paint, pip)),
        _onto((64, 65), (56, -29), (0, 56), face(right, paint, pip)),
        shade("M64 64L120 35V92L64 121Z", 0.22),
        shade("M8 35L64 64V121L8 92Z", 0.08),
    ]


DIE = cube()
ETHER = [
    circle(64, 64, 57, "blue", 0),
    around(6, path("M55 8H73L71 22H57Z", "ice", 0)),
    circle(64, 64, 57),
    circle(64, 64, 40, "sea", 3),
    glow(64, 64, 38, "#bff6ff", 0.9),
    path("M64 30L80 64L64 98L48 64Z", "ice", 3),
    path("M64 30L80 64L64 72Z", "#9fe9ff", 0),
    path("M64 72L80 64L64 98Z", "#5ab7e6", 0),
    line("M48 64L64 72L80 64M64 72V98", "#2a6cf0", 2, 0.5),
    path("M64 30L80 64L64 98L48 64Z", None, 3),
    sparkle(88, 40, 7),
    shine("M18 46A48 48 0 0 1 42 19"),
]


def dice_at(*spots):
    return [place(x, y, scale, cube(*faces), turn=tilt) for x, y, scale, tilt, faces in spots]


PAIR = dice_at((44, 74, 0.62, -10, (5, 4, 1)), (86, 58, 0.58, 12, (6, 2, 3)))
CURRENCIES = {
    "ether": ETHER,
    "dice": PAIR,
    "dice_small": [place(64, 66, 0.76, DIE, turn=-8), sparkle(108, 26, 8)],
    "dice_medium": [
        dice_at((32, 84, 0.5, -14, (3, 6, 2)), (96, 84, 0.5, 14, (4, 1, 5)), (64, 56, 0.6, 0, (5, 3, 1))),
        sparkle(110, 22, 9),
    ],
    "dice_large": [
        dice_at((96, 104, 0.36, 18, (2, 1, 3)), (24, 108, 0.32, -20, (6, 5, 4))),
        path("M28 30H100L92 114Q90 120 84 120H44Q38 120 36 114Z", "wine"),
        path("M28 30H100L99 42H29Z", "gold", 3),
        line("M34 64H94M36 88H92", "#ffd45e", 3, 0.6),
        dice_at((48, 24, 0.34, -16, (1, 2, 3)), (80, 20, 0.36, 14, (5, 6, 4))),
        shine("M40 52L46 104", 4),
        sparkle(112, 24, 9),
    ],
    "dice_huge": [
        glow(64, 64, 64, "#ffd98a", 0.6),
        dice_at(
            (22, 100, 0.4, -20, (3, 2, 1)),
            (106, 100, 0.4, 20, (6, 4, 5)),
            (46, 96, 0.44, -6, (2, 5, 3)),
            (84, 96, 0.44, 8, (1, 3, 6)),
            (36, 62, 0.42, -16, (4, 6, 2)),
            (92, 62, 0.42, 16, (5, 1, 4)),
            (64, 54, 0.54, 0, (1, 2, 3)),
        ),
        sparkle(114, 18, 10),
        sparkle(12, 30, 8),
    ],
}

FACES = {f"die_face_{count}": face(count) for count in range(1, 7)}

# The pawn stands on a tall canvas; its foot is at (64, 176).
PAWN = Canvas(
    128,
    192,
    [
        ellipse(64, 170, 52, 17, "wine"),
        path("M12 160V170A52 17 0 0 0 116 170V160Z", "wine"),
        ellipse(64, 158, 52, 17, "red"),
        path("M30 156Q48 132 50 94H78Q80 132 98 156Q64 170 30 156Z", "red"),
        shade("M72 96H78Q80 132 98 156Q86 162 74 162Q80 130 72 96Z", 0.16),
        ellipse(64, 94, 28, 9, "gold", 3.4),
        circle(64, 56, 34, "red"),
        shade("M90 40A34 34 0 0 1 60 90Q86 78 90 40Z", 0.16),
        shine("M44 42A24 24 0 0 1 60 28", 5),
        shine("M46 150Q54 130 56 104", 4),
    ],
)
PAWN_SHADOW = Canvas(128, 48, [ellipse(64, 24, 60, 20, Glow(INK, 0.9), 0)])

# A plain tile of the ring: a slab seen from above, its front edge showing.
def _tile(top, side, *marks):
    return [
        rect(8, 24, 112, 96, 22, side),
        rect(8, 8, 112, 96, 22, top),
        line("M22 20H106V92H22Z", WHITE, 2, 0.2),
        marks,
        shine("M20 40Q20 20 40 20", 4),
    ]


TILE = _tile("cream", "bronze")
TILE_START = _tile(
    "gold",
    "amber",
    tube("M40 88V26", "#eef1ff", 4),
    path("M42 26H92L80 42L92 58H42Z", "green", 3.4),
    place(82, 82, 0.3, chevrons("white", 2)),
)

GIFT_BOX = [
    both_sides(path("M64 38Q50 6 34 14Q22 30 44 38Z", "gold")),
    rect(22, 54, 84, 62, 7, "teal"),
    dots("#c8fff2", 5, (34, 72), (46, 98), (84, 70), (96, 96), (38, 108)),
    shade("M24 58H104V67H24Z"),
    rect(14, 37, 100, 23, 6, "teal"),
    dots("#c8fff2", 4, (26, 48), (100, 46)),
    rect(54, 37, 20, 79, 2, "gold", 3.4),
    shine("M22 45H42", 3.5),
]
GIFT_BOX_OPEN = [
    glow(64, 60, 62, "#ffe680", 0.9),
    light("".join(through([(64, 62), polar(64, 62, 70, a - 7), polar(64, 62, 70, a + 7)]) + "Z" for a in (-50, -25, 0, 25, 50)), 0.35),
    rect(22, 58, 84, 58, 7, "teal"),
    dots("#c8fff2", 5, (34, 76), (46, 100), (84, 74), (96, 98)),
    path("M22 58H106V70H22Z", "#0b4a52", 0, 0.6),
    rect(54, 58, 20, 58, 2, "gold", 3.4),
    turn(-24, rect(6, 28, 74, 20, 6, "teal"), rect(34, 28, 18, 20, 2, "gold", 3.2), about=(40, 38)),
    sparkle(98, 26, 9),
    sparkle(28, 16, 6),
]

TILE_ICONS = {
    "tile_ether": [
        place(42, 80, 0.56, ETHER, turn=-14),
        place(86, 76, 0.5, ETHER, turn=12),
        place(64, 50, 0.62, ETHER),
    ],
    "tile_dice": [
        tube("M18 58Q30 18 72 16", "#ffd98a", 4),
        dice_at((50, 82, 0.58, -14, (3, 1, 2)), (92, 60, 0.5, 16, (6, 5, 4))),
    ],
    "tile_gold": [
        place(36, 82, 0.5, MIND_CRYSTAL, turn=-20),
        place(92, 82, 0.5, MIND_CRYSTAL, turn=20),
        place(64, 60, 0.8, MIND_CRYSTAL),
    ],
    "tile_gift": place(64, 66, 0.96, GIFT_BOX, turn=-6),
    "tile_lucky_wheel": [place(64, 70, 0.82, WHEEL), place(64, 16, 0.3, WHEEL_POINTER)],
}

# The mini slot's drum: one face of it, seen straight on; the game bends and fades the faces as they turn.
DRUM = Canvas(
    360,
    120,
    [
        rect(0, 0, 360, 120, 16, Sky(("#c9c3e8", "#fffbea", "#fffbea", "#c9c3e8"), (0, 120)), 0),
        rect(0, 0, 360, 10, 0, "gold", 0),
        rect(0, 110, 360, 10, 0, "gold", 0),
        line("M0 10H360M0 110H360", INK, 3, 0.5),
    ],
)
DRUM_WINDOW = (50, 60, 300, 320)


def _drum_frame():
    # The window is a hole: the inner outline is wound the other way.
    x, y, width, height = DRUM_WINDOW
    frame = f"M20 20H380V420H20Z M{x} {y}V{y + height}H{x + width}V{y}Z"
    return Canvas(
        400,
        440,
        [
            path(frame, Sky(MATERIALS["wine"], (20, 420))),
            rect(x - 10, y - 10, width + 20, height + 20, 14, None, 6),
            line(f"M{x - 8} {y - 8}H{x + width + 8}V{y + height + 8}H{x - 8}Z", "#ffd45e", 5),
            [circle(px, 38, 7, "#fff6c0" if i % 2 else "gold", 2.4) for i, px in enumerate(range(50, 360, 34))],
            [circle(px, 402, 7, "gold" if i % 2 else "#fff6c0", 2.4) for i, px in enumerate(range(50, 360, 34))],
            path("M8 200L40 220L8 240ZM392 200L360 220L392 240Z", "gold", 3.4),
            shine("M32 60Q32 34 58 32", 5),
        ],
    )


DRUM_FRAME = _drum_frame()
TILE_ICONS["tile_mini_slot"] = [
    rect(10, 18, 108, 92, 16, "wine"),
    rect(22, 30, 84, 68, 8, Sky(("#8c86b8", "#fffbea", "#8c86b8"), (30, 98)), 3),
    place(64, 64, 0.36, ETHER),
    line("M22 46H106M22 82H106", INK, 2, 0.3),
    path("M6 54L20 64L6 74Z", "gold", 3),
    path("M122 54L108 64L122 74Z", "gold", 3),
]

_CELLS = ["navy", "plum"]
MULTIPLIER_WHEEL = [
    circle(64, 64, 62, "silver"),
    [
        path(
            sector(i * 60 - 30, i * 60 + 30),
            _CELLS[i % 2],
            2.4,
        )
        for i in range(6)
    ],
    [circle(*polar(64, 64, 34, i * 60), 12, "#ffffff", 0, 0.12) for i in range(6)],
    [line(through([(64, 64), polar(64, 64, 52, i * 60 + 30)]), "#ffd45e", 3) for i in range(6)],
    [circle(*polar(64, 64, 57, i * 60 + 30), 3.4, "gold", 1.8) for i in range(6)],
    circle(64, 64, 62),
    circle(64, 64, 14, "gold", 3),
    circle(64, 64, 6, "red", 2),
    shine("M14 40A56 56 0 0 1 36 14", 3),
]


def burst(text, paint):
    return [
        star(64, 64, 62, "gold", points=14, waist=0.78),
        star(64, 64, 50, paint, 3.4, points=14, waist=0.82),
        figures(text, 64, 66, 3.3 / (len(text) + 0.4)),
        shine("M30 46A38 38 0 0 1 46 30", 3),
    ]


BURSTS = {
    "burst_x2": burst("x2", "green"),
    "burst_x3": burst("x3", "blue"),
    "burst_x5": burst("x5", "violet"),
    "burst_x10": burst("x10", "red"),
}

DICE_HAND = [place(59, 59, 0.96, HAND), place(100, 102, 0.36, DIE, turn=14)]

PACKS = {
    "pack_free": pack("#ffe680", place(56, 70, 0.84, gift("green", "gold"), turn=-6), dice_at((100, 92, 0.36, 14, (1, 2, 3)))),
    "pack_ad": pack("#9fe9ff", place(54, 62, 0.82, television()), dice_at((100, 94, 0.38, 12, (5, 3, 1)))),
    "pack_gold_1": pack("#ffa9d4", dice_at((52, 66, 0.56, -10, (4, 1, 2))), place(94, 100, 0.36, MIND_CRYSTAL)),
    "pack_gold_2": pack(
        "#ffa9d4",
        PAIR,
        place(24, 108, 0.3, MIND_CRYSTAL, turn=-14),
        place(104, 108, 0.3, MIND_CRYSTAL, turn=14),
    ),
    "pack_iap_1": pack("#ffd98a", dice_at((50, 66, 0.66, -10, (6, 2, 3))), place(94, 96, 0.4, ETHER)),
    "pack_iap_2": pack("#ffd98a", PAIR, place(104, 104, 0.36, ETHER, turn=12)),
    "pack_iap_3": [
        place(64, 60, 1, CURRENCIES["dice_medium"]),
        place(28, 106, 0.34, ETHER),
        place(100, 108, 0.32, ETHER),
    ],
    "pack_iap_4": [
        place(64, 56, 0.96, CURRENCIES["dice_large"]),
        [place(x, 110, 0.3, ETHER) for x in (26, 64, 102)],
    ],
    "pack_iap_5": [
        glow(64, 64, 64, "#ffe680", 0.6),
        chest("wood", dice_at((44, 44, 0.32, -14, (1, 2, 3)), (84, 44, 0.32, 14, (5, 6, 4)), (64, 36, 0.36, 0, (6, 3, 2)))),
        place(106, 104, 0.32, ETHER),
        sparkle(118, 12, 9),
        sparkle(10, 30, 7),
    ],
}

_SKY = ("#08283a", "#0f4a5c", "#1f6e6a")
_ACCENT = "#ffb85e"


def _ring(size, tile, spots=()):
    """A square ring of 24 tiles, seven a side, laid out for a picture `size` units across."""
    step = size / 7
    places = [(i, 0) for i in range(7)] + [(6, i) for i in range(1, 7)] + [(i, 6) for i in range(5, -1, -1)]
    places += [(0, i) for i in range(5, 0, -1)]
    return [
        place((column + 0.5) * step, (row + 0.5) * step, step / 128 * 0.92, spots[index] if index in spots else tile)
        for index, (column, row) in enumerate(places)
    ]


_BOARD_SPOTS = {0: TILE_START, 3: _tile("cream", "bronze", place(64, 56, 0.6, GIFT_BOX)), 9: _tile("cream", "bronze", place(64, 56, 0.6, ETHER))}
SMALL_BOARD = [
    rect(4, 4, 120, 120, 14, "sea"),
    move(8, 8, Group("scale(0.875)", 0.875, (_ring(128, TILE, _BOARD_SPOTS),))),
]


def _pawn(x, y, scale):
    """The pawn's tall canvas, with its foot at the point."""
    return Group(f"translate({number(x - 64 * scale)} {number(y - 176 * scale)}) scale({number(scale)})", scale, (PAWN.drawing,))


SIDE_BUTTON = [
    glow(64, 64, 62, _ACCENT, 0.5),
    place(40, 86, 0.52, DIE, turn=-10),
    _pawn(82, 118, 0.56),
    sparkle(20, 24, 8),
]

OFFERS = {
    "trigger_offer": poster(
        900,
        420,
        _SKY,
        _ACCENT,
        place(190, 290, 2, CURRENCIES["dice_medium"], turn=-6),
        place(710, 290, 1.6, ETHER, turn=8),
        place(600, 110, 0.56, ETHER, turn=-18),
        place(300, 96, 0.5, ETHER, turn=20),
        _pawn(450, 400, 2.1),
    ),
    "booster": booster(DIE, "#ffd98a"),
    "event_banner": poster(
        900,
        420,
        _SKY,
        _ACCENT,
        [place(x, y, 0.56, ETHER, turn=tilt) for x, y, tilt in ((130, 110, -16), (780, 110, 18))],
        dice_at((190, 300, 1.3, -14, (5, 1, 3)), (720, 300, 1.2, 14, (6, 4, 2))),
        place(450, 230, 2.7, SMALL_BOARD),
        _pawn(450, 290, 0.9),
    ),
    "side_button": SIDE_BUTTON,
    "offer_icon": [star(64, 64, 60, "red", points=12, waist=0.8), place(64, 66, 0.66, DIE)],
}


def _roofs(chance, paint, level):
    """Pavilions on the far hill, their roofs curling up at the ends."""
    parts = []
    for x in (150, 470, 1010, 1300):
        width, height = chance.randrange(150, 230), chance.randrange(90, 150)
        top = level - height
        parts += [
            rect(x - width * 0.35, top + 40, width * 0.7, height, 0, paint, 0),
            path(
                f"M{x - width / 2 - 30} {top + 30}Q{x - width / 4} {top + 50} {x} {top - 10}"
                f"Q{x + width / 4} {top + 50} {x + width / 2 + 30} {top + 30}Q{x} {top + 60} {x - width / 2 - 30} {top + 30}Z",
                paint,
                0,
            ),
            [rect(x - width * 0.25 + i * width * 0.2, top + 70, width * 0.1, 34, 3, "#ffb85e", 0, 0.35) for i in range(3)],
        ]
    return parts


def _lantern(x, y, size=1):
    return [
        glow(x, y, 75 * size, "#ffb85e", 0.5),
        rect(x - 3 * size, y - 50 * size, 6 * size, 24 * size, 2, "#2a1a2a", 0),
        ellipse(x, y, 26 * size, 32 * size, Sky(("#ffcf6e", "#ee5a24")), 0, 0.9),
        line(f"M{x - 20 * size} {y}H{x + 20 * size}", "#8a2a1c", 3, 0.5),
        rect(x - 9 * size, y + 28 * size, 18 * size, 8 * size, 2, "#8a2a1c", 0, 0.8),
    ]


def _bush(x, y, size, paint):
    return [circle(x + dx * size, y + dy * size, r * size, paint, 0) for dx, dy, r in ((-60, 10, 60), (50, 14, 56), (0, -20, 72))]


def _board():
    """Night over a lantern garden; the ring of tiles lies on the stone square in the middle."""
    chance = Random(15)
    sag = [(x, 150 + 130 * (1 - ((x - 720) / 760) ** 2)) for x in range(-40, WIDTH + 41, 40)]
    paving = "".join(f"M{x} 660V1840" for x in range(270, 1200, 150)) + "".join(
        f"M130 {y}H1310" for y in range(800, 1800, 150)
    )
    return backdrop(
        ("#06141f", "#0b2a38", "#0f3b45", "#0a2630"),
        stars(chance, 90, 560, "#ffe9b0"),
        glow(1120, 200, 200, "#fff6d8", 0.35),
        circle(1120, 200, 64, "#fff3cf", 0, 0.85),
        ridge(chance, 500, 50, 180, "#0a1f2a"),
        _roofs(chance, "#0a1a24", 560),
        ridge(chance, 580, 30, 120, "#0c2732"),
        line(through(sag), "#2a1a2a", 4),
        [_lantern(x, y + 40) for x, y in sag[2::4]],
        glow(720, 1300, 900, "#ffb85e", 0.14),
        _bush(80, 700, 1.2, "#0d2e2c"),
        _bush(1360, 720, 1.3, "#0d2e2c"),
        rect(90, 620, 1260, 1260, 80, "#0e2a30", 0),
        rect(120, 650, 1200, 1200, 64, Sky(("#1d4c4a", "#133b3d")), 0),
        line(paving, "#0b2a2e", 4, 0.6),
        line("M180 710H1260V1790H180Z", "#ffd98a", 4, 0.18),
        place(720, 1250, 4, path("M64 14L76 52L114 64L76 76L64 114L52 76L14 64L52 52Z", "#ffd98a", 0, 0.08)),
        line(ring(720, 1250, 300), "#ffd98a", 4, 0.12),
        [_lantern(x, y, 0.8) for x, y in ((150, 660), (1290, 660), (150, 1840), (1290, 1840))],
        path(f"M560 1880L480 {HEIGHT + 8}H960L880 1880Z", "#10303a", 0),
        [ellipse(720, y, 120 + (y - 1900) * 0.3, 18, "#174048", 0) for y in range(1960, HEIGHT, 120)],
        _bush(220, 2200, 1.4, "#0b2624"),
        _bush(1230, 2240, 1.5, "#0b2624"),
        ellipse(300, 2030, 200, 60, "#0c3346", 0),
        ellipse(300, 2030, 30, 8, "#fff3cf", 0, 0.3),
    )


def _table():
    """The table that the ring of tiles lies on: a wooden rim with brass studs, felt that the lanterns light from the
    middle, and five pips pressed faintly into it where the dice fall."""
    size = 1080
    middle = size / 2
    studs = [(x, y) for x in (19, size - 19) for y in range(150, size - 100, 130)]
    studs += [(x, y) for y in (19, size - 19) for x in range(150, size - 100, 130)]
    pips = [(middle + dx, 390 + dy) for dx, dy in ((-80, -80), (80, -80), (0, 0), (-80, 80), (80, 80))]
    return Canvas(
        size,
        size,
        [
            rect(4, 4, size - 8, size - 8, 60, Sky(("#8a5630", "#4c2c18")), 6),
            line(f"M50 16H{size - 50}", "#ffd9a0", 4, 0.3),
            [circle(x, y, 6, "#ffd45e", 0, 0.8) for x, y in studs],
            rect(36, 36, size - 72, size - 72, 44, Sky(("#1f6b5c", "#15504a", "#0d3936")), 4),
            glow(middle, middle, 420, "#8ef0c8", 0.2),
            line(ring(middle, middle, 330), "#bff6e0", 4, 0.1),
            line(f"M104 104H{size - 104}V{size - 104}H104Z", "#0a2c2a", 10, 0.35),
            [circle(x, y, 24, "#0a2c2a", 0, 0.3) for x, y in pips],
        ],
    )


_ROLL = panel(
    600,
    360,
    dice_at((200, 170, 1.1, -14, (5, 1, 3)), (320, 140, 1, 16, (6, 2, 4))),
    circle(470, 230, 60, "green"),
    circle(470, 230, 44, "lime", 3),
    place(470, 230, 0.5, chevrons("white", 1)),
    tap(470, 240, hand=DICE_HAND),
)
_BOARD_PANEL = panel(600, 360, place(300, 180, 2.6, SMALL_BOARD), _pawn(300, 200, 0.7))
_TASKS, _CLAIM, _MILESTONE, _REWARDS, _SHOP = tutorials(ETHER, CURRENCIES["dice_medium"], DICE_HAND)
TUTORIALS = {
    f"tutorial_{i + 1}": picture
    for i, picture in enumerate((_TASKS, _CLAIM, _ROLL, _MILESTONE, _REWARDS, _BOARD_PANEL, _SHOP))
}

RULES_PANEL = panel(
    900,
    360,
    place(130, 180, 1.5, PAIR),
    pointer(265, 180),
    place(410, 180, 1.9, SMALL_BOARD),
    pointer(555, 180),
    place(680, 130, 0.8, ETHER),
    place(800, 130, 0.8, GIFT_BOX),
    place(680, 250, 0.8, TILE_ICONS["tile_lucky_wheel"]),
    place(800, 250, 0.8, TILE_ICONS["tile_mini_slot"]),
)

PICTURES = {
    "board": _board(),
    "table": _table(),
    "tile_glow": [glow(64, 64, 64, "#9dffc6", 0.55)],
    "die_back": [rect(6, 6, 116, 116, 28, "#1c1640", 0)],
    "tile": TILE,
    "tile_start": TILE_START,
    **TILE_ICONS,
    "pawn": PAWN,
    "pawn_shadow": PAWN_SHADOW,
    **FACES,
    "die_side": DIE,
    "dice_hand": DICE_HAND,
    **CURRENCIES,
    "gift_box": GIFT_BOX,
    "gift_box_open": GIFT_BOX_OPEN,
    "drum": DRUM,
    "drum_frame": DRUM_FRAME,
    "multiplier_wheel": MULTIPLIER_WHEEL,
    **BURSTS,
    **PACKS,
    **OFFERS,
    "rules_panel": RULES_PANEL,
    **TUTORIALS,
}

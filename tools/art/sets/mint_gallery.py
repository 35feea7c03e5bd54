"""World 14: anything is art once somebody bids."""

from random import Random

from drawing import *
from event_set import event_pictures
from people import *
from props import *
from scenery import *

FOLDER = "worlds/14/art"

_COIN = coin(
    [
        rect(40, 42, 48, 44, 3, "cream", 3),
        path("M44 82L58 62L68 74L75 67L85 82Z", "sea", 0),
        circle(76, 53, 5, "amber", 0),
    ],
    "gold",
    "teal",
)


def _gavel(x, y, scale, tilt):
    return place(
        x,
        y,
        scale,
        rect(57, 40, 14, 80, 6, "wood"),
        rect(28, 12, 72, 38, 6, "brown"),
        both_sides(rect(24, 8, 14, 46, 5, "gold")),
        turn=tilt,
    )


def _beret(felt):
    return [tube("M62 14V7", "#2c2f68", 1), turn(-10, ellipse(62, 27, 38, 14, felt), about=(62, 27))]


def _laurel():
    return both_sides([turn(angle, ellipse(64, 21, 8, 4, "green", 2.2), about=(64, 54)) for angle in (-68, -46, -24)])


BUSINESSES = [
    [
        tube("M64 8V20M44 90L32 119M84 90L96 119", "#c8864a", 4),
        rect(20, 18, 82, 72, 4, "white"),
        path("M38 30h10v10h26v-10h10v42h-8v8h-30v-8h-8Z", "#ffb03d", 0),
        path("M46 50h8v8h-8ZM68 50h8v8h-8ZM54 66h14v6h-14Z", INK, 0),
        rect(14, 86, 94, 9, 3, "wood", 3.2),
        turn(28, rect(102, 34, 12, 48, 2, "pink", 3), path("M102 82H114L108 96Z", "sand", 3), about=(108, 64)),
    ],
    [
        path("M116 70A53 53 0 1 0 70 116Z", "white"),
        path("M106 68A43 43 0 1 0 68 106Z", Sky(("#ff9ad8", "#b88aff", "#7dfae4")), 0),
        star(61, 60, 33, "gold", 3.2),
        dots(INK, 2.6, (54, 58), (68, 58)),
        line("M56 66q5 5 10 0", INK, 2.4),
        path("M116 70Q76 68 70 116Z", "silver"),
        sparkle(112, 16, 10),
    ],
    [
        tube("M40 26L64 8L88 26", "#c4cbf0", 1),
        rect(10, 24, 108, 94, 5, "gold"),
        dots("amber", 7, (14, 28), (114, 28), (14, 114), (114, 114), edge=3),
        rect(23, 37, 82, 68, 2, "blue", 3.2),
        path("M40 104V52L54 62H74L88 52V104Z", "orange", 3.2),
        place(64, 78, 0.72, sunglasses()),
        line("M56 93q4 5 8 0q4 5 8 0", INK, 2.4),
    ],
    [
        rect(50, 92, 28, 18, 0, "steel"),
        rect(36, 107, 56, 13, 3, "slate"),
        path("M26 78Q40 68 54 68H74Q88 68 102 78Q94 98 64 98T26 78Z", "white"),
        line("M82 72Q70 90 44 92", INK, 2.4, 0.5),
        place(
            64,
            44,
            0.72,
            path(HEADS["square"], "white"),
            both_sides(ellipse(52, 58, 5, 3.4, "silver", 2)),
            line("M64 56L60 72H67M57 81H71", INK, 2.8, 0.7),
            curls("silver"),
            _laurel(),
        ),
    ],
    [
        path("M32 72H96L90 112H38Z", "wood"),
        rect(26, 109, 76, 11, 4, "brown"),
        place(64, 92, 0.22, _COIN),
        rect(18, 62, 92, 13, 4, "brown"),
        rect(26, 54, 34, 8, 3, "gold", 3),
        _gavel(72, 32, 0.56, -64),
        line("M24 44L14 38M30 32L24 22", "#ffd45e", 3.4),
    ],
    [
        path("M36 40A28 30 0 0 1 92 40Z", "teal"),
        rect(18, 58, 92, 48, 0, "navy"),
        [rect(x, 60, 12, 44, 2, "white", 3.2) for x in (16, 38, 78, 100)],
        path("M56 104V80A8 8 0 0 1 72 80V104Z", "gold", 2.8),
        path("M6 60L64 28L122 60Z", "cream"),
        place(64, 48, 0.15, _COIN),
        rect(10, 102, 108, 9, 2, "cream", 3.2),
        rect(4, 110, 120, 10, 2, "sand", 3.2),
    ],
]

MANAGERS = [
    [
        shirt("gold"),
        dots("night", 3.4, (32, 108), (46, 100), (48, 116), (64, 108), (82, 100), (80, 116), (96, 108)),
        bob("teal"),
        head("tan"),
        eyes(),
        both_sides(line("M42 51h19v16h-19Z", "#f0458f", 3.2)),
        smile(),
        fringe("teal"),
    ],
    [
        hoodie("violet"),
        head("umber", "round"),
        wide_eyes(58, 13, 8),
        grin(),
        beanie("lime", "pink"),
        star(86, 74, 7, "gold", 2),
        star(32, 112, 8, "teal", 2),
        circle(94, 112, 6, "amber", 2),
    ],
    [
        striped("white", "#2a4cb0"),
        head("fair"),
        happy_eyes(),
        beard("orange"),
        _beret("red"),
        tube("M108 120L112 88", "#d99555", 2),
        path("M108 88Q104 76 116 68Q120 84 115 89Z", "blue", 2.6),
    ],
    [
        shirt("tan"),
        path("M80 88Q112 92 112 124H36Q66 114 80 88Z", "white", 3.4),
        head("tan", "square"),
        eyes(),
        brows(2, 51),
        smirk(76),
        line("M64 85V90", INK, 2.2, 0.6),
        curls("brown"),
        _laurel(),
    ],
    [
        suit("sea", "gold"),
        ponytail("gold"),
        head("fair", "pointed"),
        lashes(),
        ellipse(64, 79, 7, 6.5, "wine", 2.6),
        parted("gold"),
        _gavel(20, 96, 0.4, -14),
    ],
    [
        tee("plum", "umber"),
        circle(64, 19, 15, "silver"),
        pearls(),
        head("umber", "pointed"),
        lashes(),
        lips(),
        curtains("silver"),
        monocle(),
        earrings("teal"),
        place(64, 20, 0.24, crown()),
    ],
]


def _background():
    chance = Random(14)
    paintings = []
    for x, y, width, height in (
        (110, 330, 330, 420),
        (600, 440, 300, 240),
        (1040, 300, 300, 380),
        (220, 1120, 420, 300),
        (860, 1040, 380, 480),
    ):
        colour = chance.choice(("#3fd6c8", "#ff8ac0", "#ffc46a", "#8aa0ff"))
        paintings += [
            glow(x + width / 2, y, 330, "#ffe6b0", 0.13),
            rect(x, y, width, height, 6, "#5c4a34", 0),
            rect(x + 20, y + 20, width - 40, height - 40, 0, "#1a1d3c", 0),
            circle(x + width * 0.66, y + height * 0.34, width * 0.1, colour, 0, 0.3),
            path(
                f"M{x + 20} {y + height - 20}l{width * 0.32:.0f} {-height * 0.46:.0f}L{x + width - 20} {y + height - 20}Z",
                colour,
                0,
                0.2,
            ),
        ]
    posts = range(120, WIDTH, 400)
    return backdrop(
        ("#12142c", "#20254a", "#262b54", "#1a1d3c"),
        paintings,
        rect(-8, 1960, WIDTH + 16, 460, 0, Sky(("#2e2238", "#140e1c")), 0),
        rect(-8, 1930, WIDTH + 16, 34, 0, "#3a3f6c", 0),
        line("M-280 1900" + "q200 190 400 0" * 5, "#7a2444", 18),
        [
            [
                rect(x - 9, 1880, 18, 280, 0, "#7a6234", 0),
                circle(x, 1872, 24, "#94783c", 0),
                ellipse(x, 2160, 60, 14, "#7a6234", 0),
            ]
            for x in posts
        ],
    )


PICTURES = event_pictures(
    BUSINESSES, MANAGERS, _COIN, ("#27306e", "#3f9aa8"), "#fff0c0", ("cream", "steel"), _background()
)

"""World 13: the house always mines."""

from random import Random

from drawing import *
from event_set import event_pictures
from people import *
from props import *
from scenery import *

FOLDER = "worlds/13/art"

_CHIP = [
    circle(64, 64, 55, "red", 0),
    around(6, rect(55, 10, 18, 15, 1, WHITE, 0)),
    circle(64, 64, 55),
    circle(64, 64, 34, "gold", 3),
    figures("7", 64, 64, 1.35),
]
_SPADE = "M64 30Q100 60 90 76Q80 88 68 78L74 98H54L60 78Q48 88 38 76Q28 60 64 30Z"
_DIAMOND = "M64 28L90 64L64 100L38 64Z"


def _die(paint, pip, *pips):
    return [rect(16, 16, 96, 96, 20, paint), dots(pip, 9, *pips), shine("M27 46Q27 27 46 27", 5)]


def _card(x, y, tilt, suit_shape, colour, scale=0.5):
    return place(x, y, scale, rect(22, 6, 84, 116, 10, "white"), path(suit_shape, colour, 0), turn=tilt)


BUSINESSES = [
    [
        line("M26 46Q18 22 38 10M102 46Q110 22 90 10", WHITE, 3.4, 0.8),
        place(64, 32, 0.44, coin(star(64, 64, 28, "cream", 0)), turn=-14),
        merged("tan", rect(36, 82, 58, 37, 12), rect(44, 62, 17, 36, 8.5), span=(60, 120)),
        line("M72 92H92M72 101H92M72 110H90", INK, 2.6, 0.6),
        rect(20, 82, 20, 38, 4, "wine"),
    ],
    [
        place(84, 44, 0.62, _die("red", WHITE, (40, 40), (64, 64), (88, 88)), turn=18),
        place(46, 80, 0.7, _die("white", INK, *((x, y) for x in (44, 84) for y in (38, 64, 90))), turn=-12),
        sparkle(20, 22, 10, "gold", 2),
        sparkle(108, 104, 9, "gold", 2),
    ],
    [
        both_sides(rect(26, 96, 12, 24, 3, "brown")),
        ellipse(64, 86, 58, 22, "wood"),
        ellipse(64, 84, 48, 15, "moss", 3),
        _card(40, 48, -20, _DIAMOND, "red"),
        _card(88, 48, 20, _DIAMOND, "red"),
        _card(64, 42, 0, _SPADE, "night"),
        coin_stack(36, 86, 2, 10),
        place(90, 86, 0.17, _CHIP),
    ],
    [
        circle(64, 64, 57, "wood"),
        [
            path(
                through([(64, 64), polar(64, 64, 47, i * 22.5), polar(64, 64, 47, (i + 1) * 22.5)]) + "Z",
                "#1fb558" if i == 0 else "#2c2f68" if i % 2 else "#ee4058",
                1.6,
            )
            for i in range(16)
        ],
        line(ring(64, 64, 47), "#ffd45e", 3),
        circle(64, 64, 27, "brown", 3),
        turn(25, around(4, tube("M64 64V46", "#ffd45e", 2), circle(64, 44, 4, "gold", 2))),
        circle(64, 64, 7, "gold", 2.6),
        circle(92, 40, 6, "white", 2.4),
    ],
    [
        tube("M100 82H114V42", "#c4cbf0", 3),
        circle(114, 36, 8, "red", 3.2),
        path("M14 40Q14 10 58 10T102 40V104H14Z", "wine"),
        star(58, 27, 11, "gold", 2.6),
        rect(19, 43, 78, 40, 6, "gold", 3),
        [
            [rect(x - 11, 48, 22, 30, 3, "white", 2.2), move(x, 63, line("M-5 -8H6L-1 9", "#dc2848", 4.4))]
            for x in (35, 58, 81)
        ],
        rect(8, 96, 100, 23, 5, "slate"),
        [place(x, y, 0.17, coin()) for x, y in ((42, 102), (74, 102), (58, 106))],
    ],
    [
        both_sides(
            rect(8, 62, 22, 52, 2, "rose"),
            path("M6 62Q4 48 19 38Q34 48 32 62Z", "gold", 3.4),
            rect(15, 74, 8, 16, 4, "plum", 2.2),
        ),
        rect(28, 68, 72, 46, 0, "cream"),
        path("M52 114V96A12 12 0 0 1 76 96V114Z", "wine", 3.2),
        line("M39 80V108M89 80V108", "#d9a860", 4),
        rect(24, 62, 80, 10, 3, "gold", 3.2),
        rect(4, 111, 120, 9, 3, "red", 3.2),
        line("M52 22V10M52 16Q46 6 40 12M52 16Q58 6 64 12", "#9fe9ff", 3.4),
        path("M32 46Q32 24 56 24Q76 24 82 42Q90 42 90 32L82 22L93 25L104 18L99 33Q100 60 62 60Q32 62 32 46Z", "blue"),
        circle(48, 40, 2.8, INK, 0),
        line("M35 49Q46 55 56 49", INK, 2.4),
    ],
]

MANAGERS = [
    [
        tuxedo("navy", "gold"),
        circle(64, 56, 37, "gold"),
        circle(64, 56, 28, "amber", 0),
        wink(53),
        grin(66, 11),
        shine("M34 46Q38 32 50 26", 3.4),
    ],
    [
        tube("M64 76Q92 92 66 104Q36 110 40 116H96", "#3fc870", 15),
        path("M30 56Q30 26 64 26T98 56Q92 86 64 86T30 56Z", "green"),
        line("M64 78V92l-5 6M64 92l5 6", "#ee4058", 3),
        both_sides(rect(39, 44, 21, 21, 5, "white", 2.8), circle(50, 55, 4, INK, 0)),
        smile(73, 12),
        move(0, -6, brimmed_hat("night", "red")),
    ],
    [
        suit("white", "night", "wine"),
        head("umber", "square"),
        sunglasses(),
        smirk(),
        quiff("night"),
        _card(104, 98, 14, _SPADE, "night", 0.36),
    ],
    [
        tee("red", "fair"),
        long_hair("red"),
        pearls(),
        head("fair", "pointed"),
        lashes(),
        lips(),
        parted("red"),
        place(90, 28, 0.2, _CHIP),
    ],
    [
        tube("M104 108H116V62", "#c4cbf0", 3),
        circle(116, 56, 7, "red", 3),
        work_vest("wine", "silver"),
        rect(28, 22, 72, 70, 16, "gold"),
        rect(55, 9, 18, 14, 6, "red", 3),
        both_sides(
            rect(38, 38, 22, 26, 4, "white", 2.8), circle(49, 54, 5.5, "red", 2), line("M49 48q1 -5 5 -6", "#1fa050", 2)
        ),
        rect(45, 72, 38, 11, 5, "night", 2.6),
        line("M55 74V81M64 74V81M73 74V81", WHITE, 2),
    ],
    [
        tuxedo("wine", "gold"),
        path("M20 64Q20 26 64 26T108 64Q108 92 64 92T20 64Z", "blue"),
        path("M23 72Q64 84 105 72Q100 90 64 90T23 72Z", "ice", 0),
        line("M24 70Q64 86 104 70"),
        line("M46 82V87M58 84V89M70 84V89M82 82V87", INK, 1.8, 0.4),
        eyes(57, 22),
        monocle(86, 57),
        turn(-8, top_hat("night", "gold")),
    ],
]


def _background():
    chance = Random(13)
    bulbs = [
        glow(x, top + 230 * (1 - ((x - 720) / 720) ** 2), 22, "#ffd45e", 0.7)
        for top in (260, 1560)
        for x in range(0, WIDTH + 1, 72)
    ]
    suits = [
        place(
            180 + column * 360 + row % 2 * 180 - 90,
            200 + row * 300,
            1.8,
            path(_SPADE if (row + column) % 2 else _DIAMOND, "#ff8aa0", 0, 0.06),
        )
        for row in range(6)
        for column in range(4)
    ]
    return backdrop(
        ("#1a0614", "#38091f", "#54102c", "#2a0818"),
        suits,
        glow(720, 1900, 800, "#ff9a4a", 0.16),
        bulbs,
        ellipse(720, 2420, 1100, 430, "#3a1c14", 0),
        ellipse(720, 2440, 1040, 400, Sky(("#124a34", "#061c14")), 0),
        line(ring(720, 2460, 860, 320), "#ffd45e", 4, 0.25),
        stars(chance, 40, 1900, "#ffd45e"),
    )


PICTURES = event_pictures(
    BUSINESSES, MANAGERS, _CHIP, ("#5c0f3a", "#d0344c"), "#ffd98a", ("moss", "wine"), _background()
)

"""World 12: here money does grow on trees."""

from random import Random

from drawing import *
from event_set import event_pictures
from people import *
from props import *
from scenery import *

FOLDER = "worlds/12/art"

_SPROUT = [
    tube("M64 96V58", "#58c368", 5),
    path("M64 68Q34 72 32 42Q62 38 64 68Z", "lime", 3.4),
    path("M64 58Q64 28 98 30Q98 62 64 58Z", "green", 3.4),
]
_COIN = coin(place(64, 64, 0.82, _SPROUT))
_GRASS = path("M6 119Q8 105 30 106H98Q120 105 122 119Z", "green")


def _comb(x, y):
    return merged("red", circle(x - 10, y + 3, 6), circle(x, y - 2, 7), circle(x + 10, y + 3, 6), span=(y - 10, y + 10))


_COW_HEAD = [
    both_sides(
        path("M46 28Q32 22 36 8Q42 18 54 22Z", "sand", 3.2),
        turn(-16, ellipse(25, 42, 13, 8, "night", 3.2), about=(25, 42)),
    ),
    path(HEADS["square"], "white"),
    path("M68 24Q90 24 90 48V58Q68 62 68 24Z", "slate", 0),
    wide_eyes(52, 12, 7),
    ellipse(64, 79, 27, 16, "rose", 3.4),
    dots("wine", 3, (54, 75), (74, 75)),
    smile(83, 7),
]

BUSINESSES = [
    [
        place(52, 40, 0.9, _SPROUT),
        path("M26 80H78L72 119H32Z", "orange"),
        rect(20, 68, 64, 15, 4, "orange"),
        turn(
            10,
            rect(78, 66, 38, 50, 4, "cream", 3.4),
            line("M85 78h8M100 78h9M85 87h11M102 87h7M85 96h7M98 96h11M85 105h10", "#96542c", 3),
            about=(96, 90),
        ),
    ],
    [
        _comb(84, 17),
        merged(
            "white",
            circle(84, 38, 18),
            ellipse(58, 72, 38, 28),
            path("M34 78Q6 60 10 30Q26 36 30 46Q40 42 50 56Z"),
            rect(68, 38, 30, 34, 8),
        ),
        path("M100 34L118 42L100 48Z", "amber", 3),
        ellipse(98, 56, 4.5, 7, "red", 2.4),
        circle(88, 35, 3.4, INK, 0),
        line("M40 66Q48 88 72 72", INK, 3, 0.5),
        ellipse(96, 88, 12, 15, "gold", 3.2),
        path("M12 92Q64 104 116 92Q112 120 64 120T12 92Z", "sand"),
        line("M26 104l16 6M50 105l18 7M78 112l16 -7", "#b07a3a", 2.6),
    ],
    [
        _GRASS,
        tube("M16 60Q4 70 9 88", "#d5dbf7", 2),
        ellipse(48, 94, 10, 8, "rose", 3),
        merged("white", rect(14, 48, 80, 44, 20), *(rect(x, 76, 13, 34, 4) for x in (19, 72))),
        path("M22 54Q34 48 38 52Q40 68 18 70Z", "slate", 0),
        place(52, 70, 0.24, _COIN),
        place(92, 50, 0.6, _COW_HEAD),
    ],
    [
        tube("M94 60V34", "#8a93c9", 4),
        dots("white", 6, (100, 20), (112, 11), edge=2.6),
        rect(22, 24, 44, 50, 5, "ice"),
        rect(14, 16, 60, 11, 4, "red", 3.4),
        path("M18 58H106Q116 58 116 68V96H18Z", "red"),
        line("M84 66L81 84M95 66L92 84M77 71H100M76 79H99", WHITE, 2.8),
        circle(38, 91, 28, "slate"),
        circle(38, 91, 14, "gold", 3),
        circle(99, 103, 16, "slate"),
        circle(99, 103, 7, "gold", 2.6),
    ],
    [
        _GRASS,
        path("M40 112L50 50H78L88 112Z", "cream"),
        path("M56 112V100A8 8 0 0 1 72 100V112Z", "brown", 3),
        path("M46 52Q64 18 82 52Z", "red"),
        turn(
            40,
            around(
                4,
                rect(62, 0, 18, 36, 2, "white", 3.2),
                line("M64 12H79M64 24H79", INK, 1.8, 0.5),
                tube("M63 48V1", "#b87840", 1),
                about=(64, 48),
            ),
            about=(64, 48),
        ),
        place(64, 48, 0.19, _COIN),
    ],
    [
        _GRASS,
        path("M46 112Q58 98 55 66H73Q70 98 82 112Z", "wood"),
        merged(
            "green",
            circle(32, 58, 23),
            circle(96, 58, 23),
            circle(48, 32, 23),
            circle(80, 32, 23),
            circle(64, 60, 24),
            span=(8, 90),
        ),
        shine("M34 30Q37 19 47 17"),
        [place(x, y, 0.19, coin()) for x, y in ((30, 60), (56, 38), (84, 28), (98, 60), (66, 66), (100, 104))],
    ],
]

MANAGERS = [
    [
        overalls("moss", "cream"),
        bunches("orange", 70),
        head("fair"),
        lashes(),
        grin(),
        fringe("orange"),
        place(64, 14, 0.34, _SPROUT),
    ],
    [
        shirt("violet"),
        pearls(),
        _comb(64, 17),
        path(HEADS["oval"], "white"),
        eyes(54),
        glasses("#dc2848", 54),
        both_sides(ellipse(59, 84, 5, 8, "red", 2.4)),
        path("M53 69Q64 61 75 69L64 82Z", "amber", 3),
    ],
    [suit("moss", "gold"), _COW_HEAD, path("M56 100H72L76 116H52Z", "gold", 3), circle(64, 118, 3, "amber", 2)],
    [
        overalls("blue", "red"),
        long_hair("night"),
        head("umber"),
        lashes(),
        smirk(),
        line("M72 79L100 70", "#ffe680", 3),
        cap("green", "gold"),
    ],
    [
        both_sides(path("M38 40L18 52L30 56L18 68L34 68L28 80L42 70Z", "gold", 3)),
        shirt("orange"),
        rect(76, 102, 16, 14, 1, "blue", 2.4),
        path("M44 86L38 102L52 96L56 108L64 98L72 108L76 96L90 102L84 86Z", "gold", 3),
        path(HEADS["round"], "sand"),
        dots("night", 6, (51, 59), (77, 59), edge=2),
        path("M64 62L70 72H58Z", "orange", 2),
        line("M47 76Q64 90 81 76M53 77l-2 6M64 80v6M75 77l2 6", INK, 2.4),
        brimmed_hat("brown", "moss"),
    ],
    [
        shirt("wood"),
        merged("green", *(circle(*polar(64, 50, 32, angle), 15) for angle in range(-100, 101, 33)), span=(4, 70)),
        path(HEADS["square"], "wood"),
        happy_eyes(57),
        brows(-2, 46, "#dcff7a", 5),
        beard("moss", 114),
        curls("green", 10),
        [place(x, y, 0.14, coin()) for x, y in ((28, 40), (62, 14), (98, 34))],
    ],
]


def _background():
    chance = Random(12)
    mill = [
        path("M1040 1790L1070 1540H1130L1160 1790Z", "#1d3a2c", 0),
        turn(25, around(4, rect(1096, 1340, 46, 190, 4, "#1d3a2c", 0), about=(1100, 1540)), about=(1100, 1540)),
        glow(1100, 1680, 36, "#ffd45e", 0.8),
    ]
    return backdrop(
        ("#0b1a2a", "#143238", "#3c5238", "#8a6a34"),
        stars(chance, 110, 1300),
        glow(330, 520, 360, "#ffe680", 0.3),
        circle(330, 520, 110, "#ffe9a8", 0, 0.55),
        mill,
        ridge(chance, 1780, 60, 300, "#1d3a2c"),
        ridge(chance, 1960, 50, 360, Sky(("#27492a", "#152c1a"))),
        line("".join(f"M{720 + i * 110} 2040L{720 + i * 260} 2400" for i in range(-7, 8)), "#0e2012", 22, 0.5),
        [glow(chance.randrange(WIDTH), chance.randrange(1600, 2300), 16, "#e8ff8a", 0.7) for _ in range(26)],
    )


PICTURES = event_pictures(
    BUSINESSES, MANAGERS, _COIN, ("#1f6f8f", "#7fb84a"), "#fff2a8", ("lime", "brown"), _background()
)

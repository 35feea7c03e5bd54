"""World 2: the price went to the Moon, and so did we."""

from random import Random

from drawing import *
from people import *
from props import *
from scenery import *

FOLDER = "worlds/2/art"

_CRESCENT = "M70 10A52 52 0 1 0 112 84A44 44 0 0 1 70 10Z"
_MOON_COIN = coin(place(64, 64, 0.58, ROCKET, turn=40), "gold", "violet")
_GROUND = [
    path("M6 119Q10 100 40 101Q64 96 90 101Q118 100 122 119Z", "moon"),
    ellipse(28, 111, 8, 3, "#7f6fb0", 0),
    ellipse(98, 111, 6, 2.4, "#7f6fb0", 0),
]
_DOME = [
    path("M14 98A50 62 0 0 1 114 98Z", "ice"),
    place(64, 74, 0.4, _MOON_COIN),
    line("M44 42Q28 66 32 98M84 42Q100 66 96 98M20 70H38M90 70H108M34 50H94", "#4a9ed0", 2.2),
    shine("M26 66Q32 50 44 44", 3.4),
    rect(8, 96, 112, 17, 5, "steel"),
    dots("gold", 3, *((x, 104.5) for x in range(24, 105, 16))),
]


def _wheel(x):
    return [circle(x, 102, 14, "slate"), circle(x, 102, 5.5, "silver", 2.4)]


def _portal(x, y, rim, inside):
    return [ellipse(x, y, 20, 38, rim), ellipse(x, y, 12, 29, inside, 2.8)]


BUSINESSES = [
    [
        dots("#ffe680", 2.8, (44, 78), (58, 84), (70, 78), (52, 92), (68, 94), edge=1.4),
        _GROUND,
        path("M38 104Q58 88 80 104Z", "gold", 3),
        turn(
            -10,
            tube("M96 48H122", "#d99555", 7),
            path("M26 44Q38 16 56 22Q76 16 90 44Z", "moon"),
            place(62, 24, 0.24, _MOON_COIN),
            path("M14 42H100Q96 72 57 72T14 42Z", "silver"),
            line("M24 56H90M36 46V66M50 46V70M64 46V70M78 46V66", INK, 1.8, 0.6),
            rect(10, 38, 94, 10, 5, "orange", 3.4),
        ),
    ],
    [
        tube("M88 62V34", "#c4cbf0", 4),
        rect(74, 16, 38, 22, 7, "white"),
        circle(100, 27, 6.5, "teal", 2.8),
        tube("M36 60V44", "#c4cbf0", 2),
        turn(-14, rect(10, 36, 52, 10, 2, "blue", 3.2), about=(36, 42)),
        path("M14 60H100L116 74V88H14Z", "orange"),
        line("M46 66L43 82M57 66L54 82M39 71H62M38 77H61", WHITE, 2.8),
        tube("M26 100L42 88L64 100L86 88L102 100", "#8a93c9", 3),
        [_wheel(x) for x in (26, 64, 102)],
    ],
    [
        path("M6 118L22 84H106L122 118Z", "moon"),
        ellipse(64, 86, 43, 11, "night"),
        rect(32, 24, 64, 66, 10, "ice"),
        fan(64, 56, 25),
        path("M21 86Q64 106 107 86L122 118H6Z", "moon"),
        ellipse(40, 108, 8, 3, "#7f6fb0", 0),
        [
            place(x, y, size, around(3, tube("M64 14V114", WHITE, 12)))
            for x, y, size in ((15, 36, 0.2), (112, 22, 0.22), (113, 60, 0.14))
        ],
    ],
    [
        _GROUND,
        both_sides(tube("M52 22L28 104", "#ffb03d", 4)),
        tube("M44 50H84M36 76H92", "#ffb03d", 2),
        rect(46, 12, 36, 26, 6, "red"),
        rect(58, 38, 12, 26, 0, "steel", 3),
        path("M46 62H82L64 114Z", "silver"),
        line("M50 74L78 68M55 87L74 81M59 99L70 94", INK, 2.6),
        line("M108 46Q102 62 92 74M18 52Q22 66 34 76", WHITE, 1.8),
        ellipse(109, 32, 12, 15, "pink", 3.2),
        ellipse(17, 40, 10, 13, "teal", 3.2),
    ],
    [tube("M64 38V12", "#dfe4ff", 2), path("M65 10L90 18L65 27Z", "red", 3), _DOME],
    [
        _GROUND,
        tube("M40 88V104M72 62L84 104", "#8a93c9", 5),
        turn(
            -40,
            rect(4, 60, 88, 20, 5, "slate"),
            line("M12 70H84", "#7dfae4", 4),
            [rect(x, 52, 11, 36, 5, "bronze", 3.2) for x in (20, 44, 68)],
            line("M96 62H104M95 78H103", WHITE, 3),
        ),
        place(106, 34, 0.3, _MOON_COIN),
    ],
    [
        path("M122 6L88 70L58 40Z", "amber", 3.2),
        path("M108 20L82 62L66 46Z", "cream", 0),
        circle(70, 58, 20, "ice"),
        dots("#6fb6e0", 3.6, (64, 54), (77, 62), (68, 68)),
        tube("M44 96L14 120", "#d99555", 6),
        path("M26 50Q4 76 24 96Q48 116 84 100Z", WHITE, 3, 0.3),
        line("M18 66L64 105M17 86L38 104M36 60L20 90M50 72L32 101M64 84L52 106", WHITE, 2),
        tube("M26 48Q34 92 86 100", "#f5566a", 5),
    ],
    [
        glow(64, 64, 58, "#ffe680", 0.9),
        star(64, 64, 35, "amber", 3, 12, 0.8),
        circle(64, 64, 22, "gold", 3),
        line(ring(64, 64, 48), INK, 2.4, 0.6),
        around(8, path("M52 9H76L73 25H55Z", "blue", 3.2), line("M64 11V23", "#d6efff", 1.8)),
        shine("M50 60Q52 51 60 49", 3),
    ],
    [
        _portal(100, 46, "teal", "night"),
        path("M28 56Q68 62 100 20V72Q70 68 28 110Z", "violet", 3.4),
        line("M50 56Q58 74 50 92M68 48Q75 62 68 79M86 35Q92 54 86 72", WHITE, 2.2, 0.6),
        _portal(28, 83, "amber", "night"),
        place(28, 83, 0.2, _MOON_COIN),
        sparkle(32, 22, 10),
        sparkle(100, 108, 8),
    ],
    [
        glow(64, 40, 46, "#ff9ad8", 0.8),
        path("M6 74L64 82L122 74V112L64 120L6 112Z", "plum"),
        both_sides(
            path("M13 66Q42 60 64 76V112Q42 98 13 104Z", "cream"),
            line("M22 78Q40 76 54 84M22 90Q40 88 54 96", "#c29456", 2.6),
        ),
        place(
            64,
            34,
            0.56,
            around(2, tube("M64 64Q92 44 104 66Q108 92 56 96Q22 96 10 78", "#d9b8ff", 9)),
            circle(64, 64, 14, "cream"),
            turn=-12,
        ),
        sparkle(16, 30, 8),
        sparkle(112, 18, 8),
    ],
]


def _antennae(colour, tip):
    return both_sides(tube("M52 28L42 12", colour, 2), circle(41, 10, 5.5, tip, 3))


MANAGERS = {
    "VN_0": [
        space_suit("sand", "brown"),
        head("tan", "square"),
        eyes(),
        brows(1.5, 51),
        move(0, 1, moustache("silver")),
        path("M38 88Q64 98 90 88L64 112Z", "red", 3.2),
        brimmed_hat("wood", "brown"),
    ],
    "VN_1": [
        space_suit("white", "blue"),
        path(HEADS["oval"], "sand"),
        both_sides(path("M44 26Q22 28 24 66Q40 68 44 44Z", "brown", 3.4)),
        ellipse(77, 53, 9, 10, "wood", 0),
        eyes(54),
        path("M58 78H70V86Q64 94 58 86Z", "pink", 2.4),
        line("M52 75q7 7 12 -2q5 9 12 2"),
        ellipse(64, 68, 6.5, 4.6, INK, 0),
        bubble_helmet("red"),
    ],
    "VN_2": [
        shirt("blue"),
        halo_hair("white", 34, 12),
        head("umber"),
        happy_eyes(),
        lips(),
        curtains("ice"),
        place(86, 30, 0.2, path(_CRESCENT, "gold")),
        move(0, 6, scarf("violet")),
    ],
    "VN_3": [
        overalls("orange", "slate"),
        both_sides(circle(26, 36, 19, "steel"), circle(26, 36, 11, "pink", 0)),
        path(HEADS["pointed"], "steel"),
        eyes(58),
        move(0, 2, buck_teeth()),
        circle(64, 73, 5.5, "pink", 2.6),
        whiskers(73),
        hard_hat("white"),
        circle(64, 26, 7, "gold", 2.8),
    ],
    "VN_4": [
        suit("plum", "gold"),
        tube("M34 98L84 120", "#f5566a", 6),
        circle(64, 60, 34, "teal"),
        shine("M39 52Q41 42 48 37"),
        eyes(),
        grin(73, 11),
        move(0, 4, turn(10, top_hat("night", "gold"))),
        bubbles((16, 56, 8), (26, 32, 5), (112, 68, 7), (108, 48, 4)),
    ],
    "VN_5": [
        work_vest("gold", "navy"),
        head("fair", "square"),
        wink(),
        brows(1.5, 50),
        smirk(),
        quiff("red"),
        goggles(33, "lime"),
        earrings("silver"),
        turn(
            20,
            rect(102, 72, 9, 52, 3, "silver", 3),
            path("M96 62V76Q106 86 117 76V62L111 64V72H102V64Z", "silver", 3),
            about=(106, 100),
        ),
    ],
    "VN_6": [
        path("M60 16Q92 0 124 8L106 22L124 32L104 42L120 60L90 66Z", "amber"),
        space_suit("navy", "teal"),
        head("tan", "pointed"),
        lashes(),
        grin(),
        parted("amber"),
        star(42, 32, 11, "ice", 2.6),
    ],
    "VN_7": [
        both_sides(turn(-28, ellipse(18, 76, 13, 22, "ice", 3.2), about=(18, 76))),
        striped("gold", "#2c2f68"),
        _antennae("#6d76b3", "teal"),
        path(HEADS["round"], "gold"),
        both_sides(ellipse(49, 58, 10, 12, "night", 2.6), circle(46, 53, 3, "teal", 0)),
        lips(79),
        place(64, 20, 0.26, crown("silver")),
    ],
    "VN_8": [
        tube("M64 72Q94 92 66 106Q44 116 20 112", "#f58ab4", 19),
        line("M70 86L84 80M68 97L74 112M46 104V121", INK, 2.2, 0.4),
        ellipse(62, 56, 27, 29, "pink"),
        eyes(56),
        glasses(INK, 56),
        smile(73, 6),
        bow_tie("teal", 88),
        rect(44, 20, 38, 14, 3, "night", 3.2),
        path("M22 19L63 5L104 19L63 31Z", "slate", 3.4),
        tube("M64 18L98 24V40", "#ffd45e", 1),
    ],
    "VN_9": [
        suit("night", "violet"),
        path("M26 44Q26 8 64 8T102 44Q98 76 64 94Q30 76 26 44Z", "moon"),
        circle(64, 48, 19, WHITE, 3),
        circle(64, 50, 9, "violet", 2.4),
        circle(64, 50, 4, INK, 0),
        path("M45 46A19 19 0 0 1 83 46Z", "moon", 3),
        line("M56 78H72"),
        rect(92, 88, 28, 35, 3, "cream", 3),
        line("M98 99l3 3l5 -7M98 112l3 3l5 -7", "#1fa050", 2.4),
    ],
    "V3N_0": [
        space_suit("violet", "gold"),
        both_sides(turn(-12, ellipse(50, 25, 10, 22, "white"), ellipse(50, 25, 4, 14, "pink", 0), about=(50, 40))),
        ellipse(64, 66, 32, 28, "white"),
        eyes(62, 14),
        move(0, 1, buck_teeth(77)),
        line("M53 75q7 6 11 -2q4 8 11 2", INK, 2.6),
        path("M59 68H69L64 74Z", "pink", 2),
        whiskers(73),
    ],
    "V3N_2": [
        both_sides(tube("M40 36Q14 38 20 12", "#5fdc8a", 9)),
        tube("M64 22Q54 10 68 7", "#5fdc8a", 7),
        space_suit("pink", "navy"),
        head("tan"),
        wide_eyes(59, 12, 7),
        ellipse(64, 79, 5, 5.5, "wine", 2.6),
        fringe("green"),
        star(112, 66, 8, "gold", 2.4),
        star(14, 70, 6, "gold", 2.2),
    ],
    "V3N_4": [
        tee("silver", "lime", star(64, 113, 8, "red", 2)),
        _antennae("#8fdc3c", "pink"),
        path("M26 52Q26 22 64 22T102 52Q98 80 64 94Q30 80 26 52Z", "lime"),
        both_sides(path("M36 48Q58 48 58 68Q36 68 36 48Z", "night", 2.6), circle(44, 54, 2.6, WHITE, 0)),
        smile(77, 7),
    ],
    "V3N_6": [
        space_suit("orange", "navy"),
        both_sides(rect(17, 44, 14, 26, 5, "steel", 3.2)),
        circle(64, 54, 40, "white"),
        rect(35, 33, 58, 44, 21, "night", 3.4),
        line(ring(64, 55, 8, 12) + "M57 66L71 44", "#ffd45e", 3.4),
        shine("M43 52Q44 43 52 41", 3),
        rect(36, 89, 56, 11, 5.5, "silver", 3.4),
    ],
    "V3N_8": [
        place(88, 62, 0.68, hoodie("teal"), head("ice"), eyes(), smirk(), quiff("teal")),
        place(52, 73, 0.84, hoodie("amber"), head("umber"), eyes(), brows(-2), smirk(), quiff("night")),
    ],
    "V3N_9": [
        star(64, 52, 51, "gold", points=9, waist=0.68),
        tee("wine", "tan"),
        pearls("gold"),
        head("tan", "pointed"),
        both_sides(star(51, 59, 14, "pink", 2.6, waist=0.62)),
        lips(79),
        curtains("gold"),
        line("M100 100V96A7 7 0 0 1 114 96V100"),
        rect(94, 99, 27, 24, 3, "teal", 3),
    ],
    "VFA": [
        suit("navy", "night"),
        both_sides(circle(30, 62, 9, "red", 3.2)),
        path(HEADS["round"], "silver"),
        rect(40, 52, 48, 19, 9.5, "night", 3),
        both_sides(line("M48 64q5 -8 10 0", "#7dfae4", 3.4)),
        line("M54 80H74M59 77V83M69 77V83", INK, 2.4),
        peaked_cap("navy"),
    ],
}


def _crater(x, y, size):
    return [
        ellipse(x, y, size, size * 0.26, "#7a3a58", 0, 0.55),
        ellipse(x, y + size * 0.04, size * 0.86, size * 0.19, "#2a1230", 0),
    ]


def _background():
    chance = Random(32)
    return backdrop(
        ("#0f0a2a", "#24114a", "#42195a", "#8a3a4c"),
        glow(260, 900, 720, "#8a4ff0", 0.22),
        glow(1250, 1350, 640, "#ff6a7a", 0.13),
        stars(chance, 220, 1850),
        [
            sparkle(chance.randrange(WIDTH), chance.randrange(1600), chance.randrange(9, 18), "#cdb8ff")
            for _ in range(12)
        ],
        glow(1120, 560, 300, "#4f9bff", 0.35),
        place(1120, 560, 2.4, GLOBE, circle(64, 64, 52, "#1a0f40", 0, 0.5)),
        line("M180 420L420 300", "#e5d8ff", 3, 0.3),
        glow(180, 420, 20, WHITE, 0.9),
        ridge(chance, 1760, 110, 110, "#4a1f4e", smooth=False),
        [
            [path(f"M{x - r} 1990a{r} {r} 0 0 1 {2 * r} 0Z", "#7f62c9", 0, 0.4), glow(x, 1950, r, "#ffc46a", 0.35)]
            for x, r in ((250, 130), (420, 80), (1160, 150))
        ],
        ridge(chance, 1980, 40, 220, Sky(("#57264a", "#2c1434"))),
        [_crater(*spot) for spot in ((220, 2110, 110), (760, 2070, 70), (1180, 2150, 140), (560, 2220, 100))],
        ridge(chance, 2320, 40, 130, "#1c0d28", smooth=False),
    )


PICTURES = {
    **{f"business_{index}": drawing for index, drawing in enumerate(BUSINESSES)},
    **{f"manager_{name}": drawing for name, drawing in MANAGERS.items()},
    "coin": _MOON_COIN,
    "preview": [
        glow(64, 56, 62, "#b07cff", 0.55),
        place(22, 24, 0.24, GLOBE),
        island("moon", "rust"),
        place(52, 64, 0.54, _DOME),
        place(100, 46, 0.48, ROCKET, turn=10),
        ellipse(96, 88, 8, 2.6, "#7f6fb0", 0),
        sparkle(64, 16, 6),
    ],
    "background": _background(),
}

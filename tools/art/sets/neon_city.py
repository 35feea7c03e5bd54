"""World 0: from a bedroom to orbit."""

from random import Random

from drawing import *
from people import *
from props import *
from scenery import *

FOLDER = "worlds/0/art"


def _server(y):
    return [
        rect(30, y, 60, 22, 4, "silver", 3),
        dots("green", 3.4, (40, y + 11)),
        dots("amber", 3.4, (50, y + 11)),
        line(f"M62 {y + 8}H82M62 {y + 14}H82", INK, 2.4),
    ]


_PANEL = [
    rect(58, 84, 12, 30, 2, "steel"),
    path("M24 44H104L120 92H8Z", "blue"),
    line("M17 68H111M51 45L45 91M77 45L83 91", "#d6efff", 2.6),
    light("M27 47H48L22 89H12Z", 0.25),
]
_SOLAR_WING = [
    rect(2, 50, 38, 28, 2, "blue", 3.4),
    line("M15 51V77M27 51V77M3 64H39", "#d6efff", 1.8),
    tube("M42 64H50", "#c4cbf0", 3),
]

BUSINESSES = [
    [
        rect(20, 22, 88, 66, 8, "silver"),
        rect(28, 30, 72, 50, 3, "night", 2.6),
        line("M35 70L50 55L61 63L76 44L84 49L93 38", "#62ec96", 4),
        path("M20 88H108L121 103Q121 109 114 109H14Q7 109 7 103Z", "white"),
        line("M30 95H98", "#7d88cc", 3),
        line("M54 102H74", "#7d88cc", 3),
        turn(38, rect(92, 23, 24, 10, 1, "sand", 2.4), about=(104, 28)),
    ],
    [
        rect(32, 88, 56, 14, 2, "gold", 3.2),
        line("M42 94V101M51 94V101M60 94V101M69 94V101M78 94V101", INK, 1.8),
        tube("M96 34V24Q96 16 84 16H70", "#ff7d84", 4),
        rect(16, 32, 104, 58, 10, "violet"),
        fan(46, 61, 21),
        fan(92, 61, 21),
        tube("M6 24H13V106", "#dfe4ff", 4),
    ],
    [
        rect(20, 10, 80, 108, 7, "navy"),
        [_server(y) for y in (20, 48, 76)],
        path("M100 12L120 22V108L100 118Z", "wood"),
        circle(113, 66, 3, "gold", 2),
        tube("M30 87Q6 90 10 106Q14 118 40 112", "#ffd45e", 3),
        tube("M30 31Q8 36 12 48Q16 60 30 59", "#ff8fc4", 3),
    ],
    [
        star(92, 34, 30, "amber", 3.2, 10, 0.72),
        circle(92, 34, 17, "gold", 3),
        place(60, 68, 0.95, _PANEL),
        rect(40, 110, 40, 9, 4, "steel", 3.4),
    ],
    [
        rect(22, 46, 84, 56, 0, "navy"),
        [rect(x, 48, 13, 52, 2, "white", 3.2) for x in (20, 45, 70, 95)],
        path("M8 48L64 10L120 48Z", "gold"),
        place(64, 34, 0.19, COIN),
        rect(14, 97, 100, 10, 2, "silver"),
        rect(7, 106, 114, 12, 3, "gold"),
    ],
    [
        path("M14 36Q24 18 44 24Q64 14 84 24Q104 18 114 36Z", "blue"),
        both_sides(path("M6 106V30L16 22L28 40V106Z", "moss")),
        path("M22 36H106L112 104H16Z", "silver"),
        rect(18, 31, 92, 11, 3, "white", 3.4),
        [
            [
                rect(x, 50, 18, 14, 4, "night", 3),
                path(f"M{x} 58h18l2 44h-22Z", "blue", 3),
                shine(f"M{x + 6} 66v20", 2.4),
            ]
            for x in (29, 55, 81)
        ],
        merged("ice", *(circle(x, 106, 12) for x in range(19, 112, 18)), span=(94, 120)),
    ],
    [
        path("M6 116L16 50L34 26L48 34L68 8L90 34L100 28L114 58L122 116Z", "ice"),
        shade("M68 11L89 36L99 31L112 59L119 114H90L78 44Z", 0.12),
        circle(64, 80, 35, "steel"),
        circle(64, 80, 26, "navy", 3),
        around(8, circle(64, 49.5, 1.8, WHITE, 0), about=(64, 80)),
        around(3, tube("M64 63V97", "#ffd45e", 3), about=(64, 80)),
        circle(64, 80, 8, "gold", 3),
        sparkle(108, 14, 8),
        sparkle(16, 22, 6),
    ],
    [
        glow(64, 52, 50, WHITE, 0.6),
        path("M40 100H88L100 119H28Z", "slate"),
        dots("green", 3, (52, 110), (64, 110), (76, 110)),
        around(3, line(ring(64, 52, 46, 17), INK, 10), about=(64, 52)),
        around(3, line(ring(64, 52, 46, 17), "#b9fbff", 4), about=(64, 52)),
        path("M64 37L77 44V60L64 67L51 60V44Z", "pink", 3.2),
        light("M64 39L75 45L64 51L53 45Z", 0.6),
        dots("gold", 6, (109, 52), (41, 13), (41, 91), edge=2.8),
    ],
    [
        turn(
            -40,
            both_sides(_SOLAR_WING),
            rect(49, 40, 30, 44, 6, "gold"),
            line("M50 54H78", INK, 2.4),
            circle(64, 68, 5, "teal", 2.4),
            tube("M64 40V28", "#c4cbf0", 2),
            circle(64, 26, 4, "red", 2.6),
            tube("M64 96V108", "#c4cbf0", 2),
            path("M42 102Q44 84 64 84T86 102Z", "white"),
            line("M52 116Q64 124 76 116M44 124Q64 138 84 124", WHITE, 3.4),
        )
    ],
    [
        place(
            64,
            72,
            0.9,
            coin(
                [
                    circle(64, 55, 15, "cream", 0),
                    path("M38 94Q40 72 64 72T90 94Q64 112 38 94Z", "cream", 0),
                    line("M57 59q7 6 14 0", "#d9741a", 3),
                    dots("#d9741a", 2.2, (58, 51), (70, 51)),
                ]
            ),
        ),
        place(78, 22, 0.4, crown(), turn=16),
        sparkle(14, 30, 9),
        sparkle(116, 108, 8),
    ],
]

_SPINES = star(64, 58, 54, "brown", points=15, waist=0.76)

MANAGERS = {
    "VN_0": [
        hoodie("green"),
        head("fair"),
        eyes(),
        brows(-1.5),
        grin(),
        dots("#d98a5a", 1.2, (44, 68), (48, 70), (80, 70), (84, 68)),
        flipped(cap("red", "blue")),
    ],
    "VN_1": [
        tee("night", "fair", path("M64 104L75 120H53Z", "teal", 2)),
        both_sides(path("M36 26L14 22L6 62L22 84L34 56Z", "pink")),
        head("fair", "pointed"),
        wink(),
        smirk(),
        fringe("pink"),
        headset(),
    ],
    "VN_2": [
        halo_hair("night"),
        tee("orange", "umber"),
        line("M50 90L64 110L78 90", "#3fd8e0", 3),
        rect(56, 108, 16, 13, 2, "white", 2.4),
        head("umber", "square"),
        sunglasses("violet"),
        grin(),
        curls("night", 9),
    ],
    "VN_3": [
        long_hair("gold"),
        overalls("blue", "white"),
        head("tan"),
        happy_eyes(),
        grin(),
        curtains("gold"),
        brimmed_hat("sand", "green"),
        star(88, 28, 11, "amber", 2.4, 8, 0.7),
    ],
    "VN_4": [
        suit("navy"),
        both_sides(path("M42 36Q14 38 16 8Q26 22 48 22Z", "cream"), ellipse(27, 50, 11, 7, "brown", 3.4)),
        path(HEADS["square"], "brown"),
        eyes(53),
        brows(2.5, 44),
        ellipse(64, 77, 25, 15, "tan", 3.4),
        dots(INK, 3, (55, 75), (73, 75)),
        tube("M57 80A7 8 0 1 0 71 80", "#ffd45e", 1.6),
    ],
    "VN_5": [
        turn(
            24, ellipse(106, 84, 13, 26, "brown"), line("M97 74H115M96 86H116M106 62V104", INK, 2, 0.5), about=(106, 84)
        ),
        work_vest("orange", "blue"),
        both_sides(circle(32, 44, 8, "wood", 3.4)),
        path(HEADS["round"], "wood"),
        lashes(57),
        buck_teeth(77),
        both_sides(ellipse(55, 74, 10, 7, "cream", 2.6)),
        ellipse(64, 68, 7, 5, INK, 0),
        hard_hat(),
    ],
    "VN_6": [
        shirt("blue"),
        path(HEADS["round"], "steel"),
        eyes(56, 14),
        both_sides(path("M48 78Q46 102 54 114Q60 98 59 78Z", "cream", 3)),
        both_sides(ellipse(52, 76, 14, 10, "silver", 3), dots(INK, 1.2, (46, 75), (52, 79), (53, 73))),
        ellipse(64, 67, 6, 4, INK, 0),
        beanie("red"),
    ],
    "VN_7": [
        star(64, 46, 45, "white", points=11, waist=0.68),
        suit("white", "violet", "teal"),
        head("fair", "pointed"),
        wide_eyes(58, 12, 8),
        brows(-2, 46, "#8a93c9"),
        grin(79, 6),
        moustache("white"),
        goggles(31),
    ],
    "VN_8": [
        space_suit(),
        head("umber"),
        lashes(),
        lips(),
        curls("brown", 10),
        bubble_helmet(),
        tube("M104 28L114 12", "#c4cbf0", 2),
        circle(115, 10, 4.5, "red", 2.6),
    ],
    "VN_9": [
        tuxedo("teal", "gold"),
        head("tan", "round"),
        eyes(),
        smile(81, 5),
        moustache("night"),
        monocle(),
        top_hat("plum", "gold"),
    ],
    "V2N_0": [
        circle(64, 15, 13, "silver"),
        tee("violet", "fair"),
        pearls(),
        head("fair", "round"),
        happy_eyes(),
        smile(),
        curls("silver", 10),
        glasses("#e0457f"),
        place(104, 104, 0.36, price_tag("gold", [])),
    ],
    "V2N_1": [
        suit("sand", "night"),
        head("tan", "pointed"),
        sunglasses(),
        smirk(),
        line("M72 78L86 82", "#ffe2a8", 2.4),
        brimmed_hat("slate", "night"),
    ],
    "V2N_2": [
        overalls("moss", "red"),
        head("fair", "round"),
        eyes(57),
        brows(0, 48, "#b8481c", 4),
        beard("orange"),
        goggles(33),
        place(106, 104, 0.3, gear("silver", 6)),
    ],
    "V2N_3": [
        bunches("orange", 34),
        tee("gold", "fair", place(64, 112, 0.17, _PANEL)),
        head("fair"),
        lashes(),
        grin(),
        dots("#d98a5a", 1.2, (44, 68), (48, 70), (80, 70), (84, 68)),
        fringe("orange"),
        star(84, 30, 8, "teal", 2.2),
    ],
    "V2N_4": [
        bob("night"),
        suit("red", "white"),
        head("tan", "pointed"),
        lashes(),
        brows(1),
        lips(),
        parted("night"),
        earrings(),
    ],
    "V2N_5": [
        ponytail("blue"),
        suit("white", "blue"),
        head("umber"),
        lashes(),
        smile(),
        curtains("blue"),
        glasses("#ffd45e"),
        rect(8, 88, 30, 35, 3, "cream", 3),
        line("M14 114L21 105L26 109L33 97", "#1fa050", 3),
    ],
    "V2N_6": [
        ellipse(64, 108, 42, 17, "white"),
        circle(64, 60, 32, "white"),
        eyes(55),
        path("M62 61L90 68L62 71Z", "orange", 2.6),
        dots(INK, 2, (50, 75), (56, 79), (64, 81), (72, 79)),
        move(0, 3, scarf("green")),
        move(0, 4, turn(-8, top_hat())),
    ],
    "V2N_7": [
        both_sides(path("M34 46L32 10L58 28Z", "slate"), path("M38 36L37 20L49 29Z", "pink", 0)),
        ellipse(64, 60, 35, 32, "slate"),
        ellipse(50, 57, 8, 9, "lime", 2.6),
        ellipse(50, 57, 2.4, 6.5, INK, 0),
        line("M71 58q7 6 14 0"),
        path("M59 68H69L64 74Z", "pink", 2),
        line("M54 77q6 5 10 -3q4 8 10 3", INK, 2.6),
        whiskers(),
        rect(24, 88, 80, 36, 2, "wood"),
        both_sides(path("M24 88L8 102H44L54 88Z", "sand", 3.4)),
        line("M58 103q0 -7 7 -7q9 3 -1 11v3M64 117v0.1", INK, 3.4),
    ],
    "V2N_8": [
        shirt("brown"),
        head("fair"),
        eyes(),
        smile(81, 5),
        moustache("wood"),
        path("M30 78V48Q30 14 64 14T98 48V78H89V44H39V78Z", "brown"),
        goggles(32, "ice"),
        move(0, 6, scarf("white")),
    ],
    "V2N_9": [
        hoodie("plum"),
        path("M24 70Q22 22 64 6Q106 22 104 70Q100 98 64 98T24 70Z", "plum"),
        ellipse(64, 60, 28, 31, "night", 3),
        glow(64, 58, 26, "#3fe8d0", 0.35),
        both_sides(path("M45 52L59 57Q51 66 45 52Z", "teal", 0)),
        line("M53 74q11 8 22 0", "#7dfae4", 3),
    ],
    "V3N_4": [
        _SPINES,
        suit("moss", "gold"),
        both_sides(circle(39, 36, 7, "tan", 3)),
        path("M36 58Q36 30 54 34L64 44L74 34Q92 30 92 58Q90 84 64 92Q38 84 36 58Z", "cream"),
        eyes(),
        ellipse(64, 72, 6, 4.6, INK, 0),
        smile(79, 6),
    ],
    "V3N_9": [
        suit("white", "blue", "night"),
        head("fair", "square"),
        sunglasses("ice"),
        grin(),
        quiff("gold"),
        place(
            106,
            98,
            0.32,
            path("M36 20H92L118 52L64 116L10 52Z", "ice"),
            line("M10 52H118M44 52L64 116L84 52L64 20Z", "#4aa3d9", 5),
        ),
        sparkle(116, 74, 7),
    ],
    "VFA": [
        shirt("steel"),
        bow_tie(),
        tube("M64 24V12", "#c4cbf0", 2),
        circle(64, 9, 5.5, "red", 3),
        both_sides(rect(23, 46, 12, 24, 4, "gold", 3.2)),
        rect(32, 24, 64, 64, 16, "silver"),
        rect(40, 40, 48, 24, 10, "night", 3),
        dots("teal", 5.5, (53, 52), (75, 52)),
        rect(50, 71, 28, 9, 3, WHITE, 2.6),
        line("M59 72V79M69 72V79", INK, 2),
        circle(64, 114, 5, "teal", 2.4),
    ],
}


def _tower(x, top, width, paint):
    return [
        rect(x, top, width, 88 - top, 2, paint, 3),
        [
            rect(wx, wy, 3.6, 4.6, 1, "cream", 0)
            for wx in range(x + 4, x + width - 5, 7)
            for wy in range(top + 6, 80, 9)
        ],
    ]


def _background():
    chance = Random(10)
    return backdrop(
        ("#120e36", "#241659", "#2f1a6b", "#5a2380"),
        stars(chance, 130, 1600),
        glow(1130, 520, 330, "#9d8cff", 0.3),
        path("M1150 420A100 100 0 1 0 1230 560A84 84 0 0 1 1150 420Z", "#d9d2ff", 0, 0.75),
        glow(300, 1750, 700, "#ff4fa3", 0.2),
        glow(1200, 1850, 600, "#2fd0ff", 0.15),
        skyline(chance, 1200, 1650, "#281c68", ("#8f7cff",), 0.25),
        skyline(chance, 1560, 1900, "#1b1650", ("#ff7ac0", "#5fe0ff", "#ffd45e"), 0.4),
        skyline(chance, 1900, 2180, "#100e34", ("#ffd45e", "#5fe0ff"), 0.55),
    )


PICTURES = {
    **{f"business_{index}": drawing for index, drawing in enumerate(BUSINESSES)},
    **{f"manager_{name}": drawing for name, drawing in MANAGERS.items()},
    "coin": COIN,
    "preview": [
        glow(64, 56, 60, "#ff6fc0", 0.5),
        island("navy", "plum"),
        tube("M63 6V18", "#dfe4ff", 1),
        _tower(34, 34, 19, "blue"),
        _tower(74, 28, 19, "pink"),
        _tower(51, 16, 25, "violet"),
        _tower(20, 56, 19, "teal"),
        _tower(90, 52, 19, "amber"),
        line("M28 92Q64 100 100 92", "#ffd45e", 2),
        sparkle(110, 22, 7),
        sparkle(16, 32, 5),
    ],
    "background": _background(),
}

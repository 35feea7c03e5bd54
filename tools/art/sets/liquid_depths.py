"""World 1: crypto on the sea floor."""

from random import Random

from drawing import *
from people import *
from props import *
from scenery import *

FOLDER = "worlds/1/art"

_SHELL = [
    path("M64 108L16 62Q8 44 26 38Q28 20 48 24Q64 8 80 24Q100 20 102 38Q120 44 112 62Z", "cream"),
    line("M64 104L28 42M64 104L50 28M64 104L78 28M64 104L100 42", "#d9964a", 4),
    path("M48 96H80L86 114H42Z", "cream"),
]
_SHELL_COIN = coin(place(64, 62, 0.56, _SHELL), "gold", "sea")
_SAND = path("M8 118Q12 100 40 102Q64 96 90 102Q116 100 120 118Z", "sand")
_BRANCHES = "M64 108V62Q64 48 54 40V22M64 66Q82 60 82 40V28M64 90Q34 86 28 62V48M64 94Q100 90 102 62M40 81Q46 70 44 60"
_TRIDENT = [
    tube("M64 122V14M40 18V36Q40 52 64 52T88 36V18", "#ffd45e", 7),
    [path(f"M{x} {y}l10 18h-20Z", "gold") for x, y in ((40, 6), (64, 0), (88, 6))],
]
_TEMPLE = [
    rect(26, 62, 76, 44, 0, "sea"),
    path("M30 56Q30 22 64 20T98 56Z", "teal"),
    shine("M42 46Q44 33 56 29"),
    tube("M64 20V4M55 5V9Q55 14 64 14T73 9V5", "#ffd45e", 2),
    [rect(x, 62, 11, 44, 2, "white", 3) for x in (20, 36, 81, 97)],
    rect(14, 53, 100, 12, 3, "gold"),
    rect(10, 104, 108, 13, 3, "gold"),
    place(64, 85, 0.3, _SHELL_COIN),
]


def _kelp(x, bottom, height):
    return tube(f"M{x} {bottom}q-8 {-height / 4:g} 0 {-height / 2:g}t0 {-height / 2:g}", "#4fd67f", 4)


def _arms(colour, *outlines):
    return both_sides([tube(outline, colour, 9) for outline in outlines])


BUSINESSES = [
    [
        turn(
            38,
            rect(54, 0, 20, 18, 4, "wood"),
            path("M52 16H76V34Q94 42 94 58V108Q94 120 82 120H46Q34 120 34 108V58Q34 42 52 34Z", "ice"),
            rect(48, 14, 32, 8, 4, "ice", 3.2),
            rect(43, 62, 42, 44, 6, "brown", 3),
            rect(68, 76, 19, 15, 5, "wood", 2.6),
            circle(75, 83.5, 2.6, "gold", 0),
            place(62, 57, 0.2, COIN),
            shine("M41 56Q43 47 50 43", 3),
        ),
        bubbles((20, 30, 7), (34, 15, 4), (110, 96, 6)),
    ],
    [
        tube("M44 92Q8 94 14 72Q18 62 44 62", "#8fdc3c", 11),
        rect(52, 12, 22, 14, 3, "silver"),
        rect(38, 23, 50, 94, 9, "night"),
        path("M38 48V32Q38 23 47 23H79Q88 23 88 32V48Z", "amber"),
        line("M63 30V42M57 36H69", WHITE, 3.4),
        tube("M20 66Q34 58 60 72Q104 90 104 50", "#a5ea4a", 12),
        tube("M20 86Q36 102 70 102Q100 102 112 112", "#a5ea4a", 8),
        ellipse(105, 40, 15, 16, "lime"),
        dots(INK, 2.6, (100, 36), (111, 36)),
        line("M100 45q6 5 11 0", INK, 2.4),
        place(18, 30, 0.28, bolt()),
        place(104, 12, 0.16, bolt(), turn=30),
    ],
    [
        tube(_BRANCHES, "#ff7a8f", 11),
        line(_BRANCHES, "#ffd0d8", 2, 0.8),
        [
            [rect(x - 9, y - 9, 18, 18, 4, "navy", 3.2), circle(x, y, 4, "teal", 0)]
            for x, y in ((54, 18), (84, 26), (28, 44), (102, 58))
        ],
        _SAND,
        star(94, 108, 9, "orange", 2.4),
    ],
    [
        path("M57 56H71L78 108H50Z", "gold"),
        _SAND,
        line("M8 80q8 -7 16 0t16 0M88 86q8 -7 16 0t16 0", WHITE, 3.4, 0.8),
        turn(60, around(3, path("M64 52Q44 76 62 102Q76 80 64 52Z", "white"), about=(64, 52)), about=(64, 52)),
        circle(64, 52, 10, "red"),
        bubbles((108, 26, 6), (18, 28, 5)),
    ],
    [
        ellipse(64, 92, 57, 25, "white"),
        ellipse(64, 90, 46, 17, "blue", 3),
        line("M28 90q6 -5 12 0t12 0M72 98q6 -5 12 0t12 0", WHITE, 2.6, 0.8),
        tube("M96 88V62Q96 52 104 54M110 86V64Q110 54 117 57M96 70H110M96 80H110", "#dfe4ff", 2),
        path("M56 8Q84 42 84 58A28 27 0 0 1 28 58Q28 42 56 8Z", "teal"),
        place(56, 58, 0.32, _SHELL_COIN),
        shine("M42 40L52 25", 3),
    ],
    [
        turn(
            -12,
            rect(30, 16, 68, 94, 7, "slate"),
            [
                [
                    rect(38, y, 52, 18, 3, "steel", 2.8),
                    circle(47, y + 9, 3.4, "green", 0),
                    line(f"M58 {y + 9}H82", INK, 2.6),
                ]
                for y in (25, 49, 73)
            ],
        ),
        _kelp(18, 108, 52),
        _kelp(110, 108, 40),
        _SAND,
        star(86, 22, 13, "orange", 3),
        bubbles((112, 40, 6), (116, 20, 4), (14, 30, 5)),
    ],
    [
        merged("white", circle(52, 26, 13), circle(70, 19, 14), circle(84, 28, 10), circle(64, 34, 11), span=(4, 46)),
        path("M12 118L38 78L46 42H82L90 78L116 118Z", "slate"),
        ellipse(64, 43, 18, 6, "amber", 3.2),
        line("M54 50L57 60L52 68M74 50L71 62", "#ff9a3d", 3.4),
        both_sides(tube("M40 86H18V66", "#dc9058", 5)),
        rect(32, 76, 64, 13, 4, "bronze", 3.2),
        circle(64, 90, 19, "bronze"),
        circle(64, 90, 12, "amber", 2.8),
        place(64, 90, 0.16, bolt("cream", 0)),
    ],
    [
        tube("M46 46V32M46 34Q40 22 30 28M46 34Q52 22 62 28", "#d9f6ff", 3),
        place(46, 15, 0.22, _SHELL_COIN),
        path(
            "M6 82Q6 46 46 46Q74 46 86 72Q98 80 100 60Q86 54 86 38Q100 40 105 49Q110 40 123 40Q123 56 112 61Q114 112 52 112Q6 112 6 82Z",
            "blue",
        ),
        path("M9 92Q40 102 70 96Q86 96 94 101Q80 112 52 112Q18 112 9 92Z", "ice", 3),
        path("M56 90Q60 110 78 108Q76 96 70 88", "blue", 3.2),
        circle(36, 76, 4.4, INK, 0),
        circle(35, 74.4, 1.5, WHITE, 0),
        line("M14 84q10 8 24 5"),
        shine("M20 64Q26 55 38 54"),
    ],
    [
        tube("M50 74Q16 88 18 48", "#a06af5", 9),
        tube("M78 74Q112 88 110 48", "#a06af5", 9),
        _arms("#a06af5", "M52 80Q40 112 16 104", "M60 82Q62 112 46 116"),
        both_sides(line("M14 26V16M22 26V16", "#ffe680", 3.6), rect(8, 26, 20, 20, 5, "gold", 3.2)),
        path("M36 62Q28 14 64 12T92 62Q92 88 64 88T36 62Z", "violet"),
        wide_eyes(62, 12, 8),
        brows(3, 50),
        smile(77, 5),
        shine("M44 36Q46 24 57 21"),
    ],
    _TEMPLE,
]

MANAGERS = {
    "VN_0": [
        striped("white", "#e0455f"),
        head("tan"),
        wide_eyes(57, 12, 7),
        beard("sand", 114),
        path("M34 46Q32 16 64 16T94 46Q64 36 34 46Z", "red"),
        path("M92 38L112 30L108 46L116 56L94 48Z", "red", 3.2),
        dots(WHITE, 2.4, (50, 29), (66, 24), (80, 32)),
    ],
    "VN_1": [
        both_sides(tube("M52 108L22 110L18 88", "#8fdc3c", 12), circle(32, 101, 10, "lime", 3)),
        rect(44, 60, 40, 64, 12, "lime"),
        path("M44 100L64 110L84 100V124H44Z", "red", 3),
        path("M52 26L64 4L76 26Z", "amber"),
        ellipse(64, 56, 29, 34, "lime"),
        tube("M38 40H90", "#f5445f", 4),
        wide_eyes(56, 12, 7.5),
        grin(72, 13),
        place(110, 40, 0.26, bolt()),
        place(18, 40, 0.26, bolt()),
    ],
    "VN_2": [
        both_sides(tube("M44 34L28 18V8M32 22L16 24M54 26L50 8M36 52L18 46L12 36", "#ff7a8f", 7)),
        tee("teal", "umber"),
        pearls(),
        head("umber"),
        lashes(),
        lips(),
        curls("pink", 10),
        star(88, 38, 10, "gold", 2.4),
    ],
    "VN_3": [
        long_hair("teal"),
        tee("amber", "fair"),
        head("fair"),
        happy_eyes(),
        smile(),
        curtains("teal"),
        [
            [star(x, y, 10, paint, 2.4, 6, 0.7), circle(x, y, 3, "gold", 0)]
            for x, y, paint in ((36, 34, "pink"), (54, 23, "white"), (74, 23, "pink"), (92, 34, "white"))
        ],
    ],
    "VN_4": [
        shirt("tan"),
        path("M40 90H48Q64 108 80 90H88L92 124H36Z", "red", 3),
        line("M64 107V120M57.5 113.5H70.5", WHITE, 4.4),
        head("tan", "square"),
        sunglasses("blue"),
        path("M64 62L69 71H59Z", WHITE, 1.6),
        grin(),
        spiky("gold"),
    ],
    "VN_5": [
        tuxedo("navy", "gold"),
        both_sides(rect(20, 93, 22, 8, 4, "gold", 2.6)),
        head("fair", "round"),
        eyes(60),
        line("M34 50L94 66", INK, 2.6),
        circle(76, 61, 8, "night", 2),
        move(0, 2, beard("white")),
        peaked_cap(),
    ],
    "VN_6": [
        both_sides(line("M56 26Q44 0 14 12", INK, 3)),
        shirt("white"),
        dots(INK, 2, (56, 108), (72, 108), (56, 118), (72, 118)),
        [ellipse(64, y, r, 11, "orange", 3.2) for y, r in ((90, 20), (80, 25))],
        path("M64 16Q96 36 92 62Q88 80 64 80T36 62Q32 36 64 16Z", "orange"),
        wide_eyes(46, 17, 10),
        smile(71, 5),
        move(0, -8, moustache("wine")),
        place(108, 72, 0.28, cloud("silver")),
    ],
    "VN_7": [
        tuxedo("night", "gold"),
        both_sides(path("M28 70Q8 72 6 90Q24 90 34 82Z", "ice", 3.4)),
        rect(22, 28, 84, 64, 30, "ice"),
        path("M25 72Q64 84 103 72Q96 92 74 92H54Q32 92 25 72Z", "white", 3),
        line("M48 79V90M64 80V91M80 79V90", INK, 2, 0.4),
        eyes(58, 22),
        monocle(86, 58),
        top_hat(),
    ],
    "VN_8": [
        _arms("#f56aa8", "M44 82Q10 96 12 70", "M50 88Q40 118 16 110", "M59 90Q62 116 48 118"),
        path("M32 62Q24 16 64 14T96 62Q96 94 64 94T32 62Z", "pink"),
        dots("#d93a82", 3.6, (52, 30), (68, 26), (78, 36)),
        eyes(),
        glasses(),
        smile(78),
        headset(),
    ],
    "VN_9": [
        place(112, 68, 0.5, _TRIDENT),
        tube("M112 96V122", "#ffd45e", 3.4),
        long_hair("red"),
        tee("sea", "tan"),
        pearls(),
        head("tan", "pointed"),
        lashes(),
        lips(),
        curtains("red"),
        place(64, 17, 0.36, crown()),
        earrings("white"),
    ],
    "V2N_1": [
        tube("M64 96Q62 122 92 118", "#5f69a3", 4),
        path("M64 24Q84 24 94 42Q108 58 124 66Q96 80 64 106Q32 80 4 66Q20 58 34 42Q44 24 64 24Z", "steel"),
        ellipse(64, 68, 25, 22, "white", 0),
        eyes(62),
        smirk(76),
        move(0, 4, visor()),
        bow_tie("gold", 98),
    ],
    "V2N_3": [
        both_sides(
            tube("M40 100L18 116M46 106L36 121M34 84L18 58", "#f5566a", 5),
            path("M20 62Q0 54 8 26L18 42L30 26Q40 54 20 62Z", "red"),
            tube("M53 70V50", "#f5566a", 4),
        ),
        ellipse(64, 88, 38, 26, "red"),
        wide_eyes(46, 12, 10),
        grin(86, 11),
        place(109, 20, 0.24, coin(rim="bronze")),
    ],
    "V2N_5": [
        shirt("moss"),
        rect(34, 88, 60, 16, 6, "bronze"),
        both_sides(rect(16, 44, 14, 24, 4, "gold", 3.2)),
        rect(55, 6, 18, 12, 3, "gold", 3.2),
        circle(64, 54, 40, "bronze"),
        circle(64, 56, 29, "gold", 3),
        circle(64, 56, 23, "fair", 3),
        path("M42 52Q44 34 64 34T86 52Q70 48 64 40Q56 50 42 52Z", "orange", 2.4),
        move(0, -1, eyes(58, 9, 0.85)),
        smile(67, 6),
        dots("gold", 2.4, (44, 97), (64, 99), (84, 97), edge=1.6),
    ],
    "V2N_7": [
        suit("night", "gold", "wine"),
        path("M54 26Q60 4 80 4Q74 16 78 28Z", "steel"),
        path("M28 70Q30 22 64 20T100 70Q98 94 64 94T28 70Z", "steel"),
        path("M31 68Q64 52 97 68Q96 92 64 92T31 68Z", "white", 0),
        eyes(50, 17),
        brows(3, 42),
        path("M40 68Q64 74 88 68Q84 87 64 87T40 68Z", "wine", 2.8),
        path("M42 69L47 77L52 71L58 79L64 72L70 79L76 71L81 77L86 69Q64 73 42 69Z", WHITE, 1.4),
    ],
    "V2N_9": [
        path("M12 72Q2 46 22 38Q24 18 46 20Q64 6 82 20Q104 18 106 38Q126 46 116 72Z", "violet"),
        line("M30 42L42 64M48 26L55 62M80 26L73 62M98 42L86 64", INK, 2.4, 0.4),
        ellipse(64, 76, 52, 16, "night"),
        wide_eyes(72, 15, 9),
        path("M10 80Q22 90 36 84Q50 92 64 86Q78 92 92 84Q106 90 118 80Q112 118 64 118T10 80Z", "violet"),
        rect(53, 96, 22, 18, 4, "gold", 3),
        line("M58 95V91A6 6 0 0 1 70 91V95"),
        circle(64, 105, 2.6, INK, 0),
    ],
    "V3N_2": [
        path("M26 120L18 40Q30 30 42 40L44 18Q60 8 74 18L78 34Q94 22 108 34L102 120Z", "orange"),
        [ellipse(x, y, r, 4, "wine", 2.6) for x, y, r in ((30, 41, 8), (59, 19, 11), (93, 35, 10))],
        dots("#c8441c", 3.6, (32, 64), (94, 58), (36, 100), (92, 96), (58, 38), (90, 110)),
        eyes(66),
        glasses(INK, 66),
        smile(84),
        bow_tie("teal", 106),
    ],
    "V3N_4": [
        shirt("silver"),
        ellipse(64, 58, 34, 35, "silver"),
        dots("#8a93c9", 2.6, (54, 32), (66, 30), (76, 35)),
        eyes(55, 15, 1.3),
        smile(79, 5),
        both_sides(ellipse(56, 73, 9, 6.5, "white", 2.4)),
        ellipse(64, 67, 5.5, 4, INK, 0),
        whiskers(74),
        star(90, 106, 17, "green", 3, 10, 0.8),
        line("M83 106L88 111L97 101", WHITE, 4),
    ],
    "V3N_6": [
        both_sides(path("M26 68L4 56L8 90L28 84Z", "sea")),
        tube("M60 38Q58 4 88 10Q98 12 98 20", "#5560b8", 2),
        glow(98, 26, 24, "#ffe680", 0.9),
        circle(98, 26, 8, "gold", 3),
        circle(64, 74, 41, "navy"),
        wide_eyes(59, 16, 10),
        path("M34 78Q64 86 94 78Q88 104 64 104T34 78Z", "wine", 3),
        path("M42 94L45 82L52 100L58 86L64 103L70 86L76 100L83 82L86 94Q64 112 42 94Z", WHITE, 1.8),
        bow_tie("gold", 115),
    ],
    "V3N_8": [
        path("M8 124Q6 62 64 62T120 124Z", "wood"),
        line("M14 96L30 92L34 74M114 96L98 92L94 74", INK, 2.6, 0.5),
        place(64, 109, 0.82, move(0, -42, suit("navy", "pink"))),
        ellipse(64, 58, 29, 33, "green"),
        lashes(54),
        glasses("#e0457f", 54),
        lips(75),
        dots("#189a4a", 3, (56, 33), (68, 31), (76, 37)),
    ],
    "VFA": [
        _arms("#ffb03d", "M50 84Q12 100 14 66", "M54 88Q44 118 22 112", "M60 90Q62 112 52 118"),
        path("M64 4L98 34L84 40H44L30 34Z", "amber"),
        path("M64 8Q88 30 88 66Q90 94 64 94T40 66Q40 30 64 8Z", "amber"),
        wide_eyes(64, 11, 9),
        smile(80, 6),
        place(15, 52, 0.24, clock("blue")),
        place(113, 52, 0.24, gear()),
    ],
}


def _weed(chance, x, colour):
    rise, sway = chance.randrange(110, 230), chance.choice((-50, 50))
    return line(f"M{x} 2420q{sway} {-rise // 2} 0 {-rise}" + f"t0 {-rise}" * 3, colour, chance.randrange(16, 30))


def _background():
    chance = Random(21)
    fish = "q22 -18 48 0l16 -11v22l-16 -11q-26 18 -48 0Z"
    return backdrop(
        ("#0b4a63", "#083650", "#07263f", "#06304a"),
        [
            path(f"M{x} -8h{width}l{width - 260} 2100h{-2 * width}Z", "#7ff0ff", 0, 0.035)
            for x, width in ((260, 120), (560, 200), (640, 60), (980, 140), (1300, 180))
        ],
        glow(760, 0, 900, "#4fe0e8", 0.22),
        [
            path(f"M{x + chance.randrange(260)} {y + chance.randrange(200)}{fish}", "#1c7890", 0, 0.45)
            for x, y in ((120, 620), (980, 1120))
            for _ in range(8)
        ],
        [
            line(ring(chance.randrange(WIDTH), chance.randrange(2100), chance.randrange(5, 20)), "#9ff0ff", 2.5, 0.2)
            for _ in range(44)
        ],
        stars(chance, 70, 2200, "#6fd8e0"),
        ridge(chance, 1800, 170, 200, "#08405a"),
        glow(720, 2050, 620, "#2fe0c0", 0.16),
        [_weed(chance, x, "#0a5560") for x in range(30, WIDTH, 150)],
        ridge(chance, 2120, 90, 180, "#052a40"),
        [_weed(chance, x, "#063a44") for x in (110, 210, 290, 1150, 1240, 1340)],
        ridge(chance, 2300, 50, 160, "#031a2c"),
        [
            glow(chance.randrange(WIDTH), chance.randrange(2050, 2380), 26, chance.choice(("#5ff5d8", "#ff8fc4")), 0.7)
            for _ in range(22)
        ],
    )


PICTURES = {
    **{f"business_{index}": drawing for index, drawing in enumerate(BUSINESSES)},
    **{f"manager_{name}": drawing for name, drawing in MANAGERS.items()},
    "coin": _SHELL_COIN,
    "preview": [
        glow(64, 56, 62, "#3fe8e0", 0.5),
        island("sand", "sea"),
        path("M14 82A50 62 0 0 1 114 82", "#5fe0ff", 0, 0.25),
        place(64, 60, 0.52, _TEMPLE),
        _kelp(25, 86, 28),
        place(102, 76, 0.24, tube(_BRANCHES, "#ff7a8f", 12)),
        line("M13 82A51 63 0 0 1 115 82", "#c9f8ff", 2.4),
        shine("M26 50Q32 34 46 27", 3),
        bubbles((108, 22, 6), (96, 10, 3.5), (18, 24, 4)),
    ],
    "background": _background(),
}

"""Currencies and the pictures of the interface."""

from drawing import *
from people import FOUNDER, FRIEND
from props import *

FOLDER = "art/icons"

_SWAP = "M14 58Q18 20 58 20H82V6L116 32L82 58V43H58Q34 42 14 58Z"
PICTURES = {
    "energy": COIN,
    "mind_crystal": MIND_CRYSTAL,
    "power_crystal": POWER_CRYSTAL,
    "reality_crystal": REALITY_CRYSTAL,
    "investors": PLANET,
    "event_points": [
        star(64, 64, 60, "violet", points=8, waist=0.76),
        circle(64, 64, 35, "plum", 3),
        star(64, 66, 28, "gold", 3),
    ],
    "trophy": cup(),
    "shop": [
        rect(20, 50, 88, 66, 6, "cream"),
        rect(74, 74, 23, 42, 3, "violet", 3.4),
        rect(29, 74, 36, 28, 4, "navy", 3.4),
        place(47, 88, 0.19, MIND_CRYSTAL),
        [
            path(
                f"M{22 + i * 16.8:g} 16h16.8L{31.4 + i * 21.8:g} 52a10.9 12 0 0 1 -21.8 0Z",
                "white" if i % 2 else "red",
                3.4,
            )
            for i in range(5)
        ],
    ],
    "upgrades": arrow(),
    "managers": place(64, 62, 1, FOUNDER),
    "worlds": GLOBE,
    "friends": [place(88, 62, 0.72, FRIEND), place(44, 72, 0.76, FOUNDER)],
    "prestige": [
        tube("M104 36A49 49 0 1 0 113 68", "#ffc93e", 9),
        path("M120 16L118 52L86 38Z", "gold"),
        place(64, 66, 0.6, PLANET),
    ],
    "gift": gift(),
    "clock": clock(),
    "rocket": turn(40, ROCKET),
    "play_ad": television(),
    "lock": [
        tube("M42 60V38A22 22 0 0 1 86 38V60", "#c4cbf0", 10),
        rect(22, 54, 84, 62, 14, "gold"),
        circle(64, 79, 9, INK, 0),
        line("M64 82V99", INK, 8),
        shine("M32 76V70Q32 64 38 64"),
    ],
    "check": [path("M10 68L30 48L50 68L98 18L118 38L50 108Z", "green"), shine("M60 70L97 31")],
    "close": tube("M30 30L98 98M98 30L30 98", WHITE, 21),
    "plus": tube("M64 22V106M22 64H106", WHITE, 22),
    "arrow_right": path("M118 64L68 110V84H12V44H68V18Z", "white"),
    "info": [
        path("M34 12H94Q116 12 116 34V78Q116 100 94 100H56L32 120V100Q12 98 12 78V34Q12 12 34 12Z", "blue"),
        circle(64, 33, 8, WHITE, 0),
        line("M56 53H65V82M53 83H77", WHITE, 11),
        shine("M22 40Q22 22 38 22"),
    ],
    "warning": [
        path("M55 17Q64 4 73 17L119 98Q124 113 108 113H20Q4 113 9 98Z", "gold"),
        line("M64 44V76", INK, 12),
        circle(64, 96, 7, INK, 0),
    ],
    "menu": [rect(16, y, 96, 20, 10, "white") for y in (20, 54, 88)],
    "settings": [gear(), shine("M35 50A32 32 0 0 1 52 34")],
    "hand": place(59, 59, 0.96, HAND),
    "star": [
        star(64, 69, 60),
        light("M64 14V69L50 46ZM12 52L64 69L41 78Z"),
        shade("M64 69L97 114L64 97ZM64 69L116 52L90 78Z", 0.14),
    ],
    "sparkle": [glow(64, 64, 52, "#ffe9a0", 0.7), sparkle(64, 64, 60, "cream")],
    "no_connection": [
        tube("M14 46Q64 2 114 46M32 68Q64 38 96 68", "#b9c4f5", 11),
        circle(60, 94, 13, "silver"),
        circle(96, 96, 24, "red"),
        line("M87 87L105 105M105 87L87 105", WHITE, 7),
    ],
    "spinner": [turn(i * 36, line("M64 12V32", WHITE, 13, 0.19 + i * 0.09)) for i in range(10)],
    "copy": [
        rect(16, 10, 68, 84, 11, "steel"),
        rect(42, 34, 70, 84, 11, "white"),
        line("M57 58H97M57 76H97M57 94H82", "#7d88cc", 6),
    ],
    "share": [
        tube("M96 28L32 64L96 100", "#dfe4ff", 7),
        circle(30, 64, 20, "gold"),
        dots("teal", 19, (96, 28), (96, 100), edge=OUTLINE),
    ],
    "edit": turn(
        45,
        rect(49, -2, 30, 26, 8, "pink"),
        rect(49, 24, 30, 74, 0, "gold"),
        shade("M68 26H78V97H68Z", 0.15),
        rect(48, 18, 32, 10, 2, "silver", 3.4),
        path("M49 98H79L64 130Z", "cream"),
        path("M58 117H70L64 130Z", INK, 2),
    ),
    "sound": [
        path("M12 46H34L66 18V110L34 82H12Z", "white"),
        line("M34 47V81"),
        tube("M83 46Q95 64 83 82M99 28Q126 64 99 100", "#62d4ff", 7),
    ],
    "music": merged(
        "pink", ellipse(32, 98, 19, 15), ellipse(90, 88, 19, 15), path("M41 26L109 12V88H99V38L51 48V98H41Z")
    ),
    "language": [
        path("M22 12H70Q84 12 84 26V56Q84 70 70 70H40L22 86V70Q8 70 8 56V26Q8 12 22 12Z", "blue"),
        line("M31 57L44 24L57 57M36 47H52", WHITE, 6),
        path("M72 52H106Q120 52 120 66V94Q120 108 106 108V122L90 108H72Q58 108 58 94V66Q58 52 72 52Z", "gold"),
        line("M89 62V69M73 70H105M98 71Q92 92 74 98M80 71Q86 92 104 98", INK, 4.5),
    ],
    "mail": [
        rect(10, 26, 108, 78, 11, "white"),
        line("M14 100L50 64M114 100L78 64", INK, 3, 0.45),
        path("M13 30Q16 26 21 26H107Q112 26 115 30L64 76Z", "ice"),
        circle(64, 72, 11, "red", 3.2),
    ],
    "shield": [
        path("M64 8Q86 22 110 22Q116 94 64 120Q12 94 18 22Q42 22 64 8Z", "silver"),
        path("M64 22Q82 32 99 33Q100 86 64 107Q28 86 29 33Q46 32 64 22Z", "blue", 3),
        line("M47 64L60 77L83 49", WHITE, 9),
    ],
    "stats": [
        rect(14, 72, 28, 42, 5, "blue"),
        rect(50, 46, 28, 68, 5, "violet"),
        rect(86, 14, 28, 100, 5, "green"),
        shine("M94 24V48M58 56V68", 3.5),
    ],
    "exchange": [path(_SWAP, "gold"), turn(180, path(_SWAP, "teal"))],
    "run_all": [
        path("M52 18L120 62L52 106Z", "steel"),
        path("M32 16L102 62L32 108Z", "teal"),
        path("M10 14L82 62L10 110Z", "green"),
        shine("M19 31V54"),
    ],
    "speed": chevrons(),
    "profit": [
        coin_stack(26, 106, 2),
        coin_stack(64, 106, 4),
        coin_stack(102, 106, 6),
        tube("M14 64L42 38L58 48L92 22", "#4be084", 8),
        path("M112 8L104 42L80 12Z", "green"),
    ],
    "discount": price_tag("green", percent(73, 56, 0.95)),
    "all_businesses": [
        rect(10, 54, 36, 62, 4, "teal"),
        rect(82, 42, 36, 74, 4, "pink"),
        tube("M64 8V22", "#dfe4ff", 2),
        rect(42, 20, 44, 96, 4, "violet"),
        [
            rect(x, y, 9, 10, 2, "cream", 0)
            for x, top in ((22, 66), (52, 32), (67, 32), (97, 54))
            for y in range(top, 100, 17)
        ],
    ],
    "offer": [star(64, 64, 59, "red", points=12, waist=0.8), percent(64, 64, 1.2)],
    "calendar": calendar(
        [[rect(x, y, 17, 15, 4, "#a9b3e8", 0) for x in (29, 55, 81) for y in (61, 87)], star(90, 94, 17, "gold", 3)]
    ),
    "goal": [
        circle(60, 68, 51, "red"),
        circle(60, 68, 36, "white", 0),
        circle(60, 68, 23, "red", 0),
        circle(60, 68, 10, "white", 0),
        tube("M60 68L100 28", "#ffd45e", 4),
        path("M92 36V20L106 6L109 19L122 22L108 36Z", "teal", 3.4),
    ],
    "leaderboard": [
        rect(8, 76, 38, 40, 4, "silver"),
        rect(82, 88, 38, 28, 4, "bronze"),
        rect(44, 56, 40, 60, 4, "gold"),
        figures("1", 65, 86),
        place(64, 28, 0.42, crown()),
    ],
    "heart": [
        path("M64 114Q8 76 10 44Q12 18 38 18Q56 18 64 36Q72 18 90 18Q116 18 118 44Q120 76 64 114Z", "red"),
        shine("M22 46Q23 31 37 30", 5),
    ],
    "cloud": [cloud(), shine("M44 48Q48 36 60 35")],
    "bell": [
        circle(64, 104, 14, "amber"),
        circle(64, 15, 7, "gold"),
        path("M64 18Q96 20 96 58Q96 80 112 92V100H16V92Q32 80 32 58Q32 20 64 18Z", "gold"),
        shine("M43 58Q43 36 56 31"),
    ],
    "numbers": [
        rect(22, 8, 84, 112, 13, "blue"),
        rect(32, 19, 64, 29, 5, "night", 3),
        line("M58 27V40M80 27V40M88 27V40" + ring(69, 33.5, 4.5, 6.5), "#7dfac0", 3),
        [rect(x, y, 17, 14, 4, "gold" if x == 79 else "white", 2.4) for x in (32, 55.5, 79) for y in (57, 76, 95)],
    ],
}

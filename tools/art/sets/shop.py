"""The goods of the shop."""

from drawing import *
from props import *

FOLDER = "art/shop"


def gems(scale, *spots):
    return [place(x, y, scale, MIND_CRYSTAL, turn=(i * 37) % 60 - 30) for i, (x, y) in enumerate(spots)]


def chest(wood, contents):
    return [
        path("M20 66L14 28Q14 14 30 14H98Q114 14 114 28L108 66Z", wood),
        path("M28 62L24 26H104L100 62Z", "night", 2.6),
        glow(64, 52, 48, "#ffd0ec", 0.8),
        contents,
        rect(14, 68, 100, 48, 6, wood),
        line("M18 94H110", INK, 2, 0.35),
        both_sides(rect(24, 68, 12, 48, 1, "gold", 3)),
        rect(11, 64, 106, 11, 4, "gold", 3.4),
        rect(53, 68, 22, 25, 6, "gold", 3.2),
        line("M64 77V85", INK, 5),
    ]


def case(leather, emblem):
    return [
        tube("M46 42V30Q46 24 54 24H74Q82 24 82 30V42", "#ffd45e", 4),
        rect(10, 40, 108, 74, 11, leather),
        line("M12 72H116", INK, 3),
        both_sides(rect(24, 64, 12, 17, 3, "gold", 2.8)),
        shine("M19 56Q19 48 28 48", 3),
        emblem,
    ]


_GLINTS = [sparkle(114, 18, 9), sparkle(12, 34, 7)]

PICTURES = {
    "gold_1": [gems(0.44, (38, 82), (92, 84)), gems(0.54, (68, 62)), sparkle(102, 38, 8)],
    "gold_2": [
        place(60, 64, 0.92, sack(emblem=place(64, 82, 0.38, MIND_CRYSTAL))),
        gems(0.28, (106, 106)),
        sparkle(108, 34, 8),
    ],
    "gold_3": [
        tube("M34 62Q34 14 64 14T94 62", "#d99555", 4),
        gems(0.34, (34, 52), (94, 52), (64, 42), (52, 58), (78, 58)),
        path("M16 62H112L120 106Q120 118 108 118H20Q8 118 8 106Z", "violet"),
        rect(12, 59, 104, 11, 5, "gold", 3.4),
        place(64, 94, 0.3, MIND_CRYSTAL),
        _GLINTS,
    ],
    "gold_4": [
        chest("wood", gems(0.32, (48, 42), (80, 42), (32, 58), (96, 58), (64, 54))),
        gems(0.24, (14, 110), (114, 110)),
    ],
    "gold_5": [
        glow(64, 64, 64, "#ff9ad0", 0.7),
        path("M8 114L64 34L120 114Z", "wine"),
        gems(
            0.3,
            (42, 58),
            (86, 58),
            (30, 80),
            (98, 80),
            (52, 80),
            (76, 80),
            (20, 104),
            (108, 104),
            (42, 104),
            (86, 104),
            (64, 102),
        ),
        place(64, 38, 0.52, MIND_CRYSTAL),
        _GLINTS,
    ],
    "offer_starter": [
        path("M22 66L34 52H94L106 66Z", "brown"),
        place(66, 42, 0.62, ROCKET, turn=14),
        gems(0.28, (36, 56)),
        place(94, 58, 0.26, COIN),
        rect(22, 68, 84, 50, 4, "sand"),
        both_sides(path("M22 68L6 86H46L58 68Z", "wood", 3.4)),
        star(64, 100, 13, "red", 2.6),
        _GLINTS,
    ],
    "offer_special": [
        chest("plum", [place(36, 48, 0.38, hourglass(), turn=-16), place(94, 50, 0.32, COIN), gems(0.44, (68, 46))]),
        sparkle(118, 12, 9),
    ],
    "offer_investors": [
        turn(-14, rect(20, 18, 30, 34, 2, "cream", 3)),
        turn(12, rect(80, 18, 30, 34, 2, "cream", 3)),
        case("navy", place(64, 78, 0.5, PLANET)),
    ],
    "offer_event": [
        place(64, 50, 0.74, cup()),
        place(28, 96, 0.42, bolt("teal"), turn=-14),
        gems(0.36, (100, 98)),
        place(64, 100, 0.38, gift("violet")),
        _GLINTS,
    ],
    "free_gift": [glow(64, 64, 62, "#ffe680", 0.6), place(64, 66, 0.9, gift("green", "pink"), turn=-6), _GLINTS],
}

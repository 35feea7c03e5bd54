"""Illustrations for popups and the start-up screen."""

from drawing import *
from people import *
from props import *

FOLDER = "art/scenes"

_SPIRAL = through(polar(64, 64, 4 + step * 1.45, step * 8) for step in range(31))
_PORTAL = [
    glow(64, 64, 64, "#b07cff", 0.9),
    circle(64, 64, 53, "plum", 3),
    glow(64, 64, 50, "#5fe8ff", 0.9),
    around(3, line(_SPIRAL, "#c9a0ff", 6, 0.7), turn(60, line(_SPIRAL, "#8ff4ff", 3))),
    glow(64, 64, 24, WHITE, 1),
    tube(ring(64, 64, 53), "#ffd45e", 3),
    around(12, circle(64, 11, 3.4, "cream", 1.8)),
]
_CONFETTI = [
    turn(i * 47, rect(x - 3, y - 1.5, 6, 3, 1, paint, 0), about=(x, y))
    for i, (x, y, paint) in enumerate(
        [
            (12, 20, "pink"),
            (26, 8, "teal"),
            (104, 9, "gold"),
            (118, 24, "pink"),
            (8, 58, "gold"),
            (120, 60, "teal"),
            (20, 40, "green"),
            (108, 44, "violet"),
        ]
    )
]

PICTURES = {
    "logo": [
        glow(64, 64, 64, "#a672fa", 0.7),
        turn(-24, tube("M7 64A57 17 0 0 1 121 64", "#a672fa", 4)),
        place(64, 64, 0.76, COIN),
        turn(-24, tube("M7 64A57 17 0 0 0 121 64", "#c9a0ff", 4)),
        place(106, 62, 0.17, GLOBE),
        place(24, 91, 0.18, MIND_CRYSTAL),
        sparkle(100, 18, 8),
        sparkle(20, 32, 5),
        sparkle(98, 108, 4.5),
    ],
    "sister_game": [
        rect(8, 8, 112, 112, 26, "plum", 3),
        glow(64, 56, 48, "#ff9ccb", 0.7),
        circle(98, 30, 9, "cream", 0),
        both_sides(rect(24, 66, 22, 42, 2, "steel"), path("M20 68L35 42L50 68Z", "red")),
        rect(48, 50, 32, 58, 2, "silver"),
        path("M43 52L64 16L85 52Z", "red"),
        path("M56 108V92A8 8 0 0 1 72 92V108Z", "night"),
        rect(60, 60, 8, 13, 4, "gold", 2),
        shine("M53 46L61 32", 3),
        sparkle(26, 26, 6),
    ],
    "guide": [
        place(
            58,
            66,
            0.95,
            ponytail("violet"),
            suit("teal", "gold"),
            head("tan"),
            lashes(),
            brows(-1, 48),
            grin(),
            curtains("violet"),
            glasses(),
            headset(),
        ),
        place(106, 104, 0.34, COIN, turn=12),
        sparkle(118, 80, 6),
    ],
    "time_warp": _PORTAL,
    "time_machine": [
        both_sides(
            tube("M34 100L24 118H14", "#8a93c9", 4), tube("M24 72H12V40", "#dc9058", 4), circle(12, 34, 7, "teal", 3)
        ),
        line("M14 24L24 14L30 22L42 10M114 24L104 14L98 22L86 10", "#8ff4ff", 2.6),
        rect(56, 6, 16, 14, 6, "red", 3),
        path("M24 100V56Q24 16 64 16Q104 16 104 56V100Z", "bronze"),
        place(64, 56, 0.56, _PORTAL),
        line("M64 38V56L76 63", INK, 4),
        rect(18, 90, 92, 20, 6, "navy"),
        dots("green", 3.6, (32, 100), edge=2),
        dots("gold", 3.6, (44, 100), edge=2),
        rect(56, 95, 44, 10, 3, "night", 2),
        line("M62 100H84", "#62ec96", 3.4),
    ],
    "game_over": [
        glow(64, 54, 62, "#ffd45e", 0.7),
        _CONFETTI,
        coin_stack(22, 110, 3, 15),
        coin_stack(106, 110, 4, 15),
        place(64, 94, 0.58, GLOBE),
        place(64, 44, 0.56, cup()),
        sparkle(38, 68, 6),
        sparkle(94, 62, 5),
    ],
    "sleeping": [
        path("M70 10A52 52 0 1 0 112 84A44 44 0 0 1 70 10Z", "gold"),
        line("M22 62q6 7 13 1M34 84q8 7 16 2"),
        ellipse(24, 76, 5, 3.4, "#ff6b7d", 0, 0.45),
        place(92, 106, 0.48, cloud()),
        tube("M76 48H88L76 62H88", "#cfd8ff", 3.4),
        tube("M98 16H116L98 36H116", "#cfd8ff", 4.4),
        sparkle(112, 60, 6),
        sparkle(12, 16, 6),
    ],
    "test_ad": television(
        "white",
        [
            [
                rect(23 + i * 13.67, 43, 13.8, 52, 0, paint, 0)
                for i, paint in enumerate(("gold", "teal", "green", "pink", "red", "blue"))
            ],
            rect(21.5, 41.5, 85, 55, 8),
            circle(64, 69, 18, "night", 3),
            path("M58 59L75 69L58 79Z", WHITE, 0),
        ],
    ),
}

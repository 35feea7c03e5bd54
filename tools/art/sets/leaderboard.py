"""The round leaderboards of the slot and dice events: medals for the first three, the podium, rank plates, arrows."""

from drawing import *
from props import arrow, figures

FOLDER = "art/leaderboard"


def medal(metal, face, numeral):
    return [
        path("M34 6H58L70 52H46Z", "blue"),
        path("M94 6H70L58 52H82Z", "red"),
        circle(64, 80, 42, metal),
        circle(64, 80, 31, face, 3),
        figures(numeral, 64, 80, 1.25, "#3a2200"),
        shine("M32 70A34 34 0 0 1 48 46"),
    ]


def plate(rim, face):
    return [
        circle(64, 64, 56, rim),
        circle(64, 64, 44, face, 3),
        shine("M22 52A44 44 0 0 1 40 26"),
    ]


PODIUM = [
    rect(8, 62, 38, 56, 6, "silver"),
    rect(45, 34, 38, 84, 6, "gold"),
    rect(82, 78, 38, 40, 6, "bronze"),
    figures("2", 27, 90, 0.9, "#262a4d"),
    figures("1", 64, 74, 0.9, "#452300"),
    figures("3", 101, 98, 0.9, "#3a1c08"),
    place(64, 18, 0.3, star(64, 64, 50, "cream")),
    shine("M14 70V100"),
]

UP = [arrow("green")]
DOWN = [turn(180, arrow("red"))]

# Behind an avatar, tinted with the colour of its place.
FRAME = [rect(4, 4, 120, 120, 30, "white", 3), shine("M14 40Q14 14 40 14", 5)]

PICTURES = {
    "frame": FRAME,
    "rank_1": medal("gold", "amber", "1"),
    "rank_2": medal("silver", "steel", "2"),
    "rank_3": medal("bronze", "rust", "3"),
    "podium": PODIUM,
    "arrow_up": UP,
    "arrow_down": DOWN,
    "plate_top": plate("gold", "plum"),
    "plate": plate("slate", "night"),
}

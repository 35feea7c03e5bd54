"""World 11: a game within the game."""

from random import Random

from drawing import *
from event_set import event_pictures
from people import *
from props import *
from scenery import *

FOLDER = "worlds/11/art"


def _pixels(rows, x, y, size, colour, opacity=1):
    cells = (
        f"M{number(x + column * size)} {number(y + row * size)}h{size}v{size}h{-size}Z"
        for row, text in enumerate(rows)
        for column, mark in enumerate(text)
        if mark == "#"
    )
    return path("".join(cells), colour, 0, opacity)


_HEART = [".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."]
_COIN = coin(_pixels(_HEART, 36, 42, 8, WHITE), "gold", "pink")


def _flask(x, y, scale, liquid):
    glass = "M52 20H76V46A38 38 0 1 1 52 46Z"
    return place(
        x,
        y,
        scale,
        rect(53, 4, 22, 20, 4, "wood"),
        path(glass, "ice", 0),
        path("M27 74H101A38 38 0 1 1 27 74Z", liquid, 0),
        path(glass),
        shine("M38 84Q38 98 48 105", 6),
    )


def _wings(paint):
    return both_sides(path("M44 70L30 22L4 58Q16 56 16 74Q28 70 30 90Z", paint))


_DRAGON_HEAD = [
    both_sides(path("M44 32L34 6L58 24Z", "cream", 3.2), path("M38 44L20 42L28 54L22 64L38 64Z", "amber", 3)),
    path("M34 50Q34 22 64 22T94 50L86 82H42Z", "red"),
    ellipse(64, 77, 25, 16, "orange", 3.4),
    both_sides(path("M42 46L59 52Q56 61 48 59Q42 56 42 46Z", "gold", 2.4), line("M51 51V57", INK, 2.6)),
    dots(INK, 2.4, (57, 70), (71, 70)),
    line("M46 80Q64 88 82 80"),
    both_sides(path("M50 82L54 93L58 84Z", WHITE, 2)),
]

BUSINESSES = [
    [
        rect(24, 26, 80, 93, 10, "slate"),
        dots("silver", 3, (33, 35), (95, 35), (33, 110), (95, 110)),
        rect(40, 40, 48, 44, 6, "red", 3.4),
        rect(59, 46, 10, 32, 4, "night", 2.6),
        rect(44, 92, 40, 17, 4, "night", 3),
        line("M54 100H74", "#7dfae4", 4),
        place(76, 30, 0.42, _COIN, turn=16),
        line("M104 16l10 -6M106 28h12", "#ffd45e", 3.4),
    ],
    [
        glow(64, 54, 56, "#ffe680", 0.9),
        path("M22 60L16 28Q16 12 34 12H94Q112 12 112 28L106 60Z", "brown"),
        path("M30 56L27 26H101L98 56Z", "night", 0),
        merged("gold", circle(38, 66, 16), circle(64, 58, 20), circle(90, 66, 16), span=(36, 80)),
        place(42, 50, 0.22, MIND_CRYSTAL, turn=-16),
        place(82, 48, 0.26, _COIN),
        rect(14, 66, 100, 52, 6, "wood"),
        both_sides(rect(24, 66, 12, 52, 0, "gold", 3)),
        rect(53, 66, 22, 27, 5, "gold", 3),
        line("M64 76V84", INK, 5),
    ],
    [
        rect(14, 40, 100, 66, 0, "night"),
        _flask(34, 80, 0.34, "red"),
        _flask(94, 80, 0.34, "lime"),
        _flask(64, 74, 0.44, "blue"),
        rect(8, 99, 112, 20, 4, "wood"),
        [
            path(
                f"M{20 + i * 17.6} 10h17.6L{28.4 + i * 22.4 + 2} 38a11.2 9 0 0 1 -22.4 0Z",
                "cream" if i % 2 else "violet",
                3.2,
            )
            for i in range(5)
        ],
    ],
    [
        path("M30 8H98V68L108 88V120H20V88L30 68Z", "violet"),
        rect(26, 6, 76, 18, 4, "pink", 3.4),
        dots("cream", 3, *((x, 15) for x in range(40, 90, 12))),
        rect(38, 30, 52, 38, 5, "night", 3),
        _pixels(_HEART, 48, 36, 4.6, "#7dfae4"),
        path("M30 72H98L108 90H20Z", "navy", 3.4),
        tube("M44 82V72", "#dfe4ff", 2),
        circle(44, 69, 6, "red", 2.6),
        dots("gold", 4, (72, 81), (86, 81), edge=2),
        rect(54, 98, 20, 14, 2, "slate", 2.8),
    ],
    [
        both_sides(path("M22 76L2 14L30 6Z", "#7dfae4", 0, 0.5)),
        ellipse(64, 76, 56, 16, "night"),
        tube("M46 52V76M82 52V76", "#8a93c9", 4),
        rect(30, 14, 68, 46, 6, "navy"),
        place(64, 37, 0.3, cup()),
        path("M8 76Q64 102 120 76L112 108Q64 130 16 108Z", "blue"),
        line("M16 91Q64 114 112 91", "#ff9ad8", 4),
        path("M54 119V110A10 9 0 0 1 74 110V119Z", "night", 3),
    ],
    [
        _wings("wine"),
        tube("M84 106Q118 112 114 88", "#ee4a60", 7),
        ellipse(64, 90, 28, 27, "red"),
        ellipse(64, 96, 16, 19, "cream", 2.8),
        line("M51 92H77M52 102H76", "#c29456", 2.2),
        coin_stack(24, 110, 2, 14),
        both_sides(ellipse(44, 114, 11, 6, "red", 3.2)),
        place(64, 46, 0.76, _DRAGON_HEAD),
    ],
]

MANAGERS = [
    [
        tee("teal", "tan", figures("1", 64, 113, 0.5)),
        head("tan", "round"),
        eyes(),
        grin(),
        flipped(cap("pink", "violet")),
    ],
    [
        rect(22, 76, 84, 48, 6, "wood"),
        rect(28, 54, 72, 32, 0, "wine", 3),
        path("M18 58V42Q18 16 44 16H84Q110 16 110 42V58Z", "wood"),
        both_sides(rect(26, 86, 10, 38, 0, "gold", 3)),
        [path(f"M{x} 58l7 12l7 -12Z", WHITE, 2.4) for x in (29, 43, 57, 71, 85)],
        rect(20, 82, 88, 9, 3, "gold", 3),
        path("M52 80H78Q84 112 66 112Q50 110 52 80Z", "pink", 3.2),
        wide_eyes(37, 17, 10),
    ],
    [
        shirt("plum"),
        long_hair("teal"),
        head("fair"),
        lashes(61),
        smirk(),
        path("M36 38L58 6Q76 0 92 12L76 14L92 38Z", "violet"),
        ellipse(64, 40, 46, 8, "violet", 3.4),
        star(63, 23, 7, "gold", 2),
        _flask(102, 100, 0.34, "blue"),
    ],
    [hoodie("amber"), bunches("pink", 32), head("umber"), wink(), grin(), fringe("pink"), earrings("teal")],
    [striped("blue", WHITE), head("fair", "pointed"), eyes(), brows(3, 50), smirk(), spiky("lime"), headset()],
    [move(0, 28, _wings("wine")), shirt("red"), pearls("gold"), _DRAGON_HEAD, place(64, 16, 0.26, crown())],
]


def _background():
    chance = Random(11)

    def steps(level, swing, paint):
        top = "".join(f"V{level + 60 * chance.randint(-swing, swing)}H{x}" for x in range(120, WIDTH + 240, 120))
        return path(f"M-8 {HEIGHT + 8}{top}V{HEIGHT + 8}Z", paint, 0)

    cloud_rows = ["..####...", ".#######.", "#########"]
    castle = [
        "#.#.....#.#",
        "###.....###",
        "###.#.#.###",
        "###########",
        "#.#######.#",
        "###########",
        "#####.#####",
        "#####.#####",
    ]
    return backdrop(
        ("#100833", "#241060", "#4a1a80", "#8a2a8a"),
        [
            rect(
                chance.randrange(0, WIDTH, 12),
                chance.randrange(0, 1600, 12),
                10,
                10,
                0,
                WHITE,
                0,
                chance.uniform(0.15, 0.55),
            )
            for _ in range(90)
        ],
        [_pixels(cloud_rows, x, y, 40, "#b88aff", 0.14) for x, y in ((120, 380), (900, 760), (260, 1180))],
        _pixels(_HEART, 1040, 280, 30, "#ff7ad9", 0.3),
        _pixels(castle, 820, 1500, 44, "#351468"),
        steps(1860, 1, "#351468"),
        steps(2080, 1, "#230d4c"),
        steps(2290, 1, "#150733"),
    )


PICTURES = event_pictures(
    BUSINESSES, MANAGERS, _COIN, ("#32189a", "#b03ac0"), "#ffb3ec", ("green", "plum"), _background()
)

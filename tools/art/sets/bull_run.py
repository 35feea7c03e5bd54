"""World 10: the market only goes up."""

from random import Random

from drawing import *
from event_set import event_pictures
from people import *
from props import *
from scenery import *

FOLDER = "worlds/10/art"

_UPTREND = "M34 84L54 62L68 74L92 44M74 42H94V62"
_COIN = coin(line(_UPTREND, WHITE, 8), "gold", "green")


def _chart(x, y, width, height, colour="#62ec96"):
    points = [(x + width * u, y + height * v) for u, v in ((0.16, 0.76), (0.38, 0.44), (0.56, 0.62), (0.84, 0.24))]
    return [rect(x, y, width, height, 4, "night", 3.4), line(through(points), colour, 3)]


def _candle(x, top, bottom, paint):
    return [tube(f"M{x} {top - 9}V{bottom + 9}", "#dfe4ff", 1), rect(x - 7, top, 14, bottom - top, 3, paint, 3.2)]


def _horns(y):
    return both_sides(path(f"M44 {y + 16}Q10 {y + 16} 14 {y - 18}Q26 {y + 2} 48 {y}Z", "cream", 3.4))


BUSINESSES = [
    [
        rect(40, 96, 20, 16, 2, "brown"),
        rect(24, 108, 52, 11, 4, "wood"),
        path("M18 88V48A32 34 0 0 1 82 48V88Z", "ice"),
        place(50, 56, 0.36, gear("gold", hub="brown")),
        shine("M27 50Q27 32 40 25"),
        rect(12, 84, 76, 14, 5, "wood"),
        tube("M66 74Q112 52 106 80Q96 104 116 112", "#fffbea", 9),
        line("M78 69l5 -2M91 65h5M106 76l-1 5M102 94v5", "#1fa050", 3),
    ],
    [
        tube("M36 62V80M92 62V80", "#8a93c9", 5),
        _chart(8, 40, 54, 30),
        _chart(66, 40, 54, 30, "#ff7d84"),
        _chart(34, 8, 60, 30, "#ffd45e"),
        rect(14, 88, 12, 31, 2, "brown"),
        rect(76, 88, 38, 31, 3, "brown"),
        line("M89 99H101M89 110H101", "#ffd45e", 3),
        rect(6, 78, 116, 13, 4, "wood"),
    ],
    [
        _candle(30, 44, 70, "green"),
        _candle(62, 32, 56, "red"),
        _candle(96, 16, 62, "green"),
        path("M10 118V80L44 64V80L80 64V80L118 64V118Z", "steel"),
        [rect(x, 90, 16, 14, 2, "gold", 2.8) for x in (20, 44)],
        rect(80, 90, 26, 28, 3, "navy", 3.2),
    ],
    [
        tube("M64 26V12", "#c4cbf0", 3),
        circle(64, 11, 6, "red", 3),
        both_sides(tube("M40 94Q18 98 16 78", "#9ba6d6", 6)),
        place(16, 70, 0.2, _COIN),
        place(112, 70, 0.2, _COIN),
        rect(38, 80, 52, 39, 9, "blue"),
        path("M59 82H69L67 90L71 106L64 114L57 106L61 90Z", "red", 2.5),
        rect(26, 24, 76, 58, 14, "silver"),
        _chart(35, 33, 58, 40),
    ],
    [
        tube("M104 106Q124 112 112 120", "#8a93c9", 3),
        path("M12 92L14 44L28 62L38 32L52 54L64 26L76 54L90 32L100 62L114 44L116 92Z", "steel"),
        ellipse(64, 92, 52, 16, "slate"),
        ellipse(64, 72, 22, 20, "amber"),
        rect(46, 48, 36, 10, 5, "wood", 3.2),
        path("M49 58H79Q78 70 72 66Q68 80 62 68Q52 72 49 58Z", "gold", 2.4),
        path("M10 92L22 78L34 98L48 82L64 102L80 82L94 98L106 78L118 92Q112 116 64 116Q16 116 10 92Z", "silver"),
    ],
    [
        rect(10, 104, 108, 15, 4, "slate"),
        tube("M20 58Q4 48 14 32", "#ffc23e", 3),
        merged(
            "gold",
            path("M16 66Q16 46 42 46Q66 30 88 44L94 80Q60 92 22 84Z"),
            *(rect(x, 72, 12, 31, 4) for x in (17, 35, 64, 81)),
        ),
        shine("M28 58Q34 53 44 54"),
        place(
            92,
            54,
            0.62,
            _horns(26),
            path("M34 44Q64 22 94 44L88 90H40Z", "gold"),
            ellipse(64, 90, 28, 19, "amber"),
            dots(INK, 4.5, (50, 60), (78, 60), (54, 89), (74, 89)),
            line("M42 48L56 54M86 48L72 54", INK, 4),
        ),
    ],
]

MANAGERS = [
    [work_vest("green", "white"), bob("wine"), head("fair"), lashes(), grin(), fringe("wine"), headset()],
    [
        overalls("red", "ice"),
        head("umber", "square"),
        eyes(),
        brows(-2, 50),
        grin(74, 11),
        parted("night"),
        turn(-14, rect(92, 50, 16, 38, 5, "silver", 3), about=(100, 70)),
    ],
    [
        suit("moss", "gold"),
        tube("M64 34V26", INK, 0.5),
        path("M64 3Q80 20 64 27Q48 20 64 3Z", "amber", 3),
        rect(38, 33, 52, 60, 10, "cream"),
        path("M38 44Q38 33 48 33H80Q90 33 90 44V54Q83 58 82 46Q74 52 68 44Q58 54 52 45Q44 60 38 50Z", "white", 3),
        happy_eyes(67),
        smile(78),
    ],
    [
        suit("slate", "green"),
        both_sides(rect(22, 46, 12, 24, 4, "green", 3.2)),
        rect(31, 20, 66, 72, 12, "steel"),
        rect(39, 40, 50, 42, 8, "night", 3),
        both_sides(rect(48, 48, 9, 12, 2, "green", 0)),
        line("M48 74L57 69L65 75L80 66", "#62ec96", 3),
        visor(),
    ],
    [
        suit("night"),
        both_sides(circle(37, 28, 13, "brown"), circle(37, 28, 6, "sand", 0)),
        path(HEADS["round"], "brown"),
        ellipse(64, 75, 17, 13, "sand", 3),
        ellipse(64, 69, 6.5, 4.6, INK, 0),
        line("M57 82q7 -5 14 0"),
        eyes(55, 14),
        brows(3, 46),
    ],
    [
        tuxedo("moss", "gold"),
        _horns(26),
        both_sides(ellipse(29, 54, 11, 7, "amber", 3.2)),
        path(HEADS["square"], "gold"),
        eyes(54),
        ellipse(64, 78, 24, 15, "amber", 3.4),
        dots(INK, 3, (55, 76), (73, 76)),
        line("M57 80A8 9 0 1 0 71 80", "#eef1ff", 3.4),
        monocle(77, 54),
        place(64, 17, 0.28, crown("silver")),
    ],
]


def _background():
    chance = Random(10)
    candles = []
    for x in range(40, WIDTH, 85):
        top, height = 1350 - x * 0.65 + chance.uniform(-110, 110), chance.uniform(90, 240)
        colour = "#ff6b7d" if chance.random() < 0.3 else "#62ec96"
        candles += [
            line(f"M{x} {top - 50:.0f}v{height + 100:.0f}", colour, 5, 0.16),
            rect(x - 22, top, 44, height, 6, colour, 0, 0.2),
        ]
    return backdrop(
        ("#06161c", "#0a2a2e", "#0f4038", "#17583e"),
        line("".join(f"M0 {y}H{WIDTH}" for y in range(120, 1900, 160)), "#62ec96", 2, 0.07),
        glow(1200, 500, 600, "#62ec96", 0.16),
        candles,
        skyline(chance, 1600, 1900, "#0c3030", ["#62ec96", "#ffd45e"], 0.25),
        skyline(chance, 1950, 2200, "#071d20", ["#62ec96", "#ffd45e"], 0.4),
    )


PICTURES = event_pictures(
    BUSINESSES, MANAGERS, _COIN, ("#0d4a46", "#1fa066"), "#b6ffcf", ("silver", "slate"), _background()
)

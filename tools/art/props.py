"""Things that appear in more than one set. Each fills the square; `place` makes it smaller."""

from drawing import *

BOLT = "M73 10L26 72H57L50 118L102 52H69Z"
DIGITS = {
    "1": "M-5 -7L2 -12V12",
    "2": "M-7 -7C-6 -15 9 -14 7 -4L-7 12H8",
    "3": "M-6 -12H7L0 -3C12 -2 8 17 -7 10",
    "4": "M4 12V-12L-8 5H9",
    "5": "M7 -12H-5L-7 -1Q8 -6 8 4Q7 14 -8 10",
    "0": "M0 -12Q-8 -12 -8 0Q-8 12 0 12Q8 12 8 0Q8 -12 0 -12Z",
    "7": "M-7 -12H8L-2 12",
    "0": "M0 -12C-10 -12 -10 12 0 12C10 12 10 -12 0 -12Z",
    "x": "M-5 -1L5 11M5 -1L-5 11",
}


def figures(text, x, y, scale=1, colour=WHITE):
    """A few numerals, drawn as strokes because pictures hold no text."""
    left = 64 - (len(text) - 1) * 10
    return place(x, y, scale, [move(left + i * 20, 64, tube(DIGITS[sign], colour)) for i, sign in enumerate(text)])


def bolt(paint="gold", edge=OUTLINE):
    return path(BOLT, paint, edge)


def coin(emblem=None, rim="gold", face="amber"):
    return [
        circle(64, 64, 55, rim),
        circle(64, 64, 41, face, 0),
        line(ring(64, 64, 41), INK, 3, 0.28),
        emblem or [place(65, 67, 0.58, shade(BOLT)), place(64, 64, 0.58, bolt("cream", 0))],
        shine("M20 46A48 48 0 0 1 44 21"),
    ]


def coin_stack(x, bottom, count, radius=17):
    side = f"v6a{radius} 6.5 0 0 0 {2 * radius} 0v-6Z"
    return [
        [path(f"M{x - radius} {bottom - i * 8}{side}", "amber", 3), ellipse(x, bottom - i * 8, radius, 6.5, "gold", 3)]
        for i in range(count)
    ]


COIN = coin()
_GEM = "M36 20H92L118 52L64 116L10 52Z"
MIND_CRYSTAL = [
    path(_GEM, "pink", 0),
    light("M36 20L44 52H10Z", 0.45),
    light("M64 20L84 52H44Z", 0.6),
    light("M44 52H84L64 116Z", 0.2),
    path("M84 52H118L64 116Z", "#b01764", 0, 0.5),
    line("M10 52H118M36 20L44 52L64 116L84 52L92 20M44 52L64 20L84 52", "#a81a62", 2, 0.6),
    path(_GEM),
    sparkle(38, 38, 11),
]
_SHARD = "M64 6L94 36V90L64 122L34 90V36Z"
POWER_CRYSTAL = [
    path(_SHARD, "teal", 0),
    light("M64 6L52 42V86L64 122L34 90V36Z"),
    light("M64 6L76 42H52Z", 0.65),
    path("M64 6L94 36V90L64 122L76 86V42Z", "#086c8c", 0, 0.45),
    line("M34 36L52 42H76L94 36M34 90L52 86H76L94 90", "#086c8c", 2, 0.5),
    path(_SHARD),
    sparkle(48, 38, 10),
]
_PRISM = "M64 8L118 92L70 120L10 96Z"
REALITY_CRYSTAL = [
    path(_PRISM, "gold", 0),
    path("M64 8L118 92L70 120Z", "orange", 0),
    light("M64 8L44 80L10 96Z", 0.5),
    path("M44 80L70 120L10 96Z", "amber", 0),
    path("M92 78L118 92L70 120Z", "#b83a12", 0, 0.5),
    line("M64 8L70 120M64 8L44 80L70 120L92 78L64 8", "#a8480e", 2, 0.55),
    path(_PRISM),
    sparkle(52, 42, 11),
]


def ringed_planet(body="violet", band="#ffe0fb"):
    return turn(
        -22,
        tube("M8 64A56 15 0 0 1 120 64", band, 5),
        circle(64, 64, 37, body),
        line("M34 52Q64 62 94 52", WHITE, 5, 0.22),
        shade("M30 78A37 37 0 0 0 98 78Q64 98 30 78Z"),
        tube("M8 64A56 15 0 0 0 120 64", band, 5),
        shine("M42 45A29 29 0 0 1 60 35"),
    )


PLANET = ringed_planet()
GLOBE = [
    circle(64, 64, 52, "blue", 0),
    path("M30 25Q44 13 60 12Q68 26 56 34Q48 38 54 48Q56 60 42 58Q34 60 40 72Q30 80 13 56Q16 38 30 25Z", "green", 0),
    path(
        "M108 37Q120 60 113 80Q104 78 100 90Q92 110 78 108Q70 98 74 88Q60 78 70 66Q78 58 88 58Q84 42 108 37Z",
        "green",
        0,
    ),
    circle(64, 64, 52),
    shine("M24 48A43 43 0 0 1 44 26"),
]
ROCKET = [
    path("M52 92Q50 112 64 126Q78 112 76 92Z", "amber", 3),
    path("M59 94Q58 106 64 113Q70 106 69 94Z", "cream", 0),
    both_sides(path("M46 58Q26 72 28 100L50 86Z", "red")),
    rect(51, 84, 26, 11, 3, "steel"),
    path("M64 2Q96 32 81 88H47Q32 32 64 2Z", "white"),
    path("M64 2Q76 13 81 29H47Q52 13 64 2Z", "red"),
    circle(64, 50, 11, "blue"),
    shine("M59 48Q60 45 63 44", 3),
    tube("M64 74V94", "#f2506a", 2),
]


def clock(rim="violet"):
    return [
        circle(64, 64, 53, rim),
        circle(64, 64, 39, "white", 3),
        around(4, line("M64 31V35", "#8088c0", 4)),
        line("M64 41V64L81 75", INK, 6),
        circle(64, 64, 5, "red", 2.5),
        shine("M22 46A46 46 0 0 1 42 24", 3.5),
    ]


def gift(paper="red", ribbon="gold"):
    return [
        both_sides(path("M64 38Q50 6 34 14Q22 30 44 38Z", ribbon)),
        rect(22, 54, 84, 62, 7, paper),
        shade("M24 58H104V67H24Z"),
        rect(14, 37, 100, 23, 6, paper),
        rect(54, 37, 20, 79, 2, ribbon, 3.4),
        shine("M22 45H42", 3.5),
    ]


def arrow(paint="green"):
    return [
        path("M64 10L110 62H84V116H44V62H18Z", paint),
        shade("M64 13L105 60H82V114H64Z", 0.12),
        shine("M38 52L60 27"),
    ]


def chevrons(paint="teal", count=2):
    left = 64 - (count * 40 + 28) / 2
    return [path(f"M{left + i * 40} 24h30l38 40l-38 40h-30l36 -40Z", paint) for i in range(count)]


def cup(metal="gold", handle="#ffc23e", emblem=None):
    return [
        both_sides(tube("M34 26H16Q12 58 44 64", handle, 6)),
        rect(56, 72, 16, 26, 2, metal),
        path("M31 14H97V40Q96 78 64 80Q32 78 31 40Z", metal),
        rect(42, 92, 44, 10, 4, metal),
        rect(33, 101, 62, 16, 4, "plum"),
        emblem or star(64, 44, 17, "cream", 2.5),
        shine("M40 24V42"),
    ]


def crown(metal="gold"):
    return [
        path("M22 96L12 40L42 62L64 24L86 62L116 40L106 96Z", metal),
        rect(20, 92, 88, 16, 5, metal),
        dots("cream", 7, (12, 38), (64, 22), (116, 38), edge=3.4),
        path("M64 58L74 72L64 86L54 72Z", "red", 3),
        dots("teal", 5, (37, 79), (91, 79), edge=2.5),
    ]


def television(screen="blue", sign=None):
    return [
        tube("M46 12L64 30L84 10", "#c4cbf0", 3),
        tube("M34 106L30 117M94 106L98 117", "#8a93c9", 4),
        rect(10, 30, 108, 78, 16, "violet"),
        rect(20, 40, 88, 58, 10, screen, 3.4),
        sign or path("M54 53L82 69L54 85Z", "white", 3.4),
        shine("M28 58Q28 48 38 48", 3.5),
    ]


def forbidden():
    return tube(ring(64, 64, 50) + "M29 29L99 99", "#f5445f", 8)


def hourglass(sand="gold", frame="violet"):
    glass = "M36 20H92Q94 50 70 64Q94 78 92 108H36Q34 78 58 64Q34 50 36 20Z"
    return [
        path(glass, "ice", 0),
        path("M41 38H87Q82 54 64 63Q46 54 41 38Z", sand, 0),
        path("M38 108Q44 88 64 82Q84 88 90 108Z", sand, 0),
        line("M64 62V84", MATERIALS[sand][1], 3),
        path(glass),
        rect(26, 9, 76, 14, 6, frame),
        rect(26, 105, 76, 14, 6, frame),
        shine("M44 29Q44 40 49 47", 3),
    ]


def calendar(content, header="red"):
    return [
        rect(14, 20, 100, 96, 13, "white"),
        path("M14 48V33Q14 20 27 20H101Q114 20 114 33V48Z", header),
        tube("M40 12V29M88 12V29", "#dfe4ff", 5),
        content,
    ]


def gear(paint="silver", teeth=8, hub="navy"):
    corners = (
        polar(64, 64, radius, (i + offset) * 360 / teeth)
        for i in range(teeth)
        for offset, radius in ((-0.29, 41), (-0.17, 55), (0.17, 55), (0.29, 41))
    )
    return [path(through(corners) + "Z", paint), circle(64, 64, 18, hub)]


def cloud(material="white"):
    return merged(material, circle(34, 76, 22), circle(62, 54, 29), circle(94, 74, 24), rect(34, 70, 60, 28, 0))


def price_tag(paint, sign):
    return [
        turn(
            -40,
            path("M8 64L34 34H108Q116 34 116 42V86Q116 94 108 94H34Z", paint),
            circle(30, 64, 6, "night", 3),
            shine("M42 42H70", 3.5),
        ),
        sign,
    ]


def percent(x, y, scale=1):
    return place(x, y, scale, line("M50 82L78 46" + ring(49, 52, 7) + ring(79, 76, 7), WHITE, 6))


def sack(cloth="sand", emblem=()):
    return [
        path("M50 38L38 12Q52 18 64 10Q76 18 90 12L78 38Z", cloth),
        path("M50 38Q12 66 16 98Q18 118 64 118Q110 118 112 98Q116 66 78 38Z", cloth),
        rect(45, 33, 38, 10, 5, "red", 3.4),
        shine("M28 84Q30 68 40 58"),
        emblem,
    ]


def fan(x, y, radius, blades="#9fe9ff"):
    return place(
        x,
        y,
        radius / 60,
        circle(64, 64, 60, "night"),
        around(5, path("M64 64Q44 34 66 14Q92 30 64 64Z", blades, 0)),
        circle(64, 64, 13, "white", 2),
    )


def bubbles(*spots):
    return [
        [circle(x, y, radius, "#d9fbff", 0, 0.35), line(ring(x, y, radius), "#e9fdff", 1.8)] for x, y, radius in spots
    ]


# A pointing hand; where it points is set by how a set places it.
HAND = turn(
    -30,
    merged(
        "white",
        rect(42, 2, 19, 80, 9.5),
        rect(60, 42, 16, 44, 8),
        rect(75, 46, 16, 42, 8),
        rect(90, 52, 15, 38, 7.5),
        path("M42 66H105V86Q105 102 94 110H52Q44 104 42 92Z"),
        path("M54 108L15 72Q10 58 24 57L50 80Z"),
    ),
    line("M61 48V68M76 51V69M91 57V71M42 68V78", INK, 3),
    rect(48, 105, 50, 15, 5, "violet"),
)

"""The parts of portraits: a head about (64, 56) on shoulders that end at y = 124."""

from drawing import *

SHOULDERS = "M16 124Q14 94 48 88H80Q114 94 112 124Z"


# Clothes


def shirt(cloth):
    return [path(SHOULDERS, cloth), line("M36 113V123M92 113V123", INK, 2.5, 0.4)]


def tee(cloth, skin, print_=()):
    return [shirt(cloth), path("M50 88Q64 108 78 88Z", skin, 3), print_]


def suit(cloth, tie="red", under="white"):
    return [
        shirt(cloth),
        path("M48 88L64 123L80 88Z", under, 3),
        path("M59 94H69L67 101L70 112L64 123L58 112L61 101Z", tie, 2.5),
        both_sides(path("M48 88L40 100L48 104L46 109L64 123Z", cloth, 2.8)),
    ]


def bow_tie(cloth="red", y=98):
    return [both_sides(path(f"M64 {y}l-15 -7v15Z", cloth, 3)), circle(64, y, 4, cloth, 2.5)]


def tuxedo(cloth="night", bow="red"):
    return [
        shirt(cloth),
        path("M46 88L58 124H70L82 88Z", "white", 3),
        bow_tie(bow),
        dots(INK, 1.8, (64, 111), (64, 118)),
    ]


def hoodie(cloth):
    return [
        shirt(cloth),
        path("M34 86Q64 72 94 86Q90 104 64 106Q38 104 34 86Z", cloth, 3.4),
        line("M55 105V117M73 105V115", WHITE, 2.8),
    ]


def overalls(cloth, under):
    return [
        shirt(under),
        path("M40 90H49V106H79V90H88V124H40Z", cloth, 3),
        dots("gold", 3, (46, 111), (82, 111), edge=1.8),
    ]


def work_vest(cloth, under):
    return [shirt(under), both_sides(path("M34 93L50 88L60 108V124H32Z", cloth, 3), line("M36 114H57", "#f4f7ff", 4))]


def striped(cloth, stripe):
    return [path(SHOULDERS, cloth, 0), line("M29 100H99M21 110H107M19 119H109", stripe, 4.5), path(SHOULDERS)]


def space_suit(cloth="white", trim="orange"):
    return [shirt(cloth), rect(48, 106, 32, 15, 4, trim, 3), dots(WHITE, 2.4, (56, 113.5), (64, 113.5), (72, 113.5))]


def scarf(cloth):
    return [path("M74 96L90 94L94 120L78 122Z", cloth, 3.2), path("M36 82Q64 94 92 82L94 96Q64 110 34 96Z", cloth, 3.2)]


def pearls(paint="white"):
    return dots(paint, 3.8, (45, 94), (83, 94), (50, 100), (78, 100), (57, 104), (71, 104), (64, 106), edge=2)


# Heads

HEADS = {
    "oval": "M36 52Q36 22 64 22Q92 22 92 52Q92 90 64 92Q36 90 36 52Z",
    "square": "M36 48Q36 22 64 22Q92 22 92 48V72Q92 92 72 92H56Q36 92 36 72Z",
    "round": "M32 58Q32 24 64 24Q96 24 96 58Q96 92 64 92Q32 92 32 58Z",
    "pointed": "M36 50Q36 22 64 22Q92 22 92 50Q90 80 64 95Q38 80 36 50Z",
}


def head(skin, shape="oval"):
    return [
        both_sides(circle(31 if shape == "round" else 35, 61, 6.5, skin, 3.4)),
        path(HEADS[shape], skin),
        both_sides(ellipse(46, 71, 5, 3.2, "#ff6b7d", 0, 0.3)),
        line("M62 67Q64 70 67 67", INK, 2.2, 0.5),
    ]


def eyes(y=59, apart=12, size=1):
    return [
        [ellipse(x, y, 3.7 * size, 4.9 * size, INK, 0), circle(x - 1.1 * size, y - 1.9 * size, 1.4 * size, WHITE, 0)]
        for x in (64 - apart, 64 + apart)
    ]


def wide_eyes(y=57, apart=13, radius=9):
    return [both_sides(circle(64 - apart, y, radius, WHITE, 2.8)), eyes(y + 0.5, apart - 1, radius / 9)]


def happy_eyes(y=60, apart=12):
    return both_sides(line(f"M{59 - apart} {y}q5 -7 10 0"))


def wink(y=59):
    return [ellipse(52, y, 3.7, 4.9, INK, 0), circle(51, y - 2, 1.4, WHITE, 0), line(f"M81 {y - 3}l-9 3l9 3")]


def lashes(y=59):
    return [eyes(y), both_sides(line(f"M50 {y - 2}l-5 -3", INK, 2.4))]


def brows(tilt=0, y=49, colour=INK, width=3):
    return both_sides(line(f"M46 {y - tilt}L57 {y + tilt}", colour, width))


def smile(y=76, half=8, colour=INK):
    return line(f"M{64 - half} {y}q{half} 8 {2 * half} 0", colour)


def smirk(y=78):
    return line(f"M56 {y}q10 4 17 -4")


def grin(y=75, half=9):
    return [
        path(f"M{64 - half} {y}h{2 * half}q-1 10 {-half} 10t{-half} -10Z", "wine", 2.6),
        rect(67 - half, y + 1.2, 2 * half - 6, 3.4, 1, WHITE, 0),
    ]


def lips(y=78):
    return path(f"M55 {y - 1}q5 -3 9 -1q4 -2 9 1q-9 11 -18 0Z", "red", 2)


def buck_teeth(y=76):
    return [rect(57, y, 14, 12, 2, WHITE, 2.6), line(f"M64 {y}v11", INK, 2)]


def whiskers(y=72):
    return both_sides(line(f"M40 {y - 2}l-18 -4M40 {y + 3}l-17 4", INK, 2.2))


def moustache(hair):
    return both_sides(path("M64 70Q54 66 49 73Q45 76 41 72Q44 85 64 76Z", hair, 2.5))


def beard(hair, length=104):
    return [path(f"M35 60Q40 74 52 72Q64 67 76 72Q88 74 93 60Q98 92 64 {length}Q30 92 35 60Z", hair, 3.4), grin(77, 7)]


def glasses(frame=INK, y=59):
    return [
        both_sides(circle(51, y, 10, WHITE, 0, 0.12), line(ring(51, y, 10), frame, 3)),
        line(f"M61 {y - 1}h6", frame, 3),
    ]


def sunglasses(lens="night", y=52):
    return [
        line(f"M36 {y + 2}H92", INK, 3.5),
        both_sides(path(f"M40 {y}h21q1 15 -11 15t-10 -15Z", lens, 3)),
        shine(f"M45 {y + 8}l4 -4M72 {y + 8}l4 -4", 2),
    ]


def goggles(y=36, lens="teal"):
    return [
        tube(f"M35 {y + 2}H93", "#6b4636", 3),
        both_sides(circle(52, y, 10, "bronze", 3), circle(52, y, 6, lens, 2)),
    ]


def monocle(x=77, y=58):
    return [
        circle(x, y, 10, WHITE, 0, 0.12),
        line(ring(x, y, 10), "#ffcf4d", 3),
        line(f"M{x + 9} {y + 5}q8 16 2 30", "#ffcf4d", 2),
    ]


def earrings(paint="gold"):
    return both_sides(circle(34, 73, 4.5, paint, 2.4))


def headset():
    return [
        tube("M31 56Q30 15 64 15T97 56", "#6d76b3", 3),
        line("M97 66Q96 82 80 82", INK, 3),
        circle(79, 82, 3.8, "red", 2),
        both_sides(rect(24, 48, 13, 23, 6, "teal", 3.2)),
    ]


# Hair in front of the head


def parted(hair):
    return path("M34 58Q24 16 62 14Q102 10 94 58Q88 48 86 37Q64 46 46 36Q40 44 34 58Z", hair)


def spiky(hair):
    return path(
        "M35 56L26 34L36 32L34 16L48 20L54 6L66 16L80 7L82 21L97 19L93 33L102 38L93 56L85 39L74 43L64 37L53 43L43 39Z",
        hair,
    )


def quiff(hair):
    return [
        path("M35 56Q28 32 38 24Q40 4 70 6Q86 8 98 6Q100 18 92 26Q98 38 93 56L85 38Q62 42 44 36Z", hair),
        shine("M48 22Q56 13 72 15", 2.6),
    ]


def fringe(hair):
    return path("M33 62Q26 16 64 16Q102 16 95 62L88 45H58L54 38L50 45H40Z", hair)


def curtains(hair):
    return path("M33 64Q24 16 64 16Q104 16 95 64Q90 42 66 33Q42 42 33 64Z", hair)


def curls(hair, radius=11):
    return merged(hair, *(circle(*polar(64, 52, 28, angle), radius) for angle in (-68, -36, 0, 36, 68)), span=(8, 60))


# Hair behind it


def long_hair(hair):
    return path("M30 50Q30 14 64 14Q98 14 98 50Q100 76 108 96Q64 112 20 96Q28 76 30 50Z", hair)


def bob(hair):
    return path("M27 52Q27 13 64 13Q101 13 101 52Q106 84 88 86H40Q22 84 27 52Z", hair)


def halo_hair(hair, reach=33, radius=14):
    return merged(
        hair, circle(64, 52, reach), *(circle(*polar(64, 52, reach, angle), radius) for angle in range(-120, 121, 30))
    )


def bunches(hair, y=24):
    return both_sides(circle(29, y, 15, hair))


def ponytail(hair):
    return path("M82 22Q108 2 116 34Q118 60 124 74Q98 72 96 38Z", hair)


# Hats


def cap(cloth, peak=None):
    return [
        path("M34 42Q34 12 64 12Q94 12 94 42Z", cloth),
        path("M34 38H100Q116 40 114 47H34Z", peak or cloth, 3.4),
        shine("M44 28Q47 21 54 19", 3),
    ]


def hard_hat(paint="gold"):
    return [
        path("M33 40Q33 12 64 12Q95 12 95 40Z", paint),
        rect(57, 8, 14, 28, 5, paint, 3),
        rect(26, 36, 76, 9, 4.5, paint, 3.4),
    ]


def beanie(wool, band="white"):
    return [
        circle(64, 11, 8, band, 3.2),
        path("M34 40Q34 14 64 14Q94 14 94 40Z", wool),
        rect(31, 33, 66, 14, 6, band, 3.4),
    ]


def top_hat(felt="night", band="red"):
    return [path("M42 32L39 4H89L86 32Z", felt), rect(42, 21, 44, 9, 0, band, 2.6), rect(27, 29, 74, 9, 4.5, felt, 3.4)]


def brimmed_hat(felt, band="red"):
    return [
        path("M38 36L43 11Q54 6 64 12Q74 6 85 11L90 36Z", felt),
        path("M40 26H88L90 36H38Z", band, 2.6),
        path("M12 32Q34 38 64 35Q94 38 116 32Q112 48 64 47Q16 48 12 32Z", felt, 3.6),
    ]


def peaked_cap(cloth="white"):
    return [
        path("M36 36L24 20Q64 -2 104 20L92 36Z", cloth),
        rect(35, 30, 58, 9, 2, "navy", 3),
        path("M35 39H93Q64 56 35 39Z", "night", 3),
        star(64, 21, 8, "gold", 2),
    ]


def visor(paint="green"):
    return [rect(34, 31, 60, 8, 3, "white", 3), path("M35 38H93L102 48Q64 40 26 48Z", paint, 3)]


def bubble_helmet(collar="silver"):
    return [
        circle(64, 54, 48, "#bfeaff", 0, 0.12),
        circle(64, 54, 48),
        line(ring(64, 54, 44.6), "#d8f4ff", 2.4, 0.8),
        shine("M28 40A39 39 0 0 1 46 20"),
        rect(34, 93, 60, 11, 5.5, collar, 3.4),
    ]


FOUNDER = [suit("blue"), head("fair"), eyes(), grin(), parted("brown")]
FRIEND = [
    tee("pink", "umber"),
    halo_hair("night", 30, 12),
    head("umber"),
    lashes(),
    grin(),
    curls("night", 9),
    earrings(),
]

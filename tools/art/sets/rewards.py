"""What the player can be given."""

from drawing import *
from people import FOUNDER, FRIEND, eyes, head, moustache, smile, top_hat, tuxedo
from props import *

FOLDER = "art/rewards"


def cluster(item, lean=22):
    return [
        place(32, 84, 0.48, item, turn=-lean),
        place(96, 84, 0.48, item, turn=lean),
        place(64, 64, 0.78, item),
        sparkle(108, 26, 10),
        sparkle(18, 38, 7),
    ]


def days_warp(days, header, sand):
    return [
        place(56, 58, 0.9, calendar(figures(days, 56 if len(days) > 1 else 58, 82, 1.6, MATERIALS[header][0]), header)),
        place(102, 94, 0.48, hourglass(sand, header), turn=12),
    ]


def multiplier(paint, points, text=None):
    sign = figures(text, 64, 64, 3.7 / (len(text) + 0.6)) if text else figures("x", 64, 59, 2.6)
    return [
        star(64, 64, 61, "gold", points=points, waist=0.78),
        circle(64, 64, 42, paint, 3.4),
        shine("M31 52A35 35 0 0 1 48 33", 3),
        sign,
    ]


def ticket(paper, emblem):
    return turn(
        -12,
        path(
            "M16 28H112Q119 28 119 35V54A10 10 0 0 0 119 74V93Q119 100 112 100H16Q9 100 9 93V74A10 10 0 0 0 9 54V35Q9 28 16 28Z",
            paper,
        ),
        line("M27 36H101V92H27Z", WHITE, 2, 0.6),
        emblem,
    )


def stopwatch(rim, sign):
    return [
        rect(54, 6, 20, 18, 4, rim),
        turn(42, rect(57, 12, 14, 14, 3, "silver"), about=(64, 72)),
        circle(64, 72, 48, rim),
        circle(64, 72, 36, "night", 3),
        sign,
        shine("M25 56A42 42 0 0 1 42 36", 3),
    ]


def medal(metal, ribbon, emblem):
    return [
        flipped(path("M26 8H52L76 56H50Z", ribbon)),
        path("M26 8H52L76 56H50Z", ribbon),
        line("M40 12L58 48", WHITE, 4, 0.7),
        circle(64, 83, 37, metal),
        line(ring(64, 83, 28), INK, 2.4, 0.3),
        emblem,
    ]


def rosette(cloth, petals, emblem):
    return [
        both_sides(path("M42 70L26 114L44 110L54 123L66 78Z", cloth)),
        star(64, 50, 45, cloth, points=petals, waist=0.8),
        circle(64, 50, 24, "cream", 3.2),
        emblem,
    ]


_NO_ADS = [circle(64, 64, 50, "white"), place(64, 62, 0.62, television("ice")), forbidden()]
_WINGS = both_sides(path("M46 52Q24 44 4 24Q2 46 14 52Q6 52 6 56Q12 70 26 70Q22 76 26 80Q38 86 50 78Z", "white", 3.4))
_TYCOON = [tuxedo(), head("tan", "round"), eyes(), smile(80, 5), moustache("white"), top_hat()]
_DIE = [rect(18, 18, 92, 92, 20, "white"), dots("#e0345a", 8.5, (42, 42), (86, 42), (64, 64), (42, 86), (86, 86))]

PICTURES = {
    "energy_pile": [
        coin_stack(24, 104, 5),
        coin_stack(104, 104, 7),
        coin_stack(46, 84, 7),
        coin_stack(82, 84, 9),
        place(64, 86, 0.58, COIN),
        sparkle(16, 34, 10),
        sparkle(114, 22, 7),
    ],
    "investors_group": [
        place(64, 24, 0.42, PLANET),
        place(29, 72, 0.52, FOUNDER),
        place(99, 72, 0.52, FRIEND),
        place(64, 84, 0.64, _TYCOON),
    ],
    "mind_crystals": cluster(MIND_CRYSTAL),
    "power_crystals": cluster(POWER_CRYSTAL, 28),
    "reality_crystals": cluster(REALITY_CRYSTAL, 12),
    "time_warp_express": [
        tube("M8 46H30M6 66H26M12 86H30", "#9fe9ff", 4),
        place(72, 64, 0.9, hourglass("teal", "blue"), turn=14),
        place(104, 90, 0.44, bolt()),
    ],
    "time_warp_ad": [place(54, 62, 0.92, hourglass("green", "violet"), turn=-8), place(94, 92, 0.5, television())],
    "time_warp_1_day": days_warp("1", "blue", "gold"),
    "time_warp_7_day": days_warp("7", "violet", "gold"),
    "time_warp_10_day": days_warp("10", "teal", "gold"),
    "time_warp_14_day": [days_warp("14", "amber", "pink"), sparkle(115, 22, 10)],
    # A factor that is not known in advance: an arrow up, since a cross would read as "cancel".
    "multiplier": [star(64, 64, 61, "gold", points=10, waist=0.78), circle(64, 64, 42, "blue", 3.4), place(64, 66, 0.5, arrow()), shine("M31 52A35 35 0 0 1 48 33", 3)],
    "multiplier_3": multiplier("blue", 8, "x3"),
    "multiplier_12": multiplier("violet", 12, "x12"),
    "multiplier_27": multiplier("red", 18, "x27"),
    "speed_up": stopwatch("blue", place(66, 72, 0.46, chevrons())),
    "speed_up_deluxe": [
        _WINGS,
        place(64, 66, 0.82, stopwatch("gold", place(66, 72, 0.38, chevrons("pink", 3)))),
        sparkle(108, 106, 9),
    ],
    "ad_watch_boost": [
        place(56, 66, 0.86, television("navy", place(64, 69, 0.4, COIN))),
        place(102, 50, 0.58, arrow()),
    ],
    "ad_removal_pass": ticket("blue", place(64, 64, 0.56, _NO_ADS)),
    "no_ads_pass": [
        path("M64 4Q88 18 115 18Q120 96 64 124Q8 96 13 18Q40 18 64 4Z", "gold"),
        path("M64 16Q84 27 105 28Q106 88 64 112Q22 88 23 28Q44 27 64 16Z", "night", 3),
        place(64, 60, 0.6, _NO_ADS),
    ],
    "vip_pass": [
        ticket("plum", place(64, 63, 0.52, crown())),
        sparkle(20, 20, 10, "gold"),
        sparkle(110, 108, 9, "gold"),
    ],
    "investor_claim": [
        rect(24, 14, 80, 96, 4, "cream"),
        rect(16, 8, 96, 14, 7, "sand"),
        rect(16, 104, 96, 14, 7, "sand"),
        place(64, 50, 0.48, PLANET),
        line("M36 80H72M36 92H62", "#c29456", 4),
        star(96, 94, 22, "green", 3.4, 10, 0.82),
        line("M87 94L94 101L105 87", WHITE, 5),
    ],
    "event_boost_golden": [
        circle(64, 64, 46, "plum"),
        line(ring(64, 64, 39), "#ffd45e", 4),
        bolt(),
        sparkle(110, 20, 10, "gold"),
        sparkle(18, 106, 8, "gold"),
    ],
    "event_boost_platinum": [
        _WINGS,
        path("M64 18L102 40V86L64 108L26 86V40Z", "silver"),
        path("M64 28L93 45V81L64 98L35 81V45Z", "blue", 2.6),
        place(64, 64, 0.92, bolt("ice")),
        sparkle(106, 108, 10),
        sparkle(22, 106, 7),
    ],
    "slot_energy": [
        tube("M102 76H114V40", "#c4cbf0", 4),
        circle(114, 32, 9, "red", 3.4),
        rect(8, 22, 96, 90, 16, "red"),
        rect(26, 12, 60, 18, 8, "gold"),
        rect(17, 42, 78, 42, 6, "white", 3.4),
        line("M43 43V83M69 43V83", INK, 2.4),
        [place(x, 63, 0.25, bolt("amber", 3)) for x in (30, 56, 82)],
        rect(34, 93, 44, 9, 4, "night", 2.4),
    ],
    "dice_energy": [place(58, 60, 0.92, _DIE, turn=-14), place(102, 90, 0.54, bolt())],
    "cup_1": [
        move(0, 18, _WINGS),
        place(64, 74, 0.86, cup(emblem=place(64, 44, 0.32, MIND_CRYSTAL))),
        place(64, 18, 0.36, crown()),
    ],
    "cup_2": [cup(), sparkle(114, 84, 9), sparkle(16, 88, 6)],
    "cup_3": place(64, 68, 0.92, cup("silver", "#c4cbf0", path("M64 28L77 44L64 62L51 44Z", "blue", 2.6))),
    "cup_4": place(64, 72, 0.84, cup("bronze", "#dc9058", place(64, 45, 0.32, bolt("cream", 3)))),
    "cup_5": medal("gold", "red", star(64, 85, 21, "cream", 2.6)),
    "cup_6": medal("silver", "blue", path("M64 64L79 83L64 102L49 83Z", "ice", 2.6)),
    "cup_7": medal("bronze", "green", place(64, 83, 0.36, bolt("cream", 3))),
    "cup_8": rosette("violet", 16, star(64, 51, 16, "gold", 2.4)),
    "cup_9": rosette("blue", 12, path("M64 36L75 50L64 64L53 50Z", "teal", 2.4)),
    "cup_10": rosette("green", 9, line("M53 50L61 58L75 42", "#1fa050", 6)),
}

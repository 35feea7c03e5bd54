"""What the slot and dice events share: posters, the stage of panel pictures, packs and the common tutorial panels."""

from drawing import *
from event_set import rays
from props import *
from sets.icons import PICTURES as ICONS


def poster(width, height, sky, accent, *parts):
    """A banner: rays and a glow behind the parts, a shadow at the foot."""
    return Canvas(
        width,
        height,
        [
            rect(-8, -8, width + 16, height + 16, 0, Sky(sky), 0),
            rays(width / 2, height * 0.6, reach=width),
            glow(width / 2, height * 0.55, height * 0.8, accent, 0.5),
            [
                sparkle(width * across, height * down, radius)
                for across, down, radius in ((0.08, 0.14, 14), (0.3, 0.1, 9), (0.72, 0.13, 12), (0.93, 0.22, 9))
            ],
            ellipse(width / 2, height + 20, width * 0.62, height * 0.2, INK, 0, 0.45),
            parts,
        ],
    )


def panel(width, height, *parts, accent="#a27bff"):
    """A picture for a panel with text beside or under it: a soft stage, so that it sits on any card."""
    return Canvas(
        width,
        height,
        [
            rect(0, 0, width, height, 28, Sky(("#2c2f68", "#1d1b4e")), 0),
            glow(width / 2, height / 2, min(width, height) * 0.6, accent, 0.35),
            parts,
        ],
    )


def pack(glow_colour, *parts):
    return [glow(64, 64, 62, glow_colour, 0.55), parts, sparkle(112, 18, 9), sparkle(14, 36, 6)]


def booster(item, glow_colour):
    """The checkout booster: the event's currency with a lift of chevrons."""
    return [
        glow(64, 64, 64, glow_colour, 0.6),
        place(52, 68, 0.86, item, turn=-10),
        place(96, 40, 0.56, chevrons("gold", 2), turn=-90),
        sparkle(18, 24, 8),
    ]


def sector(start, end, radius=52):
    """A slice of a wheel about the middle of the square, between two bearings."""
    corner = polar(64, 64, radius, end)
    return through([(64, 64), polar(64, 64, radius, start)]) + f"A{radius} {radius} 0 0 1 {number(corner[0])} {number(corner[1])}Z"


def tap(x, y, scale=1.1, hand=None):
    """A hand whose fingertip touches the point."""
    return place(x + 64 * scale * 0.7, y + 64 * scale * 0.8, scale, hand or ICONS["hand"])


def pointer(x, y, scale=0.5):
    return place(x, y, scale, path("M118 64L68 110V84H12V44H68V18Z", "white"))


def tasks_sheet(ticked):
    return [
        rect(20, 10, 88, 110, 10, "white"),
        rect(44, 4, 40, 16, 5, "violet", 3),
        [
            [rect(30, y, 16, 16, 4, "green" if i < ticked else "white", 2.6), line(f"M52 {y + 8}H{96 - i * 8}", "#8088c0", 5)]
            for i, y in enumerate((32, 58, 84))
        ],
        [line(f"M33 {y + 8}L37 {y + 12}L43 {y + 4}", WHITE, 3) for y in (32, 58, 84)[:ticked]],
    ]


def progress_bar(x, y, width, fill):
    return [
        rect(x, y, width, 34, 17, "night", 3.4),
        rect(x + 6, y + 6, (width - 12) * fill, 22, 11, "green", 0),
        shine(f"M{x + 18} {y + 12}H{x + (width - 12) * fill - 10}", 3),
    ]


CHECK, LOCK, SHOP = ICONS["check"], ICONS["lock"], ICONS["shop"]


def tutorials(chip, goods, hand=None):
    """The panels both events show, in the order of their tutorials: the tasks button, a task's claim button, a
    milestone that is ready, the list of rewards and the shop. `chip` is the event's score and `goods` a pile of what its
    shop sells."""
    return [
        panel(600, 360, place(300, 170, 2.2, tasks_sheet(0)), tap(360, 220, hand=hand)),
        panel(
            600,
            360,
            place(220, 180, 2.2, tasks_sheet(2)),
            rect(370, 150, 170, 70, 20, "green"),
            place(455, 185, 0.5, CHECK),
            tap(440, 200, hand=hand),
        ),
        panel(
            600,
            360,
            progress_bar(70, 200, 400, 1),
            place(500, 200, 1.3, gift("violet", "gold")),
            place(90, 130, 0.7, chip),
            [sparkle(x, y, radius) for x, y, radius in ((440, 110, 12), (560, 130, 9))],
            tap(500, 220, hand=hand),
        ),
        panel(
            600,
            360,
            [
                [
                    rect(90, y, 420, 70, 16, "navy", 3.4),
                    place(140, y + 35, 0.46, gift(paper, "gold")),
                    line(f"M190 {y + 35}H{400 - i * 40}", "#c4cbf0", 8),
                    place(470, y + 35, 0.36, CHECK if i == 0 else LOCK),
                ]
                for i, (y, paper) in enumerate(((50, "green"), (140, "blue"), (230, "red")))
            ],
        ),
        panel(600, 360, place(230, 190, 2.2, SHOP), place(420, 170, 1.3, goods), tap(230, 200, hand=hand)),
    ]

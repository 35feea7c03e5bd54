"""What the event worlds share: from a world's own drawings, its preview, banners and small pictures."""

from drawing import *
from scenery import island


def rays(x, y, count=18, reach=900):
    wedges = (
        through([(x, y), polar(x, y, reach, i * 360 / count), polar(x, y, reach, (i + 0.5) * 360 / count)]) + "Z"
        for i in range(count)
    )
    return light("".join(wedges), 0.07)


def _poster(sky, accent, *parts):
    return Canvas(
        900,
        420,
        [
            rect(-8, -8, 916, 436, 0, Sky(sky), 0),
            rays(450, 250),
            glow(450, 230, 330, accent, 0.55),
            [sparkle(*spot) for spot in ((70, 60, 16), (250, 46, 10), (660, 54, 14), (840, 90, 10), (40, 250, 9))],
            ellipse(450, 440, 560, 80, INK, 0, 0.45),
            parts,
        ],
    )


def event_pictures(businesses, managers, money, sky, accent, ground, background):
    """`sky` is the two colours of the banners, and `ground` the two materials of the preview's island."""
    coins = [place(x, y, 0.55, money, turn=tilt) for x, y, tilt in ((290, 96, -18), (620, 110, 14), (810, 180, 24))]
    return {
        **{f"business_{index}": drawing for index, drawing in enumerate(businesses)},
        **{f"manager_VN_{index}": drawing for index, drawing in enumerate(managers)},
        "coin": money,
        "background": background,
        "leaderboard_avatar": managers[0],
        "click_boost": [star(64, 64, 60, "amber", points=10, waist=0.74), place(64, 64, 0.62, money)],
        "preview": [
            glow(64, 56, 62, accent, 0.55),
            island(*ground),
            place(30, 68, 0.34, businesses[1]),
            place(73, 52, 0.64, businesses[5]),
            place(22, 24, 0.22, money, turn=-14),
            sparkle(114, 16, 6),
        ],
        "enter_event_banner": _poster(
            sky,
            accent,
            coins,
            place(170, 282, 1.75, businesses[2], turn=-5),
            place(730, 290, 1.7, businesses[3], turn=5),
            place(450, 228, 2.8, businesses[5]),
        ),
        "offer_banner": _poster(
            sky,
            accent,
            coins,
            place(190, 290, 1.7, businesses[1], turn=-6),
            place(710, 290, 1.7, businesses[4], turn=6),
            place(450, 252, 2.9, managers[5]),
        ),
        # Texts lie on this one.
        "shop_banner": Canvas(
            1000,
            400,
            [
                rect(-8, -8, 1016, 416, 0, Sky(sky), 0),
                rays(820, 230, reach=1100),
                place(820, 230, 2.4, businesses[5]),
                rect(-8, -8, 1016, 416, 0, INK, 0, 0.62),
            ],
        ),
    }

"""The parts of world backgrounds, which lie behind the cards and so stay dark and calm."""

from drawing import *

WIDTH, HEIGHT = 1440, 2400


def backdrop(colours, *parts):
    # The sky reaches past the edges, so that the picture is opaque at every size.
    return Canvas(WIDTH, HEIGHT, [rect(-8, -8, WIDTH + 16, HEIGHT + 16, 0, Sky(colours), 0), parts])


def stars(chance, count, lowest, colour=WHITE):
    return [
        circle(
            chance.uniform(0, WIDTH),
            chance.uniform(0, lowest),
            chance.uniform(1.5, 4),
            colour,
            0,
            chance.uniform(0.2, 0.7),
        )
        for _ in range(count)
    ]


def ridge(chance, level, swing, step, paint, smooth=True):
    """Land from about `level` down to the bottom edge."""
    points = [(x, level + chance.uniform(-swing, swing)) for x in range(-step, WIDTH + 2 * step, step)]
    top = through(points)
    if smooth:
        top = through(points[:1]) + "".join(
            f"Q{x} {y:.0f} {(x + nx) / 2:.0f} {(y + ny) / 2:.0f}" for (x, y), (nx, ny) in zip(points[1:], points[2:])
        )
    return path(f"{top}V{HEIGHT + 8}H{-step}Z", paint, 0)


def skyline(chance, highest, lowest, paint, windows, brightness):
    x, towers = -30, []
    while x < WIDTH:
        width, top = chance.randrange(100, 190, 10), chance.randrange(highest, lowest)
        lit = "".join(
            f"M{wx} {wy}h13v20h-13Z"
            for wx in range(x + 18, x + width - 24, 30)
            for wy in range(top + 30, min(top + 620, HEIGHT), 46)
            if chance.random() < 0.28
        )
        colour = chance.choice(windows)
        towers += [rect(x, top, width, HEIGHT + 8 - top, 6, paint, 0), path(lit, colour, 0, brightness) if lit else []]
        if chance.random() < 0.35:
            towers += [
                rect(x + width / 2 - 3, top - 70, 6, 72, 0, paint, 0),
                glow(x + width / 2, top - 72, 18, "#ff5f8f", 0.9),
            ]
        elif chance.random() < 0.5:
            towers.append(line(f"M{x + 8} {top + 8}h{width - 16}", colour, 5, brightness))
        x += width + chance.randrange(-10, 30)
    return towers


def island(top, rock):
    """The floating ground of a world's preview."""
    return [
        path("M10 84L22 104L36 106L46 118L60 115L70 124L84 111L98 110L118 84Z", rock),
        shade("M70 122L76 96L116 86L97 108L83 109Z"),
        ellipse(64, 84, 54, 14, top),
    ]

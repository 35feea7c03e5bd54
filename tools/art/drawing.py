"""Outlined, two-tone shapes on a 128-unit square, written as the SVG Tiny that Qt reads.

A drawing is a shape, a group or a nested list of them, painted first to last. A paint is the name of a material
(a gradient), a flat "#rrggbb" colour, or a `Glow` or `Sky`.
"""

import math
from dataclasses import dataclass, replace

INK = "#17143a"
WHITE = "#ffffff"
OUTLINE = 4.2

MATERIALS = {
    "gold": ("#ffe680", "#ffa41f"),
    "amber": ("#ffc24d", "#f2761c"),
    "cream": ("#fffbea", "#ffe3a3"),
    "orange": ("#ffa760", "#ee5a24"),
    "red": ("#ff7d84", "#dc2848"),
    "wine": ("#c93560", "#821a44"),
    "pink": ("#ffa9d4", "#f0458f"),
    "rose": ("#ffe0ee", "#ffa6c9"),
    "violet": ("#c9a0ff", "#7a3df0"),
    "plum": ("#7a4fd6", "#42239a"),
    "blue": ("#6cc4ff", "#2a6cf0"),
    "navy": ("#3d4aa8", "#222868"),
    "ice": ("#f0fcff", "#96d8fa"),
    "teal": ("#7dfae4", "#14aab4"),
    "sea": ("#23a6b8", "#11607f"),
    "green": ("#86f5a6", "#1fb558"),
    "moss": ("#58b368", "#24704a"),
    "lime": ("#dcff7a", "#78cc34"),
    "white": ("#ffffff", "#d5dbf7"),
    "silver": ("#eef1ff", "#9ba6d6"),
    "steel": ("#a3aedc", "#5f69a3"),
    "slate": ("#5a6098", "#363a6b"),
    "night": ("#2c2f68", "#191a44"),
    "wood": ("#d99555", "#96542c"),
    "brown": ("#94593a", "#5a3224"),
    "sand": ("#ffe2a8", "#e0a860"),
    "bronze": ("#f7b98a", "#b8622e"),
    "moon": ("#e2d9f5", "#9888c4"),
    "rust": ("#e58460", "#9a3f44"),
    "fair": ("#ffe3cc", "#f7bf9c"),
    "tan": ("#f2bf8f", "#d6935e"),
    "umber": ("#b97a52", "#8a5234"),
}


@dataclass(frozen=True)
class Glow:
    """A colour that fades from the middle of its shape to nothing."""

    colour: str
    strength: float = 0.6


@dataclass(frozen=True)
class Sky:
    """Colours from top to bottom; over the shape itself, or between the two heights of `span`."""

    colours: tuple
    span: tuple = None


@dataclass(frozen=True)
class Shape:
    element: str
    paint: object = None
    edge: float = OUTLINE
    opacity: float = 1
    stroke: str = INK
    # Outlines stay bold in a shrunken group; drawn lines shrink with it.
    line_width: float = 0


@dataclass(frozen=True)
class Group:
    transform: str
    scale: float
    parts: tuple


def number(value):
    return f"{round(value, 2) + 0:g}"


def _element(tag, **attributes):
    return tag + "".join(f' {name}="{number(value)}"' for name, value in attributes.items())


def path(outline, paint=None, edge=OUTLINE, opacity=1):
    return Shape(f'path d="{outline}"', paint, edge, opacity)


def rect(x, y, width, height, radius, paint=None, edge=OUTLINE, opacity=1):
    return Shape(_element("rect", x=x, y=y, width=width, height=height, rx=radius), paint, edge, opacity)


def circle(x, y, radius, paint=None, edge=OUTLINE, opacity=1):
    return Shape(_element("circle", cx=x, cy=y, r=radius), paint, edge, opacity)


def ellipse(x, y, across, down, paint=None, edge=OUTLINE, opacity=1):
    return Shape(_element("ellipse", cx=x, cy=y, rx=across, ry=down), paint, edge, opacity)


def through(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def polar(x, y, radius, degrees):
    """The point at that distance and compass bearing."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def ring(x, y, across, down=None):
    """The outline of an ellipse, for `line` and `tube`."""
    arc = f"a{number(across)} {number(down or across)} 0 1 0"
    return f"M{number(x - across)} {number(y)}{arc} {number(2 * across)} 0{arc} {number(-2 * across)} 0Z"


def line(outline, colour=INK, width=3.2, opacity=1):
    return Shape(f'path d="{outline}"', None, 0, opacity, colour, width)


def tube(outline, colour, width=6):
    """A thick line with an outline of its own."""
    return [replace(line(outline, INK, width), edge=OUTLINE * 1.8), line(outline, colour, width)]


def shine(outline, width=4):
    return line(outline, WHITE, width, 0.75)


def shade(outline, opacity=0.2):
    return path(outline, INK, 0, opacity)


def light(outline, opacity=0.4):
    return path(outline, WHITE, 0, opacity)


def dots(colour, radius, *points, edge=0):
    return [circle(x, y, radius, colour, edge) for x, y in points]


def glow(x, y, radius, colour, strength=0.6):
    return circle(x, y, radius, Glow(colour, strength), 0)


def star(x, y, radius, paint="gold", edge=OUTLINE, points=5, waist=0.5):
    corners = (polar(x, y, radius * (waist if i % 2 else 1), i * 180 / points) for i in range(points * 2))
    return path(through(corners) + "Z", paint, edge)


def sparkle(x, y, radius, paint=WHITE, edge=0):
    tips = [polar(x, y, radius, angle) for angle in (90, 180, 270, 0)]
    pulls = [polar(x, y, radius * 0.2, angle) for angle in (45, 135, 225, 315)]
    curves = "".join("Q" + " ".join(map(number, pull + tip)) for pull, tip in zip(pulls, tips))
    return path(through(tips[-1:]) + curves + "Z", paint, edge)


def merged(material, *shapes, span=(10, 118)):
    """Several shapes under one outline and one gradient."""
    paint = Sky(MATERIALS[material], span)
    return [
        [replace(shape, paint=INK, edge=OUTLINE * 2) for shape in shapes],
        [replace(shape, paint=paint, edge=0) for shape in shapes],
    ]


def place(x, y, scale, *parts, turn=0):
    """Puts the middle of a 128-unit drawing at a point."""
    steps = f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale)}) translate(-64 -64)"
    return Group(steps, scale, parts)


def move(x, y, *parts):
    return Group(f"translate({number(x)} {number(y)})", 1, parts)


def turn(degrees, *parts, about=(64, 64)):
    return Group(f"rotate({number(degrees)} {number(about[0])} {number(about[1])})", 1, parts)


def around(count, *parts, about=(64, 64)):
    return [turn(i * 360 / count, *parts, about=about) for i in range(count)]


def flipped(*parts):
    return Group("matrix(-1 0 0 1 128 0)", 1, parts)


def both_sides(*parts):
    return [parts, flipped(*parts)]


def _gradient(name, paint):
    if isinstance(paint, Glow):
        stops = "".join(
            f'<stop offset="{offset}" stop-color="{paint.colour}" stop-opacity="{number(opacity)}"/>'
            for offset, opacity in ((0, paint.strength), (0.5, paint.strength * 0.4), (1, 0))
        )
        return f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">{stops}</radialGradient>'
    sky = paint if isinstance(paint, Sky) else Sky(MATERIALS[paint])
    top, bottom = sky.span or (0, 1)
    units = ' gradientUnits="userSpaceOnUse"' if sky.span else ""
    stops = "".join(
        f'<stop offset="{number(i / (len(sky.colours) - 1))}" stop-color="{colour}"/>'
        for i, colour in enumerate(sky.colours)
    )
    return f'<linearGradient id="{name}"{units} x1="0" y1="{top}" x2="0" y2="{bottom}">{stops}</linearGradient>'


def _fill(paint, gradients):
    if paint is None or isinstance(paint, str) and paint.startswith("#"):
        return paint or "none"
    name = paint if isinstance(paint, str) else f"g{len(gradients)}"
    return f"url(#{gradients.setdefault(paint, name)})"


def _markup(part, scale, gradients):
    if isinstance(part, Shape):
        text = f'<{part.element} fill="{_fill(part.paint, gradients)}"'
        if width := part.line_width + part.edge / min(scale, 1) ** 0.55:
            text += f' stroke="{part.stroke}" stroke-width="{number(width)}"'
        if part.opacity != 1:
            text += f' {"stroke" if part.paint is None else "fill"}-opacity="{number(part.opacity)}"'
        yield text + "/>"
    elif isinstance(part, Group):
        yield f'<g transform="{part.transform}">'
        yield from _markup(part.parts, scale * part.scale, gradients)
        yield "</g>"
    else:
        for child in part:
            yield from _markup(child, scale, gradients)


@dataclass(frozen=True)
class Canvas:
    """A drawing that is not the usual square."""

    width: int
    height: int
    drawing: object


def to_svg(picture):
    canvas = picture if isinstance(picture, Canvas) else Canvas(128, 128, picture)
    gradients = {}
    body = list(_markup(canvas.drawing, 1, gradients))
    return "\n".join(
        [
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'viewBox="0 0 {canvas.width} {canvas.height}">',
            "<defs>",
            *(_gradient(name, paint) for paint, name in gradients.items()),
            "</defs>",
            '<g stroke-linecap="round" stroke-linejoin="round">',
            *body,
            "</g>",
            "</svg>",
            "",
        ]
    )

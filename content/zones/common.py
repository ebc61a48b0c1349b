"""What several zones paint alike: skies, shafts of light, far birds, specks, ripples and fronds."""

from math import atan2, copysign, degrees, pi, sin

from assetbuild.draw import blur, box, brush, curve, darken, fill, glow, lighten, line, linear, place, polar, polygon
from assetbuild.draw import spark, spot
from assetbuild.stage.zone import FAR_SIZE

WIDTH, HEIGHT = FAR_SIZE


def upright(top, bottom, *stops):
    """A gradient between two heights of the drawing."""
    return linear(*stops, between=((0, top), (0, bottom)))


def sky(horizon, *stops):
    """The whole far layer, graded from its top down to the horizon."""
    return fill(box(0, -HEIGHT, WIDTH, HEIGHT), upright(-HEIGHT, horizon, *stops))


def haze(top, bottom, colour, opacity=0.8):
    """Mist over the far layer, clear at `top` and thickest from `bottom` down."""
    return fill(box(0, top, WIDTH, -top), upright(top, bottom, (colour, 0), (colour, opacity)))


def birds(colour, *places):
    """Far birds, each at an (x, y, scale)."""
    return "".join(place(line("M-9,-2Q-4,-6 0,0Q4,-6 9,-2", colour, 1.8), *at) for at in places)


def sunbeams(*beams, colour="#fffbd0", opacity=0.34, lean=540):
    """Shafts of light from the top of the far layer, each from an (x, width)."""
    shapes = [polygon([(x, -HEIGHT), (x + n, -HEIGHT), (x + 2.4 * n + lean, -200), (x + lean, -200)]) for x, n in beams]
    return blur("".join(fill(shape, linear((colour, opacity), (colour, 0))) for shape in shapes), 6)


def motes(rng, points, colour, radius=2):
    """Points of light, each in its own glow."""
    sizes = [(x, y, radius * rng.uniform(0.5, 1.2)) for x, y in points]
    return "".join(glow(x, y, size * 6, colour, 0.45) + spot(x, y, size, size, colour) for x, y, size in sizes)


def grit(rng, points, colours, opacity=0.3):
    """Specks in soil or stone."""
    sizes = [(x, y, rng.uniform(1.2, 3.4)) for x, y in points]
    return "".join(spot(x, y, size, size * 0.65, rng.choice(colours), opacity) for x, y, size in sizes)


def ripples(rng, points, opacity, colour="#fff"):
    """Level streaks of light on water or sand."""
    spans = [(x, y, rng.uniform(9, 22)) for x, y in points]
    return "".join(brush([(x - n, y, 0.3), (x, y + 1, 1.6), (x + n, y, 0.3)], colour, opacity) for x, y, n in spans)


def stars(rng, count, lowest, colour="#fff"):
    """Stars over the far layer, fading towards the height `lowest`."""
    drawing = ""
    for index in range(count):
        x, y, size = rng.uniform(0, WIDTH), rng.uniform(-HEIGHT, lowest), rng.uniform(0.7, 1.7)
        opacity = min(1, (lowest - y) / 220) * rng.uniform(0.4, 0.95)
        drawing += spot(x, y, size, size, colour, opacity) if index % 14 else spark(x, y, size * 4, colour, opacity)
    return drawing


def frond(x, y, length, angle, colour, droop=0.3, leaflets=11):
    """A palm or fern leaf that leaves (x, y) at an angle and bends down by `droop` of its length."""
    reach_x, reach_y = polar(length, angle)
    rib = [
        (x + reach_x * t, y + reach_y * t + droop * length * t * t) for t in (n / leaflets for n in range(leaflets + 1))
    ]
    drawing = ""
    for index, (last, at) in enumerate(zip(rib, rib[1:])):
        heading = degrees(atan2(at[1] - last[1], at[0] - last[0]))
        size = length * 0.25 * sin(pi * (index + 2) / (leaflets + 3))
        for side, tone in ((-1, lighten(colour, 0.14)), (1, darken(colour, 0.1))):
            turned = heading + 52 * side * copysign(1, reach_x)
            spine = [(*last, length * 0.02), (*polar(size / 2, turned, *last), length * 0.036)]
            drawing += brush(spine + [(*polar(size * 1.1, turned, *last), 0.3)], tone)
    return drawing + line(curve(rib), colour, length * 0.028)

"""What several zones paint alike: skies, shafts of light, far birds, specks and ripples."""

from assetbuild.draw import blur, box, brush, fill, glow, line, linear, place, polygon, spark, spot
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

"""Things that turn up all over the world: leaves, flowers, grass, stone, wood, clouds and sparks."""

from assetbuild.draw.colour import darken, lighten, outline_of
from assetbuild.draw.shading import brush, crescent, glint, solid, spot
from assetbuild.draw.shapes import box, ellipse, fringe, points, polygon, puff, ring, spline, star_points
from assetbuild.draw.svg import clip, fill, line, linear, place


def leaf(x, y, length, angle, colour="#6fb83c", width=1.6, plump=0.34):
    """A two-tone leaf growing from (x, y); 0 degrees points right. With no outline `width` it suits far foliage."""
    half = plump * 100
    blade = f"M0,0C15,{-half * 1.2} 70,{-half} 100,0C70,{half * 0.8} 20,{half * 1.2} 0,0Z"
    drawing = fill(blade, lighten(colour, 0.15), outline=darken(colour, 0.8), width=width * 100 / length)
    drawing += fill(f"M4,0H95C68,{half * 0.72} 20,{half * 1.08} 4,0Z", darken(colour, 0.2))
    drawing += line("M0,0H75", lighten(colour, 0.5), 3.5) if width else ""
    return place(drawing, x, y, length / 100, angle)


def flower(x, y, radius, colour, heart="#ffc62e", petals=5, width=1.2, angle=12):
    """A blossom seen from the front."""
    shape = "M0,0C-75,-50 -45,-105 0,-100C45,-105 75,-50 0,0Z"
    edge = width * 100 / radius
    petal = fill(shape, linear(lighten(colour, 0.55), colour), outline=darken(colour, 0.55), width=edge)
    drawing = "".join(place(petal, rotate=index * 360 / petals) for index in range(petals))
    drawing += fill(ellipse(0, 0, 28), heart, outline=darken(heart, 0.45), width=edge * 0.8)
    return place(drawing, x, y, radius / 100, angle)


def spark(x, y, radius, colour="#fff", opacity=1):
    """A four-pointed twinkle."""
    shape = "M0,-100Q14,-14 100,0Q14,14 0,100Q-14,14 -100,0Q-14,-14 0,-100Z"
    return place(fill(shape, colour, opacity), x, y, radius / 100)


def star(x, y, radius, colour="#ffc82e", outline="#8a4408"):
    """A plump, faceted five-pointed star."""
    corners = star_points(0, 0, radius, radius * 0.54)
    shape = polygon(corners, radius * 0.17)
    tones = (lighten(colour, 0.85), darken(colour, 0.3))
    facets = "".join(fill(polygon([(0, 0), corners[i - 1], corners[i]]), tones[i % 2], 0.42) for i in range(10))
    facets += place(fill(shape, linear(lighten(colour, 0.7), colour), 0.75), scale=0.62)
    facets += glint(-radius * 0.13, -radius * 0.42, radius * 0.12, radius * 0.06, -60)
    return place(solid(shape, colour, radius * 0.1, facets, max(1.4, radius * 0.06), outline, 0.9), x, y)


def grass_tuft(x, y, scale=1, colour="#74c43c", width=1.3, flip=False):
    blades = "M-9,2Q-10,-7 -15,-12Q-7,-10 -4,-4Q-5,-13 -1,-20Q2,-12 3,-4Q6,-12 13,-14Q9,-7 9,2"
    drawing = fill(blades, linear(lighten(colour, 0.35), colour), outline=darken(colour, 0.5), width=width)
    return place(drawing, x, y, scale, flip=flip)


def turf(rng, left, right, top, tones=("#4ea634", "#7ccc3e", "#b4e85a"), depth=20):
    """A scalloped cap in three tones, dark to light, over its own shadow. `top` is as for fringe()."""
    dark, middle, light = tones
    cap = fringe(rng, left, right, top, depth, depth * 0.6)
    layers = fill(fringe(rng, left, right, top, depth * 0.5, depth * 0.4), middle)
    layers += fill(fringe(rng, left, right, top, depth * 0.2, depth * 0.15), light)
    shadow = place(fill(cap, "#40201c", 0.36), 0, depth * 0.45)
    return shadow + solid(cap, dark, 0, layers, 2.2, darken(dark, 0.65))


def strata(rng, left, right, heights, dark="#4e2428", light="#f0b878", wobble=11):
    """Wavy beds of soil that deepen below each of `heights`; give them to solid() as marks."""
    drawing = ""
    for height in heights:
        bed = spline([(x, height + rng.uniform(-wobble, wobble)) for x in range(int(left) - 64, int(right) + 128, 64)])
        shape = polygon(bed + [(bed[-1][0], height + 2000), (bed[0][0], height + 2000)])
        drawing += fill(shape, dark, 0.1) + line(shape, light, 2.4, 0.24)
    return drawing


def stone(rng, x, y, radius_x, radius_y, colour, width=1.2, outline=None):
    """A rounded pebble."""
    shape = polygon(ring(rng, x, y, radius_x, radius_y, 6, 0.16), radius_x * 0.45)
    return solid(shape, colour, radius_y * 0.35, width=width, outline=outline)


def rock(rng, corners, colour, depth=8, marks="", radius=16, width=3, outline=None):
    """A chiselled block with the given corners, faceted and pitted."""
    corners = points(corners)
    centre_x, centre_y = (sum(values) / len(corners) for values in zip(*corners))
    top = [
        (centre_x + (x - centre_x) * 0.6 - depth * 0.6, centre_y + (y - centre_y) * 0.6 - depth * 0.7)
        for x, y in corners
    ]
    facets = fill(polygon(top), "#fff", 0.1)
    for index, (x, y) in enumerate(corners):
        last_x, last_y = corners[index - 1]
        lit = ((x + last_x) / 2 - centre_x) * 0.7 + (y + last_y) / 2 - centre_y < 0
        facet = polygon([(last_x, last_y), (x, y), top[index], top[index - 1]])
        facets += fill(facet, "#fff6dc" if lit else "#2e2c5c", rng.uniform(0.06, 0.24))
        pit = centre_x + (x - centre_x) * rng.uniform(0.3, 1), centre_y + (y - centre_y) * rng.uniform(0.3, 1)
        facets += spot(*pit, rng.uniform(1.5, 3), rng.uniform(1, 2), outline or outline_of(colour), 0.25)
    return solid(polygon(corners, radius), colour, depth, facets + marks, width, outline)


def wood_grain(rng, x, y, width, height, colour):
    """Level streaks over a rectangle; give them to solid() as marks."""
    drawing = ""
    for _ in range(int(width * height / 800) + 2):
        left, level, length = x + rng.uniform(-20, width), y + rng.uniform(3, height - 3), rng.uniform(30, 110)
        middle = (left + length / 2, level + rng.uniform(-2, 2), rng.uniform(0.6, 1.3))
        tone = darken(colour, 0.5) if rng.random() < 0.67 else lighten(colour, 0.4)
        drawing += brush([(left, level, 0.2), middle, (left + length, level + rng.uniform(-1, 1), 0.2)], tone, 0.45)
    return drawing


def plank(rng, x, y, width, height, radius=10, colour="#b0723c", depth=5):
    return solid(box(x, y, width, height, radius), colour, depth, wood_grain(rng, x, y, width, height, colour))


def foliage(rng, x, y, radius_x, radius_y, tones=("#3a9454", "#5cb650", "#8ed464"), lobes=11):
    """An unoutlined clump of leaves in three tones, dark to light."""
    dark, middle, light = tones
    shape = puff(ring(rng, x, y, radius_x, radius_y, lobes))
    lit = ring(rng, x - radius_x * 0.14, y - radius_y * 0.26, radius_x * 0.95, radius_y * 0.85, lobes + 2)
    brightest = ring(rng, x - radius_x * 0.3, y - radius_y * 0.55, radius_x * 0.58, radius_y * 0.45, lobes - 1)
    return fill(shape, dark) + clip(shape, fill(puff(lit), middle) + fill(puff(brightest), light))


def cloud(x, y, scale=1, light="#fff", shade="#cfe8f9", opacity=1):
    """A far, flat-bottomed cloud about 250 wide."""
    shape = puff("-120,14 -92,-12 -52,-30 10,-40 58,-18 100,-4 126,16", 0.56).rsplit("A", 1)[0] + "Q0,32 -120,14Z"
    lit = puff("-135,0 -97,-24 -57,-46 5,-56 53,-30 95,-16 99,2 51,4 -5,6 -69,4", 0.58)
    return place(fill(shape, shade) + clip(shape, fill(lit, light)), x, y, scale, opacity=opacity)


def hill(ridge, bottom, paint, rim):
    """Far land under a smooth ridge through the given points, with a lit upper edge."""
    skyline = spline(ridge, 12)
    shape = polygon(skyline + [(skyline[-1][0], bottom), (skyline[0][0], bottom)])
    return fill(shape, paint) + clip(shape, crescent(shape, 0, 6, rim, 0.6))

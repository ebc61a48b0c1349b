"""Paths, as SVG path data. `a + b` is one path with both shapes.

Points are a list of tuples or a text such as "0,0 10,-4 22,3". A third number is a radius, where one is asked for.
"""

import random
from math import atan2, cos, hypot, pi, radians, sin, tau

SPLINE_STEPS = 8
CAP_STEPS = 8


def seeded(seed):
    """A random generator of one's own, from a number or a name; the same seed always draws the same picture."""
    return random.Random(seed)


def points(source):
    if isinstance(source, str):
        return [tuple(map(float, point.split(","))) for point in source.split()]
    return list(source)


def polar(distance, degrees, x=0, y=0):
    """The point at a distance from (x, y); 0 degrees is to the right and 90 is down."""
    return x + distance * cos(radians(degrees)), y + distance * sin(radians(degrees))


def _at(point):
    return f"{point[0]:.2f},{point[1]:.2f}"


def ellipse(x, y, radius_x, radius_y=None):
    """A circle, if only one radius is given."""
    arc = f"a{_at((radius_x, radius_y or radius_x))} 0 1 0 "
    return f"M{_at((x - radius_x, y))}{arc}{_at((2 * radius_x, 0))}{arc}{_at((-2 * radius_x, 0))}Z"


def box(x, y, width, height, radius=0):
    """A rectangle from its top left corner, with rounded corners."""
    radius = min(radius, width / 2, height / 2)
    across, down = width - 2 * radius, height - 2 * radius
    arc = f"a{radius},{radius} 0 0 1 "
    return (
        f"M{x + radius},{y}h{across}{arc}{radius},{radius}v{down}{arc}{-radius},{radius}"
        f"h{-across}{arc}{-radius},{-radius}v{-down}{arc}{radius},{-radius}Z"
    )


def polyline(source):
    return "M" + "L".join(_at(point) for point in points(source))


def polygon(source, radius=0):
    """A closed shape whose corners are rounded over `radius`."""
    corners = points(source)
    if not radius:
        return polyline(corners) + "Z"

    def towards(corner, other):
        share = min(0.5, radius / (hypot(other[0] - corner[0], other[1] - corner[1]) or 1))
        return _at((corner[0] + (other[0] - corner[0]) * share, corner[1] + (other[1] - corner[1]) * share))

    triples = zip(corners[-1:] + corners, corners, corners[1:] + corners[:1])
    return "M" + "L".join(f"{towards(at, last)}Q{_at(at)} {towards(at, then)}" for last, at, then in triples) + "Z"


def spline(source, steps=SPLINE_STEPS, closed=False):
    """Points along a smooth curve through the given ones."""
    knots = points(source)
    padded = knots[-1:] + knots + knots[:2] if closed else knots[:1] + knots + knots[-1:]

    def catmull_rom(a, b, c, d, t):
        return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * b - a - 3 * c + d)))

    result = [
        tuple(catmull_rom(*values, step / steps) for values in zip(*padded[start : start + 4]))
        for start in range(len(padded) - 3)
        for step in range(steps)
    ]
    return result if closed else result + knots[-1:]


def curve(source):
    """An open, smooth line through points."""
    return polyline(spline(source))


def blob(source):
    """A closed, smooth shape through points."""
    return polygon(spline(source, closed=True))


def limb(source):
    """A tapered shape with round ends along (x, y, radius) points: arms, brows, roots, grain."""
    spine = spline(source)
    headings = [
        atan2(after[1] - before[1], after[0] - before[0])
        for before, after in zip(spine[:1] + spine, spine[1:] + spine[-1:])
    ]

    def rim(point, angle):
        return point[0] + point[2] * cos(angle), point[1] + point[2] * sin(angle)

    def cap(point, start):
        return [rim(point, start + pi * step / CAP_STEPS) for step in range(1, CAP_STEPS)]

    left = [rim(point, heading - pi / 2) for point, heading in zip(spine, headings)]
    right = [rim(point, heading + pi / 2) for point, heading in zip(spine, headings)]
    return polygon(left + cap(spine[-1], headings[-1] - pi / 2) + right[::-1] + cap(spine[0], headings[0] + pi / 2))


def puff(source, roundness=0.6):
    """Bulges between clockwise points: clouds, foliage, moss. 0.5 gives half circles and more gives flatter ones."""
    corners = points(source)
    path = f"M{_at(corners[0])}"
    for start, end in zip(corners, corners[1:] + corners[:1]):
        radius = hypot(end[0] - start[0], end[1] - start[1]) * roundness
        path += f"A{_at((radius, radius))} 0 0 1 {_at(end)}"
    return path + "Z"


def ring(rng, x, y, radius_x, radius_y, count, jitter=0.08):
    """Uneven clockwise points round an ellipse, for puff(), blob() or polygon()."""
    angles = [(index + rng.uniform(-0.22, 0.22)) * tau / count for index in range(count)]
    return [
        (
            x + radius_x * rng.uniform(1 - jitter, 1 + jitter) * cos(angle),
            y + radius_y * rng.uniform(1 - jitter, 1 + jitter) * sin(angle),
        )
        for angle in angles
    ]


def star_points(x, y, outer, inner, count=5):
    """The corners of a star with one tip straight up."""
    return [polar(inner if index % 2 else outer, index * 180 / count - 90, x, y) for index in range(2 * count)]


def fur(rng, x, y, radius_x, radius_y, tufts, length):
    """An ellipse edged with tufts that hang downwards on both sides."""
    step = tau / tufts

    def at(turns, reach):
        return _at((x + (radius_x + reach) * cos(turns * step), y + (radius_y + reach) * sin(turns * step)))

    path = "M" + at(0, 0)
    for tuft in range(tufts):
        reach = length * rng.uniform(0.65, 1.3)
        if cos((tuft + 0.5) * step) > 0:
            path += f"Q{at(tuft + 0.3, reach)} {at(tuft + 1.05, reach)}Q{at(tuft + 0.9, reach * 0.4)} "
        else:
            path += f"Q{at(tuft + 0.1, reach * 0.4)} {at(tuft - 0.05, reach)}Q{at(tuft + 0.7, reach)} "
        path += at(tuft + 1, 0)
    return path + "Z"


def fringe(rng, left, right, top, depth, tooth, spacing=18):
    """A band whose lower edge hangs in scallops: grass, snow, moss. `top` is a height or a function of x.

    Both ends are exactly `depth` deep, so bands laid side by side meet.
    """
    surface = top if callable(top) else lambda _: top
    count = max(1, round((right - left) / spacing))
    step = (right - left) / count
    notches = [right, *(right - (index + rng.uniform(-0.25, 0.25)) * step for index in range(1, count)), left]
    upper = [left + step * index / 4 for index in range(4 * count + 1)]
    path = polyline([(x, surface(x)) for x in upper] + [(right, surface(right) + depth)])

    def under(x, drop):
        return _at((x, surface(x) + depth + drop))

    for start, end in zip(notches, notches[1:]):
        drop = tooth * rng.uniform(0.6, 1.4)
        path += f"Q{under(start - 1, drop * 0.7)} {under((start + end) / 2 - 2, drop)}"
        path += f"Q{under(end + 2, drop * 0.5)} {under(end, 0)}"
    return path + "Z"

"""Crystals, which light the caverns from the floor to the far distance."""

from assetbuild.draw import darken, fill, glow, line, mix, place, polygon

# Each prism of a cluster: (x, share of the length, lean), from the back to the front.
CLUSTER = ((-0.3, 0.5, -44), (0.22, 0.62, 38), (-0.14, 0.84, -17), (0.04, 1, 9), (-0.1, 0.42, -24), (0.2, 0.32, 52))


def prism(x, y, length, lean, colour, outline=1, stout=0.17):
    """One crystal growing from (x, y). Its tip is blunt, so that nobody takes it for a spike."""
    half = max(length * stout, 3)
    shoulder = half * 1.15 - length
    body = [
        (-half * 0.8, 4),
        (-half, shoulder),
        (-half * 0.2, -length),
        (half * 0.1, -length),
        (half, shoulder),
        (half * 0.8, 4),
    ]
    ridge = shoulder + half * 0.3
    drawing = fill(polygon(body), colour, outline=darken(colour, 0.7), width=outline * 2) + fill(polygon(body), colour)
    drawing += fill(polygon([body[0], body[1], (-half * 0.4, ridge), (-half * 0.3, 4)]), mix(colour, "#fff", 0.4))
    drawing += fill(polygon([body[5], body[4], (half * 0.4, ridge), (half * 0.3, 4)]), mix(colour, "#282878", 0.36))
    drawing += fill(polygon(body[1:5] + [(half * 0.4, ridge), (-half * 0.4, ridge)]), mix(colour, "#fff", 0.6))
    gleam = line(f"M{-half * 0.38},{ridge}V{shoulder * 0.4}", "#fff", max(0.8, half * 0.08), 0.6)
    return place(drawing + gleam, x, y, rotate=lean)


def cluster(rng, x, y, length, colour, outline=1, halo=0.4):
    """A spray of prisms in its own light."""
    drawing = glow(x, y - length * 0.4, length * 0.8, colour, halo) if halo else ""
    for shift, share, lean in CLUSTER:
        size = length * share * rng.uniform(0.9, 1.05)
        drawing += prism(x + shift * length * 0.7, y, size, lean + rng.uniform(-5, 5), colour, outline)
    return drawing

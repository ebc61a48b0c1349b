"""The hollow oak stump that the meadow's plants live in."""

from assetbuild.draw import brush, darken, ellipse, fill, grass_tuft, leaf, lighten, limb, line, linear, outline_of
from assetbuild.draw import solid, spot
from content.zones.meadow.palette import BARK, GRASS, GRASS_OUTLINE, HEARTWOOD
from content.zones.meadow.props import toadstool

OUTLINE = outline_of(BARK)


def shaft(loop):
    rng, left, right = loop.rng, loop.wave(4, 1.5, 1), loop.wave(100, 1.5, 1)
    rounded = linear(BARK, lighten(BARK, 0.25), BARK, darken(BARK, 0.15), darken(BARK, 0.42), towards=(1, 0))
    furrows = ""
    for x in range(14, 98, 11):
        y, length = rng.uniform(0, loop.height), rng.uniform(50, 84)
        spine = [(x, y, 0.4), (x + rng.uniform(-3, 3), y + length / 2, 2.1), (x, y + length, 0.4)]
        furrows += brush([(u + 3, v, radius * 0.6) for u, v, radius in spine], lighten(BARK, 0.5), 0.35)
        furrows += brush(spine, darken(BARK, 0.6), 0.7)
    edges = line(loop.trace(left), OUTLINE, 2.8) + line(loop.trace(right), OUTLINE, 2.8)
    return fill(loop.band(left, right), rounded) + loop.repeat(furrows) + edges


def lip(rng):
    collar = "M0,0Q-1,14 5,20Q12,17 17,24Q28,20 36,26Q48,21 58,27Q68,21 78,24Q88,18 98,20Q105,14 104,0Z"
    notches = "".join(line(f"M{x},8v{rng.uniform(7, 12)}", darken(BARK, 0.55), 1.8, 0.7) for x in range(13, 100, 13))
    rings = line(ellipse(52, 0, 45, 7.4), darken(HEARTWOOD, 0.3), 1, 0.7)
    moss = "M-2,0Q8,6 24,8Q27,15 21,15Q18,22 13,15Q7,21 4,12Q-3,12 -2,0Z"
    return (
        solid(collar, lighten(BARK, 0.08), 4, notches, 2.2, OUTLINE)
        + solid(ellipse(52, 0, 52, 9.5), HEARTWOOD, 2, rings, 2.2, OUTLINE)
        + spot(52, -2.5, 37, 4.5, linear("#2a140e", "#54301c"))
        + solid(moss, GRASS[1], 2, width=1.3, outline=GRASS_OUTLINE)
        + leaf(102, 16, 16, -35, width=1.2)
    )


def foot(rng):
    roots = ("14,-24,7 7,-9,7.5 -8,-1,3.5", "90,-24,7 97,-9,7.5 112,-1,3.5")
    drawing = "".join(solid(limb(spine), BARK, 3, width=2, outline=OUTLINE) for spine in roots)
    # Bark over the roots' upper ends joins them to the shaft.
    drawing += brush("16,-36,5 16,-22,9 14,-10,5", lighten(BARK, 0.1))
    drawing += brush("88,-36,5 88,-22,9 90,-10,5", darken(BARK, 0.28))
    tufts = "".join(grass_tuft(x, 1, rng.uniform(0.6, 0.9), flip=x > 50) for x in (22, 44, 84))
    return drawing + tufts + toadstool(64, 0, 0.8, 6)

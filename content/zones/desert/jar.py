"""The tall water jar that the desert's plants live in."""

from assetbuild.draw import box, brush, darken, ellipse, fill, line, linear, mirrored, polygon, solid, spot, stone
from content.zones.desert.palette import BEDS, CORAL, PLASTER, SAND, SAND_OUTLINE, TURQUOISE

OUTLINE = "#6a3434"


def shaft(loop):
    body = loop.band(4, 100)
    pattern = fill(box(4, 30, 96, 24), TURQUOISE) + line("M5,26H99M5,58H99", CORAL, 3)
    for x in range(16, 100, 24):
        pattern += fill(polygon([(x - 9, 42), (x, 33), (x + 9, 42), (x, 51)], 1), PLASTER)
        pattern += spot(x, 42, 2.4, 2.4, CORAL) + spot(x, 92, 3, 3, TURQUOISE)
    pattern += line("M5,76H99M5,4H99", darken(PLASTER, 0.25), 1.2, 0.6)
    shade = "#782c48"
    rounded = linear((shade, 0.12), ("#fff", 0.4), ("#fff", 0), (shade, 0.12), (shade, 0.45), towards=(1, 0))
    edges = line(loop.trace(4), OUTLINE, 2.8) + line(loop.trace(100), OUTLINE, 2.8)
    return fill(body, darken(PLASTER, 0.04)) + loop.repeat(pattern) + fill(body, rounded) + edges


def lip(_):
    collar = "M0,0Q-2,13 5,17Q52,27 99,17Q106,13 104,0Z"
    studs = "".join(spot(x, 16 - abs(x - 52) ** 2 / 460, 2.2, 2.2, PLASTER) for x in range(10, 100, 12))
    return (
        brush("6,20,2 52,25,4 98,20,2", OUTLINE, 0.25)
        + solid(collar, TURQUOISE, 4, studs, 2.2, OUTLINE)
        + solid(ellipse(52, 0, 52, 9), PLASTER, 2, width=2.2, outline=OUTLINE)
        + spot(52, -2.5, 39, 4.5, linear("#30121c", "#6a3434"))
    )


def foot(rng):
    heap = "M-16,2Q-2,-3 6,-12Q14,-16 26,-9Q40,-3 54,-5V2Z"
    plinth = solid(box(0, -18, 104, 22, 7), CORAL, 4, width=2.2, outline=OUTLINE)
    drifts = mirrored(line(heap[:-4], SAND_OUTLINE, 3), 52) + mirrored(fill(heap, linear(SAND[2], SAND[1])), 52)
    return plinth + drifts + stone(rng, 96, -2, 7, 5, BEDS[2])

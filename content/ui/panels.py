"""What things are written on: framed parchment, ribbons, plates and wells.

Each is drawn from (0, 0) to (width, height), outline and shadow included, ready for Picture.sized().
"""

from assetbuild.draw import blur, box, brush, clip, crescent, darken, ellipse, fill, flower, glint, inset, leaf, lighten
from assetbuild.draw import line, linear, mirrored, outline_of, place, plank, polygon, radial, seeded, solid
from content.ui.palette import (
    GOLD,
    GOLD_OUTLINE,
    LEAF,
    PARCHMENT,
    PARCHMENT_EDGE,
    RED,
    WELL,
    WOOD,
    WOOD_DARK,
    WOOD_OUTLINE,
)

BEAM = 40  # the width of a panel's frame
PANEL_MARGIN = 26  # round the frame, for its corner blocks and leaves
CARVING = "#6a3618"
STITCH = "#ffdc8c"


def stud(x, y, radius):
    """A brass nail head."""
    shine = glint(x - radius * 0.3, y - radius * 0.35, radius * 0.36, radius * 0.22)
    return solid(ellipse(x, y, radius), GOLD, radius * 0.3, width=1.6, outline=GOLD_OUTLINE, over=shine)


def sprig(x, y, angle=0, size=50, blossom=True):
    """A fan of leaves that points along `angle`, to tuck behind or lay over a corner."""
    fan = ((-48, 0.78, darken(LEAF, 0.15)), (46, 0.72, darken(LEAF, 0.15)), (0, 1, LEAF))
    drawing = "".join(leaf(x, y, size * length, angle + turn, colour, 2.2) for turn, length, colour in fan)
    return drawing + (flower(x, y, size * 0.32, "#ffd4e4", width=1.6) if blossom else "")


def parchment(x, y, width, height, radius=0):
    """A sheet that darkens towards its edges."""
    shape = box(x, y, width, height, radius)
    ageing = blur(line(shape, PARCHMENT_EDGE, 44), 14)
    return fill(shape, PARCHMENT) + clip(shape, ageing)


def _carved_vine(length):
    """A tendril cut into an upright beam, growing down from (0, 0)."""

    def cut(colour):
        stem = brush([(0, 0, 1.8), (5, length * 0.3, 1.7), (-5, length * 0.65, 1.5), (2, length, 0.6)], colour)
        blade = fill("M0,0C3,-7 12,-6 17,0C12,6 3,7 0,0Z", colour)
        shoots = ((3, 0.14, 135), (3, 0.42, 55), (-4, 0.66, 120), (1, 0.94, 65))
        return stem + "".join(place(blade, x, length * along, rotate=angle) for x, along, angle in shoots)

    return place(cut(lighten(WOOD, 0.45)), 1, 1.4) + cut(CARVING)


def _corner_block(x, y):
    rings = inset(ellipse(x, y, 17), darken(WOOD, 0.12), 3, outline=CARVING, width=1.6)
    return solid(box(x - 27, y - 27, 54, 54, 12), lighten(WOOD, 0.1), 5, rings, 3, WOOD_OUTLINE) + stud(x, y, 9)


def panel(width, height):
    """Parchment in a frame of carved beams. The parchment begins PANEL_MARGIN + BEAM inside the picture."""
    rng, edge = seeded("panel"), PANEL_MARGIN
    across, down, middle = width - 2 * edge, height - 2 * edge, edge + BEAM / 2
    sheet = (edge + BEAM, edge + BEAM, across - 2 * BEAM, down - 2 * BEAM)
    drawing = blur(fill(box(edge, edge + 8, across, down, 16), "#1c0c14", 0.45), 6) + parchment(*sheet)
    drawing += clip(box(*sheet), blur(crescent(box(*sheet), 4, 8, "#6a3618", 0.4), 3))
    for y in (edge, height - edge - BEAM):
        drawing += plank(rng, edge, y, across, BEAM, 8, WOOD)
    for x in (edge, width - edge - BEAM):
        drawing += place(plank(rng, 0, 0, down, BEAM, 8, WOOD), x, edge, (1, -1), 90)
    vines = place(_carved_vine(58), middle, middle + 26) + place(
        _carved_vine(58), middle, height - middle - 26, (1, -1)
    )
    drawing += mirrored(vines, width / 2)
    drawing += "".join(_corner_block(x, y) for x in (middle, width - middle) for y in (middle, height - middle))
    return drawing + mirrored(sprig(middle - 12, height - middle + 14, 140, 36), width / 2)


def plate(width, height, radius=None, rim=7):
    """A parchment face in a slim wooden rim: counters, cards and captions."""
    radius = height * 0.36 if radius is None else radius
    outer = (3, 3, width - 6, height - 9)
    face = box(3 + rim, 3 + rim, width - 6 - 2 * rim, height - 9 - 2 * rim, max(4, radius - rim))
    shadow = fill(box(1, 6, width - 2, height - 6, radius + 2), "#2a160e", 0.3)
    frame = solid(box(*outer, radius), WOOD, 3, outline=WOOD_OUTLINE)
    return shadow + frame + inset(face, linear(PARCHMENT, "#f6e2b0"), 3, outline=WOOD_DARK)


def board(width, height, colour=WOOD):
    """A nailed plank, for light lettering."""
    nails = "".join(stud(x, height / 2 - 1, 5) for x in (19, width - 19))
    shadow = fill(box(1, 6, width - 2, height - 6, 16), "#2a160e", 0.3)
    return shadow + plank(seeded("board"), 3, 3, width - 6, height - 9, 14, colour) + nails


def well(width, height, radius=20, colour=WELL):
    """A hollow in the parchment: a row of a list, the bed of an item."""
    return fill(box(1, 3, width - 2, height - 3, radius), lighten(colour, 0.8), 0.9) + inset(
        box(1, 1, width - 2, height - 4, radius), colour, 3.5
    )


def ribbon(width, height=140, colour=RED, arch=12):
    """A stitched title band with folded tails. Its lettering is centred 0.42 of the height from the top."""
    tail, middle, top, thick = height * 0.62, width / 2, arch + 12, height * 0.6
    bottom, low, edge = top + thick, height - 5, outline_of(colour)

    def arc(y):
        return f"M{tail},{y}Q{middle},{y - 2 * arch} {width - tail},{y}"

    corners = [
        (tail + 42, top + 20),
        (5, top + 32),
        (tail * 0.42, (top + 32 + low) / 2 - 2),
        (16, low),
        (tail + 42, low - 14),
    ]
    end = solid(polygon(corners, 3), darken(colour, 0.2), 5, width=3, outline=edge, rim=0.3)
    end += fill(
        polygon([(tail, bottom), (tail + 42, low - 14), (tail + 42, bottom - 10)]),
        darken(colour, 0.62),
        outline=edge,
        width=3,
    )
    band = f"{arc(top)}V{bottom}Q{middle},{bottom - 2 * arch} {tail},{bottom}Z"
    sheen = fill(
        band, linear((edge, 0.25), ("#fff", 0, 0.16), ("#fff", 0.14), ("#fff", 0, 0.84), (edge, 0.25), towards=(1, 0))
    )
    stitches = line(arc(top + 10) + arc(bottom - 10), STITCH, 2, 0.9, "8 7")
    leaves = sprig(tail + 8, top + 14, 212, 46, blossom=False)
    return mirrored(end + leaves, middle) + solid(band, colour, 5, sheen + stitches, 3, edge)


def tag(width, height, colour=RED):
    """A small coloured label: "New", a price, a count."""
    shape = box(3, 3, width - 6, height - 6, height * 0.3)
    return solid(shape, colour, 3, fill(box(0, 0, width, height * 0.46), "#fff", 0.14))


def sunburst(radius, colour="#ffe08a", rays=18):
    """Rays that fade outwards from (0, 0)."""
    half = radius * 1.6 / rays
    ray = fill(
        polygon([(0, 0), (radius, -half), (radius, half)]),
        linear((colour, 0.75), (colour, 0.4), (colour, 0), towards=(1, 0)),
    )
    halo = fill(ellipse(0, 0, radius), radial((colour, 0.5), (colour, 0.14), (colour, 0)))
    return halo + "".join(place(ray, rotate=index * 360 / rays) for index in range(rays))

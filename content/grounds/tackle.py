"""Platforms in three pieces, the rope and rollers that carry them, and the ball of a fire bar."""

from assetbuild.draw import Picture, box, brush, darken, ellipse, fill, glow, inset, lighten, line, linear
from assetbuild.draw import outline_of, place, polar, polygon, radial, seeded, shrink, solid, wood_grain
from content.grounds.materials import BRASS, EDGE, HEMP, IRON, SCALE, TILE, TIMBER, VERDIGRIS, rivet

SHEET = "grounds"

SPAN = 3 * TILE
BEAM_HEIGHT = 64
DRIFTWOOD = "#b98d68"
TONGUE = ((34, 20), (38, 58), (27, 50), (23, 60))  # of flame: distances and angles round the ball


def _pieces(name, drawing, height):
    """Cuts a platform three tiles wide. The middle piece is a pixel wider, to cover the seam on its right."""
    small = shrink(drawing, SCALE)
    tile = TILE * SCALE
    return {
        f"{name}_left": Picture(small, 0, 0, tile + 2, height * SCALE),
        f"{name}_center": Picture(small, tile, 0, tile + 2, height * SCALE),
        f"{name}_right": Picture(small, 2 * tile, 0, tile, height * SCALE),
    }


def _each_tile(drawing):
    return "".join(place(drawing, x, 0) for x in range(0, SPAN, TILE))


def _beam(wood, metal, emblem):
    """A squared timber, shod with metal at both ends."""
    height = BEAM_HEIGHT - 2 * EDGE
    grain = wood_grain(seeded(wood), 12, 20, TILE - 24, 36, wood)
    tread = fill(box(0, 0, SPAN, 18), lighten(wood, 0.45)) + line(f"M0,19H{SPAN}", darken(wood, 0.35), 2.5, 0.7)
    beam = solid(box(EDGE, EDGE, SPAN - 2 * EDGE, height, 12), wood, 8, _each_tile(grain) + tread)
    shoes = "".join(
        solid(box(x, EDGE, 28, height, 9), metal, 5) + rivet(x + 14, 20, 5) + rivet(x + 14, 44, 5)
        for x in (EDGE, SPAN - EDGE - 28)
    )
    return beam + shoes + "".join(place(emblem, x, 36) for x in (66, SPAN / 2, SPAN - 66))


def _pulley_pan():
    """Green with age, and hung with weights."""
    weight = solid(polygon("-9,-11 9,-11 15,11 -15,11", 4), BRASS, 4, width=1.6)
    return _beam(VERDIGRIS, "#b9733a", weight)


def _bridge():
    """Split, weathered slats that hang askew on a fraying rope, with daylight between them."""
    shapes = (
        ("6,4 29,5 28,49 21,42 15,51 7,45", "M18,4l-3,12l4,8"),
        ("41,5 63,4 64,40 56,54 50,44 42,48", "M54,52l2,-12"),
        ("75,4 98,4 97,50 88,46 83,39 76,44", "M88,4l3,9l-4,9"),
    )
    slats = ""
    for corners, split in shapes:
        marks = fill(box(0, 0, TILE, 14), lighten(DRIFTWOOD, 0.55)) + line(split, darken(DRIFTWOOD, 0.65), 2.6)
        slats += solid(polygon(corners, 3), DRIFTWOOD, 5, marks, width=2)
    cord = _cord(f"M5,27H{SPAN - 5}", 6) + line(f"M5,27H{SPAN - 5}", darken(HEMP, 0.45), 2.5, dashes="2 8")
    frayed = _cord("M35,29q-4,20 3,38", 2.6)
    knots = "".join(solid(ellipse(x, 27, 7), HEMP, 3, width=1.5) for x in (10, SPAN - 10))
    return _each_tile(frayed + slats) + cord + knots


def _cord(path, width):
    return line(path, outline_of(HEMP), width + 4.5) + line(path, HEMP, width)


def _rope():
    """Four twists to a piece. It is drawn longer than its box, so that pieces join."""
    twists = "".join(brush(f"{x - 7},6,1 {x},0,2.4 {x + 7},-6,1", darken(HEMP, 0.45)) for x in range(-78, 79, 13))
    body = fill(box(-80, -6, 160, 12), linear(lighten(HEMP, 0.4), HEMP, darken(HEMP, 0.25)))
    return fill(box(-80, -9, 160, 18), outline_of(HEMP)) + body + twists


def _roller():
    holes = "".join(inset(ellipse(*polar(17, angle), 5.5), darken(TIMBER, 0.6), 2) for angle in range(0, 360, 72))
    wheel = solid(ellipse(0, 0, 32), IRON, 2) + fill(ellipse(0, 0, 26), radial(lighten(TIMBER, 0.3), TIMBER))
    return wheel + holes + rivet(0, 0, 7)


def _fire_ball():
    """Tongues all round, since the bar turns either way."""
    edge = "M23,0"
    for angle in range(0, 360, 60):
        swell, tip, hollow, root = (polar(reach, angle + turn) for reach, turn in TONGUE)
        edge += "Q{},{} {},{}Q{},{} {},{}".format(*swell, *tip, *hollow, *root)
    flame = fill(edge + "Z", radial("#ffb11f", "#ff7a1a", "#f03d1c"), outline="#8f1420", width=3.2)
    return glow(0, 0, 44, "#ffb040", 0.8) + flame + fill(ellipse(0, 0, 16), radial("#fffdf0", "#fff3a0", "#ffc933"))


def frames():
    return {
        **_pieces("platform", _beam(TIMBER, IRON, rivet(0, 0, 7, IRON)), BEAM_HEIGHT),
        **_pieces("pulley", _pulley_pan(), BEAM_HEIGHT),
        **_pieces("bridge", _bridge(), 76),
        "rope": Picture.centred(_rope(), 52, 12, SCALE),
        "roller": Picture.centred(_roller(), 40, 40, SCALE),
        "fire_ball": Picture.centred(_fire_ball(), 40, 40, 0.45),
    }

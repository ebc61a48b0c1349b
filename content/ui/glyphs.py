"""Flat symbols for buttons. Each is drawn about (0, 0) within 64 pixels."""

from dataclasses import dataclass

from assetbuild.draw import box, ellipse, fill, line, linear, place, polar, polygon, star_points
from content.ui.palette import CREAM, INK

GLYPH_SIZE = 64


@dataclass(frozen=True)
class Glyph:
    """A symbol as a filled path, a stroked path, and `details` cut into it in the outline's colour."""

    filled: str = ""
    stroked: str = ""
    weight: float = 11
    details: str = ""


def _gear():
    teeth = ((-15, 22), (-10, 30), (10, 30), (15, 22))
    return polygon([polar(reach, angle + step) for angle in range(0, 360, 45) for step, reach in teeth], 3)


def _speaker():
    return polygon("-29,-11 -16,-11 3,-28 3,28 -16,11 -29,11", 5)


GLYPHS = {
    "play": Glyph(polygon("-20,-30 31,0 -20,30", 10)),
    "pause": Glyph(box(-21, -25, 16, 50, 6) + box(5, -25, 16, 50, 6)),
    "replay": Glyph(polygon("30,-31 30,-2 1,-4", 4), "M19,14A22,22 0 1 1 14,-15"),
    "home": Glyph(
        polygon("0,-31 35,2 23,2 23,27 -23,27 -23,2 -35,2", 5), details="M-4,27V12a4,4 0 0 1 8,0V27ZM0,12V27"
    ),
    "map": Glyph(
        polygon("-29,-19 -10,-26 10,-19 29,-26 29,19 10,26 -10,19 -29,26", 3), details="M-10,-17V11M10,-11V17"
    ),
    "shop": Glyph(
        polygon("-31,-8 31,-8 22,27 -22,27", 6), "M-16,-8C-16,-34 16,-34 16,-8", 7, "M-12,3l2,14M0,3v14M12,3l-2,14"
    ),
    "bag": Glyph(
        "M-12,-13C-40,8 -30,29 0,29C30,29 40,8 12,-13L19,-27Q0,-32 -19,-27Z", details="M-11,-13H11M4,-12l7,11"
    ),
    "sound": Glyph(_speaker(), "M14,-9Q20,0 14,9M22,-20Q37,0 22,20", 6),
    "muted": Glyph(_speaker(), "M15,-9L31,9M31,-9L15,9", 6),
    "music": Glyph(
        ellipse(-17, 19, 11.5, 9.5) + ellipse(15, 13, 11.5, 9.5) + polygon("-11,-22 25,-30 25,-16 -11,-8", 2),
        "M-9,18V-20M23,12V-26",
        7,
    ),
    "video": Glyph(
        box(-31, -20, 44, 40, 9) + polygon("16,-6 33,-19 33,19 16,6", 4), details="M-13,-7L-1,0L-13,7ZM-9,0h1"
    ),
    "close": Glyph(stroked="M-18,-18L18,18M18,-18L-18,18", weight=14),
    "check": Glyph(stroked="M-22,2L-7,18L23,-17", weight=14),
    "plus": Glyph(stroked="M-21,0H21M0,-21V21", weight=15),
    "minus": Glyph(stroked="M-21,0H21", weight=15),
    "back": Glyph(polygon("-32,0 0,-29 0,-12 28,-12 28,12 0,12 0,29", 6)),
    "next": Glyph(polygon("32,0 0,-29 0,-12 -28,-12 -28,12 0,12 0,29", 6)),
    "up": Glyph(polygon("0,-32 30,1 13,1 13,28 -13,28 -13,1 -30,1", 6)),
    "left": Glyph(stroked="M10,-22L-12,0L10,22", weight=14),
    "right": Glyph(stroked="M-10,-22L12,0L-10,22", weight=14),
    "forward": Glyph(stroked="M-22,-19L-4,0L-22,19M5,-19L23,0L5,19"),
    "gear": Glyph(_gear(), details=ellipse(0, 0, 7) + ellipse(0, 0, 3)),
    "tasks": Glyph(box(-23, -28, 46, 56, 7), details="M-14,-13l4,4l6,-8M3,-12h11M-14,1h28M-14,14h20"),
    "star": Glyph(polygon(star_points(0, 2, 35, 18), 5)),
    "heart": Glyph("M0,28C-52,-6 -20,-42 0,-15C20,-42 52,-6 0,28Z"),
    "info": Glyph(ellipse(0, -21, 8), "M0,-1V22", 14),
    "flag": Glyph("M-18,-27Q-4,-32 6,-25T29,-24V4Q16,10 6,3T-18,1Z", "M-21,-27V28", 7),
    "spin": Glyph(
        stroked="M0,2a5,5 0 0 1 2,-9a11,11 0 0 1 10,13a16,16 0 0 1 -20,12a22,22 0 0 1 -13,-28a27,27 0 0 1 40,-12",
        weight=8,
    ),
    "paw": Glyph(
        "M0,0C12,0 15,9 20,15C26,27 11,30 0,26C-11,30 -26,27 -20,15C-15,9 -12,0 0,0Z"
        + "".join(ellipse(x, y, 7, 9.5) for x, y in ((-25, -3), (-10, -19), (10, -19), (25, -3)))
    ),
    "throw": Glyph(ellipse(14, -4, 17), "M-29,-12H-13M-24,2H-13M-29,16H-4", 7, "M8,-19Q2,-4 8,11M19,-19Q13,-4 19,11"),
    "seed": Glyph(
        "M0,-31C20,-12 30,27 0,28C-30,27 -20,-12 0,-31Z"
        + polygon(star_points(25, -19, 10, 3.5, 4))
        + polygon(star_points(-25, -14, 7, 2.5, 4)),
        details="M-9,4Q-11,15 -4,18",
    ),
}


def glyph(name, size=GLYPH_SIZE, outline=INK, paint=None):
    """A symbol `size` pixels across, as drop, outline and face. It is cream unless given a `paint`."""
    symbol = GLYPHS[name]
    paint = paint or linear("#fff", CREAM, "#f6e2b8", between=((0, -30), (0, 30)))

    def shape(colour, growth):
        body = fill(symbol.filled, colour) + (line(symbol.filled, colour, growth) if growth else "")
        return body + line(symbol.stroked, colour, symbol.weight + growth)

    edge = shape(outline, 8)
    return place(
        place(edge, 0, 3) + edge + shape(paint, 0) + line(symbol.details, outline, 4.5), scale=size / GLYPH_SIZE
    )

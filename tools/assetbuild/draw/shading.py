"""Light and shade. The light always comes from the top left."""

from assetbuild.draw.colour import darken, lighten, outline_of
from assetbuild.draw.shapes import ellipse, limb
from assetbuild.draw.svg import clip, fill, linear, place, radial

EVERYWHERE = "M-3000,-3000H3000V3000H-3000Z"
GLOW_FALLOFF = (1, 0.84, 0.58, 0.32, 0.13, 0.03, 0)
MAX_RIM = 4.5


def crescent(path, dx, dy, colour, opacity):
    """Everything outside a shifted copy of a path. Clipped to the path, it is a sliver along the far side."""
    return place(fill(EVERYWHERE + path, colour, opacity, holes=True), dx, dy)


def solid(path, colour, depth=6, marks="", width=2.6, outline=None, rim=0.55, over=""):
    """A lit, outlined form: the one way to draw anything that has body.

    `depth` is the width of the shade, about a seventh of the form's size. `marks` are drawn inside the form under the
    shading and `over` above it. `width` is the outline's (0 for none), and `rim` the strength of the lit edge.
    """
    outline = outline or outline_of(colour)
    edge = fill(path, outline, outline=outline, width=2 * width) if width else ""
    body = fill(path, linear(lighten(colour, 0.2), colour, darken(colour, 0.1), towards=(0.45, 1)))
    light = ""
    if depth:
        lit = min(depth * 0.42, MAX_RIM)
        light = crescent(path, -depth * 0.75, -depth, darken(colour, 0.55), 0.36)
        light += crescent(path, lit * 0.75, lit, lighten(colour, 0.8), rim)
    return edge + body + clip(path, marks + light + over)


def inset(path, paint, depth=3, shade="#5a3018", outline=None, width=2):
    """A hollow: a well, slot or carving, shaded under its upper edge."""
    return fill(path, paint, outline=outline, width=width) + clip(path, crescent(path, depth / 3, depth, shade, 0.4))


def spot(x, y, radius_x, radius_y, paint, opacity=1):
    """A flat ellipse."""
    return fill(ellipse(x, y, radius_x, radius_y), paint, opacity)


def brush(spine, paint, opacity=1):
    """A flat, tapered stroke along (x, y, radius) points: brows, smiles, grain, streaks of light."""
    return fill(limb(spine), paint, opacity)


def glint(x, y, radius_x, radius_y, rotate=-28, opacity=0.85):
    """The white highlight of something glossy."""
    return place(spot(0, 0, radius_x, radius_y, "#fff", opacity), x, y, rotate=rotate)


def blush(x, y, radius_x, radius_y, colour="#ff7f70", opacity=0.75):
    """A patch of colour that fades out at its edge."""
    return spot(x, y, radius_x, radius_y, radial((colour, opacity), (colour, 0)))


def glow(x, y, radius, colour, opacity=0.8):
    return spot(x, y, radius, radius, radial(*((colour, opacity * share) for share in GLOW_FALLOFF)))


def contact_shadow(x, y, radius_x, radius_y=None, colour="#3a2412", opacity=0.45):
    """The soft shadow that seats a thing on the ground."""
    fade = radial((colour, opacity), (colour, opacity * 0.8), (colour, 0))
    return spot(x, y, radius_x, radius_y or radius_x * 0.16, fade)

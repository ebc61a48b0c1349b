"""Eyes, built in layers."""

from assetbuild.draw.colour import darken, lighten
from assetbuild.draw.shading import brush, crescent, spot
from assetbuild.draw.shapes import ellipse
from assetbuild.draw.svg import clip, fill, line, linear

PUPIL = "#26121c"
LID_SHADOW = "#7060a0"


def eye(
    x, y, radius_x, radius_y, iris, outline, lid=None, slant=(-0.5, -0.1), size=0.74, look=(0.22, 0.08), white="#fffdf4"
):
    """An open eye with a graded iris, two glints and a lash line.

    `lid` is the colour of a lowered lid, whose edge is at `slant` on the left and right (-1 is the top of the eye and
    1 the bottom). `size` is the iris's share of the eye, and `look` moves it by shares of the radii.
    """
    shape = ellipse(x, y, radius_x, radius_y)
    iris_x, iris_y = x + radius_x * look[0], y + radius_y * look[1]
    across, down = radius_x * size, radius_y * size
    inside = (
        fill(shape, white)
        + crescent(shape, 0, radius_y * 0.22, LID_SHADOW, 0.22)
        + spot(iris_x, iris_y, across, down, linear(darken(iris, 0.8), iris, lighten(iris, 0.3)))
        + spot(iris_x + radius_x * 0.04, iris_y - radius_y * 0.05, across * 0.6, down * 0.64, PUPIL)
        + spot(iris_x - across * 0.36, iris_y - down * (0.1 if lid else 0.42), across * 0.36, across * 0.38, "#fff")
        + spot(iris_x + across * 0.4, iris_y + down * 0.42, radius_x * 0.12, radius_x * 0.12, "#fff", 0.9)
    )
    # Line weights follow the eye's size, so that an eye drawn at game size is not all lash.
    weight = min(1, radius_y / 9)
    if lid:
        left, right = x - radius_x - 1, x + radius_x + 1
        edge = f"M{left},{y + radius_y * slant[0]}L{right},{y + radius_y * slant[1]}"
        inside += fill(f"{edge}V{y - radius_y - 2}H{left}Z", lid) + line(edge, outline, 3 * weight)
    lash = spot(x - 0.4 * weight, y - 1.6 * weight, radius_x + weight, radius_y + 0.5 * weight, outline)
    return fill(shape, outline, outline=outline, width=3 * weight) + lash + clip(shape, inside)


def closed_eye(x, y, radius, outline, arch=-0.4):
    """A shut eye: drooping for a blink or sleep, or arched (a positive `arch`) for joy."""
    end, middle = radius * 0.12, radius * 0.24
    return brush([(x - radius, y, end), (x, y - radius * arch, middle), (x + radius, y, end)], outline)


def crossed_eye(x, y, radius, outline):
    """The eye of someone knocked out."""
    reach = radius * 0.75
    cross = f"M{x - reach},{y - reach}l{2 * reach},{2 * reach}m0,{-2 * reach}l{-2 * reach},{2 * reach}"
    return line(cross, outline, radius * 0.42)

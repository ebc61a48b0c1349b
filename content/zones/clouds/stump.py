"""The hollow column that the sky's plants grow in."""

from assetbuild.draw import box, ellipse, fill, line, linear, mirrored, solid, spot
from content.zones.clouds.palette import ENAMEL, GOLD, MARBLE, OUTLINE


def shaft(loop):
    shade, middle, light = MARBLE
    rounded = linear(middle, light, middle, shade, "#b08cb4", towards=(1, 0))
    flutes = "".join(
        line(loop.trace(x), "#b080a8", width, 0.5)
        for x, width in ((12, 3), (24, 5), (42, 7), (62, 7), (80, 5), (92, 3))
    )
    return fill(loop.band(4, 100), rounded, outline=OUTLINE, width=2.8) + flutes


def lip(_):
    beads = "".join(spot(x, 17, 2.6, 2.6, GOLD[2]) for x in range(28, 80, 12))
    volute = solid(
        ellipse(9, 17, 11), GOLD[1], 3, line("M9,17a2,2 0 1 1 3,1a5.5,5.5 0 1 1 2,-6", "#8c5020", 1.5), 2, OUTLINE
    )
    drawing = solid("M2,0V20Q52,32 102,20V0Z", ENAMEL, 3, beads, 2.2, OUTLINE) + mirrored(volute, 52)
    drawing += solid(ellipse(52, 0, 52, 9), GOLD[1], 2, width=2.2, outline=OUTLINE)
    return drawing + spot(52, -2.5, 39, 4.5, linear("#201450", ENAMEL))


def foot(_):
    torus = solid(box(0, -19, 104, 10, 5), GOLD[1], 3, width=2, outline=OUTLINE)
    return torus + solid(box(-4, -10, 112, 9, 2), MARBLE[1], 3, width=2, outline=OUTLINE)

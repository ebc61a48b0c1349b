"""The game's name."""

from assetbuild.draw import (
    Picture,
    clip,
    crescent,
    drop_shadow,
    fill,
    flower,
    lettering,
    linear,
    mirrored,
    place,
    spark,
    spot,
    text_path,
)
from content.ui import panels
from content.ui.palette import CREAM

BARK = "#54240e"


def _name():
    letters = text_path("Fendrel", 0, 92, 196, spacing=3, arch=22)

    def edge(colour, width, drop=0):
        return place(fill(letters, colour, outline=colour, width=width), 0, drop)

    drawing = edge(CREAM, 44, 14) + edge(CREAM, 44) + edge(BARK, 30, 14) + edge(BARK, 30)
    drawing += edge("#b8480c", 8, 9) + edge("#b8480c", 8)
    light = (
        spot(0, -52, 420, 72, "#fff", 0.26)
        + crescent(letters, -3, -6, "#d8500c", 0.5)
        + crescent(letters, 3, 4, "#fff", 0.8)
    )
    return drawing + fill(letters, linear("#ffe870", "#ffb830", "#f88420")) + clip(letters, light)


def logo():
    """About (0, 0): 910 wide and 380 high."""
    sprigs = mirrored(panels.sprig(-366, 84, 172, 84, blossom=False))
    banner = place(panels.ribbon(440, 130, "#4ca832", 10), -220, -170)
    banner += lettering("Super", 0, -94, 66, linear("#fff", "#fff0b0"), "#17500c", spacing=4, arch=5)
    blossoms = flower(-338, 100, 24, "#ffc4dc", width=2.4) + flower(340, 104, 20, "#fff", width=2.4)
    return (
        drop_shadow(sprigs + place(banner, -92, -14, rotate=-4) + _name() + blossoms, 0, 8, 6, "#14305c", 0.35)
        + spark(-290, -24, 24)
        + spark(196, 6, 15)
    )


def pictures():
    return {"images/logo.png": Picture.centred(place(logo(), 0, 12, 0.6), 570, 250)}

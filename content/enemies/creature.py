"""What the creatures share: their scale, their dust and stars, and the way they are knocked off the stage."""

from assetbuild.draw import puff, ring, seeded, solid, star
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m

SCALE = 0.5
CREAM = "#fff3da"
KNOCK_SECONDS = 0.9


def creature(name, height, scale=SCALE):
    """A rig that stands on the origin. Its parts hang from "figure", a bone in its middle that `knock_away` throws."""
    rig = Rig(name, "enemies", scale=scale)
    rig.bone("figure", (0, -height / 2))
    return rig


def pieces(rig, prefix, count, drawing, at, **options):
    """Numbered parts that share one picture, drawn round (0, 0) and hidden at rest. Gives their names."""
    names = [f"{prefix}{index}" for index in range(count)]
    for name in names:
        rig.part(name, Placed(drawing, at), at, shown=None, **options)
    return names


def scatter(names, distance, **flight):
    """Pieces fly apart and dwindle to nothing."""
    return m.show(names, True) + m.burst(names, distance, **flight) + m.scale(names, {0: 0.5, 0.2: 1, 0.6: 0.9, 1: 0})


def dust(colour, outline, radius=15):
    """A small cloud."""
    return solid(puff(ring(seeded("dust"), 0, 0, radius, radius * 0.8, 7)), colour, 5, width=1.2, outline=outline)


def knock_away(rig, *motions, name="die2"):
    """Adds a death: the figure is tossed up in a spray of stars, turns over and drops out of sight.

    Call it after the last part, so that the stars are in front; `motions` add the kind's own face and flailing.
    """
    stars = pieces(rig, "star", 4, star(0, 0, 15), (0, -50))
    rig.animation(
        name,
        KNOCK_SECONDS,
        m.move_y("figure", {0: 0, 0.3: -130, 1: 520}, [m.EASE_OUT, m.EASE_IN]),
        m.move_x("figure", [0, -130], m.LINEAR),
        m.rotate("figure", {0: 0, 0.35: -170, 1: -230}, [m.EASE_OUT, m.LINEAR]),
        m.scale("figure", {0: (1.25, 0.8), 0.12: (0.9, 1.15), 0.3: 1}),
        scatter(stars, 85, turn=140, first_angle=-45).during(0, 0.45),
        m.fade_out().during(0.8, 1),
        *motions,
    )

"""The light that everything worth having gives off."""

from assetbuild.draw import ellipse, glow, line, polar, spark
from assetbuild.rig import Placed
from assetbuild.rig import motion as m

SUNLIGHT = "#ffe27a"


def add_sparks(rig, count, at=(0, 0), size=1, parent="root"):
    """Parts that are hidden at rest. Gives their names."""
    names = [f"spark{index}" for index in range(count)]
    twinkle = glow(0, 0, 22, SUNLIGHT) + spark(0, 0, 19)
    for name in names:
        rig.part(name, Placed(twinkle, at, scale=size), at, parent, shown=None)
    return names


def add_hoop(rig, at=(0, 0)):
    hoop = line(ellipse(0, 0, 50), SUNLIGHT, 10, 0.6) + line(ellipse(0, 0, 50), "#fff", 4)
    rig.part("hoop", Placed(hoop, at), at, shown=None)


def ripple(size):
    """The hoop spreads and fades."""
    return m.show("hoop", True) + m.scale("hoop", [0.3, size], m.EASE_OUT) + m.alpha("hoop", [1, 0], m.EASE_IN)


def scatter(sparks, distance):
    return m.show(sparks, True) + m.burst(sparks, distance, turn=90) + m.scale(sparks, {0: 0.3, 0.25: 1, 1: 0})


def twinkle(sparks, distance, rise=0):
    """For a loop: the sparks take turns to shine, each at its own place."""

    def shine(index, name):
        x, y = polar(distance, index * 137 - 50)
        flash = m.scale(name, {0: 0, 0.2: 1, 0.45: 0, 1: 0}, m.EASE) + m.move_y(name, {0: 0, 0.5: -rise, 1: 0})
        return m.show(name, True) + m.translate(name, [(x, y), (x, y)]) + flash.lagged(index / len(sparks))

    return [shine(index, name) for index, name in enumerate(sparks)]

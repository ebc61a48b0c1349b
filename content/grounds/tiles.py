"""Grounds that come in tiles: the stone block, the ledge that drops and the cloud. Each is drawn about its middle."""

from assetbuild.draw import box, brush, darken, fill, inset, lighten, line, linear, polar, polygon, polyline
from assetbuild.draw import puff, ring, rock, seeded, solid, spot
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.grounds.materials import object_rig

GRANITE = "#8f9cb3"
SHALE = "#e9b565"
VAPOUR = "#fbfdff"
CLOUD_SHADE = "#a5c4f5"
CLOUD_OUTLINE = "#3f5aa8"


def rigs():
    return [stone_block(), drop_tile(), cloud_tile()]


def _crack(points, colour, width=3.4):
    """A split whose lower lip catches the light."""
    lip = [(x + 1.5, y + 2) for x, y in points]
    return line(polyline(lip), lighten(colour, 0.5), width, 0.8) + line(polyline(points), darken(colour, 0.7), width)


def _dressed_stone():
    """One bevelled block, with a burst carved in its face: it takes a blast to break it."""
    bevels = (
        fill(polygon("-52,-52 52,-52 34,-34 -34,-34"), lighten(GRANITE, 0.5))
        + fill(polygon("-52,-52 -34,-34 -34,34 -52,52"), lighten(GRANITE, 0.22))
        + fill(polygon("52,-52 52,52 34,34 34,-34"), darken(GRANITE, 0.22))
        + fill(polygon("-52,52 -34,34 34,34 52,52"), darken(GRANITE, 0.38))
    )
    rays = [polar(12 if index % 2 else 27 - index % 4 * 2, index * 22.5 - 90) for index in range(16)]
    burst = inset(polygon(rays, 1.5), darken(GRANITE, 0.42), 5, darken(GRANITE, 0.9)) + spot(0, 0, 6, 6, "#ffb347")
    wear = _crack([(20, -50), (24, -40), (19, -34), (24, -27)], GRANITE, 2.4)
    wear += _crack([(-50, 16), (-40, 21), (-34, 18), (-27, 25)], GRANITE, 2.4)
    pits = "".join(spot(x, y, 3, 2.2, darken(GRANITE, 0.4), 0.6) for x, y in [(-25, -24), (26, 22), (19, 28)])
    return solid(box(-48, -48, 96, 96, 12), GRANITE, 4, bevels + burst + wear + pits)


def stone_block():
    rig = object_rig("stone_block")
    rng = seeded("rubble")
    rig.part("block", _dressed_stone(), (0, 0))
    dust = solid(puff(ring(rng, 0, 0, 36, 32, 8)), "#eef0f4", 9, width=1, outline="#a9b2c4")
    rig.part("dust", dust, (0, 0), shown=None)
    chunk = rock(rng, "-19,-13 4,-20 20,-6 14,17 -13,18", GRANITE, 6, radius=5, width=2.2)
    chunks = [f"chunk{index}" for index in range(6)]
    for index, name in enumerate(chunks):
        centre = polar(26, index * 60 - 90)
        rig.part(name, Placed(chunk, centre, index * 70, 1 - index % 2 * 0.3), centre, shown=None)

    rig.animation("idle", 1)
    rig.animation(
        "broken",
        0.6,
        m.show("block", None),
        m.show([*chunks, "dust"], True),
        m.burst(chunks, 110, fall=170, turn=260),
        m.scale(chunks, {0: 1.1, 0.7: 1, 1: 0}),
        m.scale("dust", [0.9, 1.9], m.EASE_OUT),
        m.alpha("dust", {0: 0.95, 0.6: 0, 1: 0}, m.LINEAR),
    )
    return rig


def _loose_slabs():
    """A clod that has split in three and tapers to nothing: plainly, little holds it up. Back to front."""

    def slab(corners, marks=""):
        bands = brush("-56,-12,3 -20,-7,5 18,-12,3 56,-6,5", darken(SHALE, 0.3), 0.55)
        bands += brush("-56,18,4 -10,22,3 24,17,5 56,20,2", darken(SHALE, 0.3), 0.55)
        tread = fill(box(-60, -60, 120, 28), lighten(SHALE, 0.55)) + line("M-60,-31H60", darken(SHALE, 0.3), 2.5, 0.7)
        return solid(polygon(corners, 5), SHALE, 7, bands + tread + marks, width=2.3)

    return {
        "under": slab("-36,6 0,-6 38,8 30,36 17,27 3,49 -12,30 -25,42"),
        "left": slab(
            "-48,-48 -2,-48 -12,-26 2,-10 -12,14 -40,24 -48,8", _crack([(-48, -22), (-36, -16), (-30, -2)], SHALE)
        ),
        "right": slab("2,-48 48,-48 48,12 36,24 12,15 6,-10 -8,-26", _crack([(30, -48), (25, -34), (33, -22)], SHALE)),
    }


def drop_tile():
    rig = object_rig("drop_tile")
    rig.bone("clod", (0, 0))
    grit = solid(polygon("-5,-4 4,-5 6,3 -2,6", 2), SHALE, 2, width=1.3)
    grains = {"grit0": (-28, 30), "grit1": (4, 38), "grit2": (30, 28)}
    for name, centre in grains.items():
        rig.part(name, Placed(grit, centre), centre, shown=None)
    for (name, drawing), pivot in zip(_loose_slabs().items(), [(0, 24), (-24, -14), (26, -14)]):
        rig.part(f"{name}_slab", drawing, pivot, "clod")

    trickle = [
        (m.move_y(name, [0, 60], m.EASE_IN) + m.alpha(name, {0: 1, 0.6: 1, 1: 0}, m.LINEAR)).lagged(index / 3)
        for index, name in enumerate(grains)
    ]
    rig.animation("idle", 1)
    rig.animation(
        "active",
        0.36,
        m.sway("clod", 3.5, cycles=4),
        m.swing("left_slab", 4, cycles=3),
        m.swing("right_slab", -4, lag=0.2, cycles=3),
        m.move_y("under_slab", 4),
        m.show("grit*", True),
        *trickle,
    )
    falls = {"under_slab": (0, 330, 20), "left_slab": (-34, 270, -70), "right_slab": (36, 240, 80)}
    tumbles = [
        m.translate(name, [(0, 0), (x, y)], m.EASE_IN) + m.rotate(name, [0, turn], m.LINEAR)
        for name, (x, y, turn) in falls.items()
    ]
    rig.animation("drop", 0.5, *tumbles, m.fade_out("*_slab").during(0.55, 1))
    rig.animation("appear", 0.35, m.pop("clod", 1.08), m.fade_in("*_slab"))
    return rig


def cloud_tile():
    """Flat enough on top to stand on, and open underneath, where it thins away."""
    rig = object_rig("cloud_tile")
    mist = linear((VAPOUR, 0.95), (CLOUD_SHADE, 0.85), (CLOUD_SHADE, 0.15))
    rig.part("mist", fill(puff("-46,-6 46,-6 42,30 14,40 -16,38 -44,28", 0.62), mist), (0, -6))
    outline = puff("-48,-17 -20,-22 16,-22 48,-17 46,12 18,20 -18,21 -46,13", 0.66)
    belly = "".join(spot(x, 26, 22, 14, CLOUD_SHADE, 0.75) for x in (-36, 2, 38))
    curl = line("M-12,2C-26,4 -28,-12 -17,-12C-11,-12 -10,-6 -15,-5M18,-6C24,-12 34,-8 32,0", CLOUD_SHADE, 3)
    pillow = solid(outline, VAPOUR, 4, belly + curl, width=2.5, outline=CLOUD_OUTLINE)
    rig.part("pillow", pillow, (0, -26))
    rig.animation("idle", 3, m.squash("pillow", 0.025), m.sway("mist", 4), m.bob("mist", 2, lag=0.25))
    return rig

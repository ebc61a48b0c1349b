"""The Angry Boulder, a round and mossy idol head under a crown of flint."""

from assetbuild.draw import box, brush, closed_eye, crossed_eye, darken, eye, fill, flower, glow, lighten, line, place
from assetbuild.draw import polygon, puff, solid, spot
from assetbuild.rig import motion as m
from content.enemies.creature import creature, dust, knock_away, pieces

STONE = "#b3a48e"
FLINT = "#e9f0f6"
MOSS = "#6fae3c"
INK = "#40343c"
RAGE = "#ff6a2a"
EYES = (-31, 31)


def crown():
    def spike(x, y, length, lean):
        facet = fill(f"M0,4L0,{-length}L16,4Z", "#8794b4", 0.7)
        shape = polygon([(-13, 6), (0, -length), (13, 6)])
        return place(solid(shape, FLINT, 2, facet, 2, "#39405e"), x, y, rotate=lean)

    spikes = ((-56, -134, 30, -42), (56, -134, 30, 42), (-30, -150, 34, -18), (30, -150, 34, 18), (0, -155, 38, 0))
    return "".join(spike(*place_and_size) for place_and_size in spikes)


def head():
    ears = "".join(solid(box(x, -102, 22, 52, 9), darken(STONE, 0.15), 4, outline=INK) for x in (-86, 64))
    carving = line("M-60,-62c12,-6 18,10 8,13c-6,1 -7,-6 -3,-7M60,-62c-12,-6 -18,10 -8,13c6,1 7,-6 3,-7", INK, 1.6, 0.5)
    carving += line("M44,-140l-8,14l8,8M-58,-24l12,4l4,14M52,-10l4,-14l12,-4", INK, 1.4, 0.6)
    carving += "".join(spot(x, -86, 25, 21, darken(STONE, 0.45)) for x in EYES)
    shape = "M-44,-1C-70,-4 -77,-40 -76,-84C-75,-134 -44,-160 0,-160C44,-160 75,-134 76,-84C77,-40 70,-4 44,-1Z"
    moss = solid(puff("-72,-118 -56,-146 -24,-158 10,-158 26,-146 0,-138 -26,-134 -50,-122"), MOSS, 5, width=2)
    moss += solid(puff("50,-34 66,-46 76,-34 68,-16 54,-18"), MOSS, 3, width=1.6) + flower(-46, -142, 8, "#fff0f4")
    nose = solid(polygon("-8,-92 8,-92 17,-54 -17,-54", 5), lighten(STONE, 0.12), 4, width=1.8, outline=INK)
    return ears + solid(shape, STONE, 17, carving, 3, INK) + nose + moss


def eyes():
    def pair(iris, lid, size):
        slants = (lid, lid[::-1])
        return "".join(eye(x, -85, 19, 16, iris, INK, STONE, slant, size, (0, 0.3)) for x, slant in zip(EYES, slants))

    return {
        "sullen": pair("#d89a2c", (-0.3, 0.05), 0.6),
        "open": pair("#f03c1c", (-1, -0.5), 0.52),
        "shut": "".join(closed_eye(x, -84, 16, INK) for x in EYES),
        "out": "".join(crossed_eye(x, -85, 12, "#fff3da") for x in EYES),
    }


def mouths():
    frown = brush("-36,-20,2 -22,-35,4.5 0,-39,5 22,-35,4.5 36,-20,2", INK)
    frown += brush("-16,-24,.5 0,-27,2.4 16,-24,.5", darken(STONE, 0.35))
    teeth = "".join(fill(box(x, -45, 14, 13, 3), "#f6ecd6", outline=INK, width=1.2) for x in (-28, -14, 0, 14))
    roar = fill("M-38,-14C-42,-52 42,-52 38,-14Q0,-6 -38,-14Z", "#4a1626", outline=INK) + spot(0, -17, 20, 6, RAGE)
    return {"frown": frown, "roar": roar + teeth}


def rigs():
    rig = creature("boulder", 168)
    rig.bone("tremble", (0, 0), "figure")
    rig.part("crown", crown(), (0, -130), "head")
    rig.part("head", head(), (0, 0), "tremble")
    rig.slot("eyes", eyes(), "head")
    rig.slot("mouth", mouths(), "head")
    brows = solid(
        polygon("-62,-122 0,-106 62,-122 60,-105 0,-90 -60,-105", 5), darken(STONE, 0.12), 4, width=2, outline=INK
    )
    rig.part("brows", brows, (0, -104), "head")
    rig.slot("rage", "".join(glow(x, -82, 34, RAGE, 0.8) for x in EYES), "head", alpha=0, additive=True)
    clouds = pieces(rig, "cloud", 4, dust("#e6dcc8", "#8a7a66", 19), (0, -12))

    furious = m.show("eyes", "open") + m.show("mouth", "roar") + m.move_y("brows", -6)
    rig.animation("fly", 0.4, m.show("eyes", {0: "shut", 0.6: "sullen"}), m.move_y("brows", [6, 0]))
    rig.overlay(
        "wary",
        0.3,
        m.show("eyes", "open") + m.alpha("rage", [0.4, 0.8, 0.4]),
        m.sway("tremble", 3, cycles=3) + m.move_y("brows", -4),
    )
    rig.animation("fall", 0.3, furious, m.alpha("rage", 0.7), m.scale("head", [1, (0.94, 1.07)]))
    thrown_up = [
        m.translate(cloud, [(side * 0.5, 0), (side, -abs(side) / 8)], m.EASE_OUT)
        for cloud, side in zip(clouds, (-150, -100, 100, 150))
    ]
    rig.animation(
        "active",
        0.6,
        m.scale("head", {0: (1.16, 0.82), 0.2: (0.97, 1.04), 0.4: 1}),
        m.show("eyes", "shut") + m.move_y("brows", 6) + m.shake("tremble", 5),
        m.show(clouds, True) + m.scale(clouds, {0: 0.5, 0.25: 1.1, 1: 0}),
        *thrown_up,
    )
    knock_away(rig, m.show("eyes", "out"), m.show("mouth", "roar"), m.move_y("brows", -10))
    return [rig]

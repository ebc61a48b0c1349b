"""Running Bomb, a panicking pine cone with legs and a fuse."""

from assetbuild.draw import closed_eye, darken, ellipse, eye, fill, glow, lighten, limb, line, mix, place, polygon
from assetbuild.draw import polar, puff, radial, ring, seeded, solid, spark, spot
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.enemies.creature import creature, dust, pieces, scatter

CONE = "#b4703c"
INK = "#42200f"
CENTRE = (0, -60)
FUSE_ROOT = (0, -106)
FUSE_TIP = (-24, -128)
OUTLINE = "M0,-48C22,-40 39,-8 36,13C32,43 -32,43 -36,13C-39,-8 -22,-40 0,-48Z"
# From the bottom up: the height, half the width and the number of scales of each row.
ROWS = [(29, 17, 3), (17, 28, 4), (2, 31, 4), (-13, 27, 4), (-27, 17, 3)]
LEGS = ["leg_near", "leg_far"]
BLAST_RADIUS = 200  # the blast reaches 100 design pixels from its feet


def scale(colour):
    tip = fill("M-13,2Q0,8 13,2L0,17Z", "#f6d49a", 0.9)
    return solid("M-11,-11H11C13,0 7,8 0,13C-7,8 -13,0 -11,-11Z", colour, 2.5, tip, width=1.2, outline=INK)


def cone():
    drawing = solid(OUTLINE, "#5a3018", 0, outline=INK)
    for y, half, count in ROWS:
        for x in sorted((half * (2 * index / (count - 1) - 1) for index in range(count)), key=abs, reverse=True):
            shade = min(1, max(0, 0.4 + x / 90 + y / 140))
            drawing += place(scale(mix(lighten(CONE, 0.2), darken(CONE, 0.3), shade)), x, y - abs(x) / 10, rotate=-x)
    crown = "M-15,-36Q-10,-50 0,-50Q10,-50 15,-36Q9,-38 6,-32Q0,-38 -6,-32Q-9,-38 -15,-36Z"
    return drawing + solid(crown, lighten(CONE, 0.25), 3, width=1.5, outline=INK)


def fuse():
    cord = "M0,0C0,-20 -10,-26 -24,-22"
    return line(cord, INK, 8) + line(cord, "#ecd6a0", 4.5) + line(cord, "#a8804a", 4.5, dashes=".1 8")


def flame():
    return (
        glow(0, 0, 36, "#ff9a1c", 1) + place(spark(0, 0, 17, "#ff6a1c"), 0, 0, rotate=45) + spark(0, 0, 21, "#ffe27a")
    )


def faces():
    def stare(size):
        return eye(3, -64, 12, 14, "#3a6ab0", INK, size=size) + eye(27, -65, 9.5, 12.5, "#3a6ab0", INK, size=size)

    gasp = fill("M7,-37C8,-51 28,-51 27,-38Q18,-31 7,-37Z", "#4a1018", outline=INK) + spot(17, -37, 6, 2.6, "#ff8a8a")
    lids = spot(3, -64, 12, 14, "#e8c088") + spot(27, -65, 9.5, 12.5, "#e8c088")
    wince = lids + closed_eye(3, -63, 10, INK, 0.4) + closed_eye(27, -64, 8, INK, 0.4)
    return {"open": stare(0.58) + gasp, "aghast": stare(0.32) + gasp, "shut": wince + gasp}


def leg(colour):
    shin = solid(limb("0,0,4.5 4,14,4 0,26,3.6"), "#e0a860", 2, width=1.8, outline=INK)
    return shin + solid(limb("-1,27,6 13,26,6.5"), colour, 3, width=2, outline=INK)


def fireball():
    """Billows, hotter towards the middle, with shafts of light between them."""
    rng = seeded("fireball")
    shafts = [polar(rng.uniform(92, 116) if index % 2 else 44, index * 20 + rng.uniform(-7, 7)) for index in range(18)]
    drawing = fill(polygon(shafts), radial("#fff", "#fff3a0", "#ffc82e"))
    for radius, colour in ((74, "#f0602c"), (54, "#ffa82e"), (33, "#fff3a0")):
        billows = puff(ring(rng, 0, 0, radius, radius * 0.92, 9, 0.14))
        drawing += solid(billows, colour, radius / 8, width=0.6, outline=darken(colour, 0.2))
    return drawing


def add_blast(rig):
    """The full blast, and the harmless pop of a bomb that was killed."""
    whole = list(rig.slots)
    smoke = pieces(rig, "smoke", 8, dust("#f2e0c8", "#8a6a58", 30), (0, -20))
    rig.part("fire", Placed(fireball(), (0, -10)), (0, -10), shown=None)
    rig.part("shock", Placed(line(ellipse(0, 0, 70), "#fff6d0", 4)), (0, 0), shown=None)
    scales = pieces(rig, "scale", 9, scale(CONE), CENTRE)
    reach = BLAST_RADIUS / 100

    def flare(size):
        return m.show("fire", True) + m.scale("fire", {0: size / 3, 0.18: size, 0.4: size * 0.9, 0.62: 0})

    shock = m.show("shock", True) + m.scale("shock", [0.6, BLAST_RADIUS / 66], m.EASE_OUT) + m.fade_out("shock")
    gone = m.show(whole, None)
    debris = scatter(scales, 230, fall=110, turn=400) + scatter(smoke, 165, fall=-40, turn=60, first_angle=-70)
    rig.animation("explode", 0.6, gone, flare(reach), m.rotate("fire", [0, 25]), shock.during(0, 0.5), debris)
    rig.animation("die", 0.5, gone, flare(0.55), m.move_y("fire", -45), scatter(scales, 95, fall=70, turn=300))


def rigs():
    rig = creature("bomb", 104)
    rig.bone("body", (0, -26), "figure")
    rig.part("leg_far", Placed(leg("#74401f"), (7, -33)), (7, -33), "figure")
    rig.part("leg_near", Placed(leg("#96522c"), (-9, -33)), (-9, -33), "figure")
    rig.part("fuse", Placed(fuse(), FUSE_ROOT), FUSE_ROOT, "body")
    rig.slot("cone", Placed(cone(), CENTRE), "body")
    rig.slot("heat", Placed(fill(OUTLINE, radial("#ffe27a", "#ff4a1c")), CENTRE), "body", alpha=0)
    rig.slot("face", faces(), "body")
    rig.part("flame", Placed(flame(), FUSE_TIP), FUSE_TIP, "fuse", shown=None)
    add_blast(rig)

    dash = m.stride(LEGS, 52) + m.bob("figure", 3.5, lag=0.25, cycles=2) + m.rotate("body", 10) + m.swing("body", 3)
    dash += m.swing("fuse", 16, lag=0.3, cycles=2) + m.squash("body", 0.04, cycles=2)
    rig.animation("move", 1.6, dash.repeated(4), m.blink("face", length=0.05))

    # The countdown: it flushes faster and faster, swells and braces itself as the fuse runs down.
    beats = (0.1, 0.3, 0.47, 0.61, 0.72, 0.81, 0.88, 0.93)
    flushes = {0: 0, 0.97: 0.9, 1: 0.9} | {beat: 0.85 for beat in beats}
    flushes |= {(beat + following) / 2: 0.3 * beat for beat, following in zip(beats, beats[1:])}
    rig.animation(
        "idle",
        3,
        m.alpha("heat", dict(sorted(flushes.items())), m.EASE),
        m.show("flame", True) + m.scale("flame", [1, 1.4, 1]).repeated(20) + m.spin("flame", 3),
        m.scale("fuse", [1, 0.45], m.LINEAR),
        m.scale("body", {0: (1.3, 0.65), 0.06: 1, 0.75: 1.04, 1: 1.25}, m.EASE) + m.move_y("body", 14),
        m.sway("body", 1.6, cycles=24),
        m.rotate(LEGS, -78) + m.move_y(LEGS, 19),
        m.show("face", {0: "aghast", 0.8: "shut"}),
    )
    return [rig]

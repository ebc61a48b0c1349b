"""Grokkar's parts, hewn from the stone of an outfit. He faces right with his feet on the origin.

The head's parts are drawn about the middle of the face.
"""

from assetbuild.draw import box, closed_eye, crossed_eye, darken, ellipse, fill, glint, glow, lighten, limb, line
from assetbuild.draw import place, polygon, seeded, solid, spot

INK = "#2a2c44"
IVORY = "#fff3da"
THROAT = "#3a1424"


def hewn(corners, colour, depth=8, marks="", radius=16):
    """A boulder with a flat face, bevels that catch the light, and a few pits."""
    rng = seeded(corners)
    outer = [tuple(map(float, corner.split(","))) for corner in corners.split()]
    mid_x, mid_y = (sum(values) / len(outer) for values in zip(*outer))
    inner = [(mid_x + (x - mid_x) * 0.6 - 5, mid_y + (y - mid_y) * 0.6 - 6) for x, y in outer]
    facets = fill(polygon(inner), "#fff", 0.1)
    for index, (x, y) in enumerate(outer):
        last_x, last_y = outer[index - 1]
        lit = ((x + last_x) / 2 - mid_x) * 0.7 + (y + last_y) / 2 - mid_y < 0
        bevel = polygon([(last_x, last_y), (x, y), inner[index], inner[index - 1]])
        facets += fill(bevel, "#fff6dc" if lit else "#2e2c5c", round(rng.uniform(0.08, 0.24), 2))
        pit = (mid_x + (x - mid_x) * rng.uniform(0.3, 0.9), mid_y + (y - mid_y) * rng.uniform(0.3, 0.9))
        facets += spot(*pit, rng.uniform(1.8, 3.2), rng.uniform(1.2, 2), INK, 0.25)
    return solid(polygon(outer, radius), colour, depth, facets + marks, width=2.8, outline=INK)


def crystal(x, y, height, angle, colour, girth=0.22):
    """Its root is at (x, y)."""
    half, shoulder = height * girth, -height * 0.66
    shape = polygon([(-half * 0.8, 0), (-half, shoulder), (0, -height), (half, shoulder), (half * 0.8, 0)])
    facet = fill(polygon([(-half - 2, 0), (-half - 2, shoulder), (0, -height - 2), (0, 0)]), lighten(colour, 0.65), 0.8)
    return place(solid(shape, colour, 1, facet, width=1.8), x, y, rotate=angle)


def leg(stone):
    shin = hewn("-28,-92 30,-90 24,-20 -26,-20", stone)
    return shin + hewn("-30,-32 20,-34 44,-14 42,0 -36,0", stone, 5, line("M12,0v-12M28,0v-11", INK, 2.4), 9)


def torso(stone, gem):
    belly = fill(polygon("-36,-150 52,-154 62,-110 46,-80 -34,-80 -46,-112", 18), lighten(stone, 0.35), 0.75, INK, 1.2)
    hearth = fill(polygon("-22,-112 -14,-132 10,-140 34,-130 40,-112 26,-100 -8,-100", 6), "#4a3c50", outline=INK)
    embers = crystal(0, -103, 24, -36, gem) + crystal(18, -103, 25, 34, gem) + crystal(9, -103, 33, 0, gem)
    marks = belly + hearth + glow(9, -116, 34, gem, 0.9) + embers + spot(30, -170, 56, 22, INK, 0.3)
    return hewn("-96,-210 -54,-256 30,-262 88,-226 86,-150 66,-76 -60,-76 -84,-140", stone, 13, marks, 30)


def kilt(cloth, trim):
    shape = "M-68,-88Q0,-76 72,-88L76,-54L58,-60L48,-42L32,-52L14,-30L-6,-50L-24,-40L-36,-58L-56,-48L-72,-58Z"
    folds = line("M-30,-76l-3,14M12,-72v26M46,-76l2,16", darken(cloth, 0.6), 2)
    twists = "".join(line(f"M{x},-96l-8,24", darken(trim, 0.5), 1.8) for x in range(-60, 80, 10))
    return solid(shape, cloth, 6, folds) + solid(limb("-68,-88,6 0,-80,6.5 72,-88,6"), trim, 3, twists)


def near_arm(stone):
    return hewn("-122,-200 -72,-196 -80,-124 -132,-130", stone)


def near_forearm(stone, band):
    marks = line("M-132,-130l16,8l-2,14l12,6", INK, 2) + fill("M-170,-98Q-120,-86 -60,-98V-72H-170Z", band, outline=INK)
    knuckles = line("M-122,-20l-2,-24M-103,-20l-1,-26M-85,-22l0,-24", INK, 2.6)
    fist = hewn("-142,-78 -80,-82 -62,-54 -72,-22 -130,-18 -148,-46", stone, 7, knuckles)
    return hewn("-138,-150 -82,-146 -68,-88 -84,-66 -134,-68 -150,-104", stone, 10, marks) + fist


def shoulder(stone):
    crack = line("M-78,-178l-6,-16l8,-10", INK, 2)
    return hewn("-136,-212 -110,-250 -66,-248 -46,-212 -66,-174 -120,-174", stone, 10, crack)


def far_arm(stone):
    return hewn("58,-228 104,-220 128,-160 96,-138 64,-170", stone)


def far_forearm(stone):
    return hewn("94,-168 128,-164 156,-130 128,-96 92,-122", stone)


def far_hand(stone):
    fingers = line("M150,-118l2,16M166,-120l0,16", INK, 2.4)
    return hewn("116,-128 150,-120 184,-128 182,-98 160,-82 122,-90", stone, 6, fingers, 12)


def far_fist(stone):
    """The far hand with nothing in it."""
    knuckles = line("M140,-130l1,20M157,-133l1,22M173,-127l0,18", INK, 2.4)
    thumb = hewn("122,-112 146,-110 150,-92 126,-88", stone, 4, radius=8)
    return hewn("118,-128 154,-138 184,-124 182,-96 160,-84 124,-92", stone, 7, knuckles, 14) + thumb


def skull(stone):
    hollow = fill("M-46,-14L-62,-26Q-58,-10 -46,-4Z", INK, 0.3)
    ear = solid("M-40,-20L-70,-36Q-68,-6 -42,4Z", stone, 3, hollow, outline=INK)
    mouth = fill("M-38,8Q10,0 54,8L50,50H-36Z", THROAT) + spot(10, 44, 24, 9, "#c8485c")
    return ear + hewn("-46,-30 -24,-56 30,-56 52,-30 54,20 -46,20", lighten(stone, 0.1), 6) + mouth


def eyes(gem):
    def glare(x):
        iris = glow(x, -11, 22, gem, 0.9) + spot(x, -11, 10, 8.5, lighten(gem, 0.55))
        return (
            spot(x, -13, 15, 12, INK) + iris + spot(x + 2.5, -11, 3.8, 5.2, "#4a1408") + spot(x - 3, -12, 2, 2, "#fff")
        )

    places = (-12, 32)
    return {
        "open": "".join(map(glare, places)),
        "shut": "".join(closed_eye(x, -10, 11, INK) for x in places),
        "out": "".join(spot(x, -11, 13, 12, IVORY) + crossed_eye(x, -11, 8, INK) for x in places),
    }


def brows(stone):
    left = hewn("-38,-38 -28,-42 8,-27 6,-16 -36,-25", stone, 3, radius=5)
    return left + hewn("14,-27 48,-42 56,-36 54,-25 16,-16", stone, 3, radius=5)


def jaw(stone):
    teeth = "".join(solid(box(x, 11, 11, 14, 3), IVORY, 2, width=1.4, outline=INK) for x in (-10, 4, 18))
    crack = line("M18,58l-3,-12l6,-7", INK, 1.8)
    chin = hewn("-54,4 -34,22 44,22 62,6 64,38 40,58 -28,58 -52,38", lighten(stone, 0.08), 7, crack, 11)
    tusks = ("M-36,24Q-42,4 -32,-8Q-28,8 -18,24Z", "M36,24Q46,10 52,-4Q60,10 52,23Z")
    return teeth + chin + "".join(solid(tusk, IVORY, 3, width=2, outline=INK) for tusk in tusks)


def nose(stone):
    shape = "M6,-22Q12,-26 18,-22C20,-12 32,-8 30,2C26,12 0,12 -4,2C-6,-6 4,-12 6,-22Z"
    return solid(shape, lighten(stone, 0.22), 4, glint(7, -4, 4, 3), width=2.2, outline=INK)


def thorn(colour):
    """One of the crystals that bristle on him while he cannot be stomped."""
    facet = fill("M-16,4L0,-70V4Z", lighten(colour, 0.7), 0.85)
    return glow(0, -30, 36, colour, 0.6) + solid("M-14,4L0,-68L14,4Z", colour, 1, facet, width=2.2, outline="#5a0c28")


def rubble(stone):
    return hewn("-24,-8 -10,-22 16,-20 26,4 10,20 -18,16", stone, 5, radius=7)


def ember():
    """The fire that gathers in his mouth."""
    heart = fill(ellipse(0, 0, 22), "#ff7a1c", outline="#a8280c") + spot(0, 0, 16, 16, "#ffd23a")
    return glow(0, 0, 58, "#ff9a1c", 0.95) + heart + spot(0, 0, 9, 9, "#fffbe0")

"""The head, its ears and its expressions, all drawn about the middle of the face."""

from assetbuild.draw import blush, brush, clip, closed_eye, crossed_eye, darken, ellipse, eye, fill, line, linear
from assetbuild.draw import place, solid, spot, thicken
from content.hero.forms import CREAM, FUR, INK, RUSSET

NECK = (-3, 29)
NEAR_EAR_ROOT = (-20, -24)
FAR_EAR_ROOT = (20, -28)

IRIS = "#b5651d"
LASH = "#431a12"
THROAT = "#7c2230"

NEAR_EAR = "M-36,-4C-76,-24 -90,-74 -80,-120C-38,-108 -6,-76 0,-32Q-8,-8 -36,-4Z"
FAR_EAR = "M4,-34C6,-76 26,-106 56,-120C70,-84 62,-40 34,-16Q12,-14 4,-34Z"
FORELOCK = "Q-13,-50 -19,-54Q-6,-55 2,-46Q3,-53 1,-58Q13,-52 15,-41"
LEFT_CHEEK = "Q-38,37 -48,34Q-43,30 -42,26Q-54,25 -63,16Q-54,15 -50,11Q-58,5 -61,-3Q-50,0 -44,-5Q-42,-14 -38,-22"


def head():
    shape = (
        f"M-38,-22C-32,-35 -20,-41 -10,-42{FORELOCK}C32,-37 43,-22 46,-6C50,-1 56,1 62,3C66,16 56,28 44,34"
        f"C26,45 -10,43 -28,34{LEFT_CHEEK}Z"
    )
    mask = "M-66,14C-46,16 -30,14 -20,6C-18,-26 13,-28 18,0C22,6 25,4 26,-2C24,-24 42,-26 46,-4C52,6 62,8 72,4V50H-66Z"
    bridge = "M18,-10C24,-6 36,2 50,-4L70,2C60,12 30,12 17,4Z"
    marks = fill(mask, CREAM) + fill(bridge, FUR) + blush(-21, 18, 14, 9)
    nose = solid("M50,1C53,-5 65,-4 67,2C67,8 62,12 59,12C54,10 50,6 50,1Z", "#54292a", 2, width=1)
    return solid(shape, FUR, 6, marks, outline=INK) + nose + spot(57, 0.5, 3.4, 1.7, "#fff", 0.8)


def head_from_behind():
    shape = (
        f"M-38,-22C-32,-35 -20,-41 -10,-42{FORELOCK}C26,-40 34,-32 38,-22Q42,-14 44,-5Q50,0 61,-3Q58,5 50,11"
        f"Q54,15 63,16Q54,25 42,26Q43,30 48,34Q38,37 28,34C12,42 -12,42 -28,34{LEFT_CHEEK}Z"
    )
    cheek = fill("M-70,6L-44,10L-46,18L-34,20L-35,28L-22,32L-20,50H-70Z", CREAM)
    tufts = "".join(
        brush([(x, y, 0.4), (x * 1.2, y + 8, 1.8), (x * 1.1, y + 17, 0.4)], "#d47c38")
        for x, y in ((-13, 0), (0, 6), (13, 0))
    )
    return solid(shape, FUR, 7, cheek + place(cheek, flip=True) + tufts, outline=INK)


def near_ear():
    hollow = "M-35,-16C-64,-34 -75,-70 -70,-104C-42,-92 -19,-64 -14,-32Z"
    down = "M-36,-12Q-52,-26 -56,-40Q-48,-35 -43,-36Q-52,-48 -52,-62Q-44,-52 -37,-50Q-39,-60 -35,-70Q-20,-52 -12,-30Z"
    marks = fill(hollow, linear("#fbb09e", "#d96264", towards=(0.5, 1))) + line(hollow, CREAM, 4) + fill(down, CREAM)
    return solid(NEAR_EAR, FUR, 6, marks, outline=INK)


def far_ear():
    hollow = fill("M20,-34C22,-64 34,-88 52,-103C59,-76 52,-46 36,-26Z", linear("#f7a08f", "#c9585a"))
    down = fill("M20,-30Q22,-50 31,-62Q31,-52 34,-47Q39,-56 46,-58Q42,-42 38,-22Z", CREAM)
    return solid(FAR_EAR, darken(FUR, 0.06), 6, hollow + down, outline=INK)


def ear_from_behind():
    """The left one; the right is its reflection."""
    tip = fill("M-95,-84L-76,-82L-72,-92L-62,-86L-60,-97L-48,-94L-44,-130H-95Z", RUSSET)
    return solid(NEAR_EAR, FUR, 7, tip + brush("-26,-30,0.5 -46,-52,2 -60,-76,0.5", "#d47c38"), outline=INK)


def _brows(lift=0, knit=0):
    """`knit` lowers the inner ends, for resolve; a negative one raises them, for worry."""
    near = [(-13, -27 - knit * 0.4, 0.8), (-4, -31 + knit * 0.3, 2.7), (7, -30 + knit, 1.3)]
    far = [(27, -30 + knit, 1.2), (33, -31 + knit * 0.3, 2.2), (38, -27 - knit * 0.2, 0.6)]
    return place(brush(near, RUSSET) + brush(far, RUSSET), 0, -lift)


def _open_eyes(size=0.84, look=(0.2, 0.04), lid=None):
    near = eye(-1, -4, 13, 16.5, IRIS, LASH, lid, (-0.9, -0.5), size, look)
    far = eye(34, -9, 7.6, 13.5, IRIS, LASH, lid, (-0.5, -0.9), size, look)
    return thicken(near + far, 0.55)  # a full outline would look like spectacles


def _closed_eyes(arch):
    return closed_eye(-1, 0, 13, LASH, arch) + closed_eye(34, -6, 8.5, LASH, arch)


def eyes():
    """{expression: drawing}; the first is the usual one."""
    return {
        "open": _open_eyes() + _brows(),
        "shut": _closed_eyes(-0.4) + _brows(-3),
        "keen": _open_eyes(look=(0.28, 0.1), lid=FUR) + _brows(-2, 4),
        "up": _open_eyes(look=(0.22, -0.2)) + _brows(2),
        "down": _open_eyes(0.74, (0.2, 0.3)) + _brows(2, -3),
        "glad": _closed_eyes(0.6) + _brows(1),
        "shocked": _open_eyes(0.42, (0.1, 0)) + _brows(3, -4),
        "wince": line("M-11,-14L9,-3L-12,5M40,-18L28,-8L40,-2", LASH, 5) + _brows(-3, -4),
        "out": crossed_eye(-1, -4, 13, LASH) + crossed_eye(34, -9, 9, LASH) + _brows(0, -4),
    }


def _gape(shape, inside):
    return fill(shape, THROAT, outline=INK, width=1.8) + clip(shape, inside)


def mouths():
    """{expression: drawing}; the first is the usual one."""
    dimple = brush("8,18,0.6 11,15,1.6 15,13,0.6", INK)
    teeth = fill("M13,13Q28,20 46,17L44,23Q28,27 14,19Z", "#fff")
    grin = _gape("M12,16Q28,23 45,19C41,37 19,39 12,16Z", spot(27, 33, 10, 6, "#ff8a8a") + teeth)
    clenched = "M14,21Q30,20 46,21Q42,31 28,31Q15,31 14,21Z"
    return {
        "smile": dimple + brush("12,16,1.3 26,24,2.1 45,21,1.8 56,11,1", INK),
        "grin": grin + dimple + brush("44,19,1.4 52,17,1.4 57,10,1", INK),
        "gasp": _gape(ellipse(30, 26, 8.5, 9), spot(30, 33, 7, 5, "#ff8a8a")),
        "grit": fill(clenched, "#fff", outline=INK, width=2) + line("M24,21v9M35,21v9", INK, 1.4),
    }

"""Puts Fendrel's parts on bones."""

from assetbuild.draw import brush, glow, leaf, place, puff, ring, seeded, solid, spark
from assetbuild.rig import Placed, Rig
from assetbuild.rig.model import DEFAULT_SKIN
from content.hero import body, head
from content.hero.bloom import in_bloom
from content.hero.body import resized

# How far each side's joints lie from the middle, for a girth of 1.
HIP_X = {"near": -8, "far": 10}
SHOULDER_X = {"near": -14, "far": 14}
FAR_SHADE = "#efdcd4"

LEAVES = [f"leaf{index}" for index in range(8)]
SPARKS = [f"spark{index}" for index in range(4)]


def figure(name, folder, form, outfit, shadow=None, **settings):
    """A rig of Fendrel standing at rest, with no animations yet."""
    outfit = in_bloom(outfit) if form.blooming else outfit
    rig = Rig(name, folder, **settings)
    rig.bone("whole", (0, form.neck * 0.8))  # tumbles about his middle
    rig.bone("stance", (0, 0), "whole")  # squashes towards the ground
    rig.bone("hips", (0, form.hips), "stance")
    rig.bone("waist", (0, form.hips), "hips")
    rig.bone("chest", (0, form.hips), "waist")  # left to the hand animations, which twist it

    rig.slot("shadow", shadow)
    _arm(rig, form, outfit, "far")
    _tail_and_cape(rig, form, outfit)
    _leg(rig, form, outfit, "far")
    torsos = {"side": body.torso(form, outfit), "back": body.torso(form, outfit, from_behind=True)}
    rig.slot("torso", _placed(torsos, (0, form.hips)), "chest")
    _leg(rig, form, outfit, "near")
    hip = (-21, form.hips - 10)
    rig.part("satchel", Placed(body.satchel(), hip) if form.satchel else None, hip, "chest")
    _back(rig, form, outfit)
    rig.slot("collar", Placed(resized(outfit.collar(), form.girth), (0, form.neck + 2)), "chest")
    _arm(rig, form, outfit, "near")
    _head(rig, form, outfit)
    # From behind, raised arms would be lost behind so large a head.
    for piece in ("far_arm", "far_forearm", "near_arm", "near_forearm"):
        rig.slot(f"back_{piece}", rig.skins[DEFAULT_SKIN][piece], piece, shown=None)
    return rig


def _placed(drawings, at):
    return {name: Placed(drawing, at) if drawing else None for name, drawing in drawings.items()}


def _chain(rig, side, parent, at, step, pieces):
    """Hangs {name: drawing} from one another, each a `step` below the last."""
    shade = FAR_SHADE if side == "far" else "#ffffff"
    for index, (piece, drawing) in enumerate(pieces.items()):
        joint = (at[0], at[1] + index * step)
        rig.part(f"{side}_{piece}", Placed(drawing, joint), joint, parent, colour=shade)
        parent = f"{side}_{piece}"


def _arm(rig, form, outfit, side):
    shoulder = (SHOULDER_X[side] * form.girth, form.neck + 9 + form.torso * 0.2)
    pieces = {"arm": body.upper_arm(form, outfit), "forearm": body.forearm(form, outfit)}
    _chain(rig, side, "chest", shoulder, form.arm / 2, pieces)


def _leg(rig, form, outfit, side):
    pieces = {"thigh": body.thigh(form, outfit), "shin": body.shin(form, outfit), "foot": body.foot(form, outfit)}
    _chain(rig, side, "hips", (HIP_X[side] * form.girth, form.hips), form.leg / 2, pieces)


def _tail_and_cape(rig, form, outfit):
    rump, nape = (-14 * form.girth, form.hips - 3), (-7, form.neck + 6)
    rig.part("tail", Placed(body.tail(form, outfit), rump), rump, "hips")
    rig.part("cape", Placed(resized(outfit.cape(), form.cape), nape), nape, "chest")


def _back(rig, form, outfit):
    """Seen from behind, the cape and the tail hang in front of the rest."""
    rump, nape = (0, form.hips + 2), (0, form.neck + 4)
    rig.part("back_tail", Placed(body.tail(form, outfit), rump, -72, 0.66), rump, "hips", shown=None)
    rig.part(
        "back_cape", Placed(resized(outfit.cape(), form.cape), nape, -outfit.drape, 0.84), nape, "chest", shown=None
    )


def _head(rig, form, outfit):
    neck = (0, form.neck)
    middle = (-head.NECK[0] * form.head, form.neck - head.NECK[1] * form.head)

    def on_head(drawings):
        return _placed({name: drawing and resized(drawing, form.head) for name, drawing in drawings.items()}, middle)

    def ear(name, root, side, back):
        joint = (middle[0] + root[0] * form.head, middle[1] + root[1] * form.head)
        views = {"side": side, "back": back}
        about_root = {
            view: resized(place(drawing, -root[0], -root[1]), form.head * form.ears) for view, drawing in views.items()
        }
        rig.part(name, _placed(about_root, joint), joint, "head")

    ear("far_ear", head.FAR_EAR_ROOT, head.far_ear(), place(head.ear_from_behind(), 0, -4, flip=True))
    ear("near_ear", head.NEAR_EAR_ROOT, head.near_ear(), head.ear_from_behind())
    rig.part("head", on_head({"side": head.head(), "back": head.head_from_behind()}), neck, "chest")
    rig.bone("face", middle, "head")
    rig.slot("mouth", on_head(head.mouths()), "face")
    rig.slot("eyes", on_head(head.eyes()), "face")
    rig.slot("hat", on_head({"side": outfit.hat(False), "back": outfit.hat(True)}), "head")


def drop_back_view(rig):
    """Spares the atlas of a rig that never turns round."""
    for slot, pictures in rig.skins[DEFAULT_SKIN].items():
        pictures.update({name: None for name in pictures if name == "back" or slot.startswith("back_")})


def add_props(rig, form, outfit):
    """What only play needs: the seed in his paw, the wind of a spin, a star's sparks and the leaves he vanishes in."""
    paw_x, elbow_y = rig.bones["near_forearm"].pivot
    paw = (paw_x, elbow_y + form.arm / 2 + 8)
    seed = glow(0, 0, 40, outfit.shine) + resized(outfit.seed(), 0.75)
    rig.slot("seed", Placed(seed, paw) if form.blooming else None, "near_forearm", shown=None)

    gust = brush("-78,-8,0.5 -58,8,3.4 0,17,5.5 58,8,3.4 78,-8,0.5", "#fff", 0.85)
    for name, height, size in (("low_gust", 0.3, 0.72), ("high_gust", 0.85, 1)):
        at = (0, form.neck * height)
        rig.part(name, Placed(gust, at, scale=size * form.head), at, shown=None)

    middle = rig.bones["whole"].pivot
    twinkle = glow(0, 0, 26, "#ffe27a") + spark(0, 0, 22)
    for index, name in enumerate(SPARKS):
        at = ((-62, 58, -44, 50)[index], form.neck * (1.3, 0.9, 0.35, 1.75)[index])
        rig.part(name, Placed(twinkle, at), at, shown=None)
    smoke = solid(puff(ring(seeded("vanish"), 0, 0, 66, 60, 9)), "#fffbe8", 12, width=1.6, outline="#c8ac80")
    rig.bone("remains", middle)
    rig.part("smoke", Placed(smoke, middle), middle, "remains", shown=None)
    for name in LEAVES:
        rig.part(name, Placed(leaf(-18, 0, 36, 0, width=2), middle), middle, "remains", shown=None)

"""Key poses, stated once for all forms, and the motion that runs through them."""

from dataclasses import dataclass, replace
from math import acos, atan2, degrees, hypot

from assetbuild.rig import motion as m
from assetbuild.rig.curve import timed
from content.hero.forms import STANDING_REACH

SIDES = ("near", "far")


@dataclass(frozen=True)
class Pose:
    """Angles are degrees, and places are in lengths of the form's leg with y down, so one pose fits every form.

    A foot is (x, y, toes down) from where it stands at rest; its knee bends forwards unless the pose is `straddling`,
    when both bend outwards. An arm is (shoulder, elbow), swung forwards from hanging. `ears` sweep back, `tail` and
    `cape` rise, `lean` and `nod` tip forwards, and `tuck` sinks the head by a share of the torso.
    """

    hips: tuple = (0, 0)
    lean: float = 0
    nod: float = 0
    tuck: float = 0
    stretch: float = 1
    ears: float = 6
    tail: float = 0
    cape: float = 6
    near_foot: tuple = (-0.14, 0, 0)
    far_foot: tuple = (0.14, 0, 0)
    near_arm: tuple = (-24, 48)
    far_arm: tuple = (22, 24)
    straddling: bool = False

    def but(self, **changes):
        return replace(self, **changes)


def through(form, poses):
    """The motion through {moment: Pose}, or through a list of poses spread evenly."""

    def keys(value):
        return {moment: value(pose) for moment, pose in timed(poses).items()}

    def leg(side):
        bones = (f"{side}_thigh", f"{side}_shin", f"{side}_foot")
        return [m.rotate(bone, keys(lambda pose: _leg_angles(pose, side)[joint])) for joint, bone in enumerate(bones)]

    return m.together(
        m.translate("hips", keys(lambda pose: (pose.hips[0] * form.leg, pose.hips[1] * form.leg))),
        m.scale("stance", keys(lambda pose: (pose.stretch**-0.8, pose.stretch))),
        m.rotate("waist", keys(lambda pose: pose.lean)),
        m.rotate("satchel", keys(lambda pose: pose.cape * 0.3 - pose.lean)),
        m.rotate("head", keys(lambda pose: pose.nod - pose.lean)),
        m.move_y("head", keys(lambda pose: pose.tuck * form.torso)),
        m.rotate("near_ear", keys(lambda pose: -pose.ears)),
        m.rotate("far_ear", keys(lambda pose: -pose.ears * 1.35 if pose.ears > 0 else -pose.ears)),
        m.rotate("tail", keys(lambda pose: pose.tail)),
        m.rotate("cape", keys(lambda pose: pose.cape - pose.lean)),
        [leg(side) for side in SIDES],
        [arm(side, keys(lambda pose: getattr(pose, f"{side}_arm"))) for side in SIDES],
    )


def arm(side, keys):
    """One arm through {moment: (shoulder, elbow)} or a list of those."""

    def joint(index):
        return {moment: -angles[index] for moment, angles in timed(keys).items()}

    return m.rotate(f"{side}_arm", joint(0)) + m.rotate(f"{side}_forearm", joint(1))


def _leg_angles(pose, side):
    """The turns of hip, knee and ankle that bring a foot to its place, or as near as the leg reaches."""
    x, y, toes = getattr(pose, f"{side}_foot")
    across, down = x - pose.hips[0], STANDING_REACH + y - pose.hips[1]
    bend = degrees(acos(min(1, hypot(across, down))))
    if pose.straddling and side == "near":
        bend = -bend
    hip = -degrees(atan2(across, down)) - bend
    return hip, 2 * bend, toes - hip - 2 * bend

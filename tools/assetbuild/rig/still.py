"""A rig in one pose as an ordinary drawing, so that a creature can appear in a picture at any size."""

import math

from assetbuild.draw import Picture, multiply, place
from assetbuild.rig.channels import ATTACHMENT, BONE_CHANNELS, NEUTRAL, UNSAID
from assetbuild.rig.model import DEFAULT_SKIN, ROOT, Outline, Placed
from assetbuild.rig.timelines import curves_of


def still(rig, *motions, moment=0):
    """The rig at a moment of some motions or named animations, later ones lying over earlier ones.

    The drawing is in the rig's own units, with its origin at (0, 0). Keyed colours and additive slots are not shown.
    """
    values = {}
    for motion in motions:
        keyed = curves_of(rig, rig.animations[motion].motion if isinstance(motion, str) else motion)
        values |= {key: [curve.at(moment) for curve in curves] for key, curves in keyed.items()}
    return "".join(_slot(rig, name, values) for name in rig.slots)


def _value(values, target, channel):
    return (math.prod if NEUTRAL[channel] else sum)(values.get((target, channel), ()))


def _slot(rig, name, values):
    slot = rig.slots[name]
    shown = [slot.shown, *(value for value in values.get((name, ATTACHMENT), ()) if value is not UNSAID)][-1]
    source = rig.skins[DEFAULT_SKIN][name].get(rig.attachment_names(name)[0] if shown is True else shown)
    if not source or isinstance(source, Outline):
        return ""
    placed = source if isinstance(source, Placed) else Placed(source)
    drawing = placed.picture
    if isinstance(drawing, Picture):
        drawing = place(drawing.drawing, scale=1 / rig.scale)
    if slot.colour != "#ffffff":
        drawing = multiply(drawing, slot.colour)
    opacity = (slot.alpha or 1) * _value(values, name, "alpha") if (name, "alpha") in values else slot.alpha
    drawing = place(drawing, *placed.at, placed.scale, placed.angle, opacity, placed.mirrored)
    return _carried(rig, slot.bone, drawing, values)


def _carried(rig, name, drawing, values):
    """A drawing moved as a bone and all its ancestors are."""
    bone = rig.bones[name]
    x, y, rotation, scale_x, scale_y = (_value(values, name, channel) for channel in BONE_CHANNELS)
    if not scale_x * scale_y:
        return ""
    about_pivot = place(drawing, -bone.pivot[0], -bone.pivot[1])
    at = (x, y) if name == ROOT else (bone.pivot[0] + x, bone.pivot[1] + y)
    moved = place(about_pivot, *at, (scale_x * bone.scale, scale_y * bone.scale), rotation + bone.angle)
    return moved if name == ROOT else _carried(rig, bone.parent, moved, values)

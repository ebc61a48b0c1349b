"""Compiles a rig to the tree that a skeleton file holds."""

import math

from assetbuild.raster import DENSITY
from assetbuild.rig.channels import rgb
from assetbuild.rig.model import ROOT, Outline, Placed
from assetbuild.rig.timelines import compile_animations

VERSION = 1


def compile_rig(rig, region_of):
    """`region_of(picture, scale, density)` stores a picture and gives its region's name and its top left corner."""
    bones = {name: _bone(rig, name) for name in _parents_first(rig)}
    return {
        "version": VERSION,
        "skins": [{"name": name} for name in rig.skins],
        "bones": list(bones.values()),
        "slots": [_slot(rig, name, region_of) for name in rig.slots],
        "animations": compile_animations(rig, bones),
    }


def _parents_first(rig):
    order = [ROOT]
    for parent in order:
        order += [name for name, bone in rig.bones.items() if bone.parent == parent]
    if adrift := [name for name in rig.bones if name not in order]:
        raise ValueError(f"{rig.name}: the parents of {adrift} do not lead to the root")
    return order


def _from_bone(rig, bone, point):
    """A point of the drawing as seen from a bone: design pixels, y up."""
    if bone not in rig.bones:
        raise ValueError(f"{rig.name}: no bone '{bone}'")
    pivot = rig.bones[bone].pivot
    return {"x": (point[0] - pivot[0]) * rig.scale, "y": (pivot[1] - point[1]) * rig.scale}


def _bone(rig, name):
    bone = rig.bones[name]
    position = _from_bone(rig, bone.parent or name, bone.pivot)
    shape = {"rotation": -bone.angle, "scaleX": bone.scale, "scaleY": bone.scale}
    return {"name": name, "parent": bone.parent or "", **position, **shape}


def _slot(rig, name, region_of):
    slot = rig.slots[name]
    if slot.shown and slot.shown not in rig.attachment_names(name):
        raise ValueError(f"{rig.name}: the slot '{name}' has no attachment '{slot.shown}'")
    return {
        "name": name,
        "bone": slot.bone,
        **dict(zip(("red", "green", "blue"), rgb(slot.colour))),
        "alpha": slot.alpha,
        "blend": "additive" if slot.additive else "normal",
        "attachments": [
            {"name": attachment, "skin": skin, **_attachment(rig, slot.bone, slots[name][attachment], region_of)}
            for skin, slots in rig.skins.items()
            for attachment in slots.get(name, ())
        ],
        "shown": slot.shown or "",
    }


def _attachment(rig, bone, source, region_of):
    if not source:
        return {"type": "empty"}
    if isinstance(source, Outline):
        return {"type": "box", "points": [_from_bone(rig, bone, point) for point in source.points]}
    placed = source if isinstance(source, Placed) else Placed(source)
    region, (left, top) = region_of(placed.picture, rig.scale, rig.density)
    width = -placed.scale if placed.mirrored else placed.scale
    cos, sin = math.cos(math.radians(placed.angle)), math.sin(math.radians(placed.angle))
    left, top = left * width / rig.scale, top * placed.scale / rig.scale
    corner = (placed.at[0] + left * cos - top * sin, placed.at[1] + left * sin + top * cos)
    stretch = DENSITY / rig.density
    shape = {"rotation": -placed.angle, "scaleX": width * stretch, "scaleY": placed.scale * stretch}
    return {"type": "region", "region": region, **_from_bone(rig, bone, corner), **shape}

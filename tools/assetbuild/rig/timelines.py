"""Compiles a rig's animations to the keys that the game plays."""

import fnmatch
import math
from collections import defaultdict

from assetbuild.rig.channels import ATTACHMENT, BONE_CHANNELS, LIGHT, NEUTRAL, UNSAID, rgb
from assetbuild.rig.curve import NUDGE, combined, constant

# Values closer than this are taken to be the same.
TOLERANCE = 1e-3


def compile_animations(rig, setup):
    """The "animations" of a skeleton file. `setup` maps each bone's name to its entry in that file."""
    keyed = {name: curves_of(rig, animation.motion) for name, animation in rig.animations.items()}
    # The game keeps the pose between animations, so those of the body must put back whatever any other one moves.
    everything = sorted({key for curves in keyed.values() for key in curves})
    return [
        _animation(rig, setup, name, {key: keyed[name][key] for key in (keyed[name] if source.overlay else everything)})
        for name, source in rig.animations.items()
    ]


def curves_of(rig, motion):
    curves = defaultdict(list)
    for track in motion.tracks:
        kind, names = ("bone", rig.bones) if track.channel in BONE_CHANNELS else ("slot", rig.slots)
        for pattern in [track.target] if isinstance(track.target, str) else track.target:
            matches = [name for name in names if fnmatch.fnmatchcase(name, pattern)]
            if not matches:
                raise ValueError(f"{rig.name}: no {kind} '{pattern}'")
            for name in matches:
                curves[name, track.channel].append(track.curve)
    return curves


def _animation(rig, setup, name, curves_by_channel):
    seconds = rig.animations[name].seconds
    bones, slots, attachments = [], [], []
    for (target, channel), curves in curves_by_channel.items():
        if channel == ATTACHMENT:
            attachments.append({"slot": target, "keys": _attachment_keys(rig, target, curves, seconds)})
        elif channel in BONE_CHANNELS:
            keys = _keys(_bone_curve(rig, setup[target][channel], channel, curves), seconds)
            bones.append({"bone": target, "channel": channel, "keys": keys})
        else:
            keys = _keys(_slot_curve(rig.slots[target], channel, curves), seconds)
            slots.append({"slot": target, "channel": channel, "keys": keys})
    events = [{"time": moment * seconds, "name": event} for moment, event in sorted(rig.animations[name].motion.events)]
    timelines = {"bones": bones, "slots": slots, "attachments": attachments, "events": events}
    return {"name": name, "duration": seconds, **timelines}


def _bone_curve(rig, rest, channel, curves):
    """From the drawing's terms, counted from rest, to the game's: y up, anticlockwise, counted from the parent."""
    if NEUTRAL[channel]:
        return combined(curves, lambda values: rest * math.prod(values))
    factor = {"x": rig.scale, "y": -rig.scale, "rotation": -1}[channel]
    return combined(curves, lambda values: rest + factor * sum(values))


def _slot_curve(slot, channel, curves):
    rest = dict(zip(LIGHT, rgb(slot.colour)), alpha=slot.alpha).get(channel, 0)
    if not curves:
        return constant(rest)
    # A slot that is clear at rest could never appear if its keys multiplied that.
    return combined(curves, (lambda values: (rest or 1) * math.prod(values)) if NEUTRAL[channel] else sum)


def _keys(curve, seconds):
    """The fewest plain keys for a curve. A jump out of a moving stretch takes two keys at the same time."""
    keys = []

    def add(moment, value, way="stepped", handles=()):
        held = keys and keys[-1]["curve"] == "stepped" and _same(keys[-1]["value"], value)
        if not (held and way == "stepped"):
            keys.append({"time": moment * seconds, "value": value, "curve": way, "handles": list(handles)})

    reached = None
    for start, end in curve.spans():
        first, leaving, arriving, last = curve.bezier(start, end)
        if reached is not None and not _same(reached, first):
            add(start, reached)
        if _same(leaving, first + (last - first) / 3) and _same(arriving, last - (last - first) / 3):
            add(start, first, "stepped" if _same(first, last) else "linear")
        else:
            add(start, first, "bezier", (leaving, arriving))
        reached = last
    add(1, reached)
    add(1, curve.at(1))
    return keys


def _attachment_keys(rig, slot, curves, seconds):
    """Of several motions, the last that has a say wins."""
    names = rig.attachment_names(slot)
    rest = constant(rig.slots[slot].shown)
    curve = combined([rest, *curves], lambda values: [value for value in values if value is not UNSAID][-1])
    keys = []
    for moment in [start for start, _ in curve.spans()] + [1]:
        shown = curve.at(min(moment + NUDGE, 1))
        name = names[0] if shown is True else shown or ""
        if name and name not in names:
            raise ValueError(f"{rig.name}: the slot '{slot}' has no attachment '{name}', only {names}")
        if not keys or keys[-1]["name"] != name:
            keys.append({"time": moment * seconds, "name": name})
    return keys


def _same(one, other):
    return abs(one - other) < TOLERANCE

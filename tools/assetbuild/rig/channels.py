"""What an animation can key, and the `Motion` that bundles keyed channels so that they can be retimed together."""

from dataclasses import dataclass, replace

from assetbuild.rig.curve import Curve

# Each channel's value when nothing moves. Channels that rest at 1 multiply; those that rest at 0 add up.
BONE_CHANNELS = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
SLOT_CHANNELS = {"red": 1, "green": 1, "blue": 1, "alpha": 1, "darkRed": 0, "darkGreen": 0, "darkBlue": 0}
NEUTRAL = BONE_CHANNELS | SLOT_CHANNELS
LIGHT = ("red", "green", "blue")
DARK = ("darkRed", "darkGreen", "darkBlue")
ATTACHMENT = "attachment"

# On the attachment channel: this motion has no say at this moment.
UNSAID = object()


def rgb(colour):
    """Three components from 0 to 1 of "#rrggbb"."""
    return tuple(byte / 255 for byte in bytes.fromhex(colour.removeprefix("#"))[:3])


@dataclass(frozen=True)
class Track:
    """One channel of the bones or slots that `target` names: a name, a pattern with * or a list of those."""

    target: object
    channel: str
    curve: Curve


@dataclass(frozen=True)
class Motion:
    """Keyed channels and (moment, name) events. Motions add with +, and those on the same channel combine."""

    tracks: tuple = ()
    events: tuple = ()

    def __add__(self, other):
        return together(self, other)

    def lagged(self, lag):
        """The same loop, later by a fraction of the animation."""
        events = [((moment + lag) % 1, name) for moment, name in self.events]
        return self._changed(lambda track: track.curve.lagged(lag), events)

    def repeated(self, count):
        """The same, a whole number of times in one animation."""
        events = [((cycle + moment) / count, name) for cycle in range(count) for moment, name in self.events]
        return self._changed(lambda track: track.curve.repeated(count), events)

    def during(self, start, end):
        """The same between two moments. The first value holds before them and the last after."""

        def squeeze(track):
            curve = track.curve.during(start, end)
            if track.channel != ATTACHMENT:
                return curve
            return replace(curve, at=lambda moment: UNSAID if moment < start else curve.at(moment))

        return self._changed(squeeze, [(start + moment * (end - start), name) for moment, name in self.events])

    def scaled(self, strength):
        """The same, stronger or weaker."""

        def amplify(track):
            if track.channel == ATTACHMENT:
                return track.curve
            neutral = NEUTRAL[track.channel]
            return track.curve.mapped(lambda value: neutral + (value - neutral) * strength)

        return self._changed(amplify, self.events)

    def _changed(self, curve_of, events):
        return Motion(tuple(replace(track, curve=curve_of(track)) for track in self.tracks), tuple(events))


def together(*motions):
    """One motion of several; lists and generators of motions are unpacked."""
    flat = [motion if isinstance(motion, Motion) else together(*motion) for motion in motions]
    return Motion(sum((motion.tracks for motion in flat), ()), sum((motion.events for motion in flat), ()))

"""The motions that animations are made of.

Distances are in the drawing's units with y down, angles in degrees clockwise, both counted from the rest pose. Time
is a moment from 0 to 1. `keys` is {moment: value}, a list of values spread evenly from start to end, or one held
value. `curve` leads from key to key, and a list of curves gives one for each stretch. A bone or slot may be a name, a
pattern with *, or a list of those.
"""

import math

from assetbuild.rig.channels import ATTACHMENT, DARK, LIGHT, UNSAID, Motion, Track, rgb, together
from assetbuild.rig.curve import SMOOTH, STEPPED, Curve, through, timed

# Besides SMOOTH and STEPPED, a curve is the two inner control values of a bezier that runs from 0 to 1.
LINEAR = (1 / 3, 2 / 3)
EASE = (0, 1)
EASE_IN = (0, 1 / 3)
EASE_OUT = (2 / 3, 1)
OVERSHOOT = (1.57, 1)
ANTICIPATE = (0, -0.57)


def rotate(bone, keys, curve=SMOOTH):
    return _keyed(bone, ["rotation"], keys, curve)


def translate(bone, keys, curve=SMOOTH):
    """Values are (x, y)."""
    return _keyed(bone, ["x", "y"], keys, curve, tuple)


def move_x(bone, keys, curve=SMOOTH):
    return _keyed(bone, ["x"], keys, curve)


def move_y(bone, keys, curve=SMOOTH):
    return _keyed(bone, ["y"], keys, curve)


def scale(bone, keys, curve=SMOOTH):
    """Values are (x, y), or one number for both."""
    return _keyed(
        bone, ["scaleX", "scaleY"], keys, curve, lambda size: size if isinstance(size, tuple) else (size,) * 2
    )


def alpha(slot, keys, curve=SMOOTH):
    return _keyed(slot, ["alpha"], keys, curve)


def colour(slot, keys, curve=SMOOTH):
    """Values are "#rrggbb": what the picture's white becomes."""
    return _keyed(slot, LIGHT, keys, curve, rgb)


def dark(slot, keys, curve=SMOOTH):
    """Values are "#rrggbb": what the picture's black becomes while the game has two-colour tint on."""
    return _keyed(slot, DARK, keys, curve, rgb)


def show(slot, keys):
    """Values are the names of the slot's attachments, True for its first, or None for nothing."""
    return Motion((Track(slot, ATTACHMENT, through({0: UNSAID} | timed(keys), STEPPED)),))


def event(name, *moments):
    if not moments or min(moments) < 0 or max(moments) > 1:
        raise ValueError(f"the event '{name}' needs moments from 0 to 1")
    return Motion(events=tuple((moment, name) for moment in moments))


def formula(target, channel, function, pieces=8):
    """Any smooth function of the moment, on "x", "y", "rotation", "scaleX", "scaleY" or "alpha"."""
    return Motion((Track(target, channel, Curve(function, tuple(piece / pieces for piece in range(pieces)))),))


def swing(bone, degrees, lag=0, cycles=1):
    """A pendulum: clockwise first."""
    return _sine(bone, "rotation", degrees, lag, cycles)


def wave(bones, degrees, lag=0, cycles=1, trail=0.12, growth=1.25):
    """A swing that travels down a chain such as a tail, each bone later by `trail` and wider by `growth`."""
    return together(
        swing(bone, degrees * growth**link, lag + trail * link, cycles) for link, bone in enumerate(bones)
    )


def bob(bone, height, lag=0, cycles=1):
    """Up first, then down, by `height` each way."""
    return _sine(bone, "y", -height, lag, cycles)


def sway(bone, width, lag=0, cycles=1):
    """Right first, then left."""
    return _sine(bone, "x", width, lag, cycles)


def squash(bone, amount, lag=0, cycles=1):
    """Wide and low first, then narrow and tall: 0.03 is a breath, 0.2 a jelly."""
    return _sine(bone, "scaleX", amount, lag, cycles, 1) + _sine(bone, "scaleY", -amount, lag, cycles, 1)


def spin(bone, turns=1):
    return rotate(bone, [0, 360 * turns], LINEAR)


def orbit(bone, width, height, lag=0, cycles=1):
    """Clockwise round an ellipse with these radii, starting at its top."""
    return sway(bone, width, lag, cycles) + bob(bone, height, lag - 0.25, cycles)


def walk(feet, reach, lift, body=None, bounce=0, tilt=0):
    """Feet on bones of their own take turns to step to the right; the body rises between their landings.

    Each foot slides back from +`reach` to -`reach` on the ground and returns through the air, rolling by `tilt`
    degrees. The first lands at moment 0. A negative reach walks to the left.
    """
    roll = math.copysign(tilt, reach)

    def step(foot):
        slide = move_x(foot, [reach, -reach, reach], [LINEAR, SMOOTH])
        arc = move_y(foot, {0.5: 0, 0.72: -lift, 1: 0})
        return slide + arc + rotate(foot, {0: 0, 0.4: 0, 0.62: roll, 0.9: -roll / 2, 1: 0})

    steps = [step(foot).lagged(index / len(feet)) for index, foot in enumerate(feet)]
    return together(steps, [move_y(body, [0, -bounce, 0]).repeated(2)] if body else [])


def stride(limbs, degrees, lag=0):
    """Legs or arms that swing from the hip or shoulder, in turn."""
    return together(swing(limb, degrees, lag + index / len(limbs)) for index, limb in enumerate(limbs))


def shake(bone, width, cycles=4):
    """A sideways shudder that dies away."""
    return formula(bone, "x", lambda moment: width * (1 - moment) * math.sin(math.tau * cycles * moment), 4 * cycles)


def hop(bone, height):
    """Up and down under gravity."""
    return move_y(bone, [0, -height, 0], [EASE_OUT, EASE_IN])


def pop(bone, peak=1.2):
    """Grows from nothing, overshoots and settles."""
    return scale(bone, {0: 0, 0.55: peak, 0.8: 1 - (peak - 1) / 4, 1: 1}, [EASE_OUT, EASE, EASE])


def fade_in(slot="*"):
    return alpha(slot, [0, 1], LINEAR)


def fade_out(slot="*"):
    return alpha(slot, [1, 0], LINEAR)


def burst(bones, distance, fall=0, turn=0, first_angle=-90):
    """Pieces fly apart evenly round a circle, slowing down, tumbling by `turn` degrees and dropping by `fall`."""
    flights = []
    for index, bone in enumerate(bones):
        angle = math.radians(first_angle) + math.tau * index / len(bones)
        flights.append(translate(bone, [(0, 0), (distance * math.cos(angle), distance * math.sin(angle))], EASE_OUT))
        flights.append(move_y(bone, [0, fall], EASE_IN) + rotate(bone, [0, turn * (-1) ** index], LINEAR))
    return together(flights)


def blink(slot, at=0.8, length=0.06, shut="shut"):
    """Shows the attachment `shut` for a moment."""
    return show(slot, {at: shut, min(at + length, 1): UNSAID})


def flip_book(slot, names):
    """Shows the attachments one after another, each for the same time."""
    return show(slot, {index / len(names): name for index, name in enumerate(names)})


def _keyed(target, channels, keys, curve, components=lambda value: (value,)):
    split = {moment: components(value) for moment, value in timed(keys).items()}
    columns = ({moment: values[index] for moment, values in split.items()} for index in range(len(channels)))
    return Motion(tuple(Track(target, channel, through(column, curve)) for channel, column in zip(channels, columns)))


def _sine(target, channel, amplitude, lag, cycles, centre=0):
    """`lag` is a fraction of one cycle."""
    knots = tuple((quarter / 4 + lag) / cycles % 1 for quarter in range(math.ceil(4 * cycles)))
    curve = Curve(lambda moment: centre + amplitude * math.sin(math.tau * (moment * cycles - lag)), knots)
    return Motion((Track(target, channel, curve),))

"""Values that change over an animation. Time is a moment: 0 at the animation's start, 1 at its end."""

import bisect
from dataclasses import dataclass
from typing import Callable

STEPPED = "stepped"
SMOOTH = "smooth"

# How far to either side of a knot a curve is sampled, to see both ends of a jump.
NUDGE = 1e-7


@dataclass(frozen=True)
class Curve:
    """A function of the moment, and the moments between which a cubic follows it well."""

    at: Callable
    knots: tuple

    def mapped(self, change):
        return Curve(lambda moment: change(self.at(moment)), self.knots)

    def lagged(self, lag):
        """Later by `lag`; what runs over the end comes round to the start."""
        knots = tuple((knot + lag) % 1 for knot in (0, *self.knots))
        return Curve(lambda moment: self.at(_wrapped(moment - lag)), knots)

    def repeated(self, count):
        knots = tuple((cycle + knot) / count for cycle in range(count) for knot in (0, *self.knots))
        return Curve(lambda moment: self.at(_wrapped(moment * count)), knots)

    def during(self, start, end):
        """Squeezed between two moments, holding its first value before and its last after."""
        knots = tuple(start + knot * (end - start) for knot in (0, *self.knots, 1))
        return Curve(lambda moment: self.at(min(max((moment - start) / (end - start), 0), 1)), knots)

    def spans(self):
        """The (start, end) pairs between neighbouring knots, covering the whole animation."""
        knots = sorted({0, 1, *(round(knot, 9) for knot in self.knots if 0 < knot < 1)})
        return [(start, end) for start, end in zip(knots, knots[1:]) if end - start > 100 * NUDGE]

    def bezier(self, start, end):
        """The four control values of the cubic through this curve between two moments."""
        third = (end - start) / 3
        first, early, late, last = map(self.at, (start + NUDGE, start + third, end - third, end - NUDGE))
        leaving = (-5 * first + 18 * early - 9 * late + 2 * last) / 6
        arriving = (2 * first - 9 * early + 18 * late - 5 * last) / 6
        return first, leaving, arriving, last


def constant(value):
    return Curve(lambda _: value, ())


def combined(curves, merge):
    """The curve whose value is `merge` of the list of the curves' values."""
    knots = tuple(knot for curve in curves for knot in curve.knots)
    return Curve(lambda moment: merge([curve.at(moment) for curve in curves]), knots)


def timed(keys):
    """{moment: value} from such a dictionary, from a list spread evenly from start to end, or from one held value."""
    if isinstance(keys, dict):
        if not keys or min(keys) < 0 or max(keys) > 1:
            raise ValueError(f"keys need moments from 0 to 1, not {list(keys)}")
        return dict(sorted(keys.items()))
    if isinstance(keys, list):
        return {index / max(len(keys) - 1, 1): value for index, value in enumerate(keys)}
    return {0: keys}


def through(keys, way=SMOOTH):
    """The curve through {moment: value}. `way` is SMOOTH, STEPPED, two control values, or a list of those."""
    moments, values = tuple(keys), tuple(keys.values())
    ways = way if isinstance(way, list) else [way] * (len(moments) - 1)
    if len(ways) != len(moments) - 1:
        raise ValueError(f"{len(moments)} keys need {len(moments) - 1} curves, not {len(ways)}")
    slopes = _slopes(moments, values) if SMOOTH in ways else None

    def at(moment):
        index = bisect.bisect_right(moments, moment) - 1
        if index < 0 or index == len(ways) or ways[index] == STEPPED:
            return values[max(index, 0)]
        first, last, length = values[index], values[index + 1], moments[index + 1] - moments[index]
        if ways[index] == SMOOTH:
            leaving, arriving = first + slopes[index] * length / 3, last - slopes[index + 1] * length / 3
        else:
            leaving, arriving = (first + (last - first) * control for control in ways[index])
        done = (moment - moments[index]) / length
        left = 1 - done
        return left**3 * first + 3 * left * done * (left * leaving + done * arriving) + done**3 * last

    return Curve(at, moments)


def _slopes(moments, values):
    """Slopes that flow through the keys without overshooting any, and round the end if the keys close a loop."""
    steps = [(values[i + 1] - values[i]) / (moments[i + 1] - moments[i]) for i in range(len(moments) - 1)]
    loops = (moments[0], moments[-1]) == (0, 1) and values[0] == values[-1]
    pairs = zip([steps[-1] if loops else 0, *steps], [*steps, steps[0] if loops else 0])
    return [2 * before * after / (before + after) if before * after > 0 else 0 for before, after in pairs]


def _wrapped(moment):
    """The end of a cycle counts as its end, not as the next one's start, so that a one-shot holds its last value."""
    return moment % 1 or min(abs(moment), 1)

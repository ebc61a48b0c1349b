"""Drawing things that repeat without a seam."""

from math import hypot, sin, tau

from assetbuild.draw import box, place, polygon, polyline

OVERRUN = 80  # px that bands run on past both ends, so that their own ends and outlines stay out of sight
STEP = 4  # px between the points of a band's edge
SCATTER_TRIES = 30  # for each point asked for


class Loop:
    """One period of a pattern that repeats across (`width`), downwards (`height`), or both.

    Bands and edges made here are already periodic. Draw everything else once and pass it through repeat(), layer by
    layer, and whatever leaves at one end comes back in at the other.
    """

    def __init__(self, rng, width=0, height=0):
        self.rng = rng
        self.width = width
        self.height = height
        self.length = width or height

    def repeat(self, drawing):
        across = (-self.width, 0, self.width) if self.width else (0,)
        down = (-self.height, 0, self.height) if self.height else (0,)
        return "".join(place(drawing, x, y) for y in down for x in across)

    def everywhere(self):
        """A path over the whole of a pattern that repeats both ways."""
        return box(-OVERRUN, -OVERRUN, self.width + 2 * OVERRUN, self.height + 2 * OVERRUN)

    def spread(self, count, jitter=0.3):
        """Positions along the loop, evenly spaced but for `jitter` of the gap."""
        return [(index + 0.5 + self.rng.uniform(-jitter, jitter)) * self.length / count for index in range(count)]

    def scatter(self, count, gap=0):
        """Up to `count` points over a pattern that repeats both ways, no two nearer than `gap`."""
        found = []
        for _ in range(count * SCATTER_TRIES):
            point = self.rng.uniform(0, self.width), self.rng.uniform(0, self.height)
            if len(found) < count and all(self._distance(point, other) >= gap for other in found):
                found.append(point)
        return found

    def wave(self, level, swing, bumps=3):
        """An edge, as a function of the position along the loop, that wanders up to `swing` from `level`."""
        harmonics = [(bumps, 0.55), (max(1, bumps // 2), 0.3), (2 * bumps + 1, 0.15)]
        phases = [self.rng.uniform(0, tau) for _ in harmonics]
        return lambda along: level + swing * sum(
            share * sin(tau * count * along / self.length + phase) for (count, share), phase in zip(harmonics, phases)
        )

    def teeth(self, level, reach, count, shape=lambda share: (4 * share * (1 - share)) ** 0.6):
        """An edge of `count` uneven teeth standing `reach` out from `level`: scallops, unless `shape` says otherwise.

        `shape` gives a tooth's height, from 0 to 1, at each share of its width. `level` may itself be an edge.
        """
        starts = self.spread(count)
        ends = starts[1:] + [starts[0] + self.length]
        reaches = [reach * self.rng.uniform(0.6, 1.4) for _ in starts]

        def edge(along):
            within = (along - starts[0]) % self.length + starts[0]
            index = max(index for index, start in enumerate(starts) if start <= within)
            share = min(1, (within - starts[index]) / (ends[index] - starts[index]))
            return _value(level, along) + reaches[index] * shape(share)

        return edge

    def trace(self, edge, step=STEP):
        """The path along an edge, which is a number or a function."""
        return polyline(self._points(edge, step))

    def band(self, first, second, step=STEP):
        """The path of the strip between two edges. Teeth want a `step` of 1."""
        return polygon(self._points(first, step) + self._points(second, step)[::-1])

    def _points(self, edge, step):
        points = [(along, _value(edge, along)) for along in range(-OVERRUN, self.length + OVERRUN + 1, step)]
        return points if self.width else [point[::-1] for point in points]

    def _distance(self, first, second):
        across, down = abs(first[0] - second[0]), abs(first[1] - second[1])
        return hypot(min(across, self.width - across), min(down, self.height - down))


def _value(edge, along):
    return edge(along) if callable(edge) else edge

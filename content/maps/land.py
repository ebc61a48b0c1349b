"""What a diorama is built of: a painted card for a sky, slabs of land, roads and water. All in page coordinates."""

from dataclasses import dataclass
from math import cos, pi, sin

from assetbuild.draw import blob, blur, box, brush, clip, contact_shadow, crescent, curve, darken, fill, fringe, lighten
from assetbuild.draw import limb, line, linear, mix, place, plank, points, polygon, puff, ring, solid, spline, spot
from assetbuild.draw import stone, strata

CARD = puff(
    "112,470 96,372 112,278 160,198 236,144 330,116 432,104 536,100 640,98 744,100 848,104 950,116 1044,144"
    " 1120,198 1168,278 1184,372 1168,470",
    0.95,
).rsplit("A", 1)[0]
SQUARENESS = 2.8  # of a slab's outline; 2 would be an ellipse
ROAD_WIDTH = 40


@dataclass(frozen=True)
class Ground:
    """The colours of a zone's land: its surface, the edge that hangs over the cliff, the cliff, and the road."""

    top: str
    lip: str
    cliff: str
    road: str


@dataclass(frozen=True)
class Slab:
    """A table of land: the middle and radii of its top, and the height of its cliff."""

    x: float
    y: float
    radius_x: float
    radius_y: float
    height: float

    def depth(self, x):
        """From the middle line to the edge."""
        across = min(1, abs(x - self.x) / self.radius_x)
        return (
            self.radius_y
            * (1 - across**SQUARENESS) ** (1 / SQUARENESS)
            * (1 + 0.03 * sin(x / 37) + 0.02 * sin(x / 83))
        )

    def front(self, x):
        return self.y + self.depth(x)

    def outline(self):
        xs = [self.x - self.radius_x * cos(pi * step / 60) for step in range(61)]
        return polygon([(x, self.y - self.depth(x)) for x in xs] + [(x, self.front(x)) for x in xs[-2:0:-1]])

    def draw(self, rng, ground, marks=""):
        left, right = self.x - self.radius_x, self.x + self.radius_x
        edge, shape = darken(ground.lip, 0.65), self.outline()
        inner = left + 5, right - 5
        lip = fringe(rng, *inner, lambda x: self.front(x) - 6, 13, 11, 20)
        drawing = self._cliff(rng, ground.cliff) + place(fill(lip, darken(ground.cliff, 0.8), 0.4), 0, 8)
        drawing += fill(shape, edge, outline=edge, width=5) + solid(lip, ground.lip, 0, width=2.2, outline=edge)
        drawing += fill(fringe(rng, *inner, lambda x: self.front(x) - 6, 7, 7, 16), mix(ground.top, ground.lip, 0.35))
        drawing += fill(shape, linear(lighten(ground.top, 0.22), ground.top, mix(ground.top, ground.lip, 0.2)))
        lit = crescent(shape, 0, -4, lighten(ground.top, 0.45), 0.7)
        return drawing + clip(shape, self._patches(rng, ground) + marks + lit)

    def _cliff(self, rng, colour):
        """Two rows of buttresses, the hinder one deeper and darker."""
        drawing = ""
        for tone, reach, inset in ((darken(colour, 0.35), 1, 0.9), (colour, 0.72, 1)):
            count = max(3, round(self.radius_x / 34))
            edges = [self.x - self.radius_x * inset * cos(pi * (0.06 + 0.88 * i / count)) for i in range(count + 1)]
            for left, right in sorted(zip(edges, edges[1:]), key=lambda pair: -abs(sum(pair) / 2 - self.x)):
                drawing += self._buttress(rng, left - 3, right + 3, self.height * reach * rng.uniform(0.78, 1), tone)
        return drawing

    def _buttress(self, rng, left, right, drop, colour):
        middle, width = (left + right) / 2, right - left
        top, foot = self.front(middle), self.front(middle) + drop
        lean = (self.x - middle) * 0.03
        corners = [(left, self.front(left) - 14), (right, self.front(right) - 14), (right + lean, foot - drop * 0.3)]
        corners += [(middle + width * 0.2 + lean, foot), (middle - width * 0.25 + lean, foot - 3)]
        corners += [(left + lean, foot - drop * 0.36)]
        marks = strata(
            rng, left, right, [top + drop * 0.42, top + drop * 0.7], darken(colour, 0.7), lighten(colour, 0.5), 5
        )
        marks += stone(
            rng,
            middle + rng.uniform(-0.3, 0.3) * width,
            top + drop * rng.uniform(0.5, 0.8),
            7,
            4.5,
            lighten(colour, 0.2),
        )
        return solid(polygon(corners, 9), mix(colour, darken(colour, 0.3), rng.random() * 0.5), 8, marks, 2.2, rim=0.3)

    def _patches(self, rng, ground):
        drawing = ""
        for index in range(int(self.radius_x * self.radius_y / 330)):
            x, y = self.x + rng.uniform(-1, 1) * self.radius_x, self.y + rng.uniform(-1, 1) * self.radius_y
            tone = ground.lip if index % 2 else lighten(ground.top, 0.5)
            if index % 7 < 2:
                size = rng.uniform(26, 70)
                drawing += fill(blob(ring(rng, x, y, size, size * 0.28, 8, 0.25)), tone, 0.2)
            else:
                drawing += spot(x, y, rng.uniform(2, 6), rng.uniform(1, 2), tone, 0.5)
        return drawing


class Mesa(Slab):
    """A slab that stands on the ground: its cliff spreads to a level foot."""

    def _cliff(self, rng, colour):
        foot = self.y + self.height
        drawing = contact_shadow(self.x + 8, foot, self.radius_x * 1.4, self.radius_y * 1.3, "#1c1430")
        width = self.radius_x * 0.46
        for share in (-0.77, 0.77, -0.39, 0.39, 0):
            x = self.x + self.radius_x * share
            base, spread = self.front(x) + self.height - self.radius_y * 0.6, share * self.height * 0.2
            corners = [(x - width / 2, self.y - 4), (x + width / 2, self.y - 4)]
            corners += [(x + spread + width * 0.62, base), (x + spread - width * 0.62, base + rng.uniform(-3, 3))]
            levels = range(int(self.y) + 34, int(foot), 24)
            beds = strata(rng, x - width, x + width, levels, darken(colour, 0.5), lighten(colour, 0.5), 5)
            drawing += solid(polygon(corners, 7), colour, 7, beds, 2.2, rim=0.3)
        return drawing


def card(sky, scenery):
    """The sky's colours from the top down, and the far scenery, on a scalloped card with a paper edge."""
    shape = CARD + "Z"
    paper = fill(shape, "#fdf3d2", outline="#46200f", width=19) + fill(shape, "#fdf3d2", outline="#f6e2b0", width=13)
    painting = fill(box(60, 70, 1160, 410), linear(*sky, between=((0, 90), (0, 340)))) + scenery
    return paper + clip(shape, painting + line(shape, "#46200f", 4, 0.55))


def peak(rng, x, top, radius, colour, cap=None, foot=400):
    """A far mountain, with snow if `cap` is a colour."""
    height = foot - top
    shape = polygon(
        [
            (x - radius, foot),
            (x - radius * 0.35, top + height * 0.3),
            (x, top),
            (x + radius * 0.42, top + height * 0.36),
            (x + radius, foot),
        ],
        12,
    )
    marks = fill(fringe(rng, x - radius, x + radius, top - 9, height * 0.22, 20, 26), cap) if cap else ""
    ridge = [(x + rng.uniform(-16, 16) * bool(step), top + height * step / 5) for step in range(6)]
    marks += fill(polygon([*ridge, (x + radius, foot), (x + radius, top)]), darken(colour, 0.4), 0.25)
    return fill(shape, colour) + clip(shape, marks)


def stars(rng, count):
    places = [(rng.uniform(110, 1170), rng.uniform(96, 290), rng.uniform(0.8, 2)) for _ in range(count)]
    return "".join(spot(x, y, radius, radius, "#fff8d8", rng.uniform(0.4, 1)) for x, y, radius in places)


def road(rng, way, colour):
    path = curve(way)
    drawing = line(path, darken(colour, 0.55), ROAD_WIDTH + 5, 0.75) + line(path, darken(colour, 0.2), ROAD_WIDTH)
    drawing += place(line(path, colour, ROAD_WIDTH - 5), 0, 2)
    for x, y in spline(way, 3):
        tone = rng.choice((darken(colour, 0.22), lighten(colour, 0.45)))
        drawing += spot(
            x + rng.uniform(-13, 13), y + rng.uniform(-12, 14), rng.uniform(2, 6), rng.uniform(1.5, 3), tone, 0.7
        )
    return drawing + line(path, darken(colour, 0.45), 5, 0.55, "5 14")


def water(rng, shape, colour, bank, ripples):
    """A sunken pool or stream. `ripples` are the points that catch the light."""
    marks = crescent(shape, 1, 8, darken(colour, 0.5), 0.45) + line(shape, lighten(colour, 0.7), 6, 0.55)
    for x, y in ripples:
        half = rng.uniform(5, 13)
        marks += brush([(x - half, y, 0.4), (x, y + 1, 1.5), (x + half, y, 0.4)], lighten(colour, 0.75), 0.8)
    rim = fill(shape, bank, outline=bank, width=13) + fill(shape, colour, outline=darken(bank, 0.55), width=4)
    return rim + fill(shape, linear(lighten(colour, 0.25), colour)) + clip(shape, marks)


def stream(rng, spine, colour, bank):
    ripples = [(x + rng.uniform(-0.6, 0.6) * radius, y) for x, y, radius in spline(points(spine), 5)]
    return water(rng, limb(spine), colour, bank, ripples)


def pool(rng, x, y, radius_x, radius_y, colour, bank):
    ripples = [
        (x + rng.uniform(-0.8, 0.8) * radius_x, y + rng.uniform(-0.6, 0.8) * radius_y) for _ in range(int(radius_x / 8))
    ]
    return water(rng, blob(ring(rng, x, y, radius_x, radius_y, 10, 0.1)), colour, bank, ripples)


def cascade(rng, x, top, bottom, radius, colour):
    """A sheet of falling water that ends in spray."""
    shape = box(x - radius, top, 2 * radius, bottom - top, 7)
    streaks = ""
    for _ in range(int(radius / 2)):
        across, start = x + rng.uniform(-radius, radius), rng.uniform(top, bottom - 20)
        streaks += brush(
            [(across, start, 0.3), (across, start + 18, 1.6), (across, start + 44, 0.3)], lighten(colour, 0.8), 0.7
        )
    drawing = fill(shape, linear(colour, darken(colour, 0.12), lighten(colour, 0.6)), outline=darken(colour, 0.45))
    crest = fill(fringe(rng, x - radius, x + radius, top - 1, 4, 7, 9), lighten(colour, 0.75))
    spray = solid(puff(ring(rng, x, bottom, radius + 14, 9, 11)), lighten(colour, 0.8), 4, width=1.4, outline=colour)
    return drawing + clip(shape, streaks) + crest + spray


def bridge(rng, colour="#b8803f"):
    """A footbridge from left to right, about (0, 0)."""
    drawing = blur(fill(box(-50, -14, 104, 48), "#1c1430", 0.4), 3)
    for x in range(-52, 52, 13):
        drawing += plank(rng, x, -30 + x * x / 400 + rng.uniform(-1, 1), 12, 54, 3, lighten(colour, 0.25), 2)
    for y in (-24, 32):
        rail = f"M-50,{y - 13}Q0,{y - 27} 50,{y - 13}"
        drawing += line(rail, darken(colour, 0.75), 7) + line(rail, lighten(colour, 0.25), 3.5)
        drawing += "".join(
            solid(box(x - 4, y - 22 - lift, 8, 23, 3), colour, 2, width=1.8)
            for x, lift in ((-50, -2), (0, 5), (50, -2))
        )
    return drawing

"""Puts a zone's map together from its sky, land, road, landmarks and moving things, and makes its skeleton."""

from math import dist

from assetbuild.draw import Picture, brush, glow, lighten, place, points, seeded, spark, spline
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.maps import lair, land, life, routes

ISLAND = land.Slab(640, 455, 556, 156, 96)
FRAME = (68, 60, 1144, 660)  # the part of the page that may be drawn on
ORIGIN = (640, 368)
DENSITY = 1.32  # the most at which a map fits a page 1536 texels wide
LAIR_SETBACK = 34  # behind the last stage
STAGE_CLEARANCE, ROAD_CLEARANCE = 52, 24
SCATTER_TRIES = 60  # for each thing


class Diorama:
    """Add the landmarks and water first: what is scattered afterwards keeps clear of them and of the road."""

    def __init__(self, zone, ground):
        self.zone, self.ground = zone, ground
        self.rng = seeded(f"map {zone}")
        self.road = routes.road(zone)
        self.stages = routes.stages(zone)
        self._standing = []
        self._movers = []
        self._taken = []
        self._in_sight = [(point, ROAD_CLEARANCE) for point in spline(self.road, 2)]
        self._in_sight += [(point, STAGE_CLEARANCE) for point in self.stages]

    def stand(self, drawing, x, y, scale=1, room=24, depth=None):
        """Things are drawn from the back forwards: by y, unless a `depth` stands in for it."""
        self._standing.append((y if depth is None else depth, place(drawing, x, y, scale)))
        self._taken.append(((x, y), room * scale))

    def plant(self, draw, places):
        """Stands `draw(rng)` on each of the (x, y, scale) places."""
        for x, y, scale in points(places):
            self.stand(draw(self.rng), x, y, scale)

    def scatter(self, draw, count, room=12, height=0):
        """Stands `draw(rng)` in free places where something of that height hides nothing that matters."""
        for _ in range(count * SCATTER_TRIES):
            x = ISLAND.x + self.rng.uniform(-0.97, 0.97) * ISLAND.radius_x
            y = ISLAND.y + self.rng.uniform(-1, 1) * (ISLAND.depth(x) - 10)
            if count and self._is_free(x, y, room, height):
                self.stand(draw(self.rng), x, y, self.rng.uniform(0.75, 1.05), room)
                count -= 1

    def keep_clear(self, x, y, radius_x, radius_y):
        spread = max(0, radius_x - radius_y)
        self._in_sight += [((x + spread * step / 3, y), radius_y + 4) for step in range(-3, 4)]

    def pool(self, x, y, radius_x, radius_y, colour, bank):
        self.keep_clear(x, y, radius_x, radius_y)
        self.sparkle([(x + radius_x * dx, y + radius_y * dy) for dx, dy in ((-0.5, 0), (0.1, 0.5), (0.55, -0.1))])
        return land.pool(self.rng, x, y, radius_x, radius_y, colour, bank)

    def river(self, spine, colour, bank):
        """A stream along (x, y, radius) points, which falls off the island's front edge under the last of them."""
        course = points(spine)
        self._in_sight += [((x, y), radius + 6) for x, y, radius in spline(course, 4)]
        x, _, radius = course[-1]
        self.cascade(x, ISLAND.front(x) - 4, 696, radius + 2, colour)
        return land.stream(self.rng, spine, colour, bank)

    def cascade(self, x, top, bottom, radius, colour):
        self.stand(land.cascade(self.rng, x, top, bottom, radius, colour), 0, 0, depth=bottom)
        streak = brush("0,0,0.4 0,12,2 0,22,0.6", lighten(colour, 0.9))
        for index in range(6):
            fall = life.travel((0, bottom - top - 28), self.rng.random(), 9)
            self.animate(streak, x + radius * (index - 2.5) / 3.2, top, fall)

    def bridge(self, x, y, angle, *colour):
        """It slants by `angle` to follow the road, and its posts stay upright."""
        self.stand(f'<g transform="skewY({angle})">{land.bridge(self.rng, *colour)}</g>', x, y, room=50, depth=0)

    def lair(self, stronghold, colour, cap, fire="#ff9a28"):
        """Grokkar's gate behind the last stage, in front of the drawing of his stronghold."""
        x, y = self.stages[-1]
        y -= LAIR_SETBACK
        self.stand(place(stronghold, 0, -14) + lair.gate(self.rng, colour, cap, fire), x, y)
        self.keep_clear(x, y - 26, 130, 44)
        for index, ((flame_x, flame_y), (eye_x, eye_y)) in enumerate(zip(lair.BRAZIERS, lair.EYES)):
            self.animate(life.flame(fire), x + flame_x, y + flame_y, life.flicker(index * 0.4))
            self.shine(x + eye_x, y + eye_y + 4, 26, fire, lag=0)

    def animate(self, drawing, x, y, motion, scale=1, front=False, additive=False):
        """A part that moves over the scenery or, in `front`, over the buttons and the hero too."""
        self._movers.append((Placed(drawing, (x, y), scale=scale), motion, front, additive))

    def shine(self, x, y, radius, colour, lag=None):
        """A light that waxes and wanes."""
        motion = life.pulse(self.rng.random() if lag is None else lag)
        self.animate(glow(0, 0, 24, colour, 0.5), x, y, motion, radius / 24, additive=True)

    def sparkle(self, places):
        for x, y in points(places):
            self.animate(spark(0, 0, 9), x, y, life.twinkle(self.rng.random()))

    def fume(self, x, y, colour, radius=9, way=(16, -60)):
        puff = life.smoke(self.rng, colour, radius * 2)
        for index in range(4):
            self.animate(puff, x, y, life.travel(way, index / 8, 2, 2), 0.5)

    def swarm(self, drawing, count, motion, top=220, bottom=560):
        """Many of one thing in the air, in front of everything. `motion` is a function of a lag."""
        for index in range(count):
            x, y = 180 + 920 * (index + self.rng.random()) / count, self.rng.uniform(top, bottom)
            self.animate(drawing, x, y, motion(self.rng.random()), self.rng.uniform(0.7, 1), front=True)

    def island(self, marks=""):
        """The usual land: one slab, with `marks` such as water lying under its road."""
        return ISLAND.draw(self.rng, self.ground, marks + land.road(self.rng, self.road, self.ground.road))

    def rig(self, base):
        """`base` is what lies behind all that stands: the card and the land."""
        rig = Rig(f"map{self.zone:02}", "ui", ORIGIN, density=DENSITY, palette=True)
        standing = "".join(drawing for _, drawing in sorted(self._standing, key=lambda thing: thing[0]))
        rig.slot("scenery", Picture(base + standing, *FRAME))
        parts, motions = {False: ["scenery"], True: []}, {False: [], True: []}
        # Glowing parts go last, as each change of blending costs a draw call.
        for index, (picture, motion, front, additive) in enumerate(sorted(self._movers, key=lambda mover: mover[-1])):
            name = f"part{index}"
            rig.part(name, picture, picture.at, additive=additive)
            parts[front].append(name)
            motions[front].append(motion(name))
        for name, front in (("layer1", False), ("layer2", True)):
            rig.animation(name, life.LOOP_SECONDS, *motions[front], m.show(parts[not front], {0: None}))
        return rig

    def _is_free(self, x, y, room, height):
        if any(dist((x, y), point) < room + other for point, other in self._taken):
            return False
        body = [(x, y - height * share) for share in (0, 0.4, 0.8)]
        return all(dist(part, point) > room * 0.7 + clearance for part in body for point, clearance in self._in_sight)

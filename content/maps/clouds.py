"""Above the Clouds: by rope bridges from isle to isle, past a balloon and a beanstalk, to the last and golden castle."""

from math import dist

from assetbuild.draw import box, cloud, curve, ellipse, fill, leaf, limb, line, place, plank, puff, ring, solid, spline
from assetbuild.draw import spot, star
from assetbuild.rig import motion as m
from content.maps import land, life, props
from content.maps.diorama import ISLAND, Diorama

GROUND = land.Ground("#ffe490", "#f4b858", "#b898dc", "")
BLOSSOM = ("#e888b8", "#ffb0c8", "#ffe0e4")
PLANK_SPACING = 13
MARBLE, GOLD, CLOUD_EDGE = "#fff0f0", "#ffc233", "#9878c8"


def _sky(rng):
    scenery = land.stars(rng, 24) + props.sun(620, 270, 60, "#fff4c0")
    banks = (
        (190, 270, 0.9),
        (420, 310, 1.1),
        (850, 310, 1.1),
        (1110, 280, 0.8),
        (640, 346, 1.3),
        (780, 170, 0.5),
        (420, 160, 0.4),
    )
    return land.card(
        ("#9080e0", "#f8b0c0", "#ffdca0"),
        scenery + "".join(cloud(x, y, size, "#fff0e0", "#f8c0c0") for x, y, size in banks),
    )


def _billow(rng, x, y, radius, colour="#fff4f0"):
    shape = puff(ring(rng, x, y, radius, radius * 0.42, 11, 0.12))
    light = fill(puff(ring(rng, x - radius * 0.12, y - radius * 0.16, radius * 0.9, radius * 0.36, 9)), "#fff", 0.55)
    return solid(shape, colour, radius * 0.09, light, 1.8, CLOUD_EDGE, 0.8)


def _sea(rng):
    """Rows of cloud, which fill the place that land has on the other maps."""
    drawing = spot(ISLAND.x, 500, 500, 140, "#d8b0e0")
    for y, colour in ((372, "#ffd8c8"), (430, "#fcd0d4"), (496, "#f0c8e4"), (566, "#e0c4f0"), (636, "#d0bcf4")):
        reach = ISLAND.radius_x - 92 - abs(y - 450) ** 2 / 260
        for share in (-1, 1, -0.72, 0.72, -0.43, 0.43, -0.14, 0.14):
            drawing += _billow(rng, ISLAND.x + reach * share, y + rng.uniform(-14, 14), rng.uniform(74, 88), colour)
    return drawing


def _rope_bridges(rng, way):
    path = curve(way)
    planks, last = "", (0, 0)
    for x, y in spline(way, 12):
        if dist((x, y), last) >= PLANK_SPACING:
            planks += plank(rng, x - 6, y - 17 + rng.uniform(-1.5, 1.5), 12, 36, 3, "#e8a868", 2)
            last = x, y
    rope = line(path, "#7c4826", 5) + line(path, "#fff0c8", 2.4, dashes="5 3")
    return place(line(path, CLOUD_EDGE, 32, 0.3), 4, 14) + planks + place(rope, 0, -13) + place(rope, 0, 14)


def _balloon():
    gores = "".join(fill(ellipse(0, -76, radius, 60), colour) for radius, colour in ((32, "#fff4e0"), (13, "#ff7c88")))
    envelope = solid("M-12,-28C-70,-70 -44,-126 0,-126C44,-126 70,-70 12,-28Z", "#ff7c88", 9, gores, 2.2)
    basket = solid(box(-13, -12, 26, 18, 5), "#c89050", 3, line("M-13,-5H13M-4,-12V6M5,-12V6", "#7c4826", 1.2), 1.8)
    return line("M-11,-28V-10M11,-28V-10", "#7c4826", 1.6) + envelope + basket


def _beanstalk(rng):
    drawing = "".join(
        leaf(x, y, 48, angle, "#70c860", 1.8, 0.4)
        for x, y, angle in ((8, -44, -20), (-8, -84, -165), (8, -126, -25), (-2, -160, -150))
    )
    for spine in (
        "8,0,9 -10,-40,8 12,-86,7 -8,-130,5 6,-166,3",
        "-8,0,11 12,-44,10 -10,-88,8 10,-136,6 -2,-184,4 18,-204,3 28,-188,2 16,-184,1",
    ):
        drawing += solid(limb(spine), "#58b858", 4, width=2)
    return drawing + _billow(rng, 0, 4, 46)


def _castle(rng):
    drawing = place(props.tower(rng, 30, 190, MARBLE, GOLD, "#b890ff"), 0)
    for x, height in ((-62, 160), (62, 160), (-112, 96), (112, 96)):
        drawing += place(props.tower(rng, 22, height, MARBLE, GOLD if abs(x) < 100 else "#a888e8", "#b890ff"), x, 4)
    return drawing


def rigs():
    scene = Diorama(10, GROUND)
    rng = scene.rng
    isles = [land.Slab(x, y, 84, 42, 70) for x, y in scene.stages[:-1]] + [land.Slab(1020, 380, 158, 66, 100)]
    base = _sky(rng) + _sea(rng) + "".join(isle.draw(rng, GROUND) for isle in isles) + _rope_bridges(rng, scene.road)
    for isle in isles:
        scene.stand(_billow(rng, 0, 0, 40), isle.x - isle.radius_x * 0.6, isle.front(isle.x) + isle.height * 0.55)
        for side in (-0.8, 0.8):
            scene.stand(props.posy(rng, ("#ffffff", "#b79cf8")), isle.x + isle.radius_x * side, isle.y + 26)
    scene.lair(_castle(rng), "#b0a0d0", GOLD, "#ff78a0")
    scene.stand(_beanstalk(rng), 640, 420, 1.15)
    scene.stand(land.Slab(1010, 566, 62, 22, 56).draw(rng, GROUND), 0, 0, depth=500)
    scene.plant(lambda rng: props.tree(rng, BLOSSOM, "#b88890"), "160,500,0.85 456,394,0.8 770,424,0.75 1010,570,0.8")
    scene.animate(_balloon(), 260, 330, lambda part: m.bob(part, 12, cycles=2) + m.swing(part, 3), 1.1)
    for x, y in ((520, 220), (790, 250), (400, 590), (850, 600)):
        scene.animate(star(0, 0, 15), x, y, life.wander(rng.random(), 14))
    scene.sparkle("1020,96 958,146 1082,146 310,490 720,530 510,470")
    scene.swarm(life.bird("#ffffff"), 4, lambda lag: life.flutter(lag, (1, 0.4)), 160, 260)
    return [scene.rig(base)]

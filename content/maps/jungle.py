"""Orchid Jungle: under a tree house and across the river below the falls, to a temple that the vines have taken."""

from functools import partial

from assetbuild.draw import box, brush, curve, ellipse, fill, foliage, leaf, line, mirrored, mix, place, plank, polygon
from assetbuild.draw import solid, spot
from assetbuild.rig import motion as m
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#50b058", "#24845c", "#7c6050", "#dcb474")
CRAG = land.Ground("#68c058", "#2c9460", "#6c8c90", "")
CANOPY = ("#187064", "#2c9c68", "#88d050")
WATER, BANK, ORCHID, STONE = "#38c8d0", "#a09060", "#e060d0", "#88a490"


def _sky(rng):
    scenery = props.sun(760, 110, 20, "#f4ffb8")
    for depth, y in ((0.25, 236), (0.5, 280), (0.75, 322)):
        tone = mix("#a8e4b0", "#187870", depth)
        tones = tone, mix(tone, "#b8f090", 0.14), mix(tone, "#d8f890", 0.26)
        scenery += "".join(
            brush([(x, y, 5), (x + 6, y - 50, 3), (x, y - 84, 3)], tone) + foliage(rng, x, y - 86, 44, 15, tones)
            for x in range(int(y * 3) % 170 + 60, 1200, 230)
        )
        scenery += "".join(foliage(rng, x, y + rng.uniform(-14, 14), 56, 36, tones) for x in range(80, 1240, 76))
    return land.card(("#70d0b0", "#d0f4b0", "#e8fcc0"), scenery + fill(box(60, 340, 1160, 140), tone))


def _vine(x, y, length):
    stem = line(curve([(x, y), (x + 4, y + length * 0.4), (x - 3, y + length * 0.75), (x, y + length)]), "#1c6840", 3)
    return stem + "".join(
        leaf(x, y + drop, 14, 90 + (-1) ** index * 55, "#88d050", 1.1)
        for index, drop in enumerate(range(8, length, 11))
    )


def _tree_house(rng):
    crown = ((10, -244, 80, 36), (-62, -212, 54, 30), (84, -210, 58, 30))
    drawing = props.trunk(220, 27, "#8c6448") + _vine(-86, -196, 84) + _vine(112, -196, 70)
    drawing += "".join(props.clump(rng, *mass, CANOPY) for mass in crown)
    drawing += (
        plank(rng, -36, -150, 80, 52, 4, "#d8a860")
        + props.window(-14, -112, 18, 26)
        + props.cave_mouth(20, -100, 22, 38)
    )
    straw = line("".join(f"M4,-196L{x},-140" for x in range(-56, 66, 10)), "#a87828", 1.3, 0.7)
    drawing += solid(polygon("-54,-142 4,-192 62,-142", 6), "#ecc85c", 5, straw) + plank(rng, -56, -101, 120, 10, 3)
    return drawing + line("M12,-92V-6M30,-92V-6" + "".join(f"M12,{y}h18" for y in range(-82, -6, 12)), "#f0d498", 2.6)


def _orchid(rng, colour=ORCHID):
    petal = solid(
        "M0,0C-15,-8 -13,-27 0,-32C13,-27 15,-8 0,0Z", colour, 3, brush("0,-2,3 0,-12,3 0,-24,0.5", "#fff", 0.6), 1.3
    )
    bloom = "".join(place(petal, rotate=angle) for angle in (0, 140, -140, 72, -72))
    bloom += solid(
        "M-8,-2Q0,-9 8,-2Q12,14 0,17Q-12,14 -8,-2Z", "#ffe070", 2, mirrored(spot(-3, 7, 1.4, 1.4, "#a02080")), 1.2
    )
    return (
        props.fern(rng, "#38a060")
        + line("M0,-6Q8,-30 0,-52", "#1c6840", 4)
        + place(bloom, 0, -56, 0.85, rng.uniform(-15, 15))
    )


def _temple(rng):
    shrine = (
        props.wall(rng, -38, -232, 76, 56, STONE)
        + props.cave_mouth(0, -178, 28, 40)
        + props.wall(rng, -48, -246, 96, 16, STONE)
    )
    growth = "".join(
        _vine(x, y, 56) + props.clump(rng, x, y, 24, 12, CANOPY)
        for x, y in ((-108, -92), (92, -134), (-38, -246), (128, -48))
    )
    return props.steps(rng, 300, 4, 45, STONE) + shrine + growth


def _fish():
    fins = solid(polygon("-8,0 -21,-8 -21,8", 2), "#78c8ff", 0, width=1.3) + solid(
        "M-7,-3Q-4,-19 7,-5Z", "#78c8ff", 0, width=1.3
    )
    return (
        fins
        + solid(ellipse(0, 0, 12, 7), "#3878e0", 3, width=1.4)
        + spot(6, -1, 2.4, 2.4, "#fff")
        + spot(7, -1, 1.2, 1.2, "#102040")
    )


def _leap(part):
    arc = m.hop(part, 44) + m.move_x(part, [0, 64], m.LINEAR) + m.rotate(part, [-65, 65], m.LINEAR)
    return (arc + m.alpha(part, {0: 0, 0.1: 1, 0.9: 1, 1: 0}, m.LINEAR)).during(0, 0.3).repeated(2)


def rigs():
    scene = Diorama(3, GROUND)
    rng = scene.rng
    water = scene.river("590,366,22 548,412,23 520,452,23 480,530,27 500,620,31", WATER, BANK)
    water += scene.pool(600, 366, 98, 30, WATER, BANK)
    scene.bridge(520, 450, 22)
    for slab in (land.Mesa(510, 250, 66, 18, 86), land.Mesa(700, 240, 74, 18, 96), land.Mesa(604, 196, 90, 20, 160)):
        scene.stand(slab.draw(rng, CRAG), 0, 0, depth=300)
    scene.cascade(602, 204, 350, 30, WATER)
    scene.keep_clear(604, 310, 170, 36)
    for x, y, scale in ((548, 194, 0.62), (716, 240, 0.8), (664, 194, 0.5), (494, 250, 0.6)):
        scene.stand(props.palm(rng) if scale > 0.6 else props.bush(rng, CANOPY), x, y, scale, depth=301)
    scene.animate(_fish(), 590, 384, _leap)
    scene.stand(_tree_house(rng), 246, 404, room=56)
    scene.lair(_temple(rng), "#7c9c94", "#88d050")
    scene.plant(_orchid, "776,462,1.45 372,566,0.95 1060,548,0.9")
    scene.plant(partial(_orchid, colour="#ff9048"), "716,440,0.8 140,500,0.85 596,590,0.7")
    scene.plant(props.palm, "1136,484,1.2 410,330,1 790,330,1.05 126,440,0.9")
    scene.scatter(partial(props.bush, tones=CANOPY, fruit=ORCHID), 14, 24, 26)
    scene.scatter(partial(props.fern, colour="#90d448"), 18, 19, 24)
    scene.scatter(partial(props.posy, colours=(ORCHID, "#ffd84a")), 16)
    scene.scatter(partial(props.tuft, colour="#58b850"), 36, 8)
    scene.swarm(life.butterfly("#50c0ff"), 4, partial(life.flutter, wings=(0.3, 1)))
    return [scene.rig(_sky(rng) + scene.island(water))]

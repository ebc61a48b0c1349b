"""Clover Meadow: from Fendrel's burrow, past the windmill and over the brook, to a keep in an old oak."""

from functools import partial

from assetbuild.draw import box, cloud, ellipse, fill, foliage, fringe, hill, leaf, line, linear, place, polygon, solid
from assetbuild.rig import motion as m
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#84cf48", "#4ea634", "#b87848", "#f0d498")
WATER, BANK = "#4cb8e8", "#d8bc80"
BLOSSOM = ("#e0709c", "#f79cbc", "#ffd0e0")


def _sky(rng):
    scenery = props.sun(610, 160, 26) + cloud(230, 200, 0.6) + cloud(760, 150, 0.55) + cloud(1120, 260, 0.5)
    scenery += "".join(
        land.peak(rng, x, top, 190, "#98bce8", "#f4f4fc") for x, top in ((560, 196), (830, 200), (700, 164))
    )
    scenery += hill("80,280 250,250 480,285 700,262 950,280 1200,262", 480, linear("#a8dca0", "#8cd0a0"), "#e0f8c0")
    trees = ("#6cb890", "#84cc94", "#a8e0a0")
    return land.card(
        ("#48a8f0", "#90d4fc", "#e0f8f8"),
        scenery + "".join(foliage(rng, x, rng.uniform(292, 312), 34, 22, trees) for x in range(90, 1200, 44)),
    )


def _burrow(rng):
    thatch = solid(fringe(rng, -90, 90, -100, 34, 12), "#62bc3c", 3, width=2)
    mound = solid("M-76,0C-84,-112 84,-112 76,0Q0,12 -76,0Z", "#ecc890", 9, thatch)
    drawing = (
        props.shadow(96) + props.wall(rng, 26, -108, 20, 44, "#c8705c") + mound + props.door(0, 4, 40, 52, "#2c9c94")
    )
    drawing += props.window(-46, -18, 20, 24) + props.window(46, -18, 20, 24)
    return drawing + "".join(place(props.posy(rng), x, y) for x, y in ((-34, -72), (2, -80), (-62, 6), (60, 8)))


def _mill(rng):
    body = solid(polygon("-36,2 -24,-92 24,-92 36,2", 6), "#fdf0d4", 9, props.masonry(rng, -40, -26, 80, 28, "#c8b8a8"))
    roof = solid(
        "M-33,-88Q-24,-126 0,-132Q24,-126 33,-88Q0,-80 -33,-88Z",
        "#e2503c",
        6,
        props.shingles(-36, -130, 72, 48, "#e2503c"),
    )
    return props.shadow(54) + body + roof + props.door(0, 2, 22, 32, props.BARK) + props.window(0, -46, 13, 18)


def _sails():
    cloth = solid(
        box(2, -76, 22, 58, 2), "#fffaea", 2, line("M13,-76v58M2,-62h22M2,-47h22M2,-32h22", "#b8905c", 1.4), 1.6
    )
    sail = cloth + solid(box(-2.5, -80, 5, 80, 2), props.BARK, 0, width=1.5)
    return "".join(place(sail, rotate=angle) for angle in range(0, 360, 90)) + solid(
        ellipse(0, 0, 7), "#ffc233", 2, width=1.8
    )


def _carrot_patch():
    rows = "".join(line(f"M{-48 - y * 0.2},{y}H{48 + y * 0.2}", "#6c4028", 5, 0.6) for y in (-16, 2, 20))
    carrot = solid("M-4,1Q-5,-7 0,-7Q5,-7 4,1Z", "#f78a22", 0, width=1.2)
    carrot += "".join(leaf(0, -6, 13, angle, "#58b83c", 1) for angle in (-130, -50, -90))
    crop = "".join(place(carrot, x * (1 + y / 200), y) for y in (-16, 2, 20) for x in range(-40, 41, 20))
    return solid(polygon("-54,-28 54,-28 66,30 -66,30", 14), "#9c6238", 3, rows, 2) + crop


def _oak_keep(rng):
    drawing = props.trunk(230, 52) + props.window(-20, -150, 18, 28) + props.window(24, -158, 18, 28)
    crown = ((0, -262, 78, 38), (-76, -226, 60, 36), (78, -224, 58, 36), (0, -222, 52, 26))
    return drawing + "".join(props.clump(rng, *mass) for mass in crown)


def _lily():
    return fill("M0,0L11,-3A12,6 0 1 0 11,3Z", "#58b84c", outline="#25601f", width=1.4)


def rigs():
    scene = Diorama(1, GROUND)
    rng = scene.rng
    water = scene.river("790,362,14 768,408,19 706,456,21 684,530,23 706,620,27", WATER, BANK)
    water += scene.pool(780, 356, 74, 28, WATER, BANK) + place(_lily(), 750, 358) + place(_lily(), 812, 350, 0.8)
    scene.bridge(704, 456, 26)
    scene.stand(land.Mesa(410, 300, 112, 30, 46).draw(rng, GROUND), 0, 0, depth=290)
    scene.keep_clear(410, 335, 116, 36)
    scene.stand(_mill(rng), 410, 304)
    scene.animate(_sails(), 410, 206, m.spin)
    scene.stand(_burrow(rng), 222, 388, room=84)
    scene.fume(258, 276, "#ffffff")
    scene.stand(_carrot_patch(), 574, 548, room=62)
    scene.lair(_oak_keep(rng), "#9ca0b4", "#62bc3c")
    scene.plant(props.fence, "574,512,1 372,440,0.9 884,598,0.9")
    scene.plant(props.signpost, "172,530,1")
    scene.plant(partial(props.tree, fruit="#f05040"), "550,318,0.9 866,330,1 1138,490,1.05 126,456,0.8")
    scene.plant(partial(props.tree, tones=BLOSSOM), "630,338,1.05 858,452,0.9 1094,556,0.8")
    scene.plant(props.tree, "692,312,0.7")
    scene.scatter(partial(props.bush, fruit="#ffffff"), 10, 24, 26)
    scene.scatter(partial(props.boulder, cap="#7ccc3e"), 3, 22, 26)
    scene.scatter(lambda rng: place(props.toadstool(rng), scale=0.6), 6)
    scene.scatter(props.posy, 36)
    scene.scatter(props.tuft, 44, 8)
    for colour in ("#ffffff", "#ffb030"):
        scene.swarm(life.butterfly(colour), 2, partial(life.flutter, wings=(0.3, 1)), 340)
    return [scene.rig(_sky(rng) + scene.island(water))]

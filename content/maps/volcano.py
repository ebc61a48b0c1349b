"""Mount Ember: over a river of lava, past a forge and basalt stacks, to a gate in the mountain itself."""

from functools import partial

from assetbuild.draw import box, brush, cloud, fill, fringe, glow, limb, line, linear, place, points, polygon, polyline
from assetbuild.draw import solid, spot, stone
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#6c5864", "#483848", "#54404c", "#c8a088")
LAVA, EMBER, CRUST, BASALT = "#ff7a1c", "#ffd040", "#38242c", "#645468"


def _sky(rng):
    scenery = glow(680, 170, 320, LAVA, 0.6)
    scenery += "".join(
        cloud(x, y, size, "#84485c", "#5c3450", 0.9)
        for x, y, size in ((270, 180, 0.9), (470, 134, 0.7), (930, 150, 0.9), (1110, 230, 0.6))
    )
    for x, top in ((170, 240), (340, 200), (950, 206), (1100, 250)):
        scenery += land.peak(rng, x, top, 170, "#8c4050") + brush(
            [(x, top + 8, 3), (x - 9, top + 40, 2.4), (x + 4, top + 84, 0.5)], "#ffa040"
        )
    return land.card(("#48203c", "#b04038", "#ffa048"), scenery)


def _mountain(rng):
    shape = "M-250,0Q-110,-90 -62,-232Q0,-218 62,-232Q110,-90 250,0Q0,24 -250,0Z"
    gullies = "".join(
        brush(
            [(x * 0.22, -220, 1), (x * 0.45, -110, rng.uniform(4, 8)), (x, 0, 1)], CRUST if x > -100 else "#a88890", 0.4
        )
        for x in range(-210, 220, 46)
    )
    flows = (
        "-40,-226,9 -62,-160,8 -112,-92,10 -150,-40,13 -176,8,17",
        "42,-226,8 62,-170,7 96,-118,8 112,-84,4",
        "4,-222,8 0,-190,6 6,-166,4",
    )
    lava = "".join(
        solid(limb(spine), LAVA, 0, width=2, outline="#a82818")
        + brush([(x, y, radius * 0.35) for x, y, radius in points(spine)], EMBER)
        for spine in flows
    )
    brim = fill(fringe(rng, -70, 70, -236, 18, 14), LAVA)
    crater = spot(0, -232, 65, 15, CRUST) + spot(0, -231, 58, 11, linear(EMBER, LAVA))
    return solid(shape, BASALT, 14, gullies + glow(0, -230, 130, LAVA, 0.55) + lava + brim) + crater


def _basalt(rng):
    drawing = props.shadow(50)
    for x, y, height in ((-10, -8, 84), (15, -6, 64), (-30, 0, 46), (-4, 4, 38), (24, 6, 22)):
        top = y - height * rng.uniform(0.85, 1.1)
        side = fill(box(x + 4, top, 12, height * 1.2), CRUST, 0.4) + fill(
            box(x - 14, y - 20, 28, 26), linear((LAVA, 0), (LAVA, 0.45))
        )
        drawing += solid(
            polygon([(x - 13, top), (x + 13, top), (x + 13, y), (x + 4, y + 4), (x - 13, y + 1)], 2), BASALT, 0, side, 2
        )
        drawing += solid(
            polygon(
                [(x - 13, top), (x - 6, top - 5), (x + 7, top - 5), (x + 13, top), (x + 4, top + 5), (x - 7, top + 5)],
                2,
            ),
            "#98848c",
            0,
            width=1.5,
            outline=CRUST,
        )
    return drawing


def _forge(rng):
    brick = "#a85844"
    kiln = solid("M-58,2C-62,-104 62,-104 58,2Q0,10 -58,2Z", brick, 9, props.masonry(rng, -62, -84, 124, 92, brick))
    hearth = fill(props.doorway(0, 4, 48, 48), linear(LAVA, EMBER, "#fff8c0"), outline=CRUST, width=5) + glow(
        0, -10, 60, LAVA, 0.5
    )
    anvil = solid("M-30,-32H22V-22Q8,-20 8,-10L18,0H-16L-7,-10Q-7,-20 -14,-21Q-26,-23 -30,-32Z", "#9498b4", 4, width=2)
    return (
        props.shadow(84)
        + props.wall(rng, -16, -128, 32, 60, brick)
        + kiln
        + hearth
        + place(props.shadow(26) + anvil, 92, 22)
    )


def _cracks(rng):
    drawing = ""
    for _ in range(34):
        x, y = rng.uniform(100, 1150), rng.uniform(320, 606)
        path = polyline([(x + step * 13, y + rng.uniform(-6, 6)) for step in range(rng.randint(3, 6))])
        drawing += line(path, LAVA, 9, 0.18) + line(path, CRUST, 4.5) + line(path, "#ffa030", 1.8)
    return drawing


def rigs():
    scene = Diorama(5, GROUND)
    rng = scene.rng
    marks = _cracks(rng) + glow(540, 480, 190, LAVA, 0.4)
    marks += scene.river("504,376,17 486,430,22 560,484,22 612,550,24 616,622,27", LAVA, CRUST)
    marks += scene.pool(376, 456, 66, 25, LAVA, CRUST) + scene.pool(810, 490, 60, 14, LAVA, CRUST)
    scene.bridge(612, 554, -2, "#94889c")
    scene.lair(_mountain(rng), "#a08c90", "#c84828")
    scene.keep_clear(680, 340, 250, 50)
    scene.fume(680, 134, "#6c5060", 20, (60, -60))
    scene.stand(_forge(rng), 256, 384, room=80)
    scene.fume(256, 250, "#a08890")
    for x, y, radius in ((680, 140, 100), (376, 456, 70), (256, 366, 50), (616, 660, 70)):
        scene.shine(x, y, radius, "#e05810")
    scene.plant(_basalt, "1010,356,1.45 1120,440,1.1 134,470,0.85 384,330,0.9")
    scene.plant(partial(props.bare_tree, colour="#443440"), "1094,548,0.9 930,340,0.7")
    scene.scatter(partial(props.boulder, colour=BASALT), 9, 24, 26)
    scene.scatter(partial(props.crystals, colour="#ff8838", size=0.5), 9, 18, 26)
    scene.scatter(lambda rng: stone(rng, 0, 0, 8, 5, "#88747c"), 30, 8)
    scene.swarm(life.mote("#ff9828", 2.4), 18, lambda lag: life.travel((24, -110), lag, 2), 260, 600)
    return [scene.rig(_sky(rng) + scene.island(marks))]

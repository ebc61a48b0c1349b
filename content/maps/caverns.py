"""Glimmer Caverns: from an old mine, round a lake with a great crystal in it, to a hall of amethyst."""

from functools import partial

from assetbuild.draw import ellipse, fill, glow, line, mix, place, plank, polygon, rock, solid, spark, stone
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#6060b4", "#443c90", "#484084", "#b0a8e0")
CYAN, AMETHYST, ROSE, ROCK = "#58e4f0", "#b078f8", "#ff88c8", "#6c68b0"


def _vault(rng):
    scenery = glow(680, 290, 380, "#40c8e8", 0.6)
    for depth, reach in ((0.3, 130), (0.62, 96), (1, 62)):
        tone = mix("#3c70b8", "#201850", depth)
        for x in range(70, 1220, 46):
            roof = 96 + ((x - 640) / 540) ** 4 * 130
            half, tip = rng.uniform(18, 34), roof + reach * rng.uniform(0.35, 1.1)
            scenery += fill(
                polygon([(x - half * 1.6, 60), (x - half, roof), (x, tip), (x + half, roof), (x + half * 1.6, 60)], 7),
                tone,
            )
            scenery += fill(
                polygon([(x - half * 2, 480), (x + 8, 330 - reach * rng.uniform(0, 1)), (x + half * 2, 480)], 9), tone
            )
    gleams = "".join(
        spark(rng.uniform(140, 1140), rng.uniform(110, 290), rng.uniform(2, 6), CYAN, 0.8) for _ in range(40)
    )
    return land.card(("#282468", "#30489c", "#3060a8"), scenery + gleams)


def _mine(rng):
    drawing = (
        props.shadow(130)
        + rock(rng, "20,0 40,-96 92,-84 126,0", ROCK, 9)
        + rock(rng, "-112,0 -88,-104 -26,-156 50,-128 84,0", ROCK, 12)
    )
    drawing += (
        place(props.crystals(rng, CYAN, 0.7), -44, -128, rotate=-20)
        + props.cave_mouth(-8, 0, 76, 88)
        + glow(-8, -30, 40, props.LAMPLIGHT, 0.5)
    )
    return drawing + plank(rng, -54, -82, 13, 84, 3) + plank(rng, 26, -82, 13, 84, 3) + plank(rng, -66, -94, 116, 16, 4)


def _rails():
    sleepers = line("".join(f"M{x},-10l-5,22" for x in range(-80, 90, 16)), "#6c4430", 6)
    return sleepers + line("M-90,-5H90M-92,6H88", "#282048", 5) + line("M-90,-6H90M-92,5H88", "#c0c8e8", 2)


def _cart(rng):
    load = "".join(
        place(props.shard(34, 8, colour), x, -32, rotate=x * 1.6)
        for x, colour in ((-15, CYAN), (15, ROSE), (0, AMETHYST))
    )
    tub = solid(
        polygon("-32,-42 32,-42 25,-9 -25,-9", 4),
        "#b87848",
        5,
        line("M-32,-36H32M-14,-42V0M14,-42V0", "#584868", 3.5),
        2,
    )
    return (
        load
        + tub
        + "".join(solid(ellipse(x, -6, 8), "#8888a8", 2, stone(rng, x, -6, 3, 3, "#ffc233"), 2) for x in (-16, 16))
    )


def _stalagmites(rng):
    drawing = props.shadow(34)
    for x, height, half in ((-4, rng.uniform(64, 84), 17), (17, 42, 12), (-19, 28, 10)):
        bands = line("".join(f"M{x - 20},{y}q20,7 40,0" for y in range(-70, 0, 13)), "#38307c", 1.5, 0.5)
        drawing += solid(
            f"M{x - half},2Q{x - 6},{-height * 0.5} {x - 3},{-height}q3,-5 6,0Q{x + 6},{-height * 0.5} {x + half},2q{-half},6 {-2 * half},0Z",
            "#8884cc",
            5,
            bands,
            2,
        )
    return drawing


def _lit(colour, draw):
    return lambda rng: glow(0, -18, 56, colour, 0.35) + draw(rng, colour)


def _hall(rng):
    spires = (
        (-70, 190, 30, -20),
        (72, 200, 30, 18),
        (-26, 250, 34, -7),
        (30, 280, 36, 5),
        (-96, 110, 22, -32),
        (100, 116, 22, 30),
    )
    return glow(0, -150, 170, AMETHYST, 0.5) + "".join(
        place(props.shard(height, radius, rng.choice((AMETHYST, "#c890ff"))), x, rotate=angle / 2)
        for x, height, radius, angle in spires
    )


def rigs():
    scene = Diorama(4, GROUND)
    rng = scene.rng
    marks = (
        glow(690, 420, 230, CYAN, 0.35)
        + scene.pool(690, 420, 164, 56, "#28b0dc", "#8080cc")
        + place(_rails(), 340, 556, rotate=7)
    )
    scene.keep_clear(340, 556, 96, 20)
    scene.stand(_cart(rng), 340, 558)
    scene.stand(_mine(rng), 270, 366, room=100)
    islet = rock(rng, "-76,14 -56,-14 52,-16 78,14 0,26", ROCK, 6)
    scene.stand(glow(0, -90, 150, CYAN, 0.5) + islet + props.crystals(rng, CYAN, 3.1), 690, 404)
    scene.shine(690, 310, 130, "#2090b0")
    scene.sparkle("690,232 626,306 762,300 1060,170 960,250")
    scene.lair(_hall(rng), "#7c78b8", CYAN, "#48d8ff")
    scene.stand(props.lamp_post(), 142, 486)
    scene.shine(162, 438, 40, props.LAMPLIGHT)
    scene.plant(_stalagmites, "470,330,1.5 540,346,1 860,340,1.3 1150,490,0.9")
    scene.plant(_lit(ROSE, props.toadstool), "1084,556,1.7 1036,580,1 200,552,1.3")
    for colour in (ROSE, CYAN, AMETHYST):
        scene.scatter(_lit(colour, partial(props.crystals, size=0.75)), 4, 24, 40)
    scene.scatter(partial(props.boulder, colour=ROCK), 5, 22, 26)
    scene.scatter(_lit(CYAN, lambda rng, colour: place(props.toadstool(rng, colour), scale=0.55)), 12)
    scene.scatter(lambda rng: stone(rng, 0, 0, 8, 5, "#8884cc"), 30, 8)
    scene.swarm(life.bat(), 3, partial(life.flutter, wings=(1, 0.5)), 190, 260)
    scene.swarm(life.mote(CYAN, 2), 10, lambda lag: life.travel((10, -70), lag, 1))
    return [scene.rig(_vault(rng) + scene.island(marks))]

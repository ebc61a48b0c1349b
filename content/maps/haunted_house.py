"""Crooked Manor: through a graveyard and a pumpkin patch, round a bubbling mire, to a house that leans."""

from functools import partial

from assetbuild.draw import cloud, ellipse, fill, glow, hill, line, mirrored, place, polygon, silhouette, solid, spot
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#745488", "#503868", "#504060", "#b8a8bc")
GHOST, WALL, ROOF, IRON, DEADWOOD = "#98f8a8", "#8c6c9c", "#443c6c", "#281c3c", "#4c3858"


def _sky(rng):
    scenery = land.stars(rng, 60) + props.moon(440, 196, 62, "#d8fcc8")
    scenery += "".join(
        cloud(x, y, size, "#7c5c9c", "#5c4080", 0.85)
        for x, y, size in ((350, 244, 0.7), (540, 160, 0.45), (1010, 190, 0.8))
    )
    scenery += hill("80,280 260,268 500,300 800,280 1020,262 1200,290", 480, "#4c3470", "#80b898")
    far_trees = "".join(
        place(props.bare_tree(rng, DEADWOOD), x, 296, rng.uniform(0.5, 0.8)) for x in (160, 230, 540, 980, 1060, 1130)
    )
    return land.card(("#281444", "#582c78", "#609888"), scenery + silhouette(far_trees, "#402c64"))


def _wing(width, height):
    half = width / 2
    boards = line("".join(f"M{-half - 9},{y}h{width + 18}" for y in range(-height, 0, 10)), "#584070", 1.3, 0.7)
    drawing = solid(
        polygon([(-half + 5, 0), (-half - 4, -height), (half + 4, -height), (half - 5, 0)], 3), WALL, 8, boards
    )
    roof = polygon(
        [(-half - 16, 6 - height), (-half * 0.55, -height - 52), (half * 0.6, -height - 58), (half + 16, 4 - height)], 5
    )
    drawing += solid(roof, ROOF, 7, props.shingles(-half - 16, -height - 58, width + 32, 64, "#8880b8"))
    return drawing + "".join(
        props.window(x, y, 17, 28, GHOST, IRON)
        for x in (-half * 0.48, half * 0.48)
        for y in range(44 - height, -10, 48)
    )


def _manor(rng):
    drawing = props.shadow(200) + place(props.wall(rng, -10, -60, 20, 60, "#885868"), -138, -130, rotate=-10)
    drawing += place(props.tower(rng, 28, 180, WALL, ROOF, GHOST, 26), 92, rotate=7)
    drawing += (
        place(_wing(96, 106), -120, rotate=-5)
        + place(_wing(84, 84), 142, rotate=5)
        + place(_wing(132, 200), -6, rotate=-3)
    )
    return drawing + props.window(-18, -212, 22, 28, props.LAMPLIGHT, IRON)


def _grave(rng):
    carving = line("M-7,-24H7M-8,-17H8M-5,-10H5", "#585078", 2) + spot(-10, -2, 11, 6, "#68a878")
    return props.shadow(22) + place(
        solid(props.doorway(0, 2, 28, 40), "#a8a4c4", 4, carving, 2), rotate=rng.uniform(-13, 13)
    )


def _pumpkin(_):
    lobes = "".join(
        solid(ellipse(x, -14, radius, 14), "#f08428", 3, width=1.5) for x, radius in ((-9, 11), (9, 11), (0, 10))
    )
    face = mirrored(fill("M-11,-15L-7,-22L-3,-15Z", "#fff0a0")) + fill(
        "M-11,-11L-5,-8L0,-11L5,-8L11,-11Q0,4 -11,-11Z", "#fff0a0"
    )
    return glow(0, -12, 38, "#ffa030", 0.35) + props.shadow(22) + line("M0,-26q0,-7 5,-8", "#386838", 4) + lobes + face


def _railing(rng):
    bar = line("M0,0V-36", IRON, 3) + fill("M-4,-34L0,-45L4,-34Z", IRON)
    return line("M-44,-9H44M-44,-28H44", IRON, 2.6) + "".join(
        place(bar, x, rotate=rng.uniform(-7, 7)) for x in range(-39, 40, 13)
    )


def _wisp():
    """A will-o'-the-wisp with a sleepy face."""
    body = solid(
        "M-15,0C-18,-16 -2,-18 4,-36C8,-22 18,-16 16,0C14,16 -13,16 -15,0Z", "#c8ffd0", 4, width=1.4, outline="#48a878"
    )
    return (
        glow(0, -4, 36, GHOST, 0.45)
        + body
        + mirrored(spot(-6, -2, 2.4, 3.6, "#204838"))
        + spot(0, 6, 2.4, 2, "#204838")
    )


def rigs():
    scene = Diorama(9, GROUND)
    rng = scene.rng
    marks = glow(560, 450, 150, GHOST, 0.3) + scene.pool(548, 452, 92, 30, "#58c878", "#483860")
    scene.lair(_manor(rng), "#8884a4", "#68a878", "#70f088")
    scene.keep_clear(740, 340, 200, 44)
    scene.fume(590, 184, "#9888b0", way=(-24, -50))
    for x, y in ((510, 456), (556, 464), (590, 448)):
        scene.animate(solid(ellipse(0, 0, 5), GHOST, 2, width=1), x, y, life.travel((0, -30), rng.random(), 3, 1.6))
    scene.plant(_railing, "290,338,1 378,328,1 466,326,1 1020,350,1")
    scene.plant(_grave, "316,384,1.1 372,372,0.9 424,392,1.15 352,436,1 404,456,0.85 474,366,0.9")
    scene.plant(partial(props.bare_tree, colour=DEADWOOD), "180,392,1.7 1106,440,1.8")
    scene.plant(_pumpkin, "1040,484,1.4 1086,530,1.1 1026,556,0.9 1130,494,0.8 180,540,1 806,500,0.85")
    for x, y in ((130, 490), (690, 504), (990, 430)):
        scene.stand(props.lamp_post(GHOST, DEADWOOD), x, y)
        scene.shine(x + 20, y - 48, 42, "#48c868")
    scene.scatter(partial(props.bush, tones=("#40305c", "#5c447c", "#84649c")), 8, 24, 26)
    scene.scatter(lambda rng: place(props.toadstool(rng, "#78d888"), scale=0.55), 12)
    scene.scatter(partial(props.tuft, colour="#78988c"), 50, 8)
    for x, y in ((340, 320), (470, 400), (1010, 300)):
        scene.animate(_wisp(), x, y, life.wander(rng.random(), 30))
    scene.swarm(life.bat(IRON), 4, partial(life.flutter, wings=(1, 0.5)), 160, 240)
    return [scene.rig(_sky(rng) + scene.island(marks))]

"""Verdigris Ruins: below a broken aqueduct, among columns and a great wheel that still turns, to a domed hall."""

from functools import partial

from assetbuild.draw import box, cloud, ellipse, fill, hill, leaf, line, place, polar, polygon, rock, solid
from assetbuild.rig import motion as m
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#b4c468", "#7c9c50", "#c89c68", "#f4e0b0")
SANDSTONE, VERDIGRIS, WATER = "#e8c890", "#48b8a0", "#58c8d0"
IVY = ("#3c8460", "#58a860", "#90cc70")


def _sky():
    scenery = (
        props.sun(720, 210, 34, "#fff0c0")
        + cloud(330, 150, 0.6, shade="#f8e4d0")
        + cloud(830, 146, 0.5, shade="#f8e4d0")
    )
    scenery += hill("80,270 300,250 560,286 790,262 1000,280 1200,250", 480, "#c8ccb0", "#fff4d0")
    for x, top, half in ((690, 250, 14), (770, 226, 22), (826, 246, 12), (1130, 236, 18)):
        scenery += fill(box(x - half, top, 2 * half, 60), "#c0bca8") + fill(
            props.doorway(x, top, 2 * half, half), "#98c4b4"
        )
        scenery += fill(props.doorway(x, top + 30, half * 0.7, 20), "#f8e8c0")
    scenery += hill("80,310 340,290 640,304 900,290 1200,310", 480, "#b0c490", "#e8f0b8")
    return land.card(("#68b8c8", "#c8e4cc", "#ffe0a0"), scenery)


def _ivy(rng, x, y, length):
    return "".join(
        leaf(x + rng.uniform(-5, 5), y + drop, 12, rng.uniform(20, 160), IVY[1], 1) for drop in range(0, length, 5)
    )


def _aqueduct(rng):
    arches = "".join(f"H{x + 27}V-66a27,27 0 0 0 -54,0V0" for x in (120, 40, -40, -120))
    shape = f"M-172,0V-112L-150,-118L-142,-136H180V-112H170V0{arches}Z"
    rims = line("".join(f"M{x - 32},-66a32,32 0 0 1 64,0" for x in (-120, -40, 40, 120)), "#c09860", 9, 0.7)
    drawing = solid(shape, SANDSTONE, 6, props.masonry(rng, -176, -136, 360, 136, SANDSTONE) + rims)
    drawing += solid(box(-144, -142, 332, 12, 3), VERDIGRIS, 3, width=2)
    return drawing + "".join(_ivy(rng, x, -138, 64) + props.clump(rng, x, -142, 22, 10, IVY) for x in (-84, 70))


def _column(rng, height=100, broken=False):
    flutes = line("".join(f"M{x},-8V{-height - 10}" for x in (-7, 0, 7)), "#b08850", 1.8, 0.7)
    top = [(-13, -height), (-4, -height - 8), (3, -height + 3), (13, -height - 4)]
    drawing = props.shadow(30) + solid(polygon([(-14, -6), *top, (14, -6)], 2), SANDSTONE, 5, flutes, 2)
    drawing += solid(box(-20, -10, 40, 12, 3), SANDSTONE, 3, width=2) + _ivy(rng, -9, -height // 2, height // 2 - 8)
    return drawing + ("" if broken else solid(box(-20, -height - 10, 40, 14, 6), VERDIGRIS, 3, width=2))


def _wheel():
    teeth = [
        polar(radius, angle + offset)
        for angle in range(0, 360, 30)
        for radius, offset in ((44, -10), (55, -6), (55, 6), (44, 10))
    ]
    holes = "".join(
        fill(ellipse(*polar(27, angle), 9), "#205850", outline="#98e8cc", width=1.4) for angle in range(0, 360, 60)
    )
    return solid(polygon(teeth, 3), VERDIGRIS, 3, holes, 2.2) + solid(ellipse(0, 0, 10), "#e0a040", 3, width=2)


def _sundial():
    hours = line(
        "".join(
            f"M{x * 0.75},{y * 0.3 - 22}L{x},{y * 0.4 - 22}"
            for x, y in (polar(34, angle) for angle in range(0, 360, 30))
        ),
        "#205850",
        1.6,
    )
    drawing = (
        props.shadow(52)
        + solid(box(-34, -22, 68, 26, 12), SANDSTONE, 5, width=2)
        + solid(ellipse(0, -22, 40, 16), VERDIGRIS, 3, hours, 2)
    )
    return drawing + solid("M-14,-20L14,-54V-20Z", "#e0a040", 3, width=1.8)


def _hall(rng):
    ribs = line("".join(f"M0,-272Q{x * 1.1},-250 {x},-186" for x in (-54, -20, 20, 54)), "#287868", 2, 0.7)
    breach = fill(polygon("26,-250 48,-240 58,-214 42,-220 32,-208 30,-230"), "#20403c")
    dome = solid("M-80,-186C-80,-290 80,-290 80,-186Z", VERDIGRIS, 11, ribs + breach) + solid(
        ellipse(0, -272, 8, 11), "#e0a040", 3, width=2
    )
    drawing = props.shadow(160) + dome + props.wall(rng, -124, -160, 248, 160, "#b89464")
    drawing += "".join(place(_column(rng, 140), x) for x in (-124, -86, 86, 124))
    return (
        drawing
        + props.wall(rng, -148, -172, 296, 24, SANDSTONE)
        + props.wall(rng, -92, -192, 184, 20, SANDSTONE)
        + _ivy(rng, 130, -172, 70)
    )


def _cypress(rng):
    dabs = "".join(leaf(rng.uniform(-12, 8), rng.uniform(-84, -14), 11, -80, IVY[2], 0) for _ in range(14))
    return props.trunk(16, 4) + solid("M0,-112C22,-70 26,-10 0,-10C-26,-10 -22,-70 0,-112Z", IVY[0], 7, dabs, 2)


def _paving(rng):
    return "".join(
        fill(box(x + column * 30 + row % 2 * 12, y + row * 15, 27, 12, 3), SANDSTONE, 0.9, "#a08c54", 1.4)
        for x, y in ((560, 520), (250, 400), (760, 390), (1010, 510))
        for row in range(5)
        for column in range(5)
        if rng.random() < 0.66
    )


def rigs():
    scene = Diorama(7, GROUND)
    rng = scene.rng
    marks = _paving(rng) + scene.pool(660, 342, 76, 24, WATER, SANDSTONE)
    scene.stand(_aqueduct(rng), 430, 334)
    scene.keep_clear(430, 316, 180, 24)
    scene.cascade(626, 196, 340, 11, WATER)
    scene.stand(props.shadow(50) + rock(rng, "-30,2 -16,-70 16,-70 30,2", SANDSTONE, 6, radius=5), 730, 346)
    scene.animate(_wheel(), 730, 276, lambda part: m.spin(part, 0.5))
    scene.stand(_sundial(), 622, 548, 1.15, 46)
    scene.lair(_hall(rng), "#d0ac78", VERDIGRIS)
    scene.stand(
        _column(rng) + place(_column(rng), 76) + props.wall(rng, -26, -130, 128, 20, SANDSTONE), 176, 424, room=40
    )
    scene.plant(partial(_column, height=46, broken=True), "350,450,1 404,432,0.8 826,446,0.9 1066,556,1 706,586,0.7")
    scene.plant(_cypress, "1146,480,1.1 1112,516,0.85 122,480,0.9 806,330,0.8")
    scene.scatter(partial(props.bush, tones=IVY), 8, 24, 26)
    scene.scatter(partial(props.boulder, colour=SANDSTONE, cap=IVY[2]), 6, 22, 26)
    scene.scatter(partial(props.posy, colours=("#f05040", "#ffffff")), 22)
    scene.scatter(partial(props.tuft, colour="#98b450"), 36, 8)
    scene.swarm(life.bird("#ffffff"), 3, partial(life.flutter, wings=(1, 0.4)), 150, 200)
    return [scene.rig(_sky() + scene.island(marks))]

"""Sunbaked Dunes: round an oasis and a caravan's tent, past old bones, to a stepped tomb."""

from functools import partial

from assetbuild.draw import brush, ellipse, fill, flower, hill, limb, line, linear, mirrored, place, polygon, solid
from assetbuild.draw import spot, stone, strata
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#f4c868", "#dc9c44", "#d8704c", "#fff0c4")
MESA = land.Ground("#f4b070", "#dc8850", "#d8704c", "")
CACTUS, TURQUOISE, BONE, SANDSTONE = "#48a868", "#30c4c4", "#fff6e0", "#e8a85c"


def _sky():
    scenery = props.sun(760, 186, 42, "#fff0a8")
    for x, top, half in ((210, 200, 50), (320, 232, 30), (520, 214, 44), (880, 226, 36), (1120, 236, 50)):
        butte = polygon(
            [
                (x - half * 2, 320),
                (x - half, top + 44),
                (x - half * 0.9, top),
                (x + half * 0.9, top),
                (x + half, top + 44),
                (x + half * 2, 320),
            ],
            8,
        )
        scenery += fill(butte, linear("#e8907c", "#f8c498")) + line(
            f"M{x - half * 0.85},{top + 18}h{half * 1.7}m0,14h{-half * 1.7}", "#fcd0a8", 3, 0.6
        )
    scenery += hill("80,290 240,262 430,296 640,266 860,296 1060,270 1200,296", 480, "#f8cc88", "#fff4d0")
    return land.card(("#30b4c8", "#a8e0d0", "#ffe4a8", "#ffc890"), scenery)


def _cactus(rng):
    ribs = line("M-4,-58V0M4,-58V0", "#2c7850", 1.4, 0.7) + line("M0,-56V0", "#e8f8c0", 1.6, 0.9, "1 8")
    arms = (limb("0,-22,5.5 -18,-26,6 -22,-46,6"), limb("0,-30,5.5 17,-34,5.5 20,-54,5.5"))
    drawing = props.shadow(26) + "".join(solid(arm, CACTUS, 3, width=2) for arm in arms)
    return (
        drawing
        + solid(limb("0,-8,9 0,-34,10 0,-60,9"), CACTUS, 4, ribs, 2)
        + flower(3, -69, 7, rng.choice(("#ff6c8c", "#ffd84a")))
    )


def _barrel_cactus(_):
    ribs = line("M0,-22V2M-3,-21Q-12,-10 -6,2M3,-21Q12,-10 6,2", "#2c7850", 1.3)
    return props.shadow(18) + solid(ellipse(0, -9, 13, 11), CACTUS, 3, ribs, 1.8) + flower(0, -21, 5.5, "#ff6c8c")


def _tent():
    stripes = "".join(fill(polygon([(0, -100), (x, 10), (x + 20, 10)]), "#e8584c") for x in range(-90, 90, 40))
    canvas = solid("M0,-92Q24,-56 62,-46L70,0Q0,12 -70,0L-62,-46Q-24,-56 0,-92Z", "#fff2d8", 8, stripes)
    valance = solid("M-63,-48Q0,-38 63,-48v7" + "a9,8 0 0 1 -18,0" * 7 + "Z", TURQUOISE, 2, width=1.8)
    flag = line("M0,-90v-24", "#6c3c1c", 3) + solid("M1,-114l24,6l-24,8Z", TURQUOISE, 0, width=1.5)
    return props.shadow(88) + flag + canvas + fill("M-22,5Q-6,-14 0,-36Q6,-14 22,5Z", "#582838") + valance


def _jar(_):
    band = line("M-14,-15l5,-4l5,4l4,-4l5,4l5,-4l4,4", TURQUOISE, 2.6)
    return props.shadow(16) + solid(
        "M-6,0C-20,-12 -14,-24 -5,-26L-8,-32H8L5,-26C14,-24 20,-12 6,0Z", "#c8643c", 4, band, 1.8
    )


def _arch(rng):
    shape = "M-92,4L-76,-60Q-72,-128 0,-132Q78,-130 80,-64L98,4Q66,12 40,4Q52,-84 0,-86Q-48,-82 -38,4Q-66,12 -92,4Z"
    return props.shadow(110) + solid(shape, GROUND.cliff, 9, strata(rng, -100, 100, range(-116, 0, 22), wobble=5))


def _bones():
    ribs = "".join(
        solid(limb([(x, 0, 3.6), (x - 9, -height * 0.6, 4), (x + 7, -height, 1.6)]), BONE, 2, width=1.7)
        for x, height in ((62, 24), (44, 36), (25, 44), (5, 46))
    )
    horns = mirrored(solid(limb("-12,-24,5 -27,-30,4 -27,-46,1"), "#e0c8a0", 2, width=1.7))
    skull = solid(
        "M-18,-22C-18,-40 18,-40 18,-22Q16,-10 10,2H-10Q-16,-10 -18,-22Z",
        BONE,
        4,
        mirrored(spot(-8, -20, 4.5, 5.5, "#6c3c2c") + spot(-3, -5, 1.3, 2.4, "#6c3c2c")),
        1.8,
    )
    return props.shadow(70) + ribs + place(horns + skull, -34, 4, rotate=-12)


def _tomb(rng):
    capstone = solid(
        polygon("-38,-214 0,-268 38,-214", 4), "#ffc838", 7, over=solid(ellipse(0, -232, 8), TURQUOISE, 2, width=1.6)
    )
    return props.steps(rng, 310, 6, 36, SANDSTONE) + capstone


def _ripples(rng):
    places = [(rng.uniform(100, 1180), rng.uniform(310, 610), rng.uniform(20, 50)) for _ in range(60)]
    return "".join(
        brush([(x - half, y, 0.3), (x, y - 6, 1.8), (x + half, y, 0.3)], GROUND.lip, 0.6) for x, y, half in places
    )


def rigs():
    scene = Diorama(2, GROUND)
    rng = scene.rng
    marks = (
        _ripples(rng) + spot(480, 440, 146, 58, "#a8c850", 0.85) + scene.pool(480, 444, 108, 38, TURQUOISE, "#fff0c4")
    )
    scene.stand(land.Mesa(236, 262, 74, 18, 100).draw(rng, MESA), 0, 0, depth=300)
    scene.stand(_cactus(rng), 226, 264, 0.7, depth=301)
    scene.keep_clear(236, 330, 76, 40)
    scene.stand(_tent(), 364, 374, room=72)
    scene.stand(_arch(rng), 640, 330, room=90)
    scene.stand(_bones(), 780, 570, room=70)
    scene.lair(_tomb(rng), "#d89058", TURQUOISE)
    scene.plant(props.palm, "474,392,1.15 540,398,0.9 598,436,1.05 356,462,0.85")
    scene.plant(_jar, "296,392,1 316,402,0.75 912,580,0.9")
    scene.plant(_cactus, "132,490,1.05 820,340,0.9 1110,548,1 752,496,0.8")
    scene.plant(partial(props.fern, colour="#58b858"), "412,486,0.6 566,474,0.6 430,408,0.6")
    scene.scatter(partial(props.boulder, colour="#d88860"), 7, 24, 28)
    scene.scatter(_barrel_cactus, 12, 16, 16)
    scene.scatter(partial(props.tuft, colour="#c8a848"), 22)
    scene.scatter(lambda rng: stone(rng, 0, 0, 7, 4.5, "#dc9868"), 22, 8)
    for x, y in ((470, 160), (540, 184)):
        scene.animate(life.bird("#7c4048"), x, y, life.wander(x / 200, 50))
    scene.sparkle("1024,196")
    scene.swarm(
        brush("-40,0,0.3 0,-5,1.8 40,0,0.3", "#fffaea", 0.8), 6, lambda lag: life.travel((110, -8), lag, 2), 340
    )
    return [scene.rig(_sky() + scene.island(marks))]

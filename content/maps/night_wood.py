"""Firefly Wood: by lamplight past toadstool cottages and the owl's tree, to a gate under a thundercloud."""

from functools import partial

from assetbuild.draw import box, brush, ellipse, eye, fill, fur, glow, limb, line, mirrored, mix, place, polygon, puff
from assetbuild.draw import radial, ring, solid, spot
from content.maps import land, life, props
from content.maps.diorama import Diorama

GROUND = land.Ground("#34748c", "#20506c", "#484068", "#a0a4c8")
LEAVES = ("#1c4470", "#28688c", "#489ca8")
BARK, GOLD, PINE = "#5c4c70", "#ffd850", "#245c7c"


def _sky(rng):
    scenery = land.stars(rng, 110) + props.moon(800, 184, 50)
    for tone, y in (("#34509c", 262), ("#243878", 300)):
        for x in range(70, 1220, 30):
            top = y - rng.uniform(0, 46)
            scenery += "".join(
                fill(
                    polygon(
                        [(x, top + drop), (x + 17 + drop / 3, top + drop + 44), (x - 17 - drop / 3, top + drop + 44)], 3
                    ),
                    tone,
                )
                for drop in (0, 20, 42)
            )
        scenery += fill(box(60, y + 36, 1160, 200), tone)
    return land.card(("#101848", "#243480", "#5068b8"), scenery)


def _owl():
    face = eye(-7, -25, 6.5, 6.5, GOLD, "#38243c")
    body = solid(
        "M-16,-40L-6,-35H6L16,-40C24,-10 14,0 0,0C-14,0 -24,-10 -16,-40Z",
        "#b08c70",
        4,
        spot(0, -6, 10, 10, "#f0dcb8"),
        1.8,
    )
    return body + mirrored(face) + fill("M-3,-20H3L0,-13Z", "#ff9828")


def _owl_tree(rng):
    bough = solid(limb("20,-90,11 66,-104,7 112,-108,3"), BARK, 4, width=2)
    drawing = bough + props.trunk(190, 38, BARK) + props.door(0, 6, 38, 54, "#c88040")
    drawing += props.window(-12, -78, 18, 26) + props.window(14, -120, 16, 22) + place(_owl(), 84, -110)
    crown = ((0, -232, 84, 38), (-88, -198, 62, 34), (86, -204, 60, 32), (-6, -192, 54, 26))
    drawing += "".join(props.clump(rng, *mass, LEAVES, GOLD) for mass in crown)
    for x, drop in ((-124, 36), (-88, 58), (-58, 30)):
        drawing += (
            line(f"M{x},-168v{drop}", "#141c40", 1.6)
            + glow(x, drop - 162, 26, GOLD, 0.6)
            + solid(ellipse(x, drop - 162, 7, 9), GOLD, 2, width=1.5)
        )
    return drawing


def _cottage(rng, colour):
    dots = "".join(
        spot(x, y, size, size * 0.7, "#fff4e0", 0.85)
        for x, y, size in ((-32, -70, 9), (0, -92, 8), (30, -72, 10), (-2, -66, 5))
    )
    drawing = props.shadow(54) + solid("M-30,0Q-34,-30 -22,-60H22Q34,-30 30,0Q0,8 -30,0Z", "#d8cce0", 7, width=2)
    drawing += props.door(-8, 3, 20, 32, "#8c5838") + props.window(16, -20, 12, 16)
    return drawing + place(
        solid("M-58,-56C-54,-120 54,-120 58,-56Q0,-40 -58,-56Z", colour, 8, dots), rotate=rng.uniform(-5, 5)
    )


def _burr(rng):
    return props.shadow(16) + solid(fur(rng, 0, -9, 10, 9, 12, 5), "#94a850", 3, spot(0, -8, 4, 5, "#7c4826"), 1.4)


def _storm(rng):
    trees = "".join(place(props.bare_tree(rng, "#443860"), x, -6, 1.7, flip=x > 0) for x in (-70, 76))
    bolt = solid(polygon("6,-226 -14,-184 0,-186 -8,-150 22,-198 7,-196 22,-226"), GOLD, 0, width=1.8)
    billows = "".join(
        solid(puff(ring(rng, x, y, size, size * 0.42, 10)), colour, 8, width=2)
        for x, y, size, colour in ((26, -262, 58, "#6c70a8"), (0, -240, 88, "#585c94"))
    )
    return trees + glow(4, -190, 70, GOLD, 0.45) + bolt + billows


def rigs():
    scene = Diorama(6, GROUND)
    rng = scene.rng
    marks = scene.pool(790, 556, 76, 25, "#3c68c0", "#4c8ca0")
    marks += "".join(
        brush([(796 - half, y, 0.5), (796, y, 2.6), (796 + half, y, 0.5)], "#fff4c8", 0.9)
        for y, half in ((548, 18), (556, 26), (564, 14))
    )
    marks += "".join(
        spot(x, y, 110, 44, radial((GOLD, 0.35), (GOLD, 0))) for x, y in ((590, 410), (240, 390), (400, 550))
    )
    scene.stand(_owl_tree(rng), 586, 384, room=84)
    scene.stand(_cottage(rng, "#c8508c"), 214, 384, 1.15, 56)
    scene.stand(_cottage(rng, "#7868d8"), 318, 346, 0.8, 56)
    scene.lair(_storm(rng), "#7078a8", "#489ca8", GOLD)
    scene.shine(1024, 244, 70, GOLD)
    for x, y in ((366, 548), (636, 476), (838, 404), (136, 506)):
        scene.stand(props.lamp_post(GOLD, BARK), x, y)
        scene.shine(x + 20, y - 48, 44, GOLD)
    scene.plant(
        partial(props.pine, colour=PINE), "400,322,1.1 130,430,1 760,330,1 876,336,1.25 1148,500,1 1096,560,0.8"
    )
    scene.scatter(partial(props.bush, tones=LEAVES, fruit=GOLD), 10, 24, 26)
    scene.scatter(
        lambda rng: glow(0, -14, 34, "#70e8ff", 0.4) + place(props.toadstool(rng, "#58c8f8"), scale=0.62), 12, 14
    )
    scene.scatter(partial(props.fern, colour=mix(PINE, "#58c8b0", 0.5)), 6, 18, 22)
    scene.scatter(_burr, 6)
    scene.scatter(partial(props.tuft, colour="#489ca8"), 50, 8)
    scene.sparkle("330,150 730,130 900,140 200,230")
    scene.swarm(life.mote(GOLD), 20, lambda lag: lambda part: life.wander(lag, 28)(part) + life.pulse(lag, 4)(part))
    return [scene.rig(_sky(rng) + scene.island(marks))]

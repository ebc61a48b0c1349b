"""Dawn Glacier: from an igloo, round a frozen lake and under a wall of ice, to a fortress of frost."""

from functools import partial

from assetbuild.draw import blur, box, brush, curve, ellipse, fill, hill, line, mirrored, place, polygon, solid, spot
from content.maps import land, life, props
from content.maps.diorama import ISLAND, Diorama

GROUND = land.Ground("#f0f6ff", "#bcd4f4", "#68c4e4", "#a8c4e8")
ICE, SNOW, PINE = "#88dcf4", "#f8fcff", "#2c8890"


def _sky(rng):
    ribbons = (("140,210 320,140 520,170 760,120 1000,160", "#88ffd8"), ("300,190 520,130 760,166 1100,150", "#c8f0ff"))
    scenery = "".join(blur(line(curve(course), colour, 26, 0.55), 9) for course, colour in ribbons) + props.sun(
        790, 250, 30, "#fff0d0"
    )
    peaks = ((170, 210), (470, 176), (320, 150), (650, 196), (930, 216), (1120, 220))
    scenery += "".join(land.peak(rng, x, top, 180, "#a8a8e0", "#fff0f4") for x, top in peaks)
    scenery += hill("80,300 300,282 560,300 820,284 1200,304", 480, "#dcdcf8", "#fff0f0")
    return land.card(("#6878d0", "#e8a8d0", "#ffd8c0"), scenery)


def _igloo(rng):
    blocks = "#e0f0fc"
    dome = solid(
        "M-68,0C-72,-104 72,-104 68,0Q0,14 -68,0Z",
        blocks,
        10,
        props.masonry(rng, -72, -84, 144, 96, blocks, 16),
        outline="#4868a8",
    )
    porch = solid(props.doorway(16, 12, 58, 54), SNOW, 5, outline="#4868a8") + fill(
        props.doorway(16, 12, 34, 40), "#ffc860", outline="#4868a8"
    )
    return props.shadow(88) + solid(box(-30, -94, 14, 26, 3), "#8890b0", 3, width=2) + dome + porch


def _snow_fennec():
    ear = solid(
        "M-14,-54Q-40,-62 -40,-92Q-12,-90 -2,-68Z", SNOW, 3, brush("-15,-66,5 -31,-83,1.5", "#ffc0d0"), 1.8, "#4868a8"
    )
    drawing = props.shadow(36) + line("M-20,-30l-20,-12m7,4l-2,-9M20,-30l20,-12m-7,4l2,-9", "#6c4430", 3)
    drawing += solid(ellipse(0, -20, 25, 22), SNOW, 6, width=1.8, outline="#4868a8") + mirrored(ear)
    drawing += solid(ellipse(0, -54, 19, 16), SNOW, 5, width=1.8, outline="#4868a8") + mirrored(
        spot(-7, -56, 2.2, 2.8, "#303050")
    )
    scarf = solid("M-17,-43Q0,-35 17,-43V-36L14,-35L17,-18H8L6,-32Q-8,-31 -17,-36Z", "#e8505c", 2, width=1.5)
    return drawing + spot(0, -50, 3, 2.2, "#f78a22") + scarf


def _lake_marks():
    cracks = line("M590,520l30,-8l14,10l30,-6M634,522l-4,16M716,500l22,12l-6,14", "#fff", 1.8, 0.9)
    hole = spot(690, 536, 22, 9, SNOW) + spot(690, 537, 17, 6, "#2868b0")
    return cracks + hole + line("M738,548L704,500", "#6c4430", 3) + line("M704,500Q692,512 690,536", "#4868a8", 1)


def _fortress(rng):
    spires = ((-104, 150, 22), (106, 160, 22), (-62, 220, 26), (64, 232, 26), (0, 296, 34))
    drawing = props.shadow(160) + "".join(place(props.shard(height, radius, ICE), x) for x, height, radius in spires)
    drawing += "".join(
        props.window(x, y, 14, 26, "#ffa8d0", "#3868a8") for x, y in ((0, -196), (-62, -144), (64, -152))
    )
    return drawing + props.wall(rng, -136, -66, 272, 66, "#b0e4f8")


def _icicles(rng):
    places = [(x + rng.uniform(-8, 8), rng.uniform(20, 44)) for x in range(130, 1160, 26)]
    return "".join(
        solid(
            polygon([(x - 5, ISLAND.front(x) + 8), (x + 5, ISLAND.front(x) + 8), (x, ISLAND.front(x) + 8 + length)], 2),
            "#e0f8ff",
            2,
            width=1.2,
            outline="#4890c0",
        )
        for x, length in places
    )


def _drift(_):
    return fill("M-26,0Q-12,-16 2,-9Q14,-13 26,0Q0,5 -26,0Z", "#c8dcf8") + fill(
        "M-26,0Q-12,-17 2,-10Q-4,-2 -26,0Z", "#fff"
    )


def rigs():
    scene = Diorama(8, GROUND)
    rng = scene.rng
    marks = scene.pool(668, 524, 136, 50, ICE, "#d4e4fc") + _lake_marks()
    for slab in (land.Mesa(596, 216, 74, 18, 110), land.Mesa(500, 268, 76, 16, 70), land.Mesa(690, 272, 70, 16, 62)):
        scene.stand(slab.draw(rng, GROUND), 0, 0, depth=300)
    scene.keep_clear(596, 316, 170, 30)
    scene.stand(props.pine(rng, PINE, SNOW), 574, 218, 0.7, depth=301)
    scene.stand(props.crystals(rng, "#ffb8dc", 0.7), 626, 220, depth=301)
    scene.stand(_igloo(rng), 272, 370, room=76)
    scene.fume(249, 270, "#ffffff")
    scene.stand(_snow_fennec(), 378, 456, room=34)
    scene.stand(_icicles(rng), 0, 0)
    scene.lair(_fortress(rng), "#88a8d0", SNOW, "#ff88b8")
    pines = "150,410,1.15 120,470,0.85 392,336,1 810,326,0.9 862,350,1.1 1150,496,0.95 1096,556,0.9 196,556,0.7"
    scene.plant(partial(props.pine, colour=PINE, snow=SNOW), pines)
    scene.scatter(partial(props.crystals, colour=ICE, size=0.65), 7, 22, 34)
    scene.scatter(partial(props.boulder, colour="#8c98c0", cap=SNOW), 6, 22, 26)
    scene.scatter(_drift, 26, 16)
    scene.sparkle("1020,150 958,226 1084,214 470,300")
    scene.swarm(
        solid(ellipse(0, 0, 3.4), "#ffffff", 0, width=0.7, outline="#a8c4e8"),
        26,
        lambda lag: life.travel((-30, 130), lag, 2),
        150,
        480,
    )
    return [scene.rig(_sky(rng) + scene.island(marks))]

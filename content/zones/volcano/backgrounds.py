"""The country behind the volcano: the mountain across its ash plain, and the trolls' forge inside the crater."""

from assetbuild.draw import blur, box, brush, clip, cloud, curve, fill, foliage, glow, line, linear, mirrored, mix
from assetbuild.draw import place, polygon, polyline, spot, tint
from content.zones.common import WIDTH, haze, motes, ripples, sky, upright
from content.zones.masonry import courses
from content.zones.volcano.palette import EMBER

FLOW, FLOW_CORE = "#f0784c", "#ffc078"


def _flow(spine, width):
    path = curve(spine)
    return blur(line(path, FLOW, width * 3.5, 0.5), 8) + line(path, FLOW, width) + line(path, FLOW_CORE, width * 0.35)


def _crags(rng, level, reach, paint, rim, step=70):
    """A jagged skyline whose left-hand slopes catch the light."""
    ridge = [
        (x + rng.uniform(-20, 20), level - reach * (rng.uniform(0.5, 1) if index % 2 else rng.uniform(0, 0.35)))
        for index, x in enumerate(range(-step, WIDTH + 2 * step, step))
    ]
    shape = polygon(ridge + [(WIDTH + step, 20), (-step, 20)], 6)
    faces = "".join(
        fill(polygon([foot, (x, y), (x - 10, y + reach * 0.5), (x + 8, level + 30)]), linear((rim, 0.55), (rim, 0)))
        for foot, (x, y) in zip(ridge[::2], ridge[1::2])
    )
    return fill(shape, paint) + clip(shape, faces)


def _plume(rng, billows):
    drawing = ""
    for index, (x, y, size) in reversed(list(enumerate(billows))):
        cooled = min(1, index / 6)
        tones = [
            mix(hot, cold, cooled)
            for hot, cold in (("#f49468", "#85506a"), ("#b86868", "#5c4060"), ("#98586c", "#684a6c"))
        ]
        drawing += foliage(rng, x, y, size, size * 0.62, tones, 11)
    return drawing


def _mountain(rng):
    cone = "M-520,20Q-190,-70 -72,-268L-46,-260L-20,-268L14,-256L44,-266L70,-272Q180,-80 540,20Z"
    gullies = "".join(
        brush([(x, -262, 2), (x * 2.1, -160, rng.uniform(7, 13)), (x * 4.8, -30, 1)], "#3c2c4c", 0.3)
        for x in (-56, -24, 12, 40, 62)
    )
    shade = fill("M20,-280L40,-190L24,-140L90,-60L70,20H560V-280Z", "#3c2c4c", 0.3) + glow(0, -280, 150, FLOW, 0.7)
    flows = _flow("-40,-262 -56,-210 -92,-166 -104,-120 -170,-66 -210,-10", 7) + _flow(
        "-92,-166 -60,-118 -70,-70 -40,-10", 4
    )
    flows += _flow("14,-258 26,-206 62,-160 70,-110 136,-60 160,-10", 6)
    fountain = "".join(
        brush(
            [(x * 0.4, -256, 7), (x * 0.7, -290 + abs(x) * 0.3, 5), (x * 1.3, -326 + abs(x) * 0.8, 1)], FLOW_CORE, 0.9
        )
        for x in range(-48, 49, 16)
    )
    return (
        glow(0, -272, 120, FLOW_CORE, 0.9)
        + fountain
        + fill(cone, linear("#54405e", "#8c5c74"))
        + clip(cone, gullies + shade + flows)
    )


def _sparks(rng, count):
    return place(
        motes(rng, [(rng.uniform(0, WIDTH), rng.uniform(-900, -300)) for _ in range(count)], FLOW, 1.5), opacity=0.8
    )


def slopes_far(rng):
    drawing = sky(-320, "#2c2240", "#40304f", "#644062", "#8c5468", "#c47c74") + glow(900, -560, 480, FLOW, 0.35)
    for x, y, scale in ((330, -570, 1.3), (600, -470, 0.8), (1360, -490, 1.1), (80, -460, 0.9), (420, -800, 1.6)):
        drawing += place(cloud(0, 0, 1, "#6c4868", "#b06c70"), x, y, (scale * 1.3, scale * 0.6), opacity=0.7)
    billows = ((900, -612, 56), (946, -648, 72), (870, -680, 74), (1040, -690, 96), (940, -750, 110), (1180, -726, 116))
    drawing += _plume(rng, billows + ((1090, -810, 140), (1340, -770, 130), (1290, -880, 170), (1520, -830, 150)))
    drawing += place(_mountain(rng), 370, -330, 0.45, opacity=0.55) + place(_mountain(rng), 900, -305)
    drawing += haze(-420, -300, "#c07c78", 0.55) + _crags(
        rng, -300, 84, upright(-380, -240, "#7c5470", "#a06874"), "#c88480"
    )
    drawing += fill(box(0, -284, WIDTH, 284), upright(-284, -120, "#a86c74", "#684860"))
    drawing += _flow("780,-282 700,-262 820,-236 640,-196 800,-130 560,-60 660,10", 9)
    drawing += _crags(rng, -110, 90, upright(-200, 0, "#604462", "#483450"), "#98646c", 90)
    return drawing + _sparks(rng, 46)


def _forge():
    """A fortress cut in the likeness of a troll, who spews the lava that works its hammers."""
    stone, shade, lit = "#5c405c", "#46304e", "#7c5468"
    half = fill(
        polygon("-330,40 -316,-170 -328,-176 -328,-204 -260,-204 -260,-176 -270,-170 -262,-90 0,-90 0,40"), shade
    )
    half += fill(polygon("-226,40 -212,-250 -224,-256 -190,-330 -156,-256 -166,-250 -150,40"), stone)
    half += brush("-84,-270,26 -136,-300,19 -146,-350,10 -122,-388,1", lit)
    half += fill(polygon("1,-330 -70,-318 -112,-260 -122,-160 -142,-120 -136,40 1,40", 8), stone)
    half += glow(-54, -226, 56, FLOW, 0.6) + fill("M-86,-244L-22,-222Q-40,-202 -70,-212Z", FLOW_CORE)
    half += brush("-100,-262,8 -56,-250,13 -12,-230,9", shade) + fill("M1,-232H-12L-34,-176Q-20,-160 1,-162Z", lit)
    half += fill("M1,-144Q-70,-150 -88,-84H1Z", "#34203c") + fill(
        "M-92,-80Q-104,-130 -84,-166Q-78,-120 -58,-84Z", "#a88088"
    )
    half += "".join(fill(box(x, y, 9, 22, 4), FLOW) for x, y in ((-194, -226), (-194, -160), (-298, -150), (-298, -96)))
    fall = fill("M-44,-112Q0,-126 44,-112L52,40H-52Z", linear(FLOW_CORE, FLOW, "#c8605c"))
    fall += line("M-28,-100v70M-6,-84v100M16,-104v60M32,-70v80", FLOW_CORE, 3, 0.6)
    return mirrored(half) + glow(0, -70, 150, FLOW, 0.5) + fall


def _crater_wall(rng, top, paint, rim):
    """Columns that climb towards both sides of the window."""
    drawing = ""
    for x in range(-20, WIDTH, 44):
        y = top - abs(x - WIDTH / 2) ** 2 / 1500 + rng.uniform(-26, 26)
        drawing += fill(polygon([(x, 0), (x, y), (x + 14, y - 9), (x + 45, y), (x + 45, 0)]), paint)
        drawing += fill(box(x, y, 12, 240), linear((rim, 0.35), (rim, 0)))
    return drawing


def crater_far(rng):
    drawing = sky(-380, "#201428", "#38203c", "#682c48", "#b04c50") + glow(840, -480, 460, FLOW, 0.45)
    for x, y, scale in ((560, -660, 1.3), (1130, -690, 1.5), (820, -830, 1.8)):
        drawing += place(cloud(0, 0, 1, "#40243e", "#84384c"), x, y, (scale * 1.3, scale * 0.6), opacity=0.8)
    drawing += _crater_wall(rng, -440, upright(-800, -300, "#40283f", "#84485c"), "#b06064")
    for x, top in ((350, -570), (1330, -560), (90, -760), (1590, -750)):
        drawing += spot(x, top, 18, 9, "#34203c") + _flow([(x, top), (x - 3, top + 90), (x + 2, -400), (x, -280)], 8)
    for sag in ("M180,-760Q420,-520 650,-580", "M1500,-760Q1260,-520 1030,-580"):
        drawing += line(sag, "#34203c", 3) + line(sag, "#34203c", 8, dashes="9 15")
    drawing += place(tint(_forge(), "#783c54", 0.25), 840, -318, 0.92) + haze(-440, -280, "#94485a", 0.7)
    drawing += fill(box(0, -292, WIDTH, 292), upright(-292, -100, "#b05858", "#7c3c50"))
    drawing += ripples(rng, [(rng.uniform(0, WIDTH), rng.uniform(-288, -150)) for _ in range(120)], 0.6, FLOW)
    return drawing + _crags(rng, -110, 90, upright(-200, 0, "#583850", "#40283f"), "#a05860", 90) + _sparks(rng, 80)


def _terrace(loop, ridge, count, colour, rim):
    """A rank of basalt columns whose tops follow `ridge`."""
    drawing = ""
    for x, _, width, _ in courses(loop, [0], count):
        y = ridge(x) + loop.rng.uniform(-12, 12)
        top = [(x, y), (x + width * 0.3, y - 6), (x + width * 0.7, y - 6), (x + width + 1, y)]
        drawing += fill(polygon(top + [(x + width + 1, 10), (x, 10)]), colour)
        drawing += fill(polygon(top + [(x + width * 0.7, y + 5), (x + width * 0.3, y + 5)]), rim)
        drawing += fill(box(x + width * 0.7, y + 4, width * 0.3, 110), linear(("#281830", 0.28), ("#281830", 0)))
    return loop.repeat(drawing)


def _foreground(loop, colour, rim):
    drawing = _terrace(loop, loop.wave(-190, 34, 7), 60, mix(colour, "#30223a", 0.35), mix(rim, "#30223a", 0.35))
    drawing += _terrace(loop, loop.wave(-100, 30, 9), 50, mix(colour, "#30223a", 0.7), mix(rim, "#30223a", 0.65))
    return drawing + fill(loop.band(-120, 10), linear((EMBER[0], 0), (EMBER[0], 0.3)))


def _snag(x, y, scale, colour, flip):
    boughs = ("0,20,7 2,-30,5 -3,-66,3 5,-100,0.6", "1,-30,3.4 20,-48,2.4 26,-74,0.5", "-1,-50,3 -20,-64,2 -24,-84,0.5")
    return place("".join(brush(spine, colour) for spine in boughs), x, y, scale, flip=flip)


def slopes_near(loop):
    rng, ridge, colour, rim = loop.rng, loop.wave(-256, 58, 4), "#664a68", "#946c80"
    snags = "".join(_snag(x, ridge(x), rng.uniform(0.5, 0.9), colour, rng.random() < 0.5) for x in loop.spread(9, 0.45))
    return loop.repeat(snags) + _terrace(loop, ridge, 76, colour, rim) + _foreground(loop, colour, rim)


def _crane(x, y, colour):
    frame = line(
        polyline("-26,30 0,-110 26,30") + "M-40,-96L84,-122M-14,-36H14L-8,-70M0,-62L50,-114M78,-120v40", colour, 6
    )
    pot = (
        glow(78, -72, 34, FLOW, 0.5)
        + fill("M58,-74H98Q100,-42 78,-42Q56,-42 58,-74Z", colour)
        + spot(78, -74, 18, 4, FLOW)
    )
    return place(frame + pot, x, y)


def _smelter(x, y, colour):
    stack = fill(polygon("-40,30 -32,-40 -14,-58 -11,-112 -16,-122 16,-122 11,-112 14,-58 32,-40 40,30", 3), colour)
    return place(stack + glow(0, -24, 30, FLOW, 0.5) + fill("M-10,-14v-12a10,10 0 0 1 20,0v12Z", FLOW), x, y)


def crater_near(loop):
    ridge, colour, rim = loop.wave(-236, 40, 5), "#54364f", "#905460"
    works = "".join(work(x, ridge(x), colour) for x, work in zip(loop.spread(4), (_crane, _smelter) * 2))
    return loop.repeat(works) + _terrace(loop, ridge, 76, colour, rim) + _foreground(loop, colour, rim)

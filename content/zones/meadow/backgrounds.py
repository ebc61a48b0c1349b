"""The country behind the meadow: morning under the mountains, and evening over the mill lake."""

from dataclasses import dataclass

from assetbuild.draw import box, brush, clip, cloud, ellipse, fill, foliage, glow, hill, line, linear, mix, place
from assetbuild.draw import polygon, spline, spot
from content.zones.common import WIDTH, birds, sky, sunbeams, upright


@dataclass(frozen=True)
class Greenery:
    """The colours of one depth of the landscape: the farther, the paler."""

    land: tuple  # at the ridge, and lower down
    rim: str
    leaves: tuple
    bark: str


MORNING_FAR = Greenery(("#a6dac4", "#d8f0d8"), "#e0f6d8", ("#88c4b4", "#96d0b8", "#aedec0"), "#90b8b0")
MORNING_FIELDS = Greenery(("#b0e0a8", "#d4f0c4"), "#e8fac8", ("#7cc0a4", "#90d0a4", "#b0e2b0"), "#90b0a0")
MORNING_NEAR = Greenery(("#a4dc90", "#c4eaac"), "#e8fac0", ("#6cb898", "#84cc94", "#a8e0a0"), "#90a890")
MORNING_HEDGE = Greenery(("#78c088", "#4c8c88"), "#9cdc84", ("#62b47c", "#7cc878", "#9cdc84"), "#80a080")
EVENING_FAR = Greenery(("#c0b4c4", "#ecd0b8"), "#ffe0b8", ("#a8a0bc", "#b8acc0", "#d4bcbc"), "#a898b0")
EVENING_FIELDS = Greenery(("#ccc890", "#e8dca4"), "#fff0b8", ("#94a898", "#acb894", "#d4d09c"), "#a09890")
EVENING_NEAR = Greenery(("#bcc878", "#d4d48c"), "#fcf0a8", ("#80a084", "#a0b87c", "#d4d484"), "#988878")
EVENING_HEDGE = Greenery(("#7ca474", "#546c80"), "#c0cc74", ("#689470", "#88b06c", "#bccc74"), "#807870")


def _mountain(x, base, reach, height, tones, snow):
    def shape(*corners, radius=0):
        return polygon([(x + across * reach, base - up * height) for across, up in corners], radius)

    lit, haze, shade = tones
    body = shape((-1, 0), (-0.5, 0.52), (-0.36, 0.56), (0, 1), (0.26, 0.68), (0.4, 0.66), (1, 0), radius=24)
    flank = shape((0, 1), (-0.05, 0.72), (0.09, 0.56), (0.02, 0.36), (0.2, 0), (1, 0), (1, 1))
    cap = shape(
        (-0.3, 0.72), (-0.15, 0.76), (-0.08, 0.68), (-0.02, 0.8), (0.08, 0.7), (0.14, 0.8), (0.3, 0.74), (0, 1.3)
    )
    return fill(body, linear(lit, haze)) + clip(
        body, fill(cap, snow, 0.8) + fill(flank, linear((shade, 0.45), (shade, 0)))
    )


def _tree(rng, x, y, scale, greenery):
    drawing = brush("0,4,9 2,-24,5.5 -2,-60,4", greenery.bark) + brush("1,-28,3.5 16,-46,2.5 22,-62,2", greenery.bark)
    for clump in ((0, -92, 32, 26), (-24, -66, 26, 19), (24, -66, 28, 20)):
        drawing += foliage(rng, *clump, greenery.leaves, 9)
    return place(drawing, x, y, scale)


def _poplar(rng, x, y, scale, greenery):
    return place(brush("0,4,6 0,-40,4", greenery.bark) + foliage(rng, 0, -78, 19, 58, greenery.leaves, 15), x, y, scale)


def _wooded_hill(rng, heights, greenery, trees, scale):
    ridge = [(-40 + index * (WIDTH + 80) / (len(heights) - 1), -height) for index, height in enumerate(heights)]
    drawing = hill(ridge, 10, upright(-max(heights), 130 - max(heights), *greenery.land), greenery.rim)
    for x, y in sorted(rng.sample(spline(ridge, 24), trees), key=lambda point: point[1]):
        drawing += _tree(rng, x, y + rng.uniform(5, 22), scale * rng.uniform(0.75, 1.25), greenery)
    return drawing


def _tree_keep(rng, greenery, wall="#c0b6a4", shade="#a4a4a4"):
    """The keep that every stage leads to, far off."""
    drawing = brush("0,-64,7 -22,-84,4.5 -34,-100,3", wall) + brush("0,-64,7 20,-86,4.5 34,-100,3", shade)
    drawing += fill("M-44,22Q-18,-6 -18,-44Q-18,-70 -12,-96H12Q18,-70 18,-44Q18,-6 46,22Z", wall)
    drawing += fill("M6,-96H12Q18,-70 18,-44Q18,-6 46,22H18Q6,-30 6,-96Z", shade)
    drawing += fill("M-9,6v-16a8,8 0 0 1 16,0v16Z", "#8890a0") + line("M-21,-31Q0,-26 21,-31", "#9898a0", 3)
    drawing += spot(-6, -44, 3.4, 5, "#fff4c0") + spot(7, -62, 3, 4.4, "#fff4c0")
    drawing += line("M0,-120v-36", "#98a4ac", 2) + fill("M0,-156q12,-2 22,6q-12,5 -22,5Z", "#f4b498")
    clumps = ((0, -114, 34, 21), (-32, -98, 24, 15), (32, -98, 24, 15))
    return drawing + "".join(foliage(rng, *clump, greenery.leaves, 9) for clump in clumps)


def _windmill(wall, shade, roof):
    sail = line("M0,0V-78", roof, 3) + fill(box(2, -78, 17, 58, 2), "#fff4dc", 0.85)
    sail += line("M2,-64h17M2,-49h17M2,-34h17", roof, 1, 0.6)
    drawing = fill("M-30,20L-17,-84H17L30,20Z", wall) + fill("M6,-84H17L30,20H12Z", shade)
    drawing += fill("M-22,-82Q-16,-112 0,-114Q16,-112 22,-82Z", roof) + fill("M-9,8v-15a7,7 0 0 1 14,0v15Z", roof)
    sails = "".join(place(sail, -3, -90, rotate=angle) for angle in range(28, 360, 90))
    return drawing + spot(-3, -44, 4, 5.5, "#fff0a8") + sails + spot(-3, -90, 5, 5, roof)


def _cottage(wall, roof):
    drawing = fill(box(-30, -30, 60, 40), wall) + fill(box(14, -64, 9, 24), mix(wall, roof, 0.5))
    drawing += fill(polygon("-40,-26 -22,-56 22,-56 40,-26", 7), roof) + fill("M-6,10v-22a6,6 0 0 1 12,0v22Z", roof)
    return drawing + "".join(fill(box(x, -19, 9, 9, 2), "#fff0a8") for x in (-23, 14))


def morning_far(rng):
    drawing = sky(-300, "#3c9cec", "#4fb0f0", "#86d0f6", "#cdeef6", "#fdf6d4") + glow(330, -690, 470, "#fffbd8", 0.9)
    for x, y, scale, opacity in ((930, -440, 1.25, 0.5), (380, -440, 0.75, 0.55), (1560, -450, 1, 0.5)):
        drawing += cloud(x, y, scale, opacity=opacity)
    for x, reach, height in ((90, 260, 200), (470, 240, 190), (980, 220, 160), (810, 270, 245), (1370, 280, 205)):
        drawing += _mountain(x, -295, reach, height, ("#8cb8e6", "#d4ecee", "#7098d4"), "#f4faff")
    clouds = ((660, -590, 0.95), (990, -625, 0.55), (1270, -570, 0.85), (110, -600, 0.7), (1590, -660, 0.6))
    drawing += "".join(cloud(*at) for at in clouds + ((520, -840, 0.7), (1120, -800, 1.1)))
    drawing += place(_tree_keep(rng, MORNING_FAR), 1200, -376, 0.85)
    drawing += _wooded_hill(rng, (385, 360, 388, 345, 352, 378, 338, 382, 362, 350, 380), MORNING_FAR, 46, 0.22)
    drawing += _wooded_hill(rng, (290, 312, 286, 270, 296, 310, 280, 300), MORNING_FIELDS, 16, 0.32)
    river = "M760,-278C700,-256 850,-246 780,-214C700,-180 560,-130 600,0H900C800,-110 930,-170 890,-222"
    drawing += fill(river + "C860,-256 750,-258 776,-281Z", linear("#d4f2f4", "#9cdcec"))
    drawing += birds("#6c98c8", (1060, -530, 1), (1088, -544, 0.8), (1106, -522, 0.7))
    return drawing + sunbeams((170, 46), (290, 24), (370, 54))


def evening_far(rng):
    drawing = sky(-340, "#6478cc", "#8c94dc", "#d4acd4", "#fcc4ac", "#ffe8a8") + glow(560, -420, 460, "#fff0b8", 0.9)
    drawing += glow(560, -440, 130, "#fffbe0", 1) + fill(ellipse(560, -440, 50), "#fffbe4")
    clouds = ((330, -560, 1), (850, -610, 0.8), (1300, -600, 1.2), (60, -660, 0.7), (700, -830, 1), (1380, -850, 0.7))
    for x, y, scale in clouds + ((730, -452, 0.6), (1620, -500, 0.7)):
        drawing += place(cloud(0, 0, 1, "#ffe8d4", "#f0b0b4"), x, y, (scale * 1.25, scale * 0.75), opacity=0.9)
    for x, reach, height in ((130, 300, 170), (1010, 250, 130), (1480, 340, 210)):
        drawing += _mountain(x, -330, reach, height, ("#b09cd0", "#f4ccb8", "#8c7cc0"), "#ffe4d8")
    drawing += place(_tree_keep(rng, EVENING_FAR, "#c0a4a8", "#a890a8"), 290, -392, 0.7)
    drawing += _wooded_hill(rng, (380, 400, 388, 356, 352, 366, 384, 372, 390, 376), EVENING_FAR, 40, 0.2)
    drawing += fill(box(0, -338, WIDTH, 338), upright(-338, -180, "#ffe8b8", "#e4c0c8", "#b0b0dc"))
    for row in range(16):
        x, y, half = 560 + rng.uniform(-26, 26), -332 + row * 7, rng.uniform(20, 44) + row * 2
        drawing += brush([(x - half, y, 0.3), (x, y, 1.9), (x + half, y, 0.3)], "#fffbe0", 0.8)
    drawing += place(_windmill("#ecd4b8", "#c8acac", "#a88090"), 1180, -384, 1.05)
    drawing += _wooded_hill(rng, (330, 300, 232, 190, 200, 286, 378, 366, 322, 340), EVENING_FIELDS, 18, 0.32)
    return drawing + birds("#8c74a8", (690, -530, 1.1), (724, -548, 0.9), (748, -520, 0.8), (780, -540, 0.6))


def _rolling_land(loop, greenery, ridge):
    land = fill(loop.band(ridge, 10), upright(-290, -170, *greenery.land))
    return land + fill(loop.band(ridge, lambda x: ridge(x) + 6), greenery.rim, 0.6)


def _copses(loop, greenery, ridge, tree):
    rng, drawing = loop.rng, ""
    for middle in loop.spread(6):
        for offset, scale in rng.sample(((-46, 0.55), (48, 0.48), (88, 0.62)), rng.randint(1, 2)) + [(0, 0.85)]:
            x = middle + offset
            drawing += tree(rng, x, ridge(x) + 18, scale * rng.uniform(0.85, 1.25), greenery)
    return loop.repeat(drawing)


def _hedgerow(loop, greenery):
    """Hedges that peep over low ground, and sink into a cool shade that makes pits look deep."""
    rng, drawing = loop.rng, ""
    swell = loop.wave(-196, 30, 5)
    for x in loop.spread(46):
        drawing += foliage(rng, x, swell(x), 42, rng.uniform(22, 32), greenery.leaves)
    drawing = fill(loop.band(swell, 10), greenery.leaves[0]) + loop.repeat(drawing)
    for level, depth in ((-140, 0.3), (-88, 0.55), (-34, 0.8)):
        tones = [mix(tone, greenery.land[1], depth) for tone in greenery.leaves]
        clumps = "".join(foliage(rng, x, level + rng.uniform(-12, 12), 54, 30, tones) for x in loop.spread(30))
        drawing += fill(loop.band(level, 10), tones[0]) + loop.repeat(clumps)
    return drawing


def _wildflowers(loop, ridge, colours):
    rng = loop.rng
    dots = [spot(x, ridge(x) + rng.uniform(14, 60), 2, 1.4, rng.choice(colours), 0.85) for x in loop.spread(170)]
    return loop.repeat("".join(dots))


def morning_near(loop):
    ridge = loop.wave(-262, 30, 4)
    cottage = place(_cottage("#f0ecd4", "#d8b494"), 1370, ridge(1370) + 4, 0.9)
    drawing = cottage + _rolling_land(loop, MORNING_NEAR, ridge)
    drawing += _wildflowers(loop, ridge, ("#fff", "#fff2a0", "#ffd0e0"))
    return drawing + _copses(loop, MORNING_NEAR, ridge, _tree) + _hedgerow(loop, MORNING_HEDGE)


def _haystack(x, y, scale):
    shape = "M-26,0C-28,-30 -12,-44 0,-46C12,-44 28,-30 26,0Q0,6 -26,0Z"
    shading = spot(22, -12, 18, 40, "#c8a868", 0.6) + line("M-26,-16Q0,-9 26,-16M-19,-32Q0,-26 19,-32", "#c8a868", 1.6)
    return place(line("M0,-44v-12", "#988878", 2) + fill(shape, "#f0d488") + clip(shape, shading), x, y, scale)


def evening_near(loop):
    rng, ridge = loop.rng, loop.wave(-252, 26, 3)
    stacks = "".join(_haystack(x, ridge(x) + rng.uniform(14, 26), rng.uniform(0.6, 0.9)) for x in loop.spread(9, 0.45))
    drawing = _rolling_land(loop, EVENING_NEAR, ridge) + _wildflowers(loop, ridge, ("#f08870", "#fff2b0"))
    return drawing + loop.repeat(stacks) + _copses(loop, EVENING_NEAR, ridge, _poplar) + _hedgerow(loop, EVENING_HEDGE)

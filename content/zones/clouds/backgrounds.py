"""The open sky: drifting isles under a rainbow, and the citadel of the sun at dusk."""

from assetbuild.draw import blur, box, brush, clip, cloud, ellipse, fill, foliage, glow, line, linear, mirrored, mix
from assetbuild.draw import place, polar, polygon, puff, ring, spark, spot
from content.zones.common import WIDTH, birds, sky, stars, sunbeams

# Lit stone, shaded stone, roofs and rock.
MORNING = ("#fff0e4", "#dcc0dc", "#f8d498", "#a898dc")
DUSK = ("#f8c8c0", "#b888bc", "#ffd890", "#8068b8")


def _billow(rng, x, y, radius, light, shade):
    shape = puff(ring(rng, x, y, radius, radius * 0.56, 10), 0.56)
    lit = puff(ring(rng, x - radius * 0.12, y - radius * 0.2, radius, radius * 0.5, 11), 0.56)
    return fill(shape, shade) + clip(shape, fill(lit, linear(light, mix(light, shade, 0.3), shade)))


def _cloud_sea(rng, light, shade, deep):
    """Ranks of cloud that grow as they come nearer."""
    drawing = ""
    for rank, (level, radius) in enumerate(((-322, 34), (-288, 52), (-232, 74), (-150, 98), (-40, 124))):
        low, high = mix(shade, deep, rank / 4), mix(light, deep, rank / 6)
        drawing += fill(box(0, level, WIDTH, -level), low)
        for x in range(-20, WIDTH + radius, int(radius * 1.4)):
            drawing += _billow(
                rng, x, level + rng.uniform(-0.2, 0.2) * radius, radius * rng.uniform(0.8, 1.2), high, low
            )
    return drawing


def _thunderhead(rng, x, scale, light, shade):
    heaps = ((10, -230, 70), (-40, -170, 84), (60, -140, 80), (-90, -80, 96), (20, -70, 110), (130, -40, 90))
    return place("".join(_billow(rng, *heap, light, shade) for heap in heaps), x, -300, scale)


def _tower(x, half, height, tones):
    lit, shade, roof, _ = tones
    bulge, waist = half * 1.6, -half * 1.5
    dome = f"M{-half - 2},0C{-bulge},{waist} -2,{waist} 0,{-half * 2.7}C2,{waist} {bulge},{waist} {half + 2},0Z"
    drawing = fill(box(-half, 0, 2 * half, height), lit) + fill(box(half * 0.3, 0, half * 0.7, height), shade)
    drawing += fill(dome, linear(mix(roof, "#fff", 0.4), roof, mix(roof, shade, 0.6), towards=(1, 0.3)))
    drawing += "".join(fill(box(-half * 0.45, y, half * 0.5, 16, 5), shade) for y in range(12, int(height) - 16, 38))
    return place(drawing + line(f"M{-half - 2},1H{half + 2}", lit, 3), x, -height)


def _isle(rng, tones, towers):
    """About 200 wide, with its lawn at the origin and a fall of water."""
    lit, shade, _, stone = tones
    keel = polygon("-100,0 100,0 84,34 62,42 46,84 26,72 2,128 -24,76 -44,88 -62,42 -86,30", 5)
    facets = fill(polygon("30,0 10,50 2,130 110,130 110,0"), "#5848a8", 0.2) + fill(
        polygon("-50,0 -44,88 -22,40"), lit, 0.2
    )
    drawing = "".join(_tower(*tower, tones) for tower in towers)
    lawn = puff("-100,2 -66,-5 -30,-8 10,-6 56,-7 100,2 70,10 36,15 0,12 -34,16 -70,10", 0.8)
    leaves = (mix(stone, shade, 0.4), shade, mix(shade, lit, 0.5))
    drawing += "".join(foliage(rng, x, -10, 17, 13, leaves, 8) for x in (-78, -56, 72))
    drawing += (
        fill(keel, linear(stone, mix(stone, shade, 0.6))) + clip(keel, facets) + fill(lawn, mix(shade, stone, 0.25))
    )
    return drawing + fill(box(52, 0, 13, 190, 4), linear("#f0f8ff", ("#e0f0ff", 0.6), ("#e0f0ff", 0)))


def _rainbow(x, y, radius):
    hues = ("#ff90a8", "#ffc890", "#fff8a8", "#a8f0c8", "#98c8ff", "#c0a0f8")
    return blur("".join(line(ellipse(x, y, radius - 11 * index), hue, 12, 0.42) for index, hue in enumerate(hues)), 3)


def _balloon(x, y, scale):
    envelope = "M-7,26C-44,-4 -26,-34 0,-34C26,-34 44,-4 7,26Z"
    gores = spot(0, -4, 19, 34, "#fff0e4") + spot(0, -4, 7, 34, "#f0a8b8") + spot(30, 4, 18, 40, "#9080d0", 0.25)
    basket = line("M-6,26l2,10M6,26l-2,10", "#b898b8", 1) + fill(box(-5, 35, 10, 7, 2), "#c8a0a8")
    return place(fill(envelope, "#f0a8b8") + clip(envelope, gores) + basket, x, y, scale)


def morning_far(rng):
    drawing = sky(-320, "#6070d8", "#7c88e4", "#9c9cec", "#d0b0e8", "#ffd4bc") + glow(340, -640, 420, "#fff0d0", 0.75)
    drawing += _rainbow(900, -230, 430)
    for x, scale in ((130, 1.1), (1530, 1.25), (640, 0.5)):
        drawing += place(_thunderhead(rng, x, scale, "#ffe4d8", "#dcb4e0"), opacity=0.85)
    drawing += "".join(
        place(cloud(0, 0, 1, "#f4d8ec", "#c8b0ec"), x, y, (1.6, 0.4), opacity=0.6)
        for x, y in ((620, -800), (1300, -860))
    )
    drawing += _cloud_sea(rng, "#ffe8d8", "#e4bce0", "#b0a0e4")
    for x, y, scale, opacity in (
        (760, -440, 0.36, 0.6),
        (1370, -610, 0.42, 0.65),
        (470, -490, 0.66, 0.85),
        (70, -720, 0.5, 0.7),
    ):
        drawing += place(_isle(rng, MORNING, ((-14, 12, 56), (16, 16, 30))), x, y, scale, opacity=opacity)
    drawing += place(_isle(rng, MORNING, ((-36, 12, 62), (34, 13, 48), (0, 19, 96))), 1100, -470, 1.1, opacity=0.85)
    drawing += _balloon(690, -620, 0.75) + _balloon(1290, -440, 0.45)
    return (
        drawing
        + birds("#fff4ec", (880, -560, 1), (908, -574, 0.8), (926, -552, 0.7))
        + sunbeams((200, 40), (330, 26), opacity=0.22)
    )


def _sun(x, y):
    rays = "".join(
        fill(polygon([(x, y), polar(900, angle - 3.5, x, y), polar(900, angle + 3.5, x, y)]), "#ffe0b0", 0.07)
        for angle in range(0, 360, 18)
    )
    halo = line(ellipse(x, y, 196), "#ffe8b8", 3, 0.5) + line(ellipse(x, y, 210), "#ffe8b8", 4, 0.5, "1 16")
    return blur(rays, 2) + glow(x, y, 440, "#ffc8a8", 0.7) + halo + spot(x, y, 150, 150, linear("#fff0c8", "#ffc8a8"))


def _citadel(rng):
    lit, shade, *_ = DUSK
    arches = "".join(fill(box(x, -26, 13, 30, 6), shade) for x in range(8, 170, 24))
    wing = _tower(150, 13, 78, DUSK) + _tower(104, 17, 116, DUSK) + _tower(52, 16, 160, DUSK)
    wing += fill(box(0, -40, 176, 42), mix(lit, shade, 0.3)) + arches
    keep = _tower(0, 32, 178, DUSK) + fill(box(-14, -54, 28, 66, 14), "#fff0c0") + spark(0, -272, 16, "#fff8dc")
    return mirrored(wing) + keep + place(_isle(rng, DUSK, ()), 0, 0, (1.9, 1))


def dusk_far(rng):
    drawing = sky(-320, "#2c2470", "#483890", "#7c54b0", "#c478b4", "#fcb0a0") + stars(rng, 200, -460) + _sun(900, -500)
    drawing += _thunderhead(rng, 220, 1.3, "#d898c0", "#7c5cac") + _thunderhead(rng, 1500, 1.15, "#e8a4bc", "#8460b0")
    drawing += _cloud_sea(rng, "#ffc4b0", "#b880bc", "#7058ac")
    for x, y, scale in ((520, -540, 0.48), (1270, -590, 0.4), (610, -400, 0.28), (1200, -430, 0.3)):
        drawing += place(_isle(rng, DUSK, ((0, 14, 64),)), x, y, scale, opacity=0.8)
    comet = brush("380,-700,0.3 440,-668,1.4 480,-646,2.4", "#fff0e0", 0.7)
    return drawing + comet + place(_citadel(rng), 900, -416, 0.95)


def _aqueduct(lit, shade):
    """A few arches and a tower, standing in the cloud."""
    spans = "".join(f"M{x},0V-250a22,22 0 0 1 44,0V0Z" for x in (-86, -22, 42))
    body = "M-104,0V-280L-92,-296H70L82,-282L104,-276V0Z"
    drawing = place(fill(body + spans, shade, holes=True), 6) + fill(body + spans, lit, holes=True)
    return (
        drawing
        + line("M-94,-286H72", shade, 2.4)
        + _tower(-116, 17, 318, (lit, shade, mix(lit, "#ffd890", 0.55), shade))
    )


def _cloud_banks(loop, stone, light, shade, deep):
    rng = loop.rng
    drawing = loop.repeat(
        "".join(
            place(_aqueduct(*stone), x, rng.uniform(-46, -16), flip=index % 2)
            for index, x in enumerate(loop.spread(3, 0.2))
        )
    )
    for rank, (level, count) in enumerate(((-196, 22), (-122, 19), (-44, 16))):
        low, high, swell = mix(shade, deep, rank / 2), mix(light, deep, rank / 2.8), loop.wave(level, 24, 4)
        billows = "".join(_billow(rng, x, swell(x), rng.uniform(62, 84), high, low) for x in loop.spread(count))
        drawing += fill(loop.band(swell, 10), low) + loop.repeat(billows)
    return drawing


def morning_near(loop):
    return _cloud_banks(loop, ("#d8c0e8", "#b8a4dc"), "#ecccec", "#b4a0e4", "#8480d0")


def dusk_near(loop):
    return _cloud_banks(loop, ("#a47cbc", "#8064ac"), "#c890c4", "#8464b4", "#4c3c8c")

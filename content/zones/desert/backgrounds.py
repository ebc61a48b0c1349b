"""The country behind the desert: noon over the mesas and the domed city, and dusk in the valley of the watchers."""

from math import sin, tau

from assetbuild.draw import box, brush, clip, ellipse, fill, glow, line, linear, mirrored, mix, place, polygon, spot
from content.zones.common import WIDTH, birds, frond, haze, ripples, sky, stars, upright

# Rock in the sun, in shade, and at its hazy foot.
NOON_FAR = ("#d4c4d4", "#b8b8d8", "#e4ece0")
NOON_MESAS = ("#f0b4a0", "#c898b0", "#f0e0d0")
DUSK_FAR = ("#c080ac", "#a870a8", "#f0a8a4")
DUSK_MESAS = ("#b06898", "#7c5094", "#c888ac")


def _wisp(x, y, length, colour, opacity=0.7):
    streaks = ((0, 0, 1, 9), (0.3, -13, 0.55, 8), (-0.35, 12, 0.6, 5))
    drawing = ""
    for shift, drop, share, radius in streaks:
        middle, half = x + shift * length, share * length
        drawing += brush(
            [(middle - half, y + drop + 4, 0.5), (middle, y + drop, radius), (middle + half, y + drop + 3, 0.5)], colour
        )
    return place(drawing, opacity=opacity)


def _banded(rng, shape, x, base, half, height, tones):
    """Rock inside a shape: level beds, gullies, and a flank in shade."""
    lit, shade, foot = tones
    marks = "".join(
        fill(box(x - 3 * half, base - height * share, 6 * half, rng.uniform(4, 13)), tone, 0.25)
        for share, tone in ((0.95, "#fff"), (0.82, shade), (0.68, "#fff"), (0.55, shade), (0.4, shade), (0.3, "#fff"))
    )
    flank = [(0.45, 1.1), (0.38, 0.8), (0.55, 0.74), (0.5, 0.45), (1.1, 0), (4, 0), (4, 1.1)]
    marks += fill(polygon([(x + across * half, base - up * height) for across, up in flank]), shade, 0.75)
    for _ in range(int(half / 12)):
        left, top = x + rng.uniform(-0.9, 0.4) * half, base - height * rng.uniform(0.8, 0.96)
        marks += brush(
            [(left, top, 0.6), (left - 1, top + height * 0.16, 2.6), (left - 3, top + height * 0.36, 0.5)], shade, 0.5
        )
    marks += fill(shape, upright(base - height * 0.6, base, (foot, 0), foot))
    return fill(shape, lit) + clip(shape, marks)


def _mesa(rng, x, base, half, height, tones):
    spread = height * 0.5
    left = [(-half - spread, 0), (-half - 14, 0.42), (-half - 6, 0.76), (-half + 4, 0.8), (-half + 4, 1)]
    right = [(half * 0.3, 1), (half * 0.4, 0.94), (half - 2, 0.94), (half + 10, 0.45), (half + spread, 0)]
    shape = polygon([(x + across, base - up * height) for across, up in left + right], 6)
    return _banded(rng, shape, x, base, half, height, tones)


def _arch(rng, tones):
    shape = "M-210,0Q-150,-60 -146,-150Q-140,-236 -50,-250Q60,-266 120,-220Q160,-180 156,-110Q164,-50 220,0H70"
    shape += "Q96,-70 84,-140Q66,-204 -10,-200Q-80,-190 -84,-120Q-86,-50 -56,0Z"
    return _banded(rng, shape, 0, 0, 200, 255, tones)


def _tower(x, width, height, wall, shade, dome):
    half = width / 2
    onion = f"M{-half},0C{-half * 1.5},{-half * 1.2} -2,{-half * 1.4} 0,{-half * 2.2}"
    onion += f"C2,{-half * 1.4} {half * 1.5},{-half * 1.2} {half},0Z"
    drawing = fill(box(-half, 0, width, height), wall) + fill(box(half * 0.4, 0, half * 0.6, height), shade)
    drawing += fill(onion, linear(mix(dome, "#fff", 0.5), dome, mix(dome, "#48609c", 0.3), towards=(1, 0.3)))
    drawing += line(f"M{-half - 2},1H{half + 2}M0,{-half * 2.2}v-7", mix(wall, "#f0c060", 0.6), 2.4)
    return place(drawing + fill("M-4,24v-9a3,4 0 0 1 6,0v9Z", mix(shade, "#605080", 0.4)), x, -height)


def _city(wall, shade, dome):
    towers = ((-52, 14, 132), (58, 14, 116), (0, 62, 84), (-92, 32, 58), (96, 36, 52))
    drawing = "".join(_tower(*tower, wall, shade, dome) for tower in towers) + fill(box(-136, -34, 272, 60), wall)
    drawing += "".join(fill(box(x, -40, 9, 8), wall) for x in range(-136, 136, 16))
    drawing += line("M-134,-27H134", shade, 2)
    return drawing + fill("M-13,10V-10Q-13,-20 0,-26Q13,-20 13,-10V10Z", mix(shade, "#605080", 0.3))


def _far_palm(x, y, scale, colour):
    crown = "".join(frond(8, -84, 46, angle, colour, 0.45) for angle in (-170, -140, -105, -70, -35, -5))
    return place(brush("0,6,4.5 1,-40,3.4 8,-84,2.6", mix(colour, "#a08078", 0.5)) + crown, x, y, scale)


def _dunes(crests, base, lit, shade):
    """Knife-edged dunes, each an (x, reach, height), with the lee in shade."""
    drawing = ""
    for x, reach, height in crests:
        lee = "M0,-100C25,-96 50,-20 110,0V60H10C50,-10 -34,-50 0,-100Z"
        dune = fill("M-130,0C-70,-14 -40,-92 0,-100C25,-96 50,-20 110,0V60H-130Z", lit)
        dune += fill(lee, linear(shade, (shade, 0.7), (shade, 0)))
        drawing += place(dune, x, base, (reach / 100, height / 100))
    return drawing


def _dune_sea(rng, base, height, lit, shade):
    crests = [
        (x + rng.uniform(-50, 50), rng.uniform(150, 230), height * rng.uniform(0.6, 1.2))
        for x in range(WIDTH, -200, -270)
    ]
    return fill(box(0, base, WIDTH, -base), lit) + _dunes(crests, base, lit, shade)


def noon_far(rng):
    drawing = sky(-320, "#1c98c8", "#30b4d4", "#6cd4dc", "#b4ece4", "#f4f8dc") + glow(420, -620, 420, "#fffce0", 0.8)
    drawing += "".join(
        spot(420, -620, size, size, "#fffef0", opacity) for size, opacity in ((104, 0.14), (74, 0.25), (48, 1))
    )
    for at in ((800, -610, 130), (1330, -660, 170), (90, -540, 120), (640, -850, 160), (1240, -830, 110)):
        drawing += _wisp(*at, "#fff", 0.6)
    for x, half, height in ((60, 90, 150), (400, 70, 120), (720, 110, 110), (960, 20, 150), (1400, 120, 140)):
        drawing += _mesa(rng, x, -310, half, height, NOON_FAR)
    for x, half, height in ((190, 84, 240), (330, 15, 190), (1560, 100, 260), (1420, 17, 200)):
        drawing += _mesa(rng, x, -290, half, height, NOON_MESAS)
    drawing += place(_arch(rng, NOON_MESAS), 690, -290, 0.9) + place(
        _city("#fcf0dc", "#dcccd0", "#5cccc8"), 1130, -340, 1.1
    )
    drawing += _dune_sea(rng, -296, 44, "#f8ecd0", "#dcccd4")
    drawing += "".join(_far_palm(x, -306, scale, "#94c8b4") for x, scale in ((950, 0.5), (985, 0.66), (1300, 0.6)))
    drawing += _dune_sea(rng, -190, 70, "#f8e4c0", "#dcc0c8") + _dune_sea(rng, -60, 90, "#f4dcb4", "#d4b0bc")
    return drawing + birds("#4890b0", (1000, -560, 1.3), (1044, -590, 1), (968, -604, 0.8))


def _watcher(tones):
    """A seated fennec as tall as a mesa, carved by people long gone."""
    lit, shade, foot = tones
    half = "M1,-236Q-14,-238 -24,-232Q-44,-292 -92,-310Q-104,-246 -56,-206L-66,-184Q-48,-168 -34,-162"
    half += "Q-54,-130 -52,-96Q-88,-70 -80,-26H-96V30H1Z"
    carving = fill("M-34,-226Q-50,-272 -83,-292Q-88,-248 -52,-216Z", shade) + line(
        "M-34,-110L-30,-30M-92,-24H0", shade, 3
    )
    carving += line("M-36,-156Q-20,-136 0,-134", "#68a0b4", 9) + line("M-8,-100V-30", shade, 3)
    eyes = glow(-22, -200, 20, "#90f8e8", 0.7) + fill("M-35,-205Q-20,-209 -12,-195Q-28,-192 -35,-205Z", "#c0fff0")
    body = mirrored(fill(half, lit) + carving) + place(fill(half, shade, 0.5), flip=True)
    muzzle = fill(polygon("-8,-184 8,-184 0,-174", 2), shade) + line(
        "M-12,-169Q-3,-166 0,-175Q3,-166 12,-169", shade, 2
    )
    return body + muzzle + mirrored(eyes + fill(half, upright(-130, 10, (foot, 0), foot)))


def dusk_far(rng):
    drawing = sky(-330, "#242868", "#3c3888", "#7450a0", "#d070a0", "#ffb890")
    drawing += stars(rng, 90, -500, "#fff4e0")
    drawing += glow(840, -420, 440, "#ffc8a0", 0.7) + fill(ellipse(840, -420, 128), linear("#fff4c8", "#ffb098"))
    for at in ((720, -450, 150), (990, -500, 120), (230, -600, 150), (1440, -630, 170)):
        drawing += _wisp(*at, "#e890ac", 0.75)
    for x, half, height in ((330, 90, 130), (660, 16, 100), (1030, 30, 80), (1350, 100, 140)):
        drawing += _mesa(rng, x, -315, half, height, DUSK_FAR)
    drawing += place(_city("#b878a8", "#a068a0", "#8878b4"), 840, -332, 0.6)
    for x, half, height in ((130, 120, 300), (1560, 130, 320), (310, 16, 220)):
        drawing += _mesa(rng, x, -280, half, height, DUSK_MESAS)
    drawing += "".join(place(_watcher(DUSK_MESAS), x, -300, scale) for x, scale in ((510, 0.92), (1190, 1.04)))
    drawing += _dune_sea(rng, -292, 40, "#c890b4", "#9c70a8") + _dune_sea(rng, -180, 70, "#b480b0", "#8460a0")
    return drawing + _dune_sea(rng, -60, 90, "#a074a8", "#745898") + haze(-300, 0, "#7c5c9c", 0.4)


def _near_dunes(loop, base, height, count, lit, shade):
    rng = loop.rng
    crests = [(x, rng.uniform(190, 270), height * rng.uniform(0.65, 1.15)) for x in loop.spread(count)]
    marks = ripples(rng, [(x, base + rng.uniform(-8, 40)) for x in loop.spread(50)], 0.45, shade)
    dunes = "".join(loop.repeat(_dunes([crest], base, lit, shade)) for crest in crests)
    return fill(loop.band(base, 10), lit) + dunes + loop.repeat(marks)


def _canyon(loop, top, bottom):
    """Terraces that step down into shade, for pits to look into."""
    drawing = ""
    for index, level in enumerate((-168, -120, -74, -30)):
        tone = mix(top, bottom, index / 3)
        edge = loop.teeth(loop.wave(level, 8, 5), -12, 14, lambda share: min(1, 3 * sin(tau / 2 * share)))
        drawing += fill(loop.band(edge, 10), tone) + line(loop.trace(edge), mix(tone, "#fff", 0.18), 3)
    return drawing


def _far_cactus(x, y, scale, colour):
    return place(
        line("M0,0V-62", colour, 11) + line("M0,-20Q-17,-20 -17,-42M0,-30Q16,-30 16,-50", colour, 8), x, y, scale
    )


def _caravan(colour, cloth):
    camel = fill("M-18,-22Q-16,-40 -6,-36Q2,-44 10,-30Q17,-28 17,-42Q22,-48 30,-41L23,-38Q24,-20 10,-18H-14Z", colour)
    camel += line("M-15,-20L-18,2M-10,-20L-8,2M6,-20L4,2M10,-20L14,2", colour, 2.6) + fill(
        box(-10, -38, 14, 14, 3), cloth
    )
    return "".join(place(camel, x, 0, scale) for x, scale in ((0, 0.9), (-56, 0.85), (-104, 0.6)))


def noon_near(loop):
    rng, green = loop.rng, "#84bca8"
    palms = "".join(_far_palm(x, -226, rng.uniform(0.85, 1.3), green) for x in (300, 356, 470, 1490, 1550))
    pool = spot(400, -224, 120, 9, "#8cdcd8") + ripples(rng, [(370, -225), (440, -222)], 0.8)
    cacti = "".join(_far_cactus(x, -222, rng.uniform(0.5, 0.95), "#a4c4ac") for x in (90, 720, 770, 1230, 1800, 1900))
    drawing = _near_dunes(loop, -228, 66, 5, "#f8e0b8", "#d8b4bc")
    drawing += loop.repeat(pool + palms + cacti + place(_caravan("#c8a0a4", "#8cccc8"), 1060, -232))
    return drawing + _canyon(loop, "#e0b8ac", "#946484")


def _broken_column(rng, x, colour, light):
    height = rng.uniform(50, 130)
    shape = polygon([(-13, 0), (-12, -height), (-2, -height - 9), (3, -height + 3), (12, -height + 8), (13, 0)], 2)
    flutes = line("M-9,0V-150", light, 4) + line("M0,0V-150M7,0V-150", light, 1.2, 0.5)
    return place(fill(shape, colour) + clip(shape, flutes), x, -208, rotate=rng.uniform(-9, 9))


def dusk_near(loop):
    rng, colour = loop.rng, "#584070"
    columns = "".join(_broken_column(rng, x, colour, "#a874a8") for x in (200, 262, 340, 1130, 1200, 1690))
    cacti = "".join(_far_cactus(x, -218, rng.uniform(0.6, 1.1), "#444870") for x in (560, 620, 900, 1450, 1930))
    drawing = _near_dunes(loop, -226, 62, 5, "#84608c", "#5c4478") + loop.repeat(columns + cacti)
    return drawing + fill(loop.band(loop.wave(-214, 6, 7), 10), "#785884") + _canyon(loop, "#684c7c", "#342858")

"""The forest behind the jungle: morning mist at the great falls, and orchid twilight over the temple."""

from assetbuild.draw import (
    blur,
    box,
    brush,
    clip,
    ellipse,
    fill,
    foliage,
    glow,
    leaf,
    line,
    linear,
    mix,
    place,
    polygon,
)
from assetbuild.draw import spot
from content.zones.common import HEIGHT, WIDTH, birds, frond, haze, motes, sky, sunbeams

MORNING_MIST, MORNING_GREENS = "#d4f4d8", ("#1c7470", "#2c9478", "#60bc7c")
TWILIGHT_MIST, TWILIGHT_GREENS = "#d8a0cc", ("#143c54", "#1c586c", "#38808c")


def _misted(tones, mist, amount):
    return [mix(tone, mist, amount) for tone in tones]


def _treetops(rng, level, size, tones):
    """The roof of the forest, with an umbrella of a tree standing out here and there."""
    drawing = ""
    for x in range(0, WIDTH, int(size * 6)):
        x, top = x + rng.uniform(0, size * 4), level - size * rng.uniform(1.3, 2.1)
        drawing += line(f"M{x},{level}V{top}m0,{size * 0.6}l{size * 0.5},{-size * 0.6}", tones[0], size * 0.13)
        drawing += foliage(rng, x, top, size * 1.1, size * 0.3, tones, 13)
    drawing += fill(box(0, level, WIDTH, -level), tones[0])
    for x in range(0, WIDTH + size, int(size * 1.2)):
        drawing += foliage(rng, x, level + rng.uniform(-0.4, 0.3) * size, size, size * 0.55, tones)
    return drawing


def _tepui(rng, x, half, top, rock, greens):
    """A sheer table of rock with forest on its head."""
    shape = polygon(
        [
            (x - half * 1.3, -200),
            (x - half * 1.02, top + 90),
            (x - half, top),
            (x + half, top),
            (x + half * 1.06, top + 120),
            (x + half * 1.3, -200),
        ],
        16,
    )
    marks = fill(box(x + half * 0.6, top, half, 600), greens[0], 0.3)
    for _ in range(int(half / 7)):
        left, y = x + rng.uniform(-half, half), top + rng.uniform(10, 150)
        marks += brush(
            [(left, y, 1), (left + 2, y + 50, rng.uniform(2, 6)), (left, y + 120, 1)],
            rng.choice((greens[0], "#fff")),
            0.2,
        )
    crown = "".join(
        foliage(rng, left, top + rng.uniform(-6, 8), 26, 14, greens, 8)
        for left in range(x - half + 8, x + half + 8, 26)
    )
    ledges = "".join(
        foliage(rng, x + side * half * rng.uniform(0.6, 1), top + rng.uniform(60, 190), 24, 9, greens, 8)
        for side in (-1, 1, -1, 1)
    )
    return fill(shape, rock) + clip(shape, marks) + crown + ledges


def _waterfall(rng, x, half, top, bottom, water):
    sheet = f"M{x - half},{top + 10}Q{x},{top - 12} {x + half},{top + 10}L{x + half * 1.25},{bottom}H{x - half * 1.25}Z"
    streaks = ""
    for _ in range(int(half)):
        left, y = x + rng.uniform(-half, half), rng.uniform(top - 30, bottom)
        streaks += brush([(left, y, 0.4), (left, y + 36, rng.uniform(1, 3)), (left, y + 84, 0.4)], "#fff", 0.65)
    spray = "".join(glow(x + at * half, bottom - 20, 40 + half, "#fff", 0.6) for at in (-1, 0, 1))
    return fill(sheet, linear(water, mix(water, "#fff", 0.6))) + clip(sheet, streaks) + spray


def _giant(rng, x, half, lean, tones):
    """A trunk that rises out of the picture, wound with creepers."""
    dark, middle, light = tones
    shape = f"M{-half * 3},0Q{-half * 1.1},-240 {-half},-440Q{-half * 0.8},-700 {lean - half},-980H{lean + half}"
    shape += f"Q{half * 0.9},-700 {half},-440Q{half * 1.1},-240 {half * 3},0Z"
    marks = place(line(f"M0,-200Q0,-700 {lean},-980", middle, half * 0.7), -half * 0.7)
    for _ in range(int(half / 2)):
        left, y = rng.uniform(-half, half), rng.uniform(-HEIGHT, -200)
        marks += brush([(left, y, 0.4), (left + 3, y + 50, 2), (left, y + 110, 0.4)], middle, 0.6)
    leaves = ""
    for y in range(-900, -260, 130):
        marks += line(f"M{-half * 1.6},{y + 70}Q0,{y + 56} {half * 1.6},{y}", light, 4, 0.5)
        leaves += "".join(
            leaf(half * at, y + 46 - at * 24, half * 0.5, rng.uniform(50, 130), light, 0) for at in (-0.7, 0, 0.6)
        )
    return place(fill(shape, dark) + clip(shape, marks) + leaves, x)


def _roof(rng, level, tones):
    """Boughs overhead, lowest at the sides, and lianas slung between them."""
    drawing = ""
    for x in range(-60, WIDTH, 210):
        span, sag = rng.uniform(200, 340), rng.uniform(150, 330)
        drawing += line(f"M{x},{level - 80}q{span / 2},{sag} {span},0", tones[0], rng.uniform(2, 4.5), 0.8)
    for x in range(-20, WIDTH + 80, 74):
        y = level - 120 + 130 * abs(2 * x / WIDTH - 1) ** 1.5 + rng.uniform(-20, 20)
        drawing += fill(box(x - 60, -HEIGHT, 120, HEIGHT + y), tones[0])
        drawing += "".join(
            leaf(x + at * 15, y + 8, rng.uniform(44, 64), 90 - at * 15, tones[0], 0, 0.2) for at in range(-3, 4)
        )
        drawing += foliage(rng, x, y - 8, 62, 30, tones)
    for y in (-900, -950):
        drawing += "".join(foliage(rng, x, y + rng.uniform(-20, 20), 70, 34, tones) for x in range(0, WIDTH, 120))
    return drawing


def _forest(rng, greens, mist):
    """All that stands in front of the landmark."""
    drawing = _treetops(rng, -318, 30, _misted(greens, mist, 0.68)) + haze(-330, -250, mist, 0.6)
    drawing += "".join(
        _giant(rng, *at, _misted(greens, mist, 0.58)) for at in ((420, 20, -16), (1290, 24, 20), (110, 22, 10))
    )
    drawing += _treetops(rng, -220, 46, _misted(greens, mist, 0.55)) + _roof(rng, -690, _misted(greens, mist, 0.5))
    drawing += "".join(_giant(rng, *at, _misted(greens, mist, 0.36)) for at in ((250, 48, 24), (1470, 54, -30)))
    return drawing + _treetops(rng, -80, 60, _misted(greens, mist, 0.4)) + _roof(rng, -740, _misted(greens, mist, 0.18))


def _rainbow(x, y, radius):
    colours = ("#ff9cb0", "#ffe890", "#98f0a8", "#90c8ff", "#d0a0f8")
    bows = "".join(line(ellipse(x, y, radius - 7 * index), colour, 8) for index, colour in enumerate(colours))
    return place(blur(bows, 3), opacity=0.4)


def morning_far(rng):
    drawing = sky(-380, "#60c8b8", "#8cdcc0", "#c8f0c8", "#f4fcd0") + glow(560, -700, 420, "#ffffd8", 0.9)
    for x, half, top in ((520, 70, -500), (1330, 110, -540), (130, 120, -520)):
        drawing += _tepui(rng, x, half, top, "#b4dccc", _misted(MORNING_GREENS, MORNING_MIST, 0.76))
    drawing += _tepui(rng, 930, 220, -580, "#8cc0b8", _misted(MORNING_GREENS, MORNING_MIST, 0.52))
    for x, half in ((900, 46), (1040, 13), (790, 8)):
        drawing += _waterfall(rng, x, half, -586, -320, "#b4ecec")
    drawing += (
        haze(-480, -320, MORNING_MIST, 0.7) + _rainbow(860, -270, 220) + _forest(rng, MORNING_GREENS, MORNING_MIST)
    )
    drawing += birds("#e078a8", (610, -560, 1.4), (648, -584, 1.1), (580, -596, 0.9))
    return drawing + sunbeams((280, 50), (420, 22), (520, 60), lean=380)


def _temple(rng, stone, shade, greens):
    drawing = ""
    for tier in range(5):
        half, y = 230 - tier * 38, -tier * 44
        drawing += fill(polygon([(-half, y), (12 - half, y - 44), (half - 12, y - 44), (half, y)]), stone)
        drawing += fill(polygon([(half - 44, y), (half - 50, y - 44), (half - 12, y - 44), (half, y)]), shade)
        drawing += line(f"M{10 - half},{y - 42}H{half - 10}", mix(stone, "#ffe0f0", 0.4), 5)
        drawing += "".join(line(f"M{x},{y - 12}v-16h14v10h-7", shade, 2.4) for x in range(26 - half, half - 60, 28))
        drawing += foliage(rng, rng.choice((-1, 1)) * (half - 24), y - 46, 28, 11, greens, 8)
    stairs = polygon("-48,0 -26,-220 26,-220 48,0")
    drawing += fill(stairs, mix(stone, "#ffe0f0", 0.25)) + clip(
        stairs, line("".join(f"M-50,{y}h100" for y in range(-214, 0, 9)), shade, 2)
    )
    drawing += fill(box(-48, -276, 96, 56), stone) + fill(
        polygon("-62,-272 -40,-298 -16,-298 0,-324 16,-298 40,-298 62,-272", 3), shade
    )
    drawing += glow(0, -244, 80, "#d8ff90", 0.6) + fill(polygon("-17,-220 -12,-260 12,-260 17,-220"), "#f0ffb8")
    return drawing


def twilight_far(rng):
    drawing = sky(-360, "#0c3c50", "#145868", "#3c7c94", "#e8a0d8") + glow(700, -560, 340, "#ffe0f0", 0.6)
    drawing += spot(700, -570, 84, 84, "#fff0f0") + "".join(
        spot(x, y, n, n, "#f4d4e4") for x, y, n in ((672, -596, 15), (726, -560, 20), (682, -534, 9))
    )
    greens = _misted(TWILIGHT_GREENS, TWILIGHT_MIST, 0.6)
    for x, half, top in ((470, 90, -470), (1300, 120, -520), (90, 110, -540)):
        drawing += _tepui(rng, x, half, top, "#8088b4", greens)
    drawing += _waterfall(rng, 1240, 12, -524, -330, "#e8c8f0") + haze(-460, -320, TWILIGHT_MIST, 0.6)
    drawing += place(_temple(rng, "#5c8c9c", "#44688c", _misted(TWILIGHT_GREENS, TWILIGHT_MIST, 0.3)), 920, -320)
    drawing += _forest(rng, TWILIGHT_GREENS, mix(TWILIGHT_MIST, "#48a0ac", 0.7))
    return drawing + motes(rng, [(rng.uniform(0, WIDTH), rng.uniform(-700, -200)) for _ in range(46)], "#f8c0f8", 1.8)


def _palm(rng, x, height, tones):
    lean = rng.uniform(-26, 26)
    crown = "".join(
        frond(x + lean, -height, 62, angle, tones[index % 2], 0.4, 9) for index, angle in enumerate(range(-180, 1, 30))
    )
    return brush([(x, -180, 7), (x + lean * 0.3, -90 - height / 2, 5), (x + lean, -height, 4)], tones[0]) + crown


def _fan(rng, x, y, size, colour):
    return "".join(
        leaf(x, y, size * rng.uniform(0.8, 1.1), angle + rng.uniform(-8, 8), colour, 0, 0.22)
        for angle in (-165, -15, -140, -40, -115, -65, -90)
    )


def _undergrowth(loop, tones, depths, blossom):
    """Palms over banks of broad leaves, which sink into the shade that pits look into."""
    rng = loop.rng
    drawing = loop.repeat("".join(_palm(rng, x, rng.uniform(280, 350), tones[1:]) for x in loop.spread(6, 0.45)))
    for index, level in enumerate((-206, -160, -108, -56, -6)):
        dark, middle, _ = (mix(tone, depths, index / 4.6) for tone in tones)
        plants = ""
        for x in loop.spread(24):
            y = level + rng.uniform(0, 22)
            if rng.random() < 0.6:
                plants += _fan(rng, x, y, rng.uniform(52, 76), dark)
            else:
                plants += "".join(frond(x, y, 76, angle, middle, 0.2, 8) for angle in (-145, -35, -110, -70))
            plants += spot(x + 20, y - 30, 3.4, 3.4, blossom, 0.8 / (1 + index))
        drawing += fill(loop.band(level, 10), mix(dark, depths, 0.15)) + loop.repeat(plants)
    return drawing


def morning_near(loop):
    return _undergrowth(loop, ("#58b094", "#68bc98", "#84cc9c"), "#185860", "#f8b8e8")


def twilight_near(loop):
    return _undergrowth(loop, ("#346c88", "#3c7890", "#50889c"), "#182c50", "#f8a0f0")

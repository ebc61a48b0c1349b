"""The deep wood behind the menus and the loading screen, and the loading bar. White text must read on the wood."""

from assetbuild.draw import (
    Picture,
    box,
    brush,
    fill,
    foliage,
    glow,
    grass_tuft,
    leaf,
    line,
    linear,
    mirrored,
    mix,
    place,
    seeded,
)
from assetbuild.draw import spot
from content.ui import controls, panels

TILE_WIDTH, HEIGHT = 552, 960
HAZE, SHADE = "#3c9488", "#0f3c44"
BAR_WIDTH, BAR_FRAME = 620, (760, 100)


def _tones(depth):
    """Dark to light, for leaves between the haze (0) and the viewer (1)."""
    base = mix(HAZE, SHADE, depth)
    return base, mix(base, "#58b878", 0.12), mix(base, "#8cd884", 0.2)


def _trunk(rng, x, girth, depth):
    bark, _, lit = _tones(depth)
    spine = [
        (x + rng.uniform(-12, 12), y, girth * share) for y, share in ((0, 0.8), (300, 0.8), (560, 0.9), (790, 1.05))
    ]
    drawing = brush(spine + [(x, 930, girth * 1.9)], bark)
    for side in (-1, 1):
        y = rng.uniform(440, 560)
        drawing += brush(
            [
                (x, y, girth * 0.5),
                (x + side * girth * 2.2, y - 70, girth * 0.36),
                (x + side * girth * 3.4, y - 220, girth * 0.2),
            ],
            bark,
        )
    return drawing + brush([(across - radius * 0.6, y, radius * 0.14) for across, y, radius in spine], lit, 0.5)


def _thicket(rng, y, count, depth):
    step = TILE_WIDTH / count
    return "".join(
        foliage(rng, index * step, y + rng.uniform(-22, 22), step * 0.72, 52, _tones(depth), 13)
        for index in range(count)
    )


def _fireflies(rng):
    places = [(rng.uniform(0, TILE_WIDTH), rng.uniform(340, 900), rng.uniform(1.4, 3)) for _ in range(13)]
    return "".join(
        glow(x, y, radius * 7, "#e8f890", 0.35) + spot(x, y, radius, radius, "#fcffc8", 0.9) for x, y, radius in places
    )


def _ferns(rng):
    fronds = [(x, angle) for x in (70, 250, 430) for angle in range(-150, -20, 24)]
    return "".join(leaf(x, HEIGHT + 6, rng.uniform(70, 110), angle, "#155048", 0, 0.17) for x, angle in fronds)


def _wood():
    rng = seeded("deep wood")
    layers = [
        "".join(_trunk(rng, x, 11, 0.13) for x in (20, 150, 290, 410))
        + _thicket(rng, 830, 6, 0.16)
        + _thicket(rng, 340, 5, 0.2),
        _trunk(rng, 220, 19, 0.36) + _trunk(rng, 480, 17, 0.32),
        _thicket(rng, 885, 5, 0.4) + _thicket(rng, 270, 5, 0.44),
        _trunk(rng, 80, 30, 0.62),
        *(_thicket(rng, y, 4, depth) for y, depth in ((205, 0.62), (130, 0.72), (60, 0.82), (-5, 0.9), (950, 0.72))),
        _ferns(rng) + _fireflies(rng),
    ]
    sky = fill(box(0, 0, TILE_WIDTH, HEIGHT), linear(SHADE, "#2c7c78", HAZE, "#4ca490", "#2c7c70"))
    tiled = "".join(place(layer, shift * TILE_WIDTH) for layer in layers for shift in (-1, 0, 1))
    return Picture.sized(sky + tiled, TILE_WIDTH, HEIGHT)


def _bar_bed():
    """The traveller runs 30 above the middle, so the bar is drawn a little high, with grass under his feet."""
    half = BAR_WIDTH / 2
    grass = "".join(
        grass_tuft(x, -26, scale) for x, scale in ((-250, 0.9), (-226, 0.6), (-110, 0.7), (130, 0.6), (240, 0.9))
    )
    bed = place(controls.bar_bed(BAR_WIDTH, 52).drawing, -half, -32)
    vine = line(f"M{half - 8},-26Q{half + 8},-6 {half - 8},14", "#3c8a2c", 3) + panels.sprig(half + 2, -6, 0, 48)
    return Picture.centred(grass + bed + mirrored(vine), *BAR_FRAME)


def _bar_filling():
    width = BAR_WIDTH - 24
    return Picture.centred(place(controls.bar_filling(width, 28).drawing, -width / 2, -20), width, BAR_FRAME[1])


def pictures():
    return {
        "images/home_background.png": _wood(),
        "images/loading_bar_bg.png": _bar_bed(),
        "images/loading_bar.png": _bar_filling(),
    }

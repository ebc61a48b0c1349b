"""The country behind the night wood: a glade under the full moon, and the lantern tree in its mere."""

from assetbuild.draw import blur, box, brush, clip, cloud, ellipse, fill, foliage, glow, hill, line, linear, mix, place
from assetbuild.draw import polygon, spline, spot
from content.zones.common import WIDTH, haze, motes, ripples, sky, stars, upright
from content.zones.night_wood.palette import FIREFLY, MOONLIGHT

DEPTHS = "#141c44"


def _fir(x, y, height, colour):
    steps = ((0.13, 0.7), (0.06, 0.71), (0.21, 0.42), (0.11, 0.44), (0.3, 0.12), (0.03, 0.14), (0.03, -0.3))
    right = [(x + across * height, y - up * height) for across, up in steps]
    return fill(polygon([(x, y - height)] + right + [(2 * x - u, v) for u, v in reversed(right)], 2), colour)


def _fir_ridge(rng, heights, colour, mist, size):
    ridge = [(-40 + index * (WIDTH + 80) / (len(heights) - 1), -height) for index, height in enumerate(heights)]
    firs = "".join(_fir(x, y + 12, size * rng.uniform(0.6, 1.3), colour) for x, y in spline(ridge, 900 // size))
    return firs + hill(ridge, 10, colour, colour) + haze(-max(heights) - 10, 50 - min(heights), mist, 0.7)


def _moon(x, y, radius):
    seas = "".join(
        spot(u, v, size, size * 0.9, "#c4d0ec", 0.6)
        for u, v, size in ((-34, -30, 20), (26, 10, 26), (-22, 44, 12), (34, -50, 10), (-62, 12, 8))
    )
    face = fill(ellipse(0, 0, 100), linear("#fffce8", "#d8e0f4", towards=(1, 1))) + seas
    return place(glow(0, 0, 460, "#7c9ce0", 0.55) + glow(0, 0, 190, MOONLIGHT, 0.6) + face, x, y, radius / 100)


def _wisps(*places):
    return "".join(
        place(cloud(0, 0, 1, "#6880c0", "#40549c"), x, y, (size * 1.3, size * 0.5), opacity=0.8)
        for x, y, size in places
    )


def _giant(rng, x, girth, lean, colour):
    """A trunk that runs out of the top of the window, with a leafy bough."""
    trunk = [
        (x, -150, girth * 1.7),
        (x + lean * 0.1, -330, girth),
        (x + lean * 0.5, -620, girth * 0.85),
        (x, -1000, girth),
    ]
    bough = [(x + lean * 0.4, -540, girth * 0.45), (x + lean * 1.8, -630, girth * 0.3), (x + lean * 4, -690, 4)]
    drawing = brush(bough, colour) + brush(trunk, colour)
    drawing += brush(
        [(u + size * (0.7 if lean > 0 else -0.7), v, size * 0.14) for u, v, size in trunk], "#5c7cc0", 0.25
    )
    for share in (2, 2.7, 3.5):
        top = -620 - share * 16
        drawing += brush(
            [
                (x + lean * share, top, 3),
                (x + lean * share + 3, top + 40, 2.4),
                (x + lean * share, top + rng.uniform(70, 130), 0.4),
            ],
            colour,
        )
    tones = (colour, mix(colour, "#3c6c9c", 0.18), mix(colour, "#3c6c9c", 0.34))
    return drawing + "".join(
        foliage(rng, x + lean * share, y, 112, 52, tones, 17)
        for share, y in ((1, -860), (3, -790), (0, -750), (4.2, -722), (2, -705))
    )


def _fireflies(rng, count):
    return place(
        motes(rng, [(rng.uniform(0, WIDTH), rng.uniform(-560, -120)) for _ in range(count)], FIREFLY, 1.5), opacity=0.75
    )


def glade_far(rng):
    drawing = sky(-340, "#0e1438", "#18245c", "#284488", "#4870ac") + stars(rng, 260, -400) + _moon(700, -560, 84)
    drawing += _wisps((590, -505, 0.8), (850, -590, 0.6), (1090, -520, 0.9), (900, -830, 1.2))
    drawing += _fir_ridge(rng, (400, 430, 392, 372, 396, 424, 388, 410), "#385898", "#5480b8", 44)
    drawing += _fir_ridge(rng, (350, 330, 344, 300, 312, 346, 330, 356), "#2a4684", "#406aa4", 76)
    for x, girth, lean, colour in (
        (410, 17, -26, "#243c78"),
        (1240, 20, 24, "#243c78"),
        (250, 42, 54, "#1a2a5e"),
        (1430, 48, -62, "#1a2a5e"),
    ):
        drawing += _giant(rng, x, girth, lean, colour)
    drawing += _giant(rng, 40, 30, 30, "#162250") + _giant(rng, 1650, 28, -30, "#162250")
    return drawing + _fir_ridge(rng, (190, 160, 180, 150, 184, 170), "#20346c", DEPTHS, 120) + _fireflies(rng, 50)


def _lantern_tree(rng):
    bark, tones = "#222c60", ("#20386c", "#28507c", "#34688c")
    boughs = (
        "-130,14,6 -60,-14,20 -20,-70,28",
        "140,14,6 64,-12,20 20,-70,28",
        "0,0,58 -4,-90,40 6,-170,34 0,-260,20",
        "-10,-130,22 -110,-190,14 -250,-200,5",
        "14,-140,22 120,-196,14 260,-196,5",
        "0,-180,16 -90,-270,8",
        "6,-180,16 100,-270,8",
    )
    drawing = glow(0, -170, 380, FIREFLY, 0.22) + "".join(brush(spine, bark) for spine in boughs)
    clumps = (
        (0, -320, 130, 54),
        (-150, -284, 116, 50),
        (150, -282, 116, 50),
        (-256, -226, 88, 38),
        (260, -224, 88, 38),
        (-70, -244, 96, 36),
        (84, -240, 90, 34),
    )
    drawing += "".join(foliage(rng, *clump, tones, 19) for clump in clumps)
    lamps = [(x, rng.uniform(-180, -110)) for x in range(-300, 301, 40) if abs(x) > 50]
    drawing += "".join(line(f"M{x},-205V{y}", bark, 1.4) for x, y in lamps) + motes(rng, lamps, FIREFLY, 3.6)
    drawing += motes(rng, [(rng.uniform(-230, 230), rng.uniform(-310, -220)) for _ in range(30)], FIREFLY, 1.6)
    openings = "M-15,4V-24A15,15 0 0 1 15,-24V4Z" + ellipse(-10, -84, 6, 8) + ellipse(12, -128, 5, 7)
    return drawing + glow(0, -20, 70, FIREFLY, 0.4) + fill(openings, "#e8cc80") + spot(0, 16, 190, 14, bark)


def _aurora(rng, hem, colour):
    rays = "".join(
        fill(box(x, y - height, 13, height), linear((colour, 0), (colour, rng.uniform(0.25, 0.5))))
        for x, y, height in ((x, y, rng.uniform(110, 190)) for x, y in spline(hem, 30))
    )
    return blur(rays, 5)


def mere_far(rng):
    drawing = sky(-330, "#100e34", "#1c1c54", "#2c3474", "#3c6494") + stars(rng, 340, -380)
    drawing += _aurora(rng, "-20,-600 300,-520 620,-600 980,-660 1340,-540 1700,-620", "#58d8b8")
    drawing += _aurora(rng, "-20,-780 360,-700 700,-790 1060,-800 1400,-700 1700,-770", "#8c78e0")
    crescent = "M0,-40A40,40 0 1 0 34,22A36,36 0 0 1 0,-40Z"
    drawing += glow(400, -600, 130, MOONLIGHT, 0.3) + place(fill(crescent, "#f8f8e8"), 400, -600)
    drawing += _fir_ridge(rng, (420, 392, 366, 352, 350, 360, 396, 424), "#2c447c", "#406c9c", 50)
    tree, water = _lantern_tree(rng), box(0, -326, WIDTH, 326)
    drawing += fill(water, upright(-326, -60, "#3c689c", "#24407c", DEPTHS))
    drawing += clip(water, place(blur(tree, 3), 900, -312, (0.95, -0.6), opacity=0.45)) + place(tree, 900, -332, 0.95)
    drawing += ripples(rng, [(rng.uniform(0, WIDTH), rng.uniform(-320, -100)) for _ in range(110)], 0.2, MOONLIGHT)
    drawing += ripples(rng, [(900 + rng.uniform(-16, 16), y) for y in range(-304, -220, 8)], 0.45, FIREFLY)
    return drawing + _fireflies(rng, 36)


def _undergrowth(loop):
    rng, drawing = loop.rng, ""
    for level, depth in ((-186, 0.1), (-124, 0.45), (-56, 0.8)):
        tones = [mix(tone, DEPTHS, depth) for tone in ("#1e3868", "#244878", "#2c5884")]
        swell = loop.wave(level, 22, 6)
        clumps = "".join(foliage(rng, x, swell(x), 48, rng.uniform(22, 34), tones, 13) for x in loop.spread(36))
        drawing += fill(loop.band(swell, 10), tones[0]) + loop.repeat(clumps)
    return drawing + loop.repeat(motes(rng, [(x, rng.uniform(-250, -120)) for x in loop.spread(22, 0.5)], FIREFLY, 1.5))


def _parasol(x, y, scale, lean):
    cap = "M-52,-84Q-40,-124 0,-124Q40,-124 52,-84Q0,-72 -52,-84Z"
    freckles = "".join(spot(u, v, 5, 3, "#6ca4c4", 0.7) for u, v in ((-26, -100), (-2, -112), (22, -98), (-4, -92)))
    gills = glow(0, -76, 60, "#70d0d0", 0.3) + spot(0, -83, 50, 9, "#508cb0")
    return place(
        brush("0,30,11 -4,-30,7 0,-84,6", "#385c90") + gills + fill(cap, "#30508c") + freckles, x, y, scale, lean
    )


def glade_near(loop):
    rng, ridge, colour = loop.rng, loop.wave(-236, 20, 4), "#223c74"
    firs = "".join(_fir(x, ridge(x), rng.uniform(70, 130), colour) for x in loop.spread(20, 0.5))
    parasols = "".join(_parasol(x, -226, 0.95, -5) + _parasol(x + 54, -220, 0.6, 12) for x in loop.spread(4))
    return loop.repeat(firs) + fill(loop.band(ridge, 10), colour) + loop.repeat(parasols) + _undergrowth(loop)


def _willow(rng, x, colour):
    drawing = brush([(x, -180, 16), (x + 8, -260, 9), (x, -320, 6)], "#1c2c5c")
    for offset in range(-72, 73, 8):
        top, end = -356 + offset**2 / 190, rng.uniform(-280, -236)
        strand = [(x + offset * 0.4, top - 2, 6), (x + offset * 0.9, top + 22, 6), (x + offset * 1.1, end, 0.8)]
        drawing += brush(strand, mix(colour, "#387890", rng.uniform(0, 0.5)))
    return drawing


def mere_near(loop):
    rng, colour, reeds = loop.rng, "#1e3c6c", ""
    for x in loop.spread(110, 0.5):
        tip = x + rng.uniform(-12, 12), rng.uniform(-276, -226)
        reeds += brush([(x, -170, 2.4), (x, -210, 1.8), (*tip, 0.6)], colour)
        reeds += spot(*tip, 3, 9, colour) if rng.random() < 0.4 else ""
    return loop.repeat("".join(_willow(rng, x, colour) for x in loop.spread(3)) + reeds) + _undergrowth(loop)

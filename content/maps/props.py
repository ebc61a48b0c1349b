"""Things that stand on more than one map. Each is drawn with its foot on (0, 0)."""

from assetbuild.draw import box, brush, contact_shadow, darken, ellipse, fill, flower, fringe, glint, glow, grass_tuft
from assetbuild.draw import inset, leaf, lighten, limb, line, linear, mix, place, plank, polar, polygon, puff, ring
from assetbuild.draw import rock, solid, spot

LEAVES = ("#3a9454", "#5cb650", "#8ed464")
BARK = "#94643c"
LAMPLIGHT = "#ffd860"
EDGE = 2  # outline width


def shadow(radius):
    return contact_shadow(radius * 0.15, 1, radius, radius * 0.28, "#1c1430", 0.38)


def clump(rng, x, y, radius_x, radius_y, tones=LEAVES, fruit=None):
    """An outlined mass of leaves."""
    dark, middle, light = tones
    lobes = max(8, int(radius_x / 4))
    marks = fill(
        puff(ring(rng, x - radius_x * 0.12, y - radius_y * 0.26, radius_x * 0.92, radius_y * 0.8, lobes + 2)), middle
    )
    marks += fill(
        puff(ring(rng, x - radius_x * 0.3, y - radius_y * 0.55, radius_x * 0.55, radius_y * 0.42, lobes - 1)), light
    )
    for index in range(lobes):
        at = x + rng.uniform(-0.8, 0.8) * radius_x, y + rng.uniform(-0.6, 0.8) * radius_y
        ripe = fruit and index % 3 == 0
        marks += solid(ellipse(*at, 3.6), fruit, 1, width=1) if ripe else leaf(*at, 9, rng.uniform(40, 130), light, 0)
    return solid(puff(ring(rng, x, y, radius_x, radius_y, lobes)), dark, 4, marks, EDGE, rim=0.25)


def trunk(height, girth, colour=BARK):
    """A bole that spreads into roots."""
    g = girth
    shape = (
        f"M{-g * 1.9},2Q{-g * 0.8},{-g * 0.6} {-g * 0.85},{-height * 0.5}T{-g * 1.2},{-height}H{g * 1.2}"
        f"Q{g * 0.75},{-height * 0.7} {g * 0.85},{-height * 0.45}T{g * 1.9},2Q{g},{g * 0.25} {g * 0.6},0"
        f"Q0,{g * 0.5} {-g * 0.6},0Q{-g},{g * 0.25} {-g * 1.9},2Z"
    )
    grain = "".join(
        brush(
            [
                (g * x * 1.3, -height * start, 0.3),
                (g * x, -height * (start + 0.25), g * 0.05 + 0.4),
                (g * x * 1.1, -height * (start + 0.55), 0.3),
            ],
            darken(colour, 0.5),
            0.5,
        )
        for x, start in ((-0.6, 0.05), (-0.25, 0.35), (0.1, 0.1), (0.4, 0.4), (0.62, 0.02))
    )
    return shadow(g * 2.2 + 16) + solid(shape, colour, g * 0.35, grain, EDGE)


def tree(rng, tones=LEAVES, bark=BARK, fruit=None):
    crown = ((0, -88, 32, 26), (-22, -62, 26, 20), (22, -60, 27, 20))
    return trunk(60, 8, bark) + "".join(clump(rng, *mass, tones, fruit) for mass in crown)


def bush(rng, tones=LEAVES, fruit=None):
    return shadow(36) + clump(rng, -8, -16, 21, 15, tones, fruit) + clump(rng, 15, -9, 15, 10, tones, fruit)


def pine(rng, colour="#2f8468", snow=None):
    drawing = trunk(26, 6, darken(BARK, 0.2))
    for foot, half in ((-18, 36), (-42, 29), (-64, 21)):
        third = half * 2 / 3
        tier = f"M0,{foot - 44}Q{half * 0.4},{foot - 16} {half},{foot}" + f"q{-third / 2},10 {-third},0" * 3
        tier += f"Q{-half * 0.4},{foot - 16} 0,{foot - 44}Z"
        drift = fill(fringe(rng, -half, half, foot - 46, 31, 8, 11), snow) if snow else ""
        drawing += solid(tier, colour, 6, drift, EDGE)
    return drawing


def palm(rng, colour="#3fae5c"):
    lean = rng.uniform(-20, 20)
    rings = "".join(line(f"M-30,{y}q30,7 60,0", darken(BARK, 0.4), 1.6, 0.7) for y in range(-90, 0, 10))
    drawing = shadow(32) + solid(
        limb([(0, -4, 7), (lean * 0.2, -45, 5.5), (lean, -90, 4.5)]), "#b8864c", 3, rings, EDGE
    )
    for side in (-1, 1):
        for reach, lift in ((24, -30), (48, -12), (50, 14), (32, 30)):
            spine = [
                (lean, -92, 2),
                (lean + side * reach * 0.55, -104 + lift * 0.4, 7.5),
                (lean + side * reach, -92 + lift, 1),
            ]
            rib = brush([(x, y, 0.7) for x, y, _ in spine], lighten(colour, 0.5))
            drawing += solid(limb(spine), darken(colour, 0.1 + lift / 300), 3, rib, 1.6)
    return drawing + "".join(solid(ellipse(lean + x, -86, 5), "#7c4826", 2, width=1.4) for x in (-5, 5))


def bare_tree(rng, colour):
    limbs = [
        [(0, -40, 6), (-22, -58, 4.5), (-40, -62, 3), (-46, -80, 1.6), (-35, -85, 0.8)],
        [(2, -56, 5), (24, -70, 4), (38, -88, 2.4), (31, -101, 1.4), (23, -95, 0.8)],
        [(0, -12, 4), (12, -3, 3.5), (23, 0, 1)],
        [(0, -12, 4), (-12, -3, 3.5), (-22, 1, 1)],
        [(0, -6, 10), (rng.uniform(-7, 0), -34, 7.5), (4, -64, 5.5), (-10, -92, 3), (-3, -114, 1)],
    ]
    hollow = spot(-2, -30, 3, 5.5, darken(colour, 0.8))
    return shadow(34) + "".join(solid(limb(spine), colour, 3, width=EDGE) for spine in limbs) + hollow


def fern(rng, colour="#4cb858"):
    angles = (-172, -8, -148, -32, -120, -60, -90)
    return shadow(28) + "".join(leaf(0, 0, rng.uniform(28, 40), angle, colour, 1.3, 0.22) for angle in angles)


def boulder(rng, colour="#a8a4b0", cap=None):
    moss = fill(fringe(rng, -30, 30, -40, 15, 8, 10), cap) if cap else ""
    big = rock(rng, [(-24, 2), (-22, -20), (-6, -rng.uniform(30, 38)), (15, -27), (23, 2)], colour, 5, moss, 7, EDGE)
    return shadow(36) + big + rock(rng, "13,6 16,-8 28,-11 35,5", colour, 3, "", 5, EDGE)


def toadstool(rng, colour="#e2503c", stem="#fff0d4"):
    dots = "".join(
        spot(x, y, size, size * 0.7, "#fff", 0.8) for x, y, size in ((-11, -29, 3.6), (2, -36, 3), (11, -27, 3.2))
    )
    drawing = solid(limb("0,-4,6.5 1,-14,5 0,-24,5"), stem, 3, width=1.5)
    drawing += solid("M-22,-22C-20,-47 20,-47 22,-22Q0,-15 -22,-22Z", colour, 4, dots, 1.5)
    return shadow(20) + place(drawing, rotate=rng.uniform(-9, 9))


def shard(height, radius, colour, width=EDGE):
    """One crystal."""
    shoulder = -height + radius * 1.3
    shape = polygon([(-radius * 0.7, 3), (-radius, shoulder), (0, -height), (radius, shoulder), (radius * 0.7, 3)], 2)
    facets = fill(
        polygon([(-radius, 4), (-radius, shoulder), (0, -height), (-radius * 0.3, shoulder + 4), (-radius * 0.2, 4)]),
        "#fff",
        0.45,
    )
    facets += fill(
        polygon([(radius, 4), (radius, shoulder), (0, -height), (radius * 0.4, shoulder + 4), (radius * 0.3, 4)]),
        darken(colour, 0.5),
        0.4,
    )
    facets += line(f"M{-radius},{shoulder}l{radius * 0.7},4h{radius * 0.7}L{radius},{shoulder}", "#fff", 1.2, 0.7)
    return solid(shape, colour, 0, facets, width)


def crystals(rng, colour, size=1):
    spikes = ((0, -2, 62, 11, 3), (-11, 0, 42, 9, -24), (12, 0, 46, 9, 24), (-15, 4, 22, 6, -52), (4, 6, 24, 7, 8))
    return shadow(34 * size) + "".join(
        place(shard(height * size * rng.uniform(0.85, 1.1), radius * size, colour), x * size, y * size, rotate=angle)
        for x, y, height, radius, angle in spikes
    )


def tuft(rng, colour="#74c43c"):
    return grass_tuft(0, 0, rng.uniform(0.6, 0.9), colour, 1.5, rng.random() < 0.5)


def posy(rng, colours=("#ffffff", "#ff8ab4", "#ffd84a", "#b79cf8")):
    colour = rng.choice(colours)
    return tuft(rng) + flower(-6, -13, 6.5, colour, width=0.9) + flower(8, -7, 5, colour, width=0.9)


def fence(rng, colour="#e8cc98"):
    rails = "".join(solid(box(-42, y, 84, 5, 2), darken(colour, 0.15), 0, width=1.5) for y in (-21, -11))
    picket = solid(polygon("-4,0 -4,-25 0,-31 4,-25 4,0", 1.5), colour, 2, width=1.5)
    return rails + "".join(place(picket, x, rotate=rng.uniform(-6, 6)) for x in range(-34, 35, 17))


def signpost(rng):
    arm = solid(
        polygon("-20,-46 16,-46 27,-36 16,-26 -20,-26", 3),
        "#dcae6c",
        3,
        line("M-11,-36H13l-6,-5m6,5l-6,5", "#6c3c1c", 2.6),
        EDGE,
    )
    return shadow(16) + plank(rng, -3, -52, 7, 53, 2, BARK, 2) + place(arm, rotate=-5)


def lamp_post(colour=LAMPLIGHT, post=BARK):
    """Its lamp hangs at (20, -48)."""
    drawing = (
        shadow(16)
        + solid(limb("0,-2,4 -2,-40,3 3,-68,2.6 20,-68,1.6"), post, 2, width=1.6)
        + line("M20,-67v8", "#2c2438", 2)
    )
    drawing += glow(20, -48, 30, colour, 0.6) + fill(box(13, -57, 14, 18, 4), linear("#fff", colour), outline="#2c2438")
    return drawing + fill(polygon("10,-56 20,-64 30,-56", 2), "#2c7c78", outline="#2c2438", width=1.6)


def doorway(x, y, width, height):
    """The path of a round-headed opening that stands on (x, y)."""
    half = width / 2
    return f"M{x - half},{y}V{y - height + half}a{half},{half} 0 0 1 {width},0V{y}Z"


def window(x, y, width, height, light=LAMPLIGHT, frame="#4a2818"):
    pane = fill(doorway(x, y, width, height), linear(lighten(light, 0.6), light), outline=frame, width=2.6)
    bars = line(f"M{x},{y}v{-height}M{x - width / 2},{y - height * 0.45}h{width}", frame, 1.6)
    return glow(x, y - height / 2, height * 1.1, light, 0.4) + pane + bars


def door(x, y, width, height, colour):
    boards = line(
        "".join(f"M{x + width * share},{y}v{-height}" for share in (-0.25, 0, 0.25)), darken(colour, 0.4), 1.2
    )
    return solid(doorway(x, y, width, height), colour, 3, boards, 2.6) + spot(
        x + width * 0.3, y - height * 0.4, 2.2, 2.2, LAMPLIGHT
    )


def masonry(rng, left, top, width, height, colour, course=14):
    """Courses of blocks over a rectangle; give them to solid() as marks."""
    drawing = ""
    for row in range(int(height / course) + 1):
        for x in range(int(left) - row % 2 * course, int(left + width), course * 2):
            tone = mix(colour, rng.choice((lighten(colour, 0.5), darken(colour, 0.4))), rng.random() * 0.6)
            drawing += fill(box(x, top + row * course, course * 2, course, 3), tone, 0.55, darken(colour, 0.45), 1.2)
    return drawing


def wall(rng, left, top, width, height, colour):
    return solid(box(left, top, width, height, 4), colour, 7, masonry(rng, left, top, width, height, colour), EDGE)


def shingles(left, top, width, height, colour):
    """Rows of scallops over a rectangle; give them to solid() as marks."""
    row = "a6,5 0 0 0 12,0" * int(width / 12 + 2)
    return line(
        "".join(f"M{left - index % 2 * 6},{top + index * 11}{row}" for index in range(int(height / 11) + 1)),
        darken(colour, 0.5),
        1.3,
        0.6,
    )


def tower(rng, radius, height, colour, roof, light=LAMPLIGHT, bend=0):
    """A round tower under a pointed roof, whose tip may `bend` aside."""
    eave, tip = radius * 1.35, -height - radius * 2.5
    cone = f"M{-eave},{-height}Q{-radius * 0.3},{-height - radius} {bend},{tip}Q{radius * 0.4},{-height - radius} {eave},{-height}Q0,{-height + 14} {-eave},{-height}Z"
    drawing = wall(rng, -radius, -height, 2 * radius, height, colour) + window(
        0, -height + radius * 1.7, radius * 0.7, radius * 1.05, light
    )
    drawing += solid(cone, roof, 6, shingles(-eave, tip, 2 * eave, radius * 2.7, roof), EDGE)
    return drawing + solid(ellipse(bend, tip, 3.5), LAMPLIGHT, 0, width=1.4)


def steps(rng, width, tiers, rise, colour):
    """A stepped pyramid."""
    widths = [width * (1 - tier / (tiers + 0.6)) for tier in range(tiers)]
    blocks = [wall(rng, -across / 2, -rise * (tier + 1), across, rise, colour) for tier, across in enumerate(widths)]
    return shadow(width * 0.6) + "".join(reversed(blocks))


def cave_mouth(x, y, width, height):
    return inset(doorway(x, y, width, height), linear("#140c24", "#38244c"), 4, "#000010", "#140c24")


def sun(x, y, radius, colour="#fff6c0"):
    rays = "".join(
        fill(polygon([(x, y), polar(520, angle, x, y), polar(520, angle + 11, x, y)]), colour, 0.13)
        for angle in range(0, 360, 24)
    )
    return rays + glow(x, y, radius * 3.2, colour, 0.8) + spot(x, y, radius, radius, lighten(colour, 0.6))


def moon(x, y, radius, colour="#fff4c8"):
    seas = "".join(
        spot(x + dx * radius, y + dy * radius, size * radius, size * radius, darken(colour, 0.2), 0.4)
        for dx, dy, size in ((-0.35, -0.2, 0.2), (0.3, 0.3, 0.26), (0.25, -0.45, 0.12), (-0.3, 0.45, 0.1))
    )
    return (
        glow(x, y, radius * 2.8, colour, 0.5)
        + spot(x, y, radius, radius, colour)
        + seas
        + glint(x - radius * 0.5, y - radius * 0.6, 8, 3, -40, 0.5)
    )

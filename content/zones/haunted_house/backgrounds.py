"""The rooms behind: a library whose windows look on the moonlit towers, and the ballroom with its organ."""

from assetbuild.draw import blur, box, brush, clip, cloud, fill, glow, line, linear, mirrored, mix
from assetbuild.draw import place, polar, polygon, polyline, spot, tint
from content.zones.common import HEIGHT, WIDTH, upright
from content.zones.haunted_house import props
from content.zones.haunted_house.palette import GHOST

MIDDLE = WIDTH // 2
GLOOM = "#1c1230"


def _lancet(x, half, top, bottom):
    left, right, haunch, spring = x - half, x + half, top + half * 0.45, top + half * 1.35
    return f"M{left},{bottom}V{spring}Q{left},{haunch} {x},{top}Q{right},{haunch} {right},{spring}V{bottom}Z"


def _room(wall, stripe):
    drawing = fill(box(0, -HEIGHT, WIDTH, HEIGHT), upright(-HEIGHT, 0, GLOOM, wall, wall, mix(wall, GLOOM, 0.5)))
    drawing += "".join(fill(box(x, -HEIGHT, 18, HEIGHT), stripe, 0.1) for x in range(0, WIDTH, 42))
    drawing += fill(box(0, -262, WIDTH, 262), mix(wall, GLOOM, 0.35)) + line(f"M0,-262H{WIDTH}", stripe, 6, 0.35)
    return drawing + "".join(line(box(x + 14, -236, 92, 190, 5), stripe, 3, 0.16) for x in range(0, WIDTH, 120))


def _vaults(piers, stone):
    """Piers whose ribs meet overhead."""
    drawing = ""
    for x in piers:
        rib = line("M0,-660Q10,-860 300,-976", stone, 20) + line("M0,-660Q0,-860 70,-970", stone, 10)
        shaft = fill(
            box(-19, -670, 38, 670), linear(mix(stone, "#fff", 0.1), stone, mix(stone, GLOOM, 0.5), towards=(1, 0))
        )
        capital = fill(polygon("-30,-682 30,-682 19,-650 -19,-650", 4), mix(stone, "#fff", 0.07))
        drawing += place(mirrored(rib) + shaft + line("M-7,-646V0M7,-646V0", GLOOM, 2, 0.3) + capital, x)
    return drawing


def _tower(x, half, height, lean, tone):
    body = fill(polygon([(-half * 0.8, 40), (-half, -height), (half, -height), (half * 0.8, 40)]), tone)
    roof = fill(f"M{-half - 9},2Q-4,{-half} 5,{-half * 3.2}Q6,{-half} {half + 9},2Z", tone)
    lights = "".join(fill(_lancet(0, 4, y, y + 15), "#d8f8a0", 0.85) for y in range(14 - height, -20, 44))
    return place(body + place(roof, 0, -height) + lights, x, -350, rotate=lean)


def _night_outside(rng):
    drawing = fill(box(0, -HEIGHT, WIDTH, HEIGHT), upright(-760, -300, "#24385c", "#34687c", "#549c90"))
    drawing += "".join(spot(rng.uniform(0, WIDTH), rng.uniform(-760, -440), 1.3, 1.3, "#fff", 0.7) for _ in range(150))
    drawing += glow(800, -550, 260, GHOST, 0.5) + spot(800, -550, 84, 84, "#b4e4c4")
    drawing += "".join(
        spot(x, y, size, size, "#a0d8bc", 0.7) for x, y, size in ((770, -580, 16), (826, -596, 9), (756, -526, 10))
    )
    drawing += "".join(
        place(cloud(0, 0, 1, "#5c9498", "#48788c"), x, y, (0.9, 0.4))
        for x, y in ((420, -570), (1280, -600), (60, -520))
    )
    for tower in ((800, 17, 84, -5), (905, 16, 110, 6), (856, 23, 146, 2), (1230, 14, 76, -4), (1272, 19, 50, 5)):
        drawing += _tower(*tower, "#2c405c")
    drawing += place(tint(props.dead_tree(rng), "#2c405c", 1), 420, -316, 1.35)
    drawing += fill(f"M0,-350Q250,-320 440,-362T860,-384T1260,-356T{WIDTH},-360V0H0Z", "#2c4860")
    bat = mirrored(fill("M0,-2l2,-3l1,4q6,-7 13,-1q-5,0 -5,5q-4,-2 -8,3Z", "#2c405c"))
    return drawing + "".join(
        place(bat, *at) for at in ((780, -556, 1.2, -12), (750, -500, 0.8, 10), (1220, -540, 1, 8), (470, -610, 0.9))
    )


def _drapes(x, half, top, colour):
    shape = f"M{half + 30},0H20Q{half * 0.4},150 {half + 4},250Q{half - 18},330 {half - 14},430H{half + 34}Z"
    folds = ""
    for share in (0.4, 0.7, 1):
        belly, hem = half * (share * 0.6 + 0.45), half * (0.7 + share * 0.45)
        folds += line(f"M{half * share},0Q{belly},150 {half + 14},250Q{hem},340 {hem},430", GLOOM, 7, 0.28)
    drape = fill(shape, colour) + clip(shape, folds) + brush([(half + 2, 250, 4), (half + 32, 244, 4)], "#84705c")
    swag = fill(f"M-1,-38Q30,-8 {half + 38},-16V16Q{half * 0.6},62 -1,24Z", mix(colour, "#fff", 0.06))
    return place(mirrored(drape + swag), x, top)


def _moonbeam(x, half, top):
    beam = polygon([(x - half, top), (x + half, top), (x + half + 210, 0), (x - half + 120, 0)])
    return blur(fill(beam, linear((GHOST, 0.13), (GHOST, 0))), 8)


def library_far(rng):
    windows = [(0, 100, -670), (420, 100, -670), (MIDDLE, 150, -730), (1260, 100, -670), (WIDTH, 100, -670)]
    panes = "".join(_lancet(x, half, top, -310) for x, half, top in windows)
    leads = "".join(
        _lancet(x + side * half / 2, half / 2, top + half * 0.8, -310)
        for x, half, top in windows
        for side in (-1, 1)
        if x != MIDDLE
    )
    leads += _lancet(MIDDLE, 122, -696, -310) + f"M0,-400H{WIDTH}"
    drawing = _room("#3c2450", "#8460a0") + line(panes, "#58406c", 26)
    drawing += clip(panes, _night_outside(rng) + line(leads, "#30244c", 5)) + line(panes, "#30244c", 6)
    drawing += "".join(_drapes(x, half, top - 14, "#58244c") for x, half, top in windows if x != MIDDLE)
    drawing += _vaults((210, 630, 1050, 1470), "#44305c")
    drawing += "".join(place(props.sconce(rng), x, -540, 1.4, opacity=0.75) for x in (210, 630, 1050, 1470))
    return drawing + "".join(_moonbeam(x, half, -420) for x, half, _ in windows)


def _rose_window():
    drawing = glow(0, 0, 300, "#58e8a0", 0.3) + spot(0, 0, 142, 142, "#504068") + spot(0, 0, 130, 130, "#241c3c")
    for index in range(12):
        glass = ("#58b894", "#9460a8")[index % 2]
        petal = fill("M0,-36L-21,-92Q-18,-114 0,-124Q18,-114 21,-92Z", linear(glass, mix(glass, "#fff", 0.3)))
        drawing += place(petal + line("M-21,-92L0,-78L21,-92M0,-78V-36", "#241c3c", 2), rotate=index * 30)
        drawing += spot(*polar(117, index * 30 + 15), 6, 6, "#a8d898")
    return drawing + spot(0, 0, 27, 27, "#b0e8c0")


def _organ():
    half = ""
    for index, height in enumerate((96, 104, 118, 138, 166, 204, 250, 304, 350, 300, 256, 216)):
        x = 11 + index * 23
        half += fill(box(x - 10, -height, 20, height, 7), linear("#485470", "#64848c", "#38385c", towards=(1, 0)))
        half += fill(_lancet(x, 5, -height * 0.3 - 16, -height * 0.3), GLOOM, 0.8)
    half += fill("M0,-12Q120,-10 190,-56Q250,-50 286,-20V290H0Z", "#3c2448") + line(
        "M0,-12Q120,-10 190,-56Q250,-50 286,-20", "#64486c", 6
    )
    half += "".join(fill(_lancet(x, 20, 10, 260), GLOOM, 0.45) for x in (150, 202, 254))
    half += "".join(spot(x, y, 5, 5, "#686078") for x in (16, 48, 80) for y in (22, 42))
    for y, width in ((66, 88), (96, 104)):
        half += fill(box(0, y, width, 20), "#60607c")
        half += "".join(fill(box(x, y, 6, 12), GLOOM) for x in range(5, width - 6, 14))
    return mirrored(half)


def _dancers():
    """A couple long gone, faint enough never to be taken for a foe."""
    gown = "M-14,-62Q-4,-58 -8,-42Q8,-20 2,4Q-12,-4 -22,6Q-36,-4 -58,2Q-30,-16 -20,-42Q-26,-58 -14,-62Z"
    coat = "M14,-70Q28,-66 24,-42Q28,-14 46,0Q18,0 8,-36Q2,-64 14,-70Z"
    drawing = fill(gown + coat, linear(GHOST, (GHOST, 0.15))) + line(polyline("-14,-56 -2,-50 12,-62"), GHOST, 4)
    drawing += spot(-16, -71, 7, 8, GHOST) + spot(-22, -80, 5, 5, GHOST) + spot(14, -79, 7, 8, GHOST)
    return drawing + fill(box(9, -100, 12, 14) + box(4, -88, 22, 3), GHOST)


def ballroom_far(rng):
    drawing = _room("#40204c", "#a05890")
    for x in (-10, 380, 1300, 1690):
        glass = _lancet(x, 76, -640, -310)
        sheen = line(f"M{x - 80},-420l160,-120M{x - 80},-384l160,-120", GHOST, 12, 0.07)
        drawing += line(glass, "#6c5860", 14) + fill(glass, linear("#28405c", "#3c6870")) + clip(glass, sheen)
        drawing += place(_dancers(), x + 6, -370, 1.25, opacity=0.3, flip=x > MIDDLE) + _drapes(x, 76, -690, "#24484c")
    drawing += (
        _vaults((190, 548, 1132, 1490), "#48285c")
        + place(_rose_window(), MIDDLE, -566, opacity=0.62)
        + place(_organ(), MIDDLE, -290, (0.92, 1))
    )
    for x in (190, 548, 1132, 1490):
        drawing += line(f"M{x},{-HEIGHT}V-720", "#6c5860", 3) + place(props.chandelier(rng), x, -730, 1.3, opacity=0.7)
    return drawing


def _balustrade(loop, tone):
    """A gallery rail, over an arcade that sinks into the dark."""
    light = mix(tone, "#c8a8e0", 0.16)
    baluster = fill(
        "M-5,-196H5L3,-184Q12,-164 4,-152L7,-142H-7L-4,-152Q-12,-164 -3,-184Z", linear(light, tone, towards=(1, 0))
    )
    drawing = loop.repeat("".join(place(baluster, x) for x in range(0, loop.width, 32)))
    drawing += fill(loop.band(-206, -194), linear(light, tone)) + fill(
        loop.band(-144, 10), upright(-144, 0, tone, GLOOM)
    )
    arches = "".join(fill(_lancet(x + 64, 42, -116, 10), "#140c24", 0.7) for x in range(0, loop.width, 128))
    mist = fill(loop.band(loop.wave(-60, 16, 7), 10), upright(-76, 10, (GHOST, 0), (GHOST, 0.13)))
    return drawing + line(loop.trace(-142), light, 5) + arches + mist


def _bookcase(rng, shelves, tone):
    top = -150 - 46 * shelves
    drawing = fill(f"M-62,0L-70,{top - 10}Q-24,{top - 10} 0,{top - 38}Q24,{top - 10} 70,{top - 10}L62,0Z", tone)
    for y in range(top + 42, -140, 46):
        drawing += fill(box(-56, y - 39, 112, 39), GLOOM, 0.8)
        for x in range(-53, 48, 11):
            height, cloth = rng.uniform(22, 35), mix(
                rng.choice(("#a84c78", "#4c9c8c", "#7c68b8", "#a08c64")), tone, 0.62
            )
            spine = fill(box(0, -height, 9, height, 1.5), cloth) + line(f"M2,{6 - height}h5", "#a89880", 1.4, 0.4)
            drawing += place(spine, x, y, rotate=rng.choice((0, 0, 0, -5, 6))) if rng.random() < 0.88 else ""
    return drawing


def library_near(loop):
    rng, tone, cases = loop.rng, "#3c2850", ""
    for x in loop.spread(4, 0.15):
        cases += place(_bookcase(rng, 2, tone), x + 122, rotate=rng.uniform(1, 3))
        cases += place(_bookcase(rng, rng.choice((3, 4)), tone), x, rotate=rng.uniform(-3, 0))
    return loop.repeat(cases) + _balustrade(loop, "#342248")


def _banquet(rng):
    chair = fill("M-17,0L-21,-290L-13,-284L0,-316L13,-284L21,-290L17,0Z", "#3c2450") + fill(
        _lancet(0, 10, -290, -220), "#58284c"
    )
    drawing = "".join(place(chair, x, rng.uniform(-8, 8), rotate=rng.uniform(-2, 2)) for x in (-130, -44, 44, 130))
    drawing += fill(box(-186, -236, 372, 120, 8), linear("#504470", "#302048"))
    drawing += "".join(line(f"M{x},-232q31,26 62,0", "#302048", 2.4, 0.7) for x in range(-186, 186, 62))
    drawing += "".join(
        fill(f"M{x - 6},-258h12q0,11 -5,13v7h4v2h-10v-2h4v-7q-5,-2 -5,-13Z", "#646084") for x in (-156, -20, 22, 158)
    )
    return drawing + "".join(place(props.candelabrum(rng), x, -236, 0.75, opacity=0.6) for x in (-88, 88))


def ballroom_near(loop):
    tables = "".join(place(_banquet(loop.rng), x) for x in loop.spread(3, 0.12))
    return loop.repeat(tables) + _balustrade(loop, "#382044")

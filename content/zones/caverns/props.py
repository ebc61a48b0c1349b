"""What grows in the caverns, what the miners left, and what the slate hides."""

from assetbuild.draw import blob, box, brush, curve, darken, ellipse, fill, glow, inset, limb, line, mirrored, mix
from assetbuild.draw import place, polar, polygon, ring, rock, solid, spark, spot
from content.zones.caverns.crystals import cluster, prism
from content.zones.caverns.palette import AMETHYST, CYAN, HOLLOW, ROSE, SLATE, SLATE_DARK, SLATE_LIGHT, TIMBER
from content.zones.caverns.palette import TIMBER_EDGE
from content.zones.common import motes

DRIPSTONE, IRON, CHALK, MINT = "#6870b8", "#60789c", "#8890d0", "#78f0c8"


def _wood(path):
    return solid(path, TIMBER, 2, width=1.1, outline=TIMBER_EDGE, rim=0.3)


def _rubble(rng, x, y, radius):
    return rock(
        rng, ring(rng, x, y, radius, radius * 0.7, 6, 0.14), DRIPSTONE, 3, radius=3, width=1.1, outline=SLATE_DARK
    )


def crystals(rng, length, colour):
    return (
        cluster(rng, 0, 0, length, colour)
        + _rubble(rng, -length * 0.2, -1, length * 0.15)
        + spark(length * 0.1, -length * 0.85, 6)
    )


def hanging_crystals(rng):
    return place(cluster(rng, 0, -6, 40, CYAN, halo=0.3), scale=(0.75, -1))


def _dripstone(x, height, half):
    """A cone built up drop by drop, in skirts."""
    profile = ((-0.05, 1.1), (0.14, 0.86), (0.3, 0.8), (0.44, 0.54), (0.6, 0.48), (0.76, 0.26), (0.96, 0.12))
    left = [(x - half * width, -height * share) for share, width in profile]
    right = [(x + half * width, -height * (share + 0.03)) for share, width in profile[::-1]]
    skirts = "".join(
        line(f"M{u},{y}" + f"q{(x - u) / 3},9 {(x - u) / 1.5},1" * 3, SLATE_DARK, 1.3, 0.5) for u, y in left[1:6:2]
    )
    return solid(blob(left + right), DRIPSTONE, half * 0.3, skirts, 1.1, SLATE_DARK, 0.3)


def stalagmites(_):
    return _dripstone(30, 92, 22) + _dripstone(-6, 146, 32) + _dripstone(-40, 58, 18) + _dripstone(50, 34, 13)


def nubs(_):
    return _dripstone(-7, 34, 15) + _dripstone(12, 20, 10)


def stalactites(_):
    spines = ("-11,-4,9 -11,20,5 -11,40,2.6", "13,-4,7 13,14,4 13,26,2.4", "2,-4,10 2,34,5.4 2,68,2.8")
    drawing = "".join(solid(limb(spine), DRIPSTONE, 3, width=1.1, outline=SLATE_DARK, rim=0.3) for spine in spines)
    return drawing + glow(2, 85, 10, CYAN, 0.5) + fill("M2,78Q8,89 2,89Q-4,89 2,78Z", "#b8f8ff")


def silk_lights(rng):
    """The beaded threads that cave gnats fish with."""
    drawing = ""
    for x in range(-16, 17, 8):
        length = rng.uniform(34, 90)
        drawing += line(f"M{x},0v{length}", MINT, 0.8, 0.5) + line(f"M{x},14V{length}", MINT, 2.4, 0.8, "0.1 11")
        drawing += motes(rng, [(x, length)], MINT, 1.4)
    return drawing


def bat(_):
    ears = mirrored(fill("M-8,34L-9,46L-2,40Z", DRIPSTONE))
    body = solid(
        blob("0,6 9,16 9,32 0,41 -9,32 -9,16"),
        "#585098",
        2,
        line("M-9,28L5,12M9,28L0,19", SLATE_DARK, 1.2),
        1.1,
        SLATE_DARK,
    )
    return line("M-2,0v8M2,0v8", DRIPSTONE, 1.4) + ears + body + mirrored(line("M-6,34q2,-2 4,0", "#c8d0ff", 1.1))


def _bonnet(x, height, radius, lean):
    cap = f"M{-radius},0C{-radius},{-radius * 1.7} {radius},{-radius * 1.7} {radius},0Q0,{radius * 0.3} {-radius},0Z"
    ribs = "".join(
        line(f"M0,{-radius * 1.3}Q{at * radius},{-radius} {at * radius},2", "#fff", 1, 0.4) for at in (-0.6, 0, 0.6)
    )
    stalk = brush(
        [(x, 2, radius * 0.2), (x + lean * 0.2, -height / 2, radius * 0.13), (x + lean, -height, radius * 0.12)],
        "#a0d0d8",
    )
    head = glow(0, -radius * 0.3, radius * 1.9, MINT, 0.35) + solid(cap, "#58d0b0", radius * 0.2, ribs, 0.9, "#206870")
    return stalk + place(head, x + lean, -height, rotate=lean * 0.5)


def tall_bonnets(_):
    return _bonnet(-8, 74, 17, -26) + _bonnet(10, 48, 14, 26) + _bonnet(0, 124, 26, 8)


def rubble(rng):
    return _rubble(rng, -6, -6, 15) + _rubble(rng, 13, -3, 9)


def ore_cart(rng):
    """Tipped off the end of its rails."""
    rivets = line("M-32,-42H32", darken(IRON, 0.3), 6) + line("M-28,-42H30", SLATE_LIGHT, 2, dashes="0.1 9")
    tub = solid(
        polygon("-34,-46 34,-46 25,-10 -25,-10", 4),
        IRON,
        4,
        rivets + line("M-10,-38v28M10,-38v28", darken(IRON, 0.3), 1.6),
        1.2,
        SLATE_DARK,
    )
    wheels = "".join(
        solid(ellipse(x, -8, 8), darken(IRON, 0.25), 2, spot(x, -8, 2.4, 2.4, SLATE_LIGHT), 1.2, SLATE_DARK)
        for x in (-16, 16)
    )
    load = cluster(rng, -10, -40, 34, CYAN) + cluster(rng, 15, -40, 26, AMETHYST, halo=0)
    return (
        line("M-66,-2H20L34,-8", IRON, 3) + place(load + tub + wheels, -4, -3, rotate=11) + prism(50, 0, 15, 60, CYAN)
    )


def pickaxe(rng):
    head = solid("M-19,-34Q0,-50 19,-34Q0,-41 -19,-34Z", "#98b0cc", 1, width=1.1, outline=SLATE_DARK)
    return place(_wood(box(-2, -44, 4, 44, 2)) + head, -5, 0, rotate=12) + _rubble(rng, 0, -3, 13)


def winch(_):
    """The head of an old shaft."""
    legs = "".join(
        _wood(limb(spine))
        for spine in ("-26,-56,3 24,-92,3", "30,-50,3 -18,-96,3", "-42,4,5 -3,-140,4.4", "42,4,5 3,-140,4.4")
    )
    spokes = "".join(line(curve([(0, -140), polar(22, angle, 0, -140)]), IRON, 2) for angle in range(10, 360, 45))
    wheel = (
        spokes
        + line(ellipse(0, -140, 23), SLATE_DARK, 6.4)
        + line(ellipse(0, -140, 23), IRON, 4)
        + spot(0, -140, 5, 5, SLATE_LIGHT)
    )
    bucket = (
        line("M0,-118V-44M-9,-30L0,-44L9,-30", CHALK, 1.3) + prism(-3, -27, 12, -14, CYAN) + prism(4, -27, 9, 22, CYAN)
    )
    return bucket + _wood(polygon("-11,-30 11,-30 8,-12 -8,-12", 2)) + legs + wheel


def wall_crystals(rng):
    return place(cluster(rng, 0, 10, 26, "#4890c8", 0.8, 0.35) + spot(0, 13, 13, 4, HOLLOW), opacity=0.85)


def cave_painting(_):
    """A fox, by someone who saw one long ago."""
    fox = brush("-8,3,4 2,4,4.4 9,1,3.4", CHALK) + brush("-10,3,1.5 -17,-2,3.6 -20,-10,0.6", CHALK)
    fox += fill("M7,0L4,-17L11,-7L16,-17L16,-5L23,0L13,4Z", CHALK) + line("M-8,5l-4,9M-4,6v8M5,6v8M8,4l6,8", CHALK, 1.8)
    return place(fox, opacity=0.45)


def geode(rng, colour):
    rind = solid(polygon(ring(rng, 0, 0, 21, 18, 8), 4), DRIPSTONE, 2, width=1.2, outline=SLATE_DARK, rim=0.3)
    hollow = fill(polygon(ring(rng, 0, 0, 15, 12.5, 8), 3), SLATE_DARK, outline=mix(colour, "#fff", 0.5), width=1.6)
    teeth = "".join(prism(*polar(10.5, angle), 7, angle - 90, colour, 0, 0.3) for angle in range(0, 360, 45))
    return rind + hollow + place(teeth, scale=(1, 0.82))


def vein(_, colour):
    shards = prism(-10, 9, 17, -30, colour) + prism(8, 8, 16, 48, colour) + prism(-1, 8, 25, 8, colour)
    return (
        glow(0, 0, 25, colour, 0.3) + place(shards, opacity=0.8) + brush("-21,14,0.6 -2,11,4.4 20,11,0.6", SLATE_DARK)
    )


def trilobite(_):
    colour = mix(SLATE, SLATE_LIGHT, 0.7)
    ribs = "".join(line(f"M-13,{y + 3}Q0,{y - 4} 13,{y + 3}", SLATE_DARK, 1.2, 0.7) for y in range(-6, 18, 5))
    shell = solid(
        blob("0,-19 13,-10 10,8 0,20 -10,8 -13,-10"),
        colour,
        2,
        ribs + line("M-3,-14L-2,18M3,-14L2,18", SLATE_DARK, 1, 0.6),
        1.1,
        SLATE_DARK,
    )
    return place(shell, rotate=55, opacity=0.8)


def mole(_):
    """Looking out of its tunnel."""
    tunnel = inset(blob("-21,8 -14,-14 4,-18 20,-8 21,10 0,17"), HOLLOW, 3, "#08081c", DRIPSTONE, 1.6)
    face = fill("M-12,14Q-14,-10 0,-10Q14,-10 12,14Z", "#8078a8") + spot(0, 4, 3.6, 2.8, ROSE)
    return tunnel + face + mirrored(line("M-8,-1q2,-2 4,0", SLATE_DARK, 1.2) + spot(-11, 13, 5, 3, "#e0a8c8"))

"""Drawings of what Grokkar throws, each about its own middle, at twice game size and pointing right."""

from assetbuild.draw import box, brush, darken, ellipse, eye, fill, glint, glow, lighten, limb, line, linear, place
from assetbuild.draw import polar, polygon, puff, solid, spot, star_points
from content.boss.body import INK, IVORY, hewn

QUILL_COLOURS = ("#f0483c", "#ffc42c", "#3cc8f0", "#f078d0")
LAVA = "#ff6a1c"
ICE_INK = "#20307c"
GOLD = "#f8c434"
GHOST = "#7ce890"
GHOST_INK = "#1c4438"
FLAKE = "#ff7cc8"


def flame():
    def tongue(scale, colour, outline=None):
        shape = "M0,-28C38,-28 38,28 0,28Q-26,28 -58,20L-36,11Q-60,8 -84,0Q-60,-8 -36,-11L-58,-20Q-26,-28 0,-28Z"
        return place(fill(shape, colour, outline=outline, width=2.4), 6 * (1 - scale), 0, scale)

    return tongue(1, "#f8501c", "#8c1810") + tongue(0.74, "#ffac24") + tongue(0.44, "#fff8c8")


def stone():
    moss = fill(puff("-40,-14 -30,-40 4,-44 22,-34 4,-22 -16,-16"), "#76ac3c", outline="#2c5420", width=1.6)
    return hewn("-38,-12 -18,-36 18,-36 39,-8 28,30 -22,34", "#a89888", 7, moss + line("M26,18l-14,-4l-4,-12", INK, 2))


def plume(colour):
    """A feather that stands on the origin."""
    shape = "M0,0C-16,-18 -16,-36 -13,-44L-7,-40L-12,-52Q-8,-68 0,-78Q10,-66 13,-46L7,-38L13,-38Q14,-16 0,0Z"
    marks = fill(box(-20, -80, 40, 18), lighten(colour, 0.7)) + line("M0,0V-66", darken(colour, 0.55), 2)
    return solid(shape, colour, 3, marks, width=2)


def quill(colour):
    nib = solid("M16,-7L28,-9L48,0L28,9L16,7Z", "#e8ecf4", 2, line("M30,0H46", INK, 1.6), width=2, outline=INK)
    return place(plume(colour), 24, 0, 1.05, -90) + nib


def quill_fan():
    return "".join(place(plume(colour), 0, 34, 1, -36 + 24 * index) for index, colour in enumerate(QUILL_COLOURS))


def sack():
    patch = fill(box(-26, 2, 18, 18, 3), "#c85c48", outline="#5a3018", width=1.6) + line(
        "M-28,8h5M-28,15h5", IVORY, 1.6
    )
    rip = glow(4, 32, 24, FLAKE, 1) + fill("M-10,38L-4,24L4,30L12,22L18,38Z", FLAKE, outline="#1c5c7c", width=1.6)
    neck = solid("M-10,-26L-20,-46L-6,-42L2,-50L8,-41L20,-45L10,-26Z", "#d8b078", 3, width=2.2)
    cloth = solid("M-10,-28C-50,-6 -44,36 0,36C44,36 50,-6 10,-28Z", "#d8b078", 7, patch + rip)
    slants = ((4, (-0.9, -0.2)), (23, (-0.2, -0.9)))
    eyes = "".join(eye(x, -2, 8, 9, "#f0483c", "#4a2410", lid="#b88c58", slant=slant) for x, slant in slants)
    return neck + cloth + solid(limb("-13,-28,4 13,-28,4"), "#8a4c28", 1, width=1.6) + eyes


def bat_wing():
    """Its root is at the origin and it reaches up and back."""
    shape = "M0,0Q-8,-34 -34,-48Q-58,-40 -72,-18Q-56,-24 -50,-8Q-36,-16 -30,2Q-16,-6 0,8Z"
    return solid(shape, "#9c6ce0", 4, line("M-34,-46L-50,-10M-34,-46L-30,0", "#48288c", 2), width=2.2)


def flake():
    """A barbed splinter of crystal, too jagged to be taken for a prize."""
    marks = fill("M-32,2L-4,-20L0,0Z M0,0L32,-4L6,20Z", "#fff", 0.45) + fill("M-11,1L-1,-7L11,-1L1,7Z", "#c8145c")
    shape = "M-32,2L-16,-5L-19,-17L-4,-10L5,-22L11,-8L32,-4L17,5L20,17L5,10L-5,22L-10,8Z"
    return glow(0, 0, 40, FLAKE, 0.6) + solid(shape, FLAKE, 1, marks, width=2.2, outline="#5a1040")


def crucible():
    handles = line("M-26,-14C-50,-18 -46,12 -22,8M26,-14C50,-18 46,12 22,8", INK, 9)
    handles += line("M-26,-14C-50,-18 -46,12 -22,8M26,-14C50,-18 46,12 22,8", GOLD, 4)
    foot = solid("M-8,14L-20,34H20L8,14Z", "#c8782c", 3, width=2.2)
    bowl = solid(
        "M-31,-24C-34,32 34,32 31,-24Z", "#e09838", 7, line("M-30,-4l10,8l10,-8l10,8l10,-8l10,8l10,-8", "#7a3410", 3)
    )
    lava = solid(
        puff("-31,-22 -20,-34 2,-38 22,-34 31,-22 14,-14 -12,-16"), LAVA, 2, spot(-2, -28, 16, 5, "#ffe066"), width=2
    )
    return glow(0, -22, 50, LAVA, 0.6) + handles + foot + bowl + lava


def stalactite():
    """It hangs from the origin."""
    heat = fill(box(-30, 0, 60, 112), linear("#4a3c50", "#c8381c", LAVA, "#fff0a0")) + line(
        "M-8,6L-3,34L-7,46L0,84", "#ffd23a", 2.6
    )
    shape = "M-27,0H27L19,26L15,30L11,60L7,64L0,108L-9,68L-13,62L-15,34L-21,28Z"
    return glow(0, 76, 40, LAVA, 0.7) + solid(shape, LAVA, 3, heat, outline="#40101c")


def piano():
    legs = "".join(solid(limb([(x, 16, 6), (x, 38, 4)]), "#b8384c", 2, width=2) for x in (-32, 32))
    panel = fill(box(-28, -31, 56, 20, 5), "#7c1c38", outline=GOLD, width=1.4) + spot(-3, -17, 4.5, 3.5, GOLD)
    case = solid(box(-39, -38, 78, 58, 7), "#d0485c", 6, panel + line("M1,-17V-28l7,3", GOLD, 2.2))
    keys = "".join(line(f"M{x},-4v20", INK, 1.4) for x in range(-33, 40, 11))
    keys += "".join(fill(box(x - 3, -5, 6, 12), INK) for x in (-33, -22, 0, 11, 22))
    lid = solid(box(-44, -44, 88, 10, 4), "#e8687c", 2, width=2)
    return legs + case + lid + solid(box(-44, -4, 88, 21, 4), "#fffdf4", 2, keys, width=2.2, outline=INK)


def piano_key():
    key = solid(box(-23, -10, 46, 20, 4), "#fffdf4", 3, fill(box(-24, -11, 26, 10, 2), INK), width=2.2, outline=INK)
    return glow(0, 0, 36, "#ffe45a", 0.55) + key


def orb():
    rays = "".join(place(line("M18,0H26", GOLD, 5), 0, 0, rotate=angle) for angle in range(0, 360, 45))
    marks = line(ellipse(0, 0, 33), darken(GOLD, 0.2), 4) + rays + fill(ellipse(0, 0, 12), GOLD, outline="#6a400c")
    return glow(0, 0, 54, "#5cf0c0", 0.5) + solid(ellipse(0, 0, 37), "#2c9c88", 8, marks + glint(-16, -20, 9, 5))


def urchin():
    spines = solid(polygon(star_points(0, 0, 50, 27, 10)), "#d8f6ff", 3, width=2.2, outline=ICE_INK)
    core = solid(ellipse(0, 0, 30), "#4884e0", 7, glint(-12, -16, 8, 4), width=2.2, outline=ICE_INK)
    return spines + core + solid(polygon(star_points(0, 0, 17, 8, 6)), "#ff6c9c", 2, width=1.6)


def spike():
    facet = fill("M-30,0L-14,-14L36,0Z", "#fff", 0.7)
    return solid("M-28,0L-14,-11L34,0L-14,11Z", "#ff6c9c", 1, facet, width=2.2, outline="#6a1444")


def snake_link(radius):
    """One thorned bead of the snake's body."""
    thorn = polygon([(-radius * 0.6, -radius * 0.5), (-4, -radius - 20), (radius * 0.6, -radius * 0.5)])
    belly = spot(0, radius, radius, radius * 0.55, "#f0ffd8") + spot(-2, -radius * 0.3, 5, 4, "#8c3ca0")
    bead = solid(ellipse(0, 0, radius * 1.15, radius), GHOST, 4, belly, width=2.2, outline=GHOST_INK)
    return solid(thorn, IVORY, 2, width=1.8, outline=GHOST_INK) + bead


def snake_head():
    horn = solid("M-16,-10L-16,-40L4,-16Z", IVORY, 2, width=1.8, outline=GHOST_INK)
    fang = solid("M12,8L16,24L22,7Z", "#fff", 1, width=1.4, outline=GHOST_INK)
    skull = "M-20,0C-22,-26 14,-26 30,-6C36,8 20,12 8,12C-4,22 -18,16 -20,0Z"
    head = solid(skull, GHOST, 4, spot(25, -4, 1.8, 1.8, GHOST_INK), width=2.2, outline=GHOST_INK)
    return horn + fang + head + eye(4, -6, 9, 9.5, "#c83ce0", GHOST_INK, lid="#48b068", slant=(-0.9, -0.2))


def tongue():
    return line("M0,0H18l8,-5M18,0l8,5", "#f0487c", 3)


def coil():
    links = "".join(
        place(snake_link(15), *polar(22, angle, 0, 4), rotate=angle + 90) for angle in (-10, 50, 110, 170, 230)
    )
    return links + place(snake_head(), 12, -22)


def disk():
    tooth = solid("M-14,-28Q-6,-48 18,-48Q8,-38 12,-26Z", "#f0487c", 2, width=2, outline="#5a1444")
    teeth = "".join(place(tooth, 0, 0, rotate=angle) for angle in range(0, 360, 45))
    swirl = "".join(
        place(brush("0,-10,1 12,-18,3.4 24,-10,.6", "#c8681c"), 0, 0, rotate=angle) for angle in (0, 120, 240)
    )
    hub = solid(ellipse(0, 0, 9), "#8c5cd0", 2, width=1.6)
    return teeth + solid(ellipse(0, 0, 32), GOLD, 4, swirl, outline="#6a300c") + hub

"""The seed that each outfit throws, about 25 units in radius."""

from assetbuild.draw import brush, ellipse, fill, flower, glint, line, place, polar, polygon, puff, solid, spark, spot
from assetbuild.draw import star_points


def sun_seed():
    stripes = line("M0,-14V16", "#fff", 4.5) + line("M-9,-2Q-11,8 -7,14M9,-2Q11,8 7,14", "#f5a018", 3)
    return solid("M0,-28C18,-12 26,21 0,23C-26,21 -18,-12 0,-28Z", "#ffe04a", 5, stripes, outline="#a8500a")


def cactus_seed():
    spines = solid(polygon(star_points(0, 0, 28, 15, 9)), "#fff6c8", 0, width=1.4, outline="#4a6418")
    ribs = line("M0,-20V20M-6,-19Q-18,0 -6,19M6,-19Q18,0 6,19", "#3c9a30", 2.4)
    return spines + solid(ellipse(0, 0, 19), "#7cd83c", 5, ribs) + flower(0, -15, 11, "#ff4f7a")


def ice_seed():
    corners = star_points(0, 0, 28, 16, 6)
    facets = "".join(fill(polygon([(0, 0), corners[i], corners[i + 1]]), "#fff", 0.6) for i in range(0, 12, 2))
    return solid(polygon(corners, 2), "#62d4ff", 3, facets + spot(0, 0, 6, 6, "#fff"), outline="#1c56a0")


def moon_seed():
    moon = fill("M4,-15A15,15 0 1 0 15,5A12,12 0 0 1 4,-15Z", "#fff2a8")
    return solid(ellipse(0, 0, 22), "#9a54e8", 5, moon + spark(9, -6, 6), over=glint(-11, -14, 5, 2.4))


def dandelion_seed():
    down = puff([polar(22, angle) for angle in range(0, 360, 36)])
    rays = "".join(place(brush("0,0,1.6 0,-12,1 0,-19,2", "#f0b060"), rotate=angle) for angle in range(0, 360, 36))
    return solid(down, "#fffaf0", 4, rays, outline="#9a4a1c") + solid(ellipse(0, 0, 7), "#ff8a2c", 2, width=1.2)

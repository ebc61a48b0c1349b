"""The iron stove that the house's plants lurk in."""

from assetbuild.draw import box, ellipse, fill, line, linear, mirrored, solid, spot
from content.zones.haunted_house.palette import GHOST, OUTLINE, PEWTER

IRON = linear("#585478", "#9c9cbc", "#706c94", "#545074", "#3c345c", towards=(1, 0))


def _rivets(y):
    return "".join(
        spot(x + 0.6, y + 1, 2.4, 2.4, OUTLINE, 0.6) + spot(x, y, 2, 2, "#e0e0f0") for x in (11, 29, 52, 75, 93)
    )


def shaft(loop):
    band = solid(box(3, 84, 98, 12, 3), PEWTER, 3, _rivets(90), 1.8, OUTLINE)
    vents = "".join(
        fill(f"M{x - 5},68V50Q{x - 5},43 {x},39Q{x + 5},43 {x + 5},50V68Z", linear("#1c5c50", GHOST), outline=OUTLINE)
        for x in (33, 52, 71)
    )
    return fill(loop.band(5, 99), IRON, outline=OUTLINE, width=2.8) + loop.repeat(vents + band)


def lip(_):
    collar = "M0,0V16L9,27L18,20L29,30L40,22L52,32L64,22L75,30L86,20L95,27L104,16V0Z"
    drawing = solid(collar, PEWTER, 4, _rivets(15), 2.2, OUTLINE) + solid(
        ellipse(52, 0, 52, 9), "#c4c4dc", 2, width=2.2, outline=OUTLINE
    )
    return drawing + spot(52, -2.5, 40, 4.5, linear(OUTLINE, "#245448"))


def foot(_):
    claw = solid(
        "M18,-16Q2,-22 -3,-10Q-9,-6 -8,1H14Q22,-6 18,-16Z",
        PEWTER,
        3,
        line("M-1,1v-6M6,1v-7", OUTLINE, 1.4),
        1.8,
        OUTLINE,
    )
    return solid(box(1, -14, 102, 14, 4), "#807ca0", 3, width=2, outline=OUTLINE) + mirrored(claw, 52)

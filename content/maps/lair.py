"""The gate of Grokkar's lair: his own head in stone, with the way in between his tusks."""

from assetbuild.draw import box, darken, fill, fringe, glow, lighten, limb, line, linear, mirrored, polygon, rock, solid
from assetbuild.draw import spot
from content.maps.props import EDGE, cave_mouth, shadow

EYES = ((-30, -96), (30, -96))
BRAZIERS = ((-98, -40), (98, -40))
TUSK = "#fff2d0"


def gate(rng, colour, cap, fire):
    """`cap` is the colour of what lies on its brow: moss, sand or snow."""
    dark = darken(colour, 0.8)
    ear = rock(rng, "-58,-104 -96,-124 -86,-82 -60,-70", colour, 4, "", 6, EDGE)
    cracks = line("M-52,-66l10,6l-3,10M46,-128l-6,9l7,7M58,-62l-9,7", dark, 1.8, 0.6)
    growth = solid(fringe(rng, -80, 80, -160, 29, 12, 17), cap, 3, width=EDGE)
    head = rock(rng, "-76,0 -70,-112 -44,-148 44,-148 70,-112 76,0", colour, 10, cracks + growth, 18, 2.6)
    eye = fill(
        "M-48,-106L-14,-94Q-20,-80 -34,-83Q-48,-88 -48,-106Z", linear(lighten(fire, 0.7), fire), outline=dark, width=3
    )
    eye += spot(-27, -92, 3.4, 5, dark) + solid(
        limb("-56,-115,7 -34,-108,8 -9,-97,6"), darken(colour, 0.12), 4, width=EDGE
    )
    mouth = cave_mouth(0, 0, 84, 62) + glow(0, -16, 34, fire, 0.5)
    tooth = solid(polygon("-18,-60 -4,-62 -5,-49 -16,-48", 3), TUSK, 2, width=1.6)
    tusk = solid("M-36,2Q-70,0 -64,-38Q-62,-54 -54,-64Q-52,-30 -34,-20Z", TUSK, 4, width=EDGE)
    nose = solid(
        polygon("-10,-98 10,-98 19,-68 -19,-68", 9),
        lighten(colour, 0.12),
        4,
        mirrored(spot(-8, -72, 4, 2.6, dark)),
        EDGE,
    )
    brazier = solid(box(-104, -30, 12, 32, 3), colour, 3, width=EDGE)
    brazier += solid("M-114,-41H-82Q-84,-26 -98,-26Q-112,-26 -114,-41Z", "#6c5460", 3, width=EDGE)
    return shadow(124) + mirrored(ear) + head + mouth + mirrored(eye + tooth + tusk + brazier) + nose

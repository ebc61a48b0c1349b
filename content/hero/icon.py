"""The program's icon: Fendrel's head before a round of meadow sky, drawn for each size from 16 to 512 pixels.

Under 48 pixels the eyes are plain and the outlines thinner, so that the face still reads, and under 32 the head fills
the square alone.
"""

from assetbuild.draw import Picture, drop_shadow, ellipse, fill, linear, place, radial, solid, spot, thicken
from content.hero import head
from content.hero.head import LASH
from content.hero.portraits import face

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
SIDE = 256  # the icon is drawn this many design pixels square

SKY = "#8fd3f4"
MEADOW = "#7cc64a"


def badge():
    disc = ellipse(0, 8, 112)
    sky = fill(disc, radial("#e2f6ff", SKY, "#5fb2e0", radius=0.7, centre=(0.35, 0.3)))
    hills = fill("M-130,60C-70,28 -20,40 20,52C60,30 100,34 130,50V140H-130Z", linear(MEADOW, "#4f9a34"))
    return solid(disc, SKY, 12, sky + hills + spot(-40, -40, 70, 50, "#fff", 0.35), width=3.4)


def plain_face():
    """Eyes of one dark with one glint, which stay eyes at a few pixels."""
    eyes = ellipse(-1, -4, 12, 15) + ellipse(34, -9, 7.5, 13)
    glints = spot(3, -10, 4.5, 5.5, "#fff") + spot(36, -14, 3, 4, "#fff")
    return head.far_ear() + head.near_ear() + head.head() + fill(eyes, LASH) + glints + head.mouths()["smile"]


def icon(size):
    if size < 32:
        drawing = place(thicken(plain_face(), 0.55), 13, 54, scale=1.45)
    elif size < 48:
        drawing = badge() + place(thicken(plain_face(), 0.7), -8, 46, scale=1.15)
    else:
        drawing = badge() + drop_shadow(place(face(), -8, 46, scale=1.15), 3, 5, 5, opacity=0.3)
    return Picture.centred(drawing, size, size, scale=size / SIDE)


def pictures():
    return {f"icons/fendrel-{size}.png": icon(size) for size in SIZES}

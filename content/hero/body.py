"""The torso, limbs, tail and satchel. Each is drawn about the joint that it hangs from."""

from assetbuild.draw import box, brush, darken, ellipse, fill, glow, lighten, limb, line, linear, mask, place
from assetbuild.draw import solid, spark, spot, thicken
from content.hero.forms import CREAM, FUR, INK, RUSSET

TAIL = (
    "M0,6C-22,24 -64,24 -84,-2Q-90,-4 -97,-12Q-92,-13 -90,-16C-102,-36 -100,-60 -88,-80C-82,-66 -70,-62 -60,-56"
    "Q-60,-61 -62,-66C-44,-54 -42,-34 -32,-22Q-31,-27 -32,-32C-22,-16 -12,-10 2,-10Q9,-2 0,6Z"
)
TAIL_TIP = "M-110,-20L-92,-26L-88,-40L-78,-33L-76,-47L-64,-42L-60,-60L-70,-90L-110,-90Z"
LEATHER = "#a8683a"
# Torsos and garments are drawn this tall, from the hips up to the neck, and then fitted to the form.
TORSO_HEIGHT = 60


def resized(drawing, scale):
    """Scales a part but not its outline."""
    return place(thicken(drawing, 1 / scale), scale=scale)


def _jointed(drawing, radius):
    """Fades a limb's upper end, outline and all, so that it melts into whatever it hangs from."""
    fade = linear(("#fff", 0), "#fff", between=((0, -radius * 0.5), (0, radius * 0.25)))
    return mask(fill(box(-60, -40, 120, 140), fade), drawing)


def _segment(length, top, bottom, colour):
    """Shaded only along its length, since a gradient or a rim would show where two segments meet."""
    shape = limb([(0, 0, top), (0, length, bottom)])
    shade = line(f"M{top + 1},-20L{bottom + 1},{length + 20}", darken(colour, 0.55), 8, 0.3)
    return solid(shape, colour, 0, fill(shape, colour) + shade, 2.3, INK)


def torso(form, outfit, from_behind=False):
    width, top = form.girth, -form.torso - 4
    shape = (
        f"M{-15 * width},{top}C{-24 * width},{top * 0.7} {-28 * width},{top * 0.2} {-21 * width},3"
        f"C{-12 * width},14 {14 * width},14 {22 * width},2"
        f"C{29 * width},{top * 0.25} {24 * width},{top * 0.7} {15 * width},{top}Z"
    )
    belly = "" if from_behind else fill("M-2,-64C-10,-36 -11,-2 6,5C25,0 25,-40 16,-64Z", CREAM)
    marks = belly + outfit.garment() + spot(0, -54, 30, 12, "#8a3a20", 0.22)
    if form.satchel and not from_behind:
        marks += solid(limb("20,-54,3.2 5,-28,3.2 -22,-6,3.2"), "#8a522b", 1, width=1.1)
    return solid(shape, FUR, 6, place(marks, scale=(width, form.torso / TORSO_HEIGHT)), outline=INK)


def upper_arm(form, outfit):
    radius = 7.4 * form.girth
    return _segment(form.arm / 2, radius, radius * 0.92, outfit.sleeve)


def forearm(form, outfit):
    radius, length = 6.8 * form.girth, form.arm / 2
    hand = "M-6,-8C-12,-2 -11,10 0,10C8,10 10,5 10,1C14,-2 11,-8 6,-8Q0,-11 -6,-8Z"
    paw = solid(hand, outfit.gloves, 3, line("M-3,4v6M3,4v6", INK, 1.5), width=2.2, outline=INK)
    arm = _jointed(_segment(length - 4, radius, radius * 0.92, outfit.sleeve), radius)
    return arm + place(resized(paw, form.paws * 0.95), 0, length)


def thigh(form, outfit):
    return _jointed(_segment(form.leg / 2, 12.5 * form.girth, 8.8 * form.girth, outfit.trousers), 14 * form.girth)


def shin(form, outfit):
    radius = 8.8 * form.girth
    return _jointed(_segment(form.leg / 2, radius, radius * 0.8, outfit.trousers), radius)


def foot(form, outfit):
    shape = "M-10,6C-13,-8 1,-9 9,-5C22,-4 24,7 16,7H-7Q-10,7 -10,6Z"
    if outfit.boots == CREAM:
        marks = line("M8,7Q9,3 7,1M14,7Q15,3 13,1", INK, 1.6)
    else:
        marks = line("M-12,6H24", darken(outfit.boots, 0.5), 4) + spot(13, -1, 4, 1.8, "#fff", 0.5)
    return resized(solid(shape, outfit.boots, 3, marks, outline=INK), form.paws)


def tail(form, outfit):
    """In bloom its tip shines in the colour of the outfit's seed."""
    tip = linear("#fff", outfit.shine) if form.blooming else RUSSET
    marks = fill(TAIL_TIP, tip) + brush("-24,6,0.3 -46,5,1.5 -64,-8,0.3", "#c9702f")
    marks += brush("-44,-10,0.3 -54,-18,1.3 -59,-29,0.3", "#c9702f")
    drawing = solid(TAIL, FUR, 9, marks, outline=INK)
    if form.blooming:
        drawing = glow(-82, -54, 46, outfit.shine, 0.85) + drawing + spark(-66, -78, 10) + spark(-106, -44, 7)
    return resized(drawing, form.tail)


def satchel():
    bag = solid("M-15,2H15C19,16 16,27 8,27H-8C-16,27 -19,16 -15,2Z", LEATHER, 4, width=2)
    stitches = line("M-12,4Q-10,12 0,14Q10,12 12,4", CREAM, 1, 0.8, "2 3")
    flap = solid("M-16,0H16C17,12 8,17 0,18C-8,17 -17,12 -16,0Z", lighten(LEATHER, 0.22), 2, stitches, 1.6)
    return bag + flap + solid(ellipse(0, 17, 3.6), "#ffd24a", 1, width=1)

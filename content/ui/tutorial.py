"""What the tutorial explains with: Fendrel's speech bubble, a pointing paw and the skip button."""

from assetbuild.draw import Picture, box, drop_shadow, ellipse, fill, limb, line, place, solid
from content.hero.portraits import face
from content.ui import panels
from content.ui.palette import CREAM, LEAF, WOOD_OUTLINE

SHEET = "tutorial"

FUR = "#f6b060"
BUBBLE_WIDTH, BUBBLE_HEIGHT = 552, 136


def _bubble():
    """Fendrel looks over its top edge. The text is centred on the frame, so the frame has as much room below."""
    left, top = -BUBBLE_WIDTH / 2, -BUBBLE_HEIGHT / 2
    paper = place(panels.plate(BUBBLE_WIDTH, BUBBLE_HEIGHT, 34), left, top)
    paws = "".join(solid(ellipse(left + x, top + 3, 11, 8), CREAM, 2, width=2, outline=WOOD_OUTLINE) for x in (42, 108))
    speaker = place(face(), left + 72, top - 18, 0.62)
    return Picture.centred(speaker + paper + paws + panels.sprig(-left - 44, top + 4, -8, 40), 584, 340)


def _finger():
    """A gloved paw with a leaf-green cuff, pointing down."""
    glove = {"depth": 3, "width": 2.6, "outline": WOOD_OUTLINE}
    hand = (
        "M-6,-30C-10,-25 -12,-20 -18,-17L-29,-11C-37,-5 -30,5 -22,2L-8,-4L-8,36C-8,49 9,49 9,36L9,10"
        "C12,17 20,16 21,8C25,14 32,12 32,4C38,7 42,2 41,-5C41,-18 38,-25 32,-30Z"
    )
    creases = line("M9,10L9,-3M21,8L21,-4M32,4L31,-6", WOOD_OUTLINE, 2, 0.7)
    tip = fill(limb("0.5,30,4 0.5,38,4.5"), FUR, 0.7)
    cuff = solid(box(-11, -44, 48, 17, 8), LEAF, 3, width=2.6)
    return Picture.centred(drop_shadow(solid(hand, CREAM, **glove) + creases + tip + cuff, 2, 3, 2), 100, 116)


def frames():
    return {
        "talk_tuto": _bubble(),
        "talk_tuto0": _finger(),
        "tutorial_skip_btn_2": Picture.centred(place(panels.plate(188, 68), -94, -34), 204, 84),
    }

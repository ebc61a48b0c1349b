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
        "M-18,-30C-30,-24 -30,-6 -22,2C-18,6 -12,7 -8,5L-8,36C-8,49 11,49 11,36L11,12"
        "C16,17 23,14 24,8C32,10 37,3 35,-5C36,-18 30,-27 22,-30Z"
    )
    creases = line("M11,12L11,1M24,8L23,-2M-8,5C-8,-2 -11,-7 -15,-9", WOOD_OUTLINE, 2, 0.7)
    tip = fill(limb("1.5,30,4 1.5,38,4.5"), FUR, 0.7)
    cuff = solid(box(-24, -44, 52, 17, 8), LEAF, 3, width=2.6)
    return Picture.centred(drop_shadow(solid(hand, CREAM, **glove) + creases + tip + cuff, 2, 3, 2), 92, 116)


def frames():
    return {
        "talk_tuto": _bubble(),
        "talk_tuto0": _finger(),
        "tutorial_skip_btn_2": Picture.centred(place(panels.plate(168, 68), -84, -34), 184, 84),
    }

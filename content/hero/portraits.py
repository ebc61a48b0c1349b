"""Still drawings of Fendrel for other pictures: icons, cards, the title."""

from assetbuild.draw import Picture, place
from assetbuild.rig.still import still
from content.hero import head, moves
from content.hero.figure import figure
from content.hero.forms import BIG, FORMS
from content.hero.outfits import MEADOW, OUTFITS


def portrait(outfit=MEADOW, form=BIG, move=moves.greet, moment=0.6):
    """The whole of him at a moment of any move, standing on (0, 0) and about 270 high when big. By default he waves."""
    return still(figure("portrait", "ui", form, outfit), move(form), moment=moment)


def face(outfit=MEADOW, eyes="open", mouth="grin"):
    """His head alone, about (0, 0): 160 wide, from 120 above to 45 below."""
    return head.far_ear() + head.near_ear() + head.head() + head.mouths()[mouth] + head.eyes()[eyes] + outfit.hat(False)


def studies():
    """Every form in every outfit, for `tools/build-assets --preview content.hero.portraits:studies`."""

    def line_up(outfit):
        return "".join(place(portrait(outfit, form), 210 * index) for index, form in enumerate(FORMS))

    return {outfit.name: Picture.fit(line_up(outfit), 0.8) for outfit in OUTFITS}

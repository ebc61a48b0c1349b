"""The rate popup, on a sheet of its own because a stage may show it too."""

from assetbuild.draw import Picture, box, inset, place, shrink, solid
from content.hero.portraits import face
from content.ui.glyphs import glyph
from content.ui.icons import icon, icon_picture
from content.ui.palette import CREAM, GREEN, WOOD, WOOD_OUTLINE

SHEET = "rate_dialog"


def frames():
    tick_box = solid(box(-34, -34, 68, 68, 18), WOOD, 3, outline=WOOD_OUTLINE)
    tick_box += inset(box(-26, -26, 52, 52, 11), CREAM, 4, outline=WOOD_OUTLINE)
    hearts = place(icon("heart", 32), 76, -22, rotate=18) + place(icon("heart", 24), -84, 22, rotate=-20)
    return {
        "rate_star": icon_picture("star", 104),
        "rate_star_empty": icon_picture("star_empty", 104),
        "rate_hero": Picture.centred(place(shrink(face(), 0.9), 0, 34) + hearts, 220, 190),
        "rate_option": Picture.centred(tick_box, 96, 96),
        "rate_check": Picture.centred(place(glyph("check", 58, "#17500c", GREEN), 5, -6), 96, 96),
    }

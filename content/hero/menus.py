"""Fendrel outside the stages: large on the home and wardrobe screens, small on the loading screen and the zone map."""

from assetbuild.draw import contact_shadow
from assetbuild.rig import motion as m
from content.hero import moves
from content.hero.figure import drop_back_view, figure
from content.hero.forms import BIG, SMALL
from content.hero.outfits import OUTFITS

MAP_DENSITY = 3  # the zone map shows him at twice his size


def rigs():
    return [make(number, outfit) for number, outfit in enumerate(OUTFITS, 1) for make in (_host, _traveller)]


def _host(number, outfit):
    rig = figure(f"ui_character_{number}", "ui", BIG, outfit, scale=1.35, shadow=contact_shadow(0, -1, 72, 11))
    drop_back_view(rig)
    rig.animation("idle", 7.0, moves.greet(BIG))
    return rig


def _traveller(number, outfit):
    shadow = contact_shadow(0, -1, 52, 10)
    rig = figure(f"loading_character{number}", "ui", SMALL, outfit, scale=0.4, density=MAP_DENSITY, shadow=shadow)
    drop_back_view(rig)
    rig.animation("idle", 4.2, moves.idle(SMALL), m.blink("eyes", 0.4, 0.03))
    rig.animation("move", 0.56, moves.run(SMALL))
    return rig

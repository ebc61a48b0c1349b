"""What grounds and machines are made of. All are drawn at twice their size in the game."""

from assetbuild.draw import ellipse, glint, solid
from assetbuild.rig import Rig

SCALE = 0.5
TILE = 104
EDGE = 4  # how far a solid's outline reaches beyond its path

TIMBER = "#d9964a"
IRON = "#66789a"
BRASS = "#f2b93c"
HEMP = "#e8cb8c"
VERDIGRIS = "#3fb59b"


def object_rig(name):
    return Rig(name, "objects", scale=SCALE)


def rivet(x, y, radius=6, colour=BRASS):
    shine = glint(x - radius / 3, y - radius / 3, radius / 3, radius / 4)
    return solid(ellipse(x, y, radius), colour, radius / 3, width=1.1, over=shine)

"""Fendrel's colours, and the proportions of his three forms. He is drawn facing right, standing on (0, 0)."""

from dataclasses import dataclass, replace

FUR = "#f9ab5c"
CREAM = "#fff3da"
RUSSET = "#a4522c"
INK = "#642616"

GAME_SCALE = 0.4  # design pixels to a unit of the drawing
STANDING_REACH = 0.99  # of a leg's length: the knees are never quite locked


@dataclass(frozen=True)
class Form:
    """Lengths are in the drawing's units; `head`, `ears`, `tail`, `cape` and `paws` scale those parts."""

    name: str
    leg: float
    torso: float
    arm: float
    girth: float
    head: float
    ears: float
    tail: float
    cape: float
    paws: float
    satchel: bool = False
    blooming: bool = False

    @property
    def ankle(self):
        """The ankle's height above the ground."""
        return 9 * self.paws

    @property
    def hips(self):
        """The hips' y."""
        return -self.ankle - STANDING_REACH * self.leg

    @property
    def neck(self):
        return self.hips - self.torso


SMALL = Form("small", leg=25, torso=35, arm=31, girth=0.78, head=0.78, ears=0.86, tail=0.64, cape=0.62, paws=0.84)
BIG = Form("big", leg=51, torso=65, arm=51, girth=1.04, head=1, ears=0.94, tail=1, cape=1, paws=1.1, satchel=True)
FLOWER = replace(BIG, name="flower", blooming=True)
FORMS = (SMALL, BIG, FLOWER)

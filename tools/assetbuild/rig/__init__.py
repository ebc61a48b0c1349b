"""Skeletons: the source form (`Rig`, `motion`) and its compiler. See docs/skeletons.md."""

from assetbuild.rig import motion
from assetbuild.rig.model import INGAME_ATLAS, OWN_ATLAS, Placed, Rig

__all__ = ["INGAME_ATLAS", "OWN_ATLAS", "Placed", "Rig", "motion"]

"""The drawing kit. docs/making-art.md is its manual."""

from assetbuild.draw.colour import darken, lighten, mix, outline_of
from assetbuild.draw.faces import closed_eye, crossed_eye, eye
from assetbuild.draw.letters import button, lettering, text_path, text_width
from assetbuild.draw.nature import cloud, flower, foliage, grass_tuft, hill, leaf, plank, rock, spark, star, stone
from assetbuild.draw.nature import strata, turf, wood_grain
from assetbuild.draw.picture import Picture
from assetbuild.draw.shading import blush, brush, contact_shadow, crescent, glint, glow, inset, solid, spot
from assetbuild.draw.shapes import blob, box, curve, ellipse, fringe, fur, limb, points, polar, polygon, polyline
from assetbuild.draw.shapes import puff, ring, seeded, spline, star_points
from assetbuild.draw.svg import blur, clip, desaturate, drop_shadow, fill, line, linear, mask, mirrored, place, radial
from assetbuild.draw.svg import multiply, shrink, silhouette, speckle, thicken, tint, turn

# fmt: off
__all__ = [
    "darken", "lighten", "mix", "outline_of", "closed_eye", "crossed_eye", "eye", "button", "lettering", "text_path",
    "text_width", "cloud", "flower", "foliage", "grass_tuft", "hill", "leaf", "plank", "rock", "spark", "star",
    "stone", "strata", "turf", "wood_grain", "Picture", "blush", "brush", "contact_shadow", "crescent", "glint",
    "glow", "inset", "solid", "spot", "blob", "box", "curve", "ellipse", "fringe", "fur", "limb", "points", "polar",
    "polygon", "polyline", "puff", "ring", "seeded", "spline", "star_points", "blur", "clip", "desaturate",
    "drop_shadow", "fill", "line", "linear", "mask", "mirrored", "place", "radial", "multiply", "shrink",
    "silhouette", "speckle", "thicken", "tint", "turn",
]
# fmt: on

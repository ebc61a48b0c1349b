"""A drawing with a frame round it."""

from dataclasses import dataclass, replace
from math import ceil

from assetbuild.draw.svg import shrink
from assetbuild.raster import rasterise

# fit() looks this far from the origin, at one texel to a step of design pixels.
PROBE_REACH = 1024
PROBE_STEP = 4


@dataclass(frozen=True)
class Picture:
    """The part of a drawing inside a box, in design pixels with y down. Even sizes fall on whole texels.

    `insets` are the (left, top, right, bottom) borders of a picture that is stretched in nine slices.
    """

    drawing: str
    left: float
    top: float
    width: float
    height: float
    insets: tuple = None

    @classmethod
    def sized(cls, drawing, width, height, insets=None):
        """The drawing's origin is the top left corner."""
        return cls(drawing, 0, 0, width, height, insets)

    @classmethod
    def centred(cls, drawing, width, height, scale=1):
        """The drawing's origin is the middle; it is shrunk by `scale` first."""
        return cls(shrink(drawing, scale), -width / 2, -height / 2, width, height)

    @classmethod
    def fit(cls, drawing, scale=1):
        """The box is found from what is drawn, after shrinking it by `scale`. The origin stays where it is."""
        drawing = shrink(drawing, scale)
        probe = rasterise(cls.centred(drawing, 2 * PROBE_REACH, 2 * PROBE_REACH), 1 / PROBE_STEP)
        bounds = probe.getchannel("A").getbbox()
        if not bounds or min(bounds) == 0 or max(bounds) == probe.width:
            raise ValueError(f"the drawing is empty or reaches beyond {PROBE_REACH} pixels")
        left, top = (edge * PROBE_STEP - PROBE_REACH - PROBE_STEP for edge in bounds[:2])
        right, bottom = (edge * PROBE_STEP - PROBE_REACH + PROBE_STEP for edge in bounds[2:])
        return cls(drawing, left, top, right - left, bottom - top)

    def redrawn(self, drawing):
        """The same frame round another drawing."""
        return replace(self, drawing=drawing)

    def svg(self, density):
        """The SVG document at `density` texels per design pixel."""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{ceil(self.width * density)}"'
            f' height="{ceil(self.height * density)}" viewBox="{self.left} {self.top} {self.width} {self.height}"'
            ' preserveAspectRatio="none" font-size="1" stroke-linejoin="round" stroke-linecap="round">'
            f"{self.drawing}</svg>"
        )

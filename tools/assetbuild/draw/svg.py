"""Drawings and how to combine them.

A drawing is a string of SVG elements, so `a + b` draws b over a. Whatever an element refers to is defined beside it
under a name made from its own text, so drawings need no shared state and can be reused anywhere.
"""

import hashlib
from dataclasses import dataclass

from assetbuild.draw.colour import channels

# How fast outlines thicken as a drawing shrinks: at 0 they shrink with it, at 1 they keep their width.
INK_COMPENSATION = 0.7


@dataclass(frozen=True)
class Paint:
    """A gradient, usable wherever a fill colour is."""

    name: str
    definition: str


def _define(tag, attributes, body):
    name = "d" + hashlib.md5(f"{tag}{attributes}{body}".encode()).hexdigest()[:10]
    return name, f'<{tag} id="{name}" {attributes}>{body}</{tag}>'


def _stops(colours):
    result = ""
    for index, stop in enumerate(colours):
        colour, opacity, *offset = (stop, 1) if isinstance(stop, str) else stop
        position = offset[0] if offset else index / (len(colours) - 1)
        result += f'<stop offset="{position:.3f}" stop-color="{colour}" stop-opacity="{opacity:.3f}"/>'
    return result


def linear(*stops, towards=(0, 1), between=None):
    """A gradient across a shape's own box, or between two points ((x1, y1), (x2, y2)) of the drawing.

    A stop is a colour, (colour, opacity) or (colour, opacity, offset); without offsets they are spread evenly.
    """
    dx, dy = towards
    (x1, y1), (x2, y2) = between or ((max(0, -dx), max(0, -dy)), (max(0, dx), max(0, dy)))
    units = ' gradientUnits="userSpaceOnUse"' if between else ""
    return Paint(*_define("linearGradient", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}', _stops(stops)))


def radial(*stops, radius=0.5, centre=(0.5, 0.5)):
    """A gradient outwards from a point of a shape's own box."""
    return Paint(*_define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops)))


def _resolve(paint):
    return (paint.definition, f"url(#{paint.name})") if isinstance(paint, Paint) else ("", paint)


def _opacity(opacity, attribute="opacity"):
    return "" if opacity == 1 else f' {attribute}="{opacity:.3f}"'


def fill(path, paint, opacity=1, outline=None, width=2, holes=False):
    """A flat shape. With `holes`, a subpath inside another is cut out of it."""
    definition, reference = _resolve(paint)
    # Outlines are measured in em, which is what lets thicken() reach them afterwards.
    edge = f' stroke="{outline}" stroke-width="{width:.2f}em"' if outline and width else ""
    faded = _opacity(opacity, "opacity" if edge else "fill-opacity")
    rule = ' fill-rule="evenodd"' if holes else ""
    return f'{definition}<path d="{path}" fill="{reference}"{edge}{faded}{rule}/>'


def line(path, paint, width=2, opacity=1, dashes=None):
    """A stroke with round ends; `dashes` is like "3 4". Its width scales with the drawing."""
    definition, reference = _resolve(paint)
    style = _opacity(opacity, "stroke-opacity") + (f' stroke-dasharray="{dashes}"' if dashes else "")
    return f'{definition}<path d="{path}" fill="none" stroke="{reference}" stroke-width="{width:.2f}"{style}/>'


def place(drawing, x=0, y=0, scale=1, rotate=0, opacity=1, flip=False):
    """Scales (by a number or an (x, y) pair), turns clockwise in degrees, then moves a drawing."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    scale_x *= -1 if flip else 1
    transform = f"translate({x:.2f},{y:.2f}) rotate({rotate:.2f}) scale({scale_x:.4f},{scale_y:.4f})"
    return f'<g transform="{transform}"{_opacity(opacity)}>{drawing}</g>'


def turn(drawing, degrees, x, y):
    """Turns a drawing clockwise about a point."""
    return f'<g transform="rotate({degrees:.2f} {x:.2f} {y:.2f})">{drawing}</g>'


def mirrored(drawing, x=0):
    """A drawing together with its reflection in the vertical line at x."""
    return drawing + place(drawing, 2 * x, flip=True)


def thicken(drawing, factor):
    """Makes every outline in a drawing wider."""
    return f'<g font-size="{factor * 100:.1f}%">{drawing}</g>'


def shrink(drawing, scale):
    """Scales a drawing that was made large down to game size, keeping its outlines bold."""
    return drawing if scale == 1 else place(thicken(drawing, scale**-INK_COMPENSATION), scale=scale)


def clip(path, drawing):
    """The part of a drawing that lies inside a path."""
    name, definition = _define("clipPath", "", f'<path d="{path}"/>')
    return f'{definition}<g clip-path="url(#{name})">{drawing}</g>'


def mask(stencil, drawing):
    """A drawing that shows where `stencil` is white and vanishes where it is black or empty."""
    name, definition = _define(
        "mask", 'maskUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000"', stencil
    )
    return f'{definition}<g mask="url(#{name})">{drawing}</g>'


def _filtered(drawing, primitives):
    region = 'x="-60%" y="-60%" width="220%" height="220%" color-interpolation-filters="sRGB"'
    name, definition = _define("filter", region, primitives)
    return f'{definition}<g filter="url(#{name})">{drawing}</g>'


def blur(drawing, radius):
    return _filtered(drawing, f'<feGaussianBlur stdDeviation="{radius}"/>')


def _flood(colour, opacity, within):
    return f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="{within}" operator="in"/>'


def silhouette(drawing, colour, opacity=1):
    """A drawing's shape in one flat colour."""
    return _filtered(drawing, _flood(colour, opacity, "SourceAlpha"))


def tint(drawing, colour, amount):
    """A drawing washed towards a colour: haze for far things, dusk for night."""
    return _filtered(
        drawing,
        f'<feFlood flood-color="{colour}" flood-opacity="{amount}"/><feComposite in2="SourceGraphic" operator="atop"/>',
    )


def multiply(drawing, colour):
    """A drawing as if lit by a coloured light: its white becomes `colour`."""
    red, green, blue = channels(colour)
    return _filtered(
        drawing, f'<feColorMatrix values="{red:.3f} 0 0 0 0 0 {green:.3f} 0 0 0 0 0 {blue:.3f} 0 0 0 0 0 1 0"/>'
    )


def desaturate(drawing, amount=1):
    """Greys a drawing, as for something locked or disabled."""
    return _filtered(drawing, f'<feColorMatrix type="saturate" values="{1 - amount}"/>')


def drop_shadow(drawing, dx=2, dy=4, radius=3, colour="#2a160e", opacity=0.45):
    """A drawing over its own soft shadow."""
    return place(blur(silhouette(drawing, colour, opacity), radius), dx, dy) + drawing


def speckle(path, colour, opacity=0.3, frequency=0.08, seed=1):
    """Cloudy noise inside a path: the tooth of stone, sand or parchment. `frequency` may be an (x, y) pair."""
    across, down = frequency if isinstance(frequency, tuple) else (frequency, frequency)
    noise = (
        f'<feTurbulence type="fractalNoise" baseFrequency="{across} {down}" numOctaves="3" seed="{seed}"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="3" intercept="-1.2"/></feComponentTransfer>'
        '<feComposite in="SourceGraphic" operator="in"/>'
    )
    return _filtered(fill(path, colour, opacity), noise)

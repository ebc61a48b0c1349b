"""Colour maths. A colour is "#rgb" or "#rrggbb"."""

import colorsys

VIOLET_HUE = 0.72
MAX_HUE_SHIFT = 0.07
SUNLIGHT = "#fffbe0"


def channels(colour):
    """Red, green and blue, each from 0 to 1."""
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return tuple(int(digits[start : start + 2], 16) / 255 for start in (0, 2, 4))


def from_channels(values):
    return "#" + "".join(f"{round(max(0, min(1, value)) * 255):02x}" for value in values)


def mix(first, second, amount):
    """`first` at 0, `second` at 1."""
    return from_channels(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def darken(colour, amount):
    """A shade that gains saturation and leans to violet, so that it never turns muddy. 0.88 is an outline."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    towards_violet = (VIOLET_HUE - hue + 0.5) % 1 - 0.5
    hue += max(-MAX_HUE_SHIFT, min(MAX_HUE_SHIFT, towards_violet)) * amount
    return from_channels(colorsys.hsv_to_rgb(hue % 1, min(1, saturation + 0.36 * amount), value * (1 - 0.72 * amount)))


def lighten(colour, amount):
    """A tint towards warm sunlight."""
    return mix(colour, SUNLIGHT, amount)


def outline_of(colour):
    """The deep shade that outlines a fill."""
    return darken(colour, 0.88)

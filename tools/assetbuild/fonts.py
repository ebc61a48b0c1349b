"""The game's font, its licence, and the bitmap font for numbers."""

from assetbuild.draw import Picture, lettering, linear, text_width
from assetbuild.draw.letters import FONT_FILE
from assetbuild.packer import pack
from assetbuild.pipeline import Job
from assetbuild.raster import DENSITY, png_bytes, rasterise_all

DIGITS = " 0123456789+-x:.,/%"
# In design pixels.
SIZE = 40
LINE_HEIGHT = 48
BASELINE = 36
MARGIN = 6
TRACKING = 2

FACE = linear("#fff", "#fffbe8", "#ffd878", between=((0, BASELINE - SIZE * 0.7), (0, BASELINE)))
OUTLINE = "#60300f"


def jobs():
    return [Job("fonts", [FONT_FILE.parent], _build)]


def _build():
    (page,) = pack(rasterise_all({letter: _glyph(letter) for letter in DIGITS}))
    return {
        "fonts/font.ttf": FONT_FILE.read_bytes(),
        "fonts/OFL.txt": FONT_FILE.with_name("OFL.txt").read_bytes(),
        "fonts/digit.fnt": _describe(page).encode(),
        "fonts/digit.png": png_bytes(page.image),
    }


def _advance(letter):
    """All digits are equally wide, so that a running count does not shake."""
    return text_width("0" if letter.isdigit() else letter, SIZE) + TRACKING


def _glyph(letter):
    drawing = lettering(letter, _advance(letter) / 2, BASELINE, SIZE, FACE, OUTLINE, width=3)
    return Picture(drawing, -MARGIN, 0, SIZE + 2 * MARGIN, LINE_HEIGHT)


def _texels(pixels):
    return round(pixels * DENSITY)


def _describe(page):
    """The text form of a bitmap font. Every measure is in texels."""
    lines = [
        f'info face="digit" size={_texels(SIZE)} density={DENSITY}',
        f"common lineHeight={_texels(LINE_HEIGHT)} base={_texels(BASELINE)}"
        f" scaleW={page.image.width} scaleH={page.image.height} pages=1",
        'page id=0 file="digit.png"',
        f"chars count={len(DIGITS)}",
    ]
    for letter, at in sorted(page.placements.items()):
        lines.append(
            f"char id={ord(letter)} x={at.x} y={at.y} width={at.width} height={at.height}"
            f" xoffset={at.left - _texels(MARGIN)} yoffset={at.top} xadvance={_texels(_advance(letter))} page=0"
        )
    return "\n".join(lines) + "\n"

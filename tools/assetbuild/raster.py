"""From pictures to texels, and from texels to files."""

import io
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy
from PIL import Image
from scipy import ndimage

from assetbuild import cache

DENSITY = 1.5  # texels per design pixel in sheets and atlases
BLEED_REACH = 2  # texels
JPEG_QUALITY = 90
WORTH_REDUCING = 20_000  # texels
UNSEEN_ERROR = 2.7  # of 255, as a root mean square
RASTERISERS = 3  # to a job; most of their time is start-up


def rasterise(picture, density=DENSITY):
    """A picture as an RGBA image with straight alpha."""
    document = picture.svg(density).encode()
    data = cache.remember("rasters", cache.digest(document), lambda: _convert(document))
    return Image.open(io.BytesIO(data)).convert("RGBA")


def rasterise_all(pictures, density=DENSITY):
    """{name: Picture} as {name: image}."""
    with ThreadPoolExecutor(RASTERISERS) as pool:
        return dict(zip(pictures, pool.map(lambda picture: rasterise(picture, density), pictures.values())))


def _convert(document):
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=document, capture_output=True)
    if result.returncode:
        raise ValueError(f"rsvg-convert: {result.stderr.decode().strip()}")
    return result.stdout


def is_opaque(image):
    return image.getchannel("A").getextrema()[0] == 255


def bleed(image):
    """Gives clear texels the colour of the nearest visible one, so that filtering draws no dark fringe."""
    texels = numpy.array(image)
    clear = texels[..., 3] == 0
    if clear.all() or not clear.any():
        return image
    distance, (rows, columns) = ndimage.distance_transform_edt(clear, return_indices=True)
    near = clear & (distance <= BLEED_REACH)
    texels[near, :3] = texels[rows[near], columns[near], :3]
    return Image.fromarray(texels)


def png_bytes(image):
    """The same texels, packed as tightly as a search over filters and a slower deflate find: about 9 % smaller."""
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=1)
    with tempfile.TemporaryDirectory() as folder:
        plain, packed = Path(folder, "plain.png"), Path(folder, "packed.png")
        plain.write_bytes(buffer.getvalue())
        # Rows left unfiltered suit a palette and flat colour, and the chosen filter for each row suits the rest.
        command = ["zopflipng", "-y", "--iterations=1", "--filters=0m", plain, packed]
        result = subprocess.run(command, capture_output=True)
        if result.returncode:
            raise ValueError(f"zopflipng: {result.stderr.decode().strip()}")
        return packed.read_bytes()


def palette_png_bytes(image):
    """In 256 colours, at about a third of the size: for scenery that fills the screen."""
    return png_bytes(image.quantize(method=Image.Quantize.LIBIMAGEQUANT))


def compact_png_bytes(image):
    """In 256 colours where that saves much and is too small a change to see, else in full colour.

    A palette has no room for the colour bled under clear texels. The game premultiplies as it loads, so none shows.
    """
    if image.width * image.height < WORTH_REDUCING:
        return png_bytes(image)
    reduced = image.quantize(method=Image.Quantize.LIBIMAGEQUANT)
    before, after = (numpy.asarray(each.convert("RGBA").convert("RGBa"), float) for each in (image, reduced))
    errors = (before - after)[before[..., 3] > 0]
    return png_bytes(reduced if errors.size and numpy.sqrt(numpy.mean(errors**2)) < UNSEEN_ERROR else image)


def jpeg_bytes(image):
    if not is_opaque(image):
        raise ValueError("a JPEG picture must be covered to its edges")
    buffer = io.BytesIO()
    image.convert("RGB").save(buffer, "JPEG", quality=JPEG_QUALITY, subsampling=0, optimize=True)
    return buffer.getvalue()

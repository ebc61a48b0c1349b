"""Packs the pictures of skeletons into pages and describes them in an atlas file."""

import io
import pickle
from collections import defaultdict

from PIL import Image

from assetbuild import cache, packer, project, raster


def atlas_files(folder, name, regions, palette=False):
    """{path: bytes} of an atlas and its pages. `regions` is {"page/picture": PNG bytes}."""
    groups = defaultdict(dict)
    for region in sorted(regions):
        groups[region.partition("/")[0]][region] = regions[region]
    files, lines = {}, [f"density {raster.DENSITY}"]
    for group, pictures in groups.items():
        for number, (png, size, placements) in enumerate(_pages(pictures, palette), 1):
            page = f"{name}_{group}_{number}.png"
            files[f"{folder}/{page}"] = png
            lines.append(f"page {page} {size[0]} {size[1]}")
            lines += [f"region {region} {' '.join(map(str, placements[region]))}" for region in sorted(placements)]
    files[f"{folder}/{name}.atlas"] = "\n".join([*lines, "end", ""]).encode()
    return files


def _pages(pictures, palette):
    """Remembered, since a change to one creature leaves most groups as they were. Names stand for the pixels."""

    def pack():
        pages = packer.pack({region: Image.open(io.BytesIO(png)) for region, png in pictures.items()})
        encode = raster.palette_png_bytes if palette else raster.compact_png_bytes
        return pickle.dumps([(encode(page.image), page.image.size, _boxes(page)) for page in pages])

    tools = [file.read_bytes() for file in project.source_files([__name__])]
    return pickle.loads(cache.remember("rig-pages", cache.digest(*tools, str(palette), *pictures), pack))


def _boxes(page):
    return {region: (at.x, at.y, at.width, at.height, at.left, at.top) for region, at in page.placements.items()}

"""Sprite sheets. A content module names its `SHEET` and gives `frames()`; many modules may fill one sheet."""

import functools
import importlib
import plistlib
import re

from assetbuild.packer import Placement, pack
from assetbuild.pipeline import Job
from assetbuild.project import content_modules, module_file
from assetbuild.raster import DENSITY, is_opaque, compact_png_bytes, rasterise_all

SHEET_NAME = re.compile(r'^SHEET = "([^"]+)"', re.MULTILINE)
DOCUMENT_TYPE = re.compile(rb"<!DOCTYPE.*\n")  # names a web address, which no reader should go and fetch


def jobs():
    contributors = {}
    for module in content_modules("SHEET"):
        # Read, not imported, so that a broken module fails its own sheet only.
        for name in SHEET_NAME.findall(module_file(module).read_text(encoding="utf-8")):
            contributors.setdefault(name, []).append(module)
    return [
        Job(f"sheet/{name}", modules, functools.partial(_gather, name, modules))
        for name, modules in contributors.items()
    ]


def _gather(name, modules):
    frames = {}
    for module in modules:
        for frame, picture in importlib.import_module(module).frames().items():
            if frame in frames:
                raise ValueError(f"{module} draws the frame {frame} again")
            frames[frame] = picture
    return sheet_files(name, frames)


def sheet_files(name, frames):
    """The ".plist" and ".png" of a sheet holding {frame name: Picture}; and in "1x" the same drawn at one texel to a
    design pixel, for screens no finer than the design."""
    files = {}
    for folder, density in (("images", DENSITY), ("images/1x", 1)):
        images = rasterise_all(frames, density)
        page, *overflow = pack(images, untrimmed={frame for frame, picture in frames.items() if picture.insets})
        if overflow:
            raise ValueError(f"the sheet {name} has no room for {', '.join(overflow[0].placements)}")
        entries = {frame: _entry(page.placements[frame], images[frame], frames[frame].insets) for frame in frames}
        files[f"{folder}/{name}.plist"] = _index(name, entries, density)
        files[f"{folder}/{name}.png"] = compact_png_bytes(page.image)
    return files


def single_frame_index(name, frame, image, density=DENSITY):
    """The ".plist" of a sheet whose whole image is one frame."""
    return _index(name, {frame: _entry(Placement(0, 0, *image.size, 0, 0, *image.size), image)}, density)


def _index(name, entries, density=DENSITY):
    index = {"frames": entries, "metadata": {"textureFileName": f"{name}.png", "density": density}}
    return DOCUMENT_TYPE.sub(b"", plistlib.dumps(index))


def _braced(*values):
    return "{" + ",".join(map(str, values)) + "}"


def _entry(placement, image, insets=None):
    size = _braced(placement.width, placement.height)
    entry = {
        "frame": _braced(_braced(placement.x, placement.y), size),
        "sourceColorRect": _braced(_braced(placement.left, placement.top), size),
        "sourceSize": _braced(placement.source_width, placement.source_height),
    }
    if insets:
        entry["insets"] = _braced(*insets)
    if is_opaque(image):
        entry["opaque"] = True
    return entry

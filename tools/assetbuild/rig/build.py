"""The skeletons' jobs: one for each content module with a `rigs()`, and one for the atlases that they share."""

import functools
import importlib
import io
import pickle
from collections import defaultdict
from dataclasses import dataclass, field

from assetbuild import cache, project, raster
from assetbuild.draw import Picture
from assetbuild.pipeline import Job, module_jobs
from assetbuild.rig import encoding
from assetbuild.rig.atlas import atlas_files
from assetbuild.rig.compiler import compile_rig

ENTRY_POINT = "rigs"
NAME_DIGITS = 12


@dataclass
class Baked:
    """Finished files by path, and for each shared atlas the pictures that it must take in."""

    files: dict = field(default_factory=dict)
    shared: dict = field(default_factory=dict)


def jobs():
    modules = project.content_modules(ENTRY_POINT)
    own = [
        Job(f"rigs/{name.removeprefix('content.')}", [name], lambda name=name: _baked(name).files) for name in modules
    ]
    samples = module_jobs("rigs", ENTRY_POINT, lambda module: bake(module.rigs(), with_json=True).files, "tests")
    return [*own, *samples, Job("rigs/shared_atlases", modules, lambda: _shared_atlases(modules))]


def bake(rigs, with_json=False):
    baked = Baked()
    for rig in rigs:
        regions = {}
        document = compile_rig(rig, functools.partial(_store, regions, rig.page))
        folder = f"anims/{rig.folder}"
        baked.files[f"{folder}/{rig.name}.skel"] = encoding.to_binary(document)
        if with_json:
            baked.files[f"{folder}/{rig.name}.json"] = encoding.to_json(document)
        if rig.atlas_name() == rig.name:
            baked.files |= atlas_files(folder, rig.name, regions, rig.palette)
        else:
            baked.shared.setdefault(rig.atlas_name(), {}).update(regions)
    return baked


def _baked(module):
    def make():
        return pickle.dumps(bake(getattr(importlib.import_module(module), ENTRY_POINT)()))

    sources = [file.read_bytes() for file in project.source_files([module, __name__])]
    return pickle.loads(cache.remember("rigs", cache.digest(module, *sources), make))


def _shared_atlases(modules):
    atlases = defaultdict(dict)
    for module in modules:
        try:
            shared = _baked(module).shared
        except Exception:
            continue  # the module's own job reports it, and the other skeletons still get their pictures
        for name, regions in shared.items():
            atlases[name] |= regions
    return {
        path: data for name, regions in atlases.items() for path, data in atlas_files("anims", name, regions).items()
    }


def _store(regions, page, picture, scale, density):
    name, png, corner = _rasterised(picture, scale, density)
    regions[f"{page}/{name}"] = png
    return f"{page}/{name}", corner


@functools.cache
def _rasterised(source, scale, density):
    """Named after its pixels, so that identical pictures are stored once."""
    picture = source if isinstance(source, Picture) else Picture.fit(source, scale)
    image = raster.rasterise(picture, density)
    png = io.BytesIO()
    image.save(png, "PNG", compress_level=1)
    return cache.digest(str(image.size), image.tobytes())[:NAME_DIGITS], png.getvalue(), (picture.left, picture.top)

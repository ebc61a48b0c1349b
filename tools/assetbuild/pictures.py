"""Stand-alone pictures, one texel to a pixel. A content module's `pictures()` gives {path in assets/: Picture}."""

from assetbuild.pipeline import module_jobs
from assetbuild.raster import bleed, is_opaque, jpeg_bytes, png_bytes, rasterise_all


def jobs():
    return module_jobs("picture", "pictures", _build)


def _build(module):
    return {path: _encode(path, image) for path, image in rasterise_all(module.pictures(), density=1).items()}


def _encode(path, image):
    if path.endswith(".jpg"):
        return jpeg_bytes(image)
    if path.endswith(".png"):
        return png_bytes(image.convert("RGB") if is_opaque(image) else bleed(image))
    raise ValueError(f"{path} is neither a .png nor a .jpg")

"""The jobs that make maps, and each zone's tiles and backgrounds."""

from functools import partial

from assetbuild.pipeline import Job
from assetbuild.project import CONTENT, ROOT
from assetbuild.raster import jpeg_bytes, palette_png_bytes
from assetbuild.sheets import single_frame_index
from assetbuild.stage.backgrounds import far_image, near_image
from assetbuild.stage.compiler import compile_stage
from assetbuild.stage.tileset import drawn_zones, tileset_of, zone_art, zone_module


def jobs():
    stages = [_map_job(path, path.stem) for path in sorted((CONTENT / "stages").glob("*.stage"))]
    tests = [_map_job(path, f"test-{path.stem}") for path in sorted((ROOT / "tests" / "stages").glob("*.stage"))]
    zones = [Job(f"zone/{number}", [zone_module(number)], partial(_zone_files, number)) for number in drawn_zones()]
    return zones + stages + tests


def _map_job(path, name):
    return Job(f"stage/{name}", [path, CONTENT / "zones"], lambda: {f"maps/{name}.tmx": compile_stage(path)})


def _zone_files(number):
    """The game draws the sheet, and on a screen no finer than the design the sheet at one texel to a pixel, which is
    also the picture beside the maps that Tiled shows."""
    tileset = tileset_of(number)
    sheet, small = tileset.image(), tileset.image(density=1)
    frame, small_png = f"tiles/{tileset.name}", palette_png_bytes(small)
    files = {
        f"images/{tileset.name}.plist": single_frame_index(tileset.name, frame, sheet),
        f"images/{tileset.name}.png": palette_png_bytes(sheet),
        f"images/1x/{tileset.name}.plist": single_frame_index(tileset.name, frame, small, density=1),
        f"images/1x/{tileset.name}.png": small_png,
        f"maps/tiles/{tileset.name}.png": small_png,
    }
    for variant, background in enumerate(zone_art(number).backgrounds, 1):
        name = f"background/background_{number}_{variant}"
        files[f"{name}_layer1.jpg"] = jpeg_bytes(far_image(background))
        files[f"{name}_layer2.png"] = palette_png_bytes(near_image(background))
    return files

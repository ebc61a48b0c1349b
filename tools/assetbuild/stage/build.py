"""The jobs that make maps, and each zone's tiles and backgrounds."""

from functools import partial

from assetbuild.pipeline import Job
from assetbuild.project import CONTENT, ROOT
from assetbuild.raster import jpeg_bytes, palette_png_bytes
from assetbuild.sheets import single_frame_index
from assetbuild.stage.backgrounds import far_image, near_image
from assetbuild.stage.compiler import compile_stage
from assetbuild.stage.tileset import drawn_zones, tileset_of, zone_art, zone_module
from assetbuild.stage.tmx import tileset_file, tileset_file_name, tileset_picture


def jobs():
    stages = [_map_job(path, path.stem) for path in sorted((CONTENT / "stages").glob("*.stage"))]
    tests = [_map_job(path, f"test-{path.stem}") for path in sorted((ROOT / "tests" / "stages").glob("*.stage"))]
    zones = [Job(f"zone/{number}", [zone_module(number)], partial(_zone_files, number)) for number in drawn_zones()]
    return zones + stages + tests


def _map_job(path, name):
    return Job(f"stage/{name}", [path, CONTENT / "zones"], lambda: {f"maps/{name}.tmx": compile_stage(path)})


def _zone_files(number):
    """The game draws the sheet, and on a screen no finer than the design the sheet at one texel to a pixel, which is
    also the picture that Tiled shows with the maps' tileset."""
    tileset = tileset_of(number)
    sheet, small = tileset.image(), tileset.image(density=1)
    frame = tileset_picture(tileset).removesuffix(".png")
    files = {
        f"images/{tileset.name}.plist": single_frame_index(tileset.name, frame, sheet),
        f"images/{tileset.name}.png": palette_png_bytes(sheet),
        f"images/1x/{tileset.name}.plist": single_frame_index(tileset.name, frame, small, density=1),
        f"images/1x/{tileset.name}.png": palette_png_bytes(small),
        f"maps/{tileset_file_name(tileset)}": tileset_file(tileset),
    }
    for variant, background in enumerate(zone_art(number).backgrounds, 1):
        name = f"background/background_{number}_{variant}"
        files[f"{name}_layer1.jpg"] = jpeg_bytes(far_image(background))
        files[f"{name}_layer2.png"] = palette_png_bytes(near_image(background))
    return files

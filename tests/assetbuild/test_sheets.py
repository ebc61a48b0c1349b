"""Packing, and the sprite sheets made with it."""

import io
import os
import plistlib
import random
import re
import tempfile
import unittest
from unittest import mock

from PIL import Image

from assetbuild.draw import Picture, box, fill
from assetbuild.packer import pack
from assetbuild.raster import png_bytes
from assetbuild.sheets import sheet_files


def blot(rng):
    """An opaque patch of noise somewhere on a clear image."""
    size = rng.randint(1, 50), rng.randint(1, 50)
    image = Image.new("RGBA", (64, 60))
    image.paste(
        Image.frombytes("RGB", size, rng.randbytes(3 * size[0] * size[1])), (rng.randint(0, 14), rng.randint(0, 10))
    )
    return image


def seen(image):
    return Image.alpha_composite(Image.new("RGBA", image.size, "#f0f"), image).tobytes()


class SheetsTest(unittest.TestCase):
    def test_every_image_comes_back_from_its_page(self):
        rng = random.Random(1)
        images = {f"blot{index}": blot(rng) for index in range(60)}
        images |= {"twin": images["blot0"].copy(), "empty": Image.new("RGBA", (8, 8))}
        pages = pack(images, max_side=128)
        self.assertGreater(len(pages), 1)
        self.assertCountEqual([name for page in pages for name in page.placements], images)
        for page in pages:
            self.assertLessEqual(max(page.image.size), 128)
            for name, at in page.placements.items():
                restored = Image.new("RGBA", (at.source_width, at.source_height))
                restored.paste(page.image.crop((at.x, at.y, at.x + at.width, at.y + at.height)), (at.left, at.top))
                self.assertEqual(seen(restored), seen(images[name]), name)

    def test_an_image_larger_than_a_page_is_refused(self):
        with self.assertRaisesRegex(ValueError, "huge"):
            pack({"huge": Image.new("RGBA", (200, 10), "red")}, max_side=128)

    def test_a_sheet_describes_its_frames_and_leaves_no_dark_fringe(self):
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=self.enterContext(tempfile.TemporaryDirectory())))
        patch = fill(box(10, 4, 8, 6), "#f00")
        cases = {
            "trimmed": (Picture.sized(patch, 40, 20), {"sourceColorRect": "{{14,5},{14,11}}"}),
            "sliced": (
                Picture.sized(patch, 40, 20, (1, 2, 3, 4)),
                {"sourceColorRect": "{{0,0},{60,30}}", "insets": "{1,2,3,4}"},
            ),
            "full": (
                Picture.sized(fill(box(0, 0, 40, 20), "#f00"), 40, 20),
                {"sourceColorRect": "{{0,0},{60,30}}", "opaque": True},
            ),
        }
        files = sheet_files("test", {name: picture for name, (picture, _) in cases.items()})
        frames = plistlib.loads(files["images/test.plist"])["frames"]
        corners = {name: tuple(map(int, re.findall(r"\d+", frame.pop("frame"))[:2])) for name, frame in frames.items()}
        self.assertEqual(frames, {name: {"sourceSize": "{60,30}", **entry} for name, (_, entry) in cases.items()})

        page = Image.open(io.BytesIO(files["images/test.png"])).convert("RGBA")
        self.assertEqual(page.getpixel(corners["trimmed"]), (255, 0, 0, 0))
        self.assertEqual(page.getpixel((corners["full"][0] - 1, corners["full"][1] - 1)), (255, 0, 0, 255))

    def test_packing_a_page_tighter_keeps_every_texel_even_under_clear_ones(self):
        rng = random.Random(2)
        noise = Image.frombytes("RGBA", (40, 30), rng.randbytes(4 * 40 * 30))
        few = noise.quantize(7).convert("RGBA")
        opaque = noise.convert("RGB")
        for name, image in {"noise": noise, "few colours": few, "opaque": opaque}.items():
            with self.subTest(name):
                packed = Image.open(io.BytesIO(png_bytes(image)))
                self.assertEqual(packed.convert(image.mode).tobytes(), image.tobytes())

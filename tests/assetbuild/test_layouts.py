"""The hand-written layouts: a misspelt picture or text would otherwise show only as a gap on some screen."""

import json
import plistlib
import unittest
from xml.etree import ElementTree

from assetbuild.project import ASSETS


def elements():
    scenes = json.loads((ASSETS / "configs/scenes.json").read_text())
    return [(scene["name"], element) for scene in scenes for element in scene.get("elements", [])]


def named(*keys):
    """(scene, value) for each use of the keys."""
    return {(scene, element[key]) for scene, element in elements() for key in keys if element.get(key)}


class LayoutTest(unittest.TestCase):
    def test_every_picture_is_a_frame_or_a_file(self):
        pictures = {path.stem for path in (ASSETS / "images").iterdir()}
        for sheet in (ASSETS / "images").glob("*.plist"):
            pictures |= set(plistlib.loads(sheet.read_bytes())["frames"])
        self.assertEqual({use for use in named("fileName", "iconName") if use[1] not in pictures}, set())

    def test_every_word_is_in_every_language(self):
        words = {use for use in named("text") if any(letter.isalpha() for letter in use[1])}
        for table in (ASSETS / "languages").glob("*/strings.xml"):
            with self.subTest(table.parent.name):
                keys = {entry.get("name") for entry in ElementTree.parse(table).getroot()}
                self.assertEqual({use for use in words if use[1] not in keys}, set())

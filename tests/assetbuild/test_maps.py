"""The zone maps and the game must agree on where the roads run."""

import unittest

from assetbuild.project import ROOT
from content.maps import routes


class RoutesTest(unittest.TestCase):
    def test_the_hero_walks_the_roads_that_are_painted(self):
        written = (ROOT / "assets/configs/stage_maps.json").read_text()
        self.assertEqual(written, routes.config(), "write it out again, as content/maps/routes.py says")

"""The stage compiler: where things land, what it refuses, and that the ground has no seams to snag on or see."""

import random
import unittest
from pathlib import Path

import numpy

from assetbuild.draw import speckle
from assetbuild.project import CONTENT, ROOT
from assetbuild.stage.collision import collision_shapes
from assetbuild.stage.compiler import load
from assetbuild.stage.dressing import Dressing
from assetbuild.stage.source import StageError
from assetbuild.stage.terrain import AIR, GROUND, LIQUID, SLOPES, SOLID, SQUARE, TILE, WALL, runs
from assetbuild.stage.texels import paint_loop


def sketch(grid, legend="", name="sketch"):
    """Rows are parted by spaces. The legend is on line 2, and the grid starts on line 4."""
    return load(Path(f"{name}.stage"), "\n".join(["idea: a sketch", legend, "[grid]", *grid.split()]))


def sample_stages():
    """Stages with every shape of slope, and caves of random rubble for every way that squares can meet."""
    stages = [load(ROOT / "tests/stages/terrain.stage"), load(CONTENT / "zones/showcase.stage")]
    for seed in range(8):
        rng = random.Random(seed)
        stages.append(sketch(" ".join("".join(rng.choices("###.:X", k=33)) for _ in range(12))))
    return stages


class PlacingTest(unittest.TestCase):
    def test_rectangles_and_properties(self):
        vine = {"width": 52, "height": 312}
        path = [{"x": 104, "y": 0}, {"x": 0, "y": -78}]
        cases = [
            # grid, legend, (x, y up from the map's bottom, width, height), some of its properties
            (".@. ###", "", (78, 52, 0, 0), {}),
            (".m. ###", "m = mumpet MoveSpeed=60 shift=0.5,0", (78, 52, 52, 52), {"MoveSpeed": 60}),
            (".BB .BB ###", "", (52, 52, 104, 104), {}),
            ("...v ##UU ####", "", (130, 104, 52, 52), {}),
            ("k k #", "", (0, 52, 52, 104), {}),
            ("#. .. G. ##", "", (0, 52, 52, 104), {}),
            ("%", "% = fire_bar radius=2", (-78, -78, 208, 208), {}),
            ("YYYYY", "", (26, 20, 208, 156), {"Left": 156, "Right": 156}),
            ("ppp", "p = platform path=2,0;0,-1.5", (0, 20, 156, 32), {"path": path, "direction": 1}),
            ("?", "", (0, 0, 52, 52), {"gold": 1, "items": []}),
            ("a", "a = box items=flower,coin", (0, 0, 52, 52), {"gold": 0, "items": [22, 24]}),
            ("a", "a = box vine=6", (0, 0, 52, 52), {"items": [16], "vine": vine}),
        ]
        for grid, legend, rectangle, properties in cases:
            with self.subTest(grid=grid, legend=legend):
                stage, (thing,) = sketch(grid, legend)
                item = thing.object
                bottom = stage.terrain.height * TILE - item.y - item.height
                self.assertEqual((item.x, bottom, item.width, item.height), rectangle)
                self.assertEqual({key: item.properties[key] for key in properties}, properties)

    def test_a_thing_takes_the_backdrop_around_it(self):
        for grid, backdrop in [
            ("::: :o: ###", WALL),
            (":.. :.o ###", AIR),
            ("#.# #j# #~#", AIR),
            ("#~j~# #~~~#", LIQUID),
        ]:
            with self.subTest(grid=grid):
                stage, (thing,) = sketch(grid)
                self.assertEqual(stage.terrain.at(*thing.cell), backdrop)

    def test_mistakes_are_reported_where_they_are(self):
        cases = [
            ("..Z ###", "", "4:3", "not in the legend"),
            ("#### ###", "", "5:3", "3 wide"),
            ("./. #.#", "", "4:2", "under it"),
            ("((( ###", "", "4:1", "two cells"),
            (".UUU ####", "", "4:2", "stump"),
            (".v. ###", "", "4:2", "stump"),
            ("#~# ###", "", "4:2", "bottom"),
            (".k. ###", "", "4:2", "cannon"),
            ("###", "a = mumpit", "2:5", "did you mean 'mumpet'"),
            ("###", "a = mumpet speed=3", "2:12", "MoveSpeed"),
            ("###", "a = platform path=1", "2:14", "2 numbers"),
            ("###", "a = flower", "2:5", "box"),
        ]
        for grid, legend, place, words in cases:
            with self.subTest(grid=grid, legend=legend):
                self.assertRaisesRegex(StageError, f"^sketch.stage:{place}: .*{words}", sketch, grid, legend)

    def test_a_stage_of_the_game_must_be_a_whole_course(self):
        for row, words in [("..G", "one start"), ("@..", "one goal"), ("G.@", "right"), ("@G...#.", "level ground")]:
            with self.subTest(row=row):
                self.assertRaisesRegex(StageError, words, sketch, f"{row}. {'#' * 20}", name="2-1")


class GroundTest(unittest.TestCase):
    def test_every_floor_wall_and_ceiling_is_one_side_of_one_shape(self):
        for stage, _ in sample_stages():
            terrain = stage.terrain
            boxes = [(s.x, s.y, s.x + s.width, s.y + s.height) for s in collision_shapes(terrain) if s.name == "ground"]
            for side, (across, down) in enumerate([(-1, 0), (0, -1), (1, 0), (0, 1)]):
                face = [(x, y) for x, y in terrain.cells(SQUARE) if terrain.at(x + across, y + down) not in SOLID]
                for line in runs(face, (abs(down), abs(across))):
                    (left, top), (right, bottom) = line[0], line[-1]
                    span = (left * TILE, top * TILE, (right + 1) * TILE, (bottom + 1) * TILE)
                    holders = [box for box in boxes if box[side] == span[side] and _holds(box, span)]
                    self.assertTrue(holders, f"{stage.path}: a seam in {line}")
                    if down < 0:
                        flush = [box for box in boxes if box[1] == span[1] and box[0] < span[2] and box[2] > span[0]]
                        self.assertEqual(flush, holders[:1], f"{stage.path}: a corner in the floor {line}")

    def test_shapes_fill_the_terrain_and_nothing_else(self):
        for stage, _ in sample_stages():
            terrain, shapes = stage.terrain, collision_shapes(stage.terrain)
            for x, y in terrain.cells():
                left, right = terrain.profile(x, y) if terrain.at(x, y) in SLOPES else (0, 0)
                for across, down in [(0.2, 0.3), (0.8, 0.3), (0.2, 0.7), (0.8, 0.7)]:
                    solid = terrain.at(x, y) in SOLID and down > left + (right - left) * across
                    found = any(_contains(shape, (x + across) * TILE, (y + down) * TILE) for shape in shapes)
                    self.assertEqual(found, solid, f"{stage.path}: cell {x}, {y}")

    def test_no_sky_shows_through_the_ground(self):
        for stage, things in sample_stages():
            dressing = Dressing(stage, things)
            for cell in stage.terrain.cells(GROUND + WALL):
                pile = {layer.get(cell) for layer in dressing.back + dressing.front}
                self.assertTrue(pile & dressing.tileset.opaque, f"{stage.path}: cell {cell}")

    def test_a_pattern_that_is_not_periodic_still_repeats_without_a_seam(self):
        def noise(loop):
            return speckle(loop.everywhere(), "#000", 1, 0.02)

        alpha = paint_loop(noise, (0, 0, 4 * TILE, 4 * TILE), "xy")[..., 3]
        for texels in (alpha, alpha.T):
            self.assertLess(abs(texels[0] - texels[-1]).mean(), 2 * abs(numpy.diff(texels, axis=0)).mean())


def _holds(box, span):
    """A wall's shape may keep a few px under the floor at its top."""
    return box[0] <= span[0] and box[1] <= span[1] + 4 and box[2] >= span[2] and box[3] >= span[3]


def _contains(shape, x, y):
    if not shape.points:
        return 0 <= x - shape.x <= shape.width and 0 <= y - shape.y <= shape.height
    across, down = shape.points[1]
    return 0 <= x - shape.x <= across and 0 <= y - shape.y - down * (x - shape.x) / across <= TILE

"""From a stage source to a map."""

from assetbuild.stage.checks import check_course, check_terrain, check_things
from assetbuild.stage.collision import collision_shapes
from assetbuild.stage.dressing import Dressing
from assetbuild.stage.notation import ENEMY_TYPES, START, WAYPOINT
from assetbuild.stage.source import read_stage
from assetbuild.stage.terrain import TILE
from assetbuild.stage.things import place_things
from assetbuild.stage.tmx import MapWriter


def load(path, text=None):
    """A checked stage and the things it places. A source named like 3-2.stage must also be a whole course."""
    stage = read_stage(path, text)
    check_terrain(stage)
    things = place_things(stage)
    check_things(stage, things)
    if path.stem.replace("-", "").isdigit():
        check_course(stage, things)
    return stage, things


def compile_stage(path):
    """The bytes of the stage's .tmx file."""
    stage, things = load(path)
    properties = {"idea": stage.idea, "zoneIndex": stage.zone, "mapIndex": stage.background}
    writer = MapWriter(stage.terrain.width, stage.terrain.height, properties | _waypoints(stage, things))
    dressing = Dressing(stage, things)
    writer.add_tileset(dressing.tileset)
    for number, layer in enumerate(dressing.back, 1):
        writer.add_tile_layer(f"back {number}", layer)
    writer.add_objects("things", _drawing_order(things))
    for number, layer in enumerate(dressing.front, 1):
        writer.add_tile_layer(f"front {number}", layer)
    writer.add_objects("collision", collision_shapes(stage.terrain))
    return writer.finish()


def _drawing_order(things):
    """The map objects from back to front: furniture, enemies, the hero."""
    objects = [thing.object for thing in things if thing.object.type >= 0]
    return sorted(objects, key=lambda item: (item.type == START, item.type in ENEMY_TYPES))


def _waypoints(stage, things):
    """Where the solver should take the hero's feet, in order, in the game's px from the bottom left."""
    points = [thing for thing in things if thing.object.type == WAYPOINT]
    points.sort(key=lambda thing: thing.entry.placing.get("order", 0))
    height = stage.terrain.height * TILE
    return {"waypoints": [{"x": point.object.x, "y": height - point.object.y} for point in points]} if points else {}

"""Compiles and shows stages and zones. See docs/making-stages.md and docs/making-zones.md."""

import argparse
import sys
from pathlib import Path

from assetbuild.project import CONTENT
from assetbuild.stage.compiler import compile_stage, load
from assetbuild.stage.notation import COMMON_KEYS, DEFAULT_LEGEND, ENEMY_TYPES, KINDS
from assetbuild.stage.preview import WINDOWS, StagePainter
from assetbuild.stage.source import StageError
from assetbuild.stage.tileset import tileset_of, zone_art

SHOWCASE = CONTENT / "zones" / "showcase.stage"
SHOWCASE_CELLS = ((12, 18), (41, 18), (68, 14))  # where each of the windows looks


def compile_map(arguments):
    """write the map of any stage source"""
    arguments.output.write_bytes(compile_stage(arguments.source))


def picture(arguments):
    """draw a whole stage"""
    stage, things = load(arguments.source)
    painter = StagePainter(stage, things, arguments.collision)
    painter.whole().save(arguments.output)
    enemies = sum(thing.object.type in ENEMY_TYPES for thing in things)
    print(f"{stage.terrain.width} x {stage.terrain.height} tiles, {enemies} enemies")
    surfaces = stage.terrain.surfaces()
    overdraw, column = max(
        ((painter.overdraw(top.column, top.row - 1), top.column) for top in surfaces), default=(1, 0)
    )
    print(f"overdraw of tiles and background: at most {overdraw:.2f}, near column {column}")


def view(arguments):
    """draw what the player sees with the hero in a cell, at 16:9, 21:9 and 4:3"""
    stage, things = load(arguments.source)
    painter, row = StagePainter(stage, things), stage.terrain.height - 1 - arguments.height
    _save_views(painter, [(arguments.column, row)] * len(WINDOWS), arguments.output)


def zone(arguments):
    """draw a zone's terrain, props and background at 16:9, 21:9 and 4:3"""
    stage, things = load(SHOWCASE)
    stage.zone, stage.background = arguments.zone, arguments.background
    _save_views(StagePainter(stage, things), SHOWCASE_CELLS, arguments.output)


def _save_views(painter, cells, output):
    for (shape, window), cell in zip(WINDOWS.items(), cells):
        path = output.with_stem(f"{output.stem}-{shape}")
        painter.view(window, *cell).save(path)
        print(path)


def props(arguments):
    """list a zone's props"""
    tileset = tileset_of(arguments.zone)
    for name, prop in zone_art(arguments.zone).props.items():
        columns, rows = (len(set(axis)) for axis in zip(*tileset.pieces["prop", name]))
        print(f"{name:18}{prop.on.name.lower():9}{columns} x {rows}")
    print(f"{len(tileset.tiles)} tiles in all")


def kinds(_):
    """list every kind with its symbols and options"""
    for kind in KINDS:
        print(f"{kind.symbol:2}{kind.name:14}{kind.fit.name.lower():8}{kind.keys}", kind.preset and f"[{kind.preset}]")
    print(f"every kind also takes: {' '.join(COMMON_KEYS)}")
    print("\n".join(f"{symbol} = {text}" for symbol, text in DEFAULT_LEGEND.items() if " " in text))


def parse_arguments():
    parser = argparse.ArgumentParser(prog="stage", description=__doc__)
    commands = parser.add_subparsers(required=True)

    def command(name, run, **positionals):
        subparser = commands.add_parser(name, help=run.__doc__)
        subparser.set_defaults(run=run)
        for positional, convert in positionals.items():
            subparser.add_argument(positional, type=convert)
        return subparser

    command("compile", compile_map, source=Path, output=Path)
    command("picture", picture, source=Path, output=Path).add_argument("--collision", action="store_true")
    command("view", view, source=Path, column=int, height=int, output=Path)
    command("zone", zone, zone=int, output=Path).add_argument("--background", type=int, choices=(1, 2), default=1)
    command("props", props, zone=int)
    command("kinds", kinds)
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    try:
        arguments.run(arguments)
    except (StageError, FileNotFoundError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()

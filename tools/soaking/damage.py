"""Damaged assets and data files, and a data folder that takes nothing more. The game goes on or says why it stops,
and the save is as it was."""

import random
import re
import resource
import signal
from functools import partial

from soaking.trial import DONE, FATAL, ROOT, UNMET, Fault, Trial

WIN = "stage test-course\npress right\nuntil result won\n"
ENDS = (DONE, UNMET, FATAL)  # a damaged game need not get where the script is going
ASSETS = ROOT / "assets"
SAMPLES = """configs/*.json maps/1-3.tmx maps/tiles/tiles_1.png background/background_1_1_* fonts/*.fnt fonts/*.png
    fonts/*.ttf images/common.* images/ingame.* images/bg_start.jpg languages/*.xml languages/values-en/*
    anims/*.atlas anims/ingame/* anims/objects/Brick.skel anims/enemies/mumpet.skel anims/players/fendrel1_small.skel
    sound/*.mp3"""


def _swap_types(content):
    content = re.sub(rb'(?<=[:\[,])( *)-?[\d.]+|(?<=:)( *)"[^"]*"', _other_json_value, content)
    return re.sub(rb'(?<==")[-\d.]+(?=")|(?<=>)[-\d.,{}]+(?=<)', b"many", content)


def _other_json_value(found):
    return b'"many"' if found[1] is not None else b"[7]"


def _scramble(content):
    dice, damaged = random.Random(len(content)), bytearray(content)
    for _ in range(20):
        damaged[dice.randrange(len(damaged))] = dice.randrange(256)
    return bytes(damaged)


HARMS = {
    "missing": lambda content: None,
    "empty": lambda content: b"",
    "truncated": lambda content: content[: len(content) // 2],
    "wrong types": _swap_types,
    "scrambled": _scramble,
}


def _replace(path, content):
    path.unlink(missing_ok=True)
    if content is not None:
        path.write_bytes(content)


def _expect_save(game, before):
    if (after := game.read_save()) != before:
        raise Fault(f"the save was {before} and is {after}")


def _tour(game):
    """The menus and a stage, drawn, with nothing earned or spent on the way."""
    shot = f"shot {game.data}/frame.png"
    game.play(f"stage 1-3\npress right\nwait 200\n{shot}", "--size", "320x180", may_end=ENDS)
    game.play(f"until ready true\ntap 640 200\nwait 200\n{shot}\ntap btnShop\nwait 30\n{shot}", may_end=ENDS)


def _prepare_save(game):
    game.play(WIN + "wait 300\ntap btnNext\nwait 200\nstage test-course")
    game.play("until ready true\ntap 640 200\nwait 200")  # takes the day's reward
    return game.read_save()


def damage_asset(path, harm, game):
    before = _prepare_save(game)
    installed, content = game.assets / path.relative_to(ASSETS), path.read_bytes()
    _replace(installed, harm(content))
    _tour(game)
    _replace(installed, content)
    _expect_save(game, before)


def damage_settings(name, harm, game):
    before = _prepare_save(game)
    path = game.data / name
    _replace(path, harm(path.read_bytes() if path.exists() else b'{"show_banner": 1, "name": "text"}'))
    _expect_save(game, before)


def damage_save(harm, game):
    _prepare_save(game)
    save = game.data / "data.db"
    damaged = harm(save.read_bytes())
    save.write_bytes(damaged)
    game.play(WIN + "expect stars 111")
    if damaged and not any(path.read_bytes() == damaged for path in game.data.iterdir()):
        raise Fault("the damaged save was not kept")


def _forbid_writing():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


def refuse_writes(game):
    """As a full or read-only folder does, and for root too."""
    before = _prepare_save(game)
    replay = (ROOT / "tests/replays/1-3.play").read_text().split("until")[0]
    game.play(replay + "until result won\nwait 300", may_end=(DONE, FATAL), preexec_fn=_forbid_writing)
    _expect_save(game, before)


def trials():
    yield Trial("a folder that refuses writes", refuse_writes)
    for name in ("empty", "truncated", "scrambled"):
        yield Trial(f"data.db {name}", partial(damage_save, HARMS[name]))
    for name, harm in HARMS.items():
        for file in ("settings.xml", "remote_config.json"):
            yield Trial(f"{file} {name}", partial(damage_settings, file, harm))
        for pattern in SAMPLES.split():
            for path in sorted(ASSETS.glob(pattern)):
                yield Trial(f"{path.relative_to(ASSETS)} {name}", partial(damage_asset, path, harm))

"""The game killed a thousand times around a purchase or a stage's end. The save is the old one or the new one."""

import random
import shutil
import time
from functools import partial

from soaking.trial import Fault, Trial

KILLS_IN_A_TRIAL = 10
TRIALS_OF_A_KIND = 50

# The way there, and the moment itself.
MOMENTS = {
    "purchase": (
        "stage test-course\ntap pauseButton\ntap btnMenu\nuntil top DailyReward\nwait 20\ntap backButton\n"
        "tap btnShop\ntap btnItem\n",
        "tap itempack_3_gold\n",
    ),
    "stage end": ("stage test-course\npress right\nuntil hero_x >1490\n", "until result won\n"),
}


def _tell(process, script, wait=True):
    print(script + "state", file=process.stdin, flush=True)
    if wait and not process.stdout.readline():
        raise Fault("the script failed")


def _kill_after(game, approach, act):
    """Starts from nothing, and kills the game when the act returns. Gives the save and the seconds of the act."""
    shutil.rmtree(game.data)
    game.data.mkdir()
    with game.start() as process:
        _tell(process, approach)
        start = time.monotonic()
        act(process)
        process.kill()
        seconds = time.monotonic() - start
    return game.read_save(), seconds


def kill_around(approach, moment, seed, game):
    old, _ = _kill_after(game, approach, lambda process: None)
    new, seconds = _kill_after(game, approach, lambda process: _tell(process, moment))
    if old == new:
        raise Fault("nothing was saved")
    dice = random.Random(seed)

    def interrupt(process):
        _tell(process, moment, wait=False)
        time.sleep(dice.uniform(0, seconds))

    for _ in range(KILLS_IN_A_TRIAL):
        found, _ = _kill_after(game, approach, interrupt)
        if found not in (old, new):
            raise Fault(f"{found} is neither {old} nor {new}")


def trials():
    for name, (approach, moment) in MOMENTS.items():
        for seed in range(TRIALS_OF_A_KIND):
            yield Trial(f"{name}, seed {seed}", partial(kill_around, approach, moment, seed))

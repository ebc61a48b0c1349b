"""A million frames of random play: in every stage and from every point of the tutorial, at three window shapes."""

import itertools
from functools import partial

from soaking.trial import ROOT, Fault, Trial

SIZES = ("1280x720", "1680x720", "960x720")
LANGUAGES = ("en", "es", "fr", "de")
BURSTS, BURST_FRAMES = 10, 1000
STUCK_BURSTS = 4  # so many in a row on the same screen with no button: there is no way out
TUTORIAL_TRIALS = 50


def rampage(opening, seed, game):
    options = ("--seed", str(seed), "--size", SIZES[seed % len(SIZES)], "--language", LANGUAGES[seed % len(LANGUAGES)])
    burst = f"monkey {BURST_FRAMES}\nshot {game.data}/frame.png\nstate\n"
    states = game.play(f"{opening}\n{burst * BURSTS}expect missing []", *options)
    dead_ends = [None if state["buttons"] else state["layers"] for state in states]
    for layers, bursts in itertools.groupby(dead_ends):
        if layers and len(list(bursts)) >= STUCK_BURSTS:
            raise Fault(f"no way out of {layers}")


def tutorial_openings():
    """The tutorial's own journey, cut short at evenly spread lines. Its touches are for the usual window only."""
    lines = (ROOT / "tests/play/tutorial.play").read_text().splitlines()
    return ["\n".join(lines[: len(lines) * cut // TUTORIAL_TRIALS]) for cut in range(TUTORIAL_TRIALS)]


def trials():
    stages = [f"stage {zone}-{stage}" for zone in range(1, 11) for stage in range(1, 6)]
    for seed, opening in enumerate(stages, 1):
        yield Trial(f"{opening}, seed {seed}", partial(rampage, opening, seed))
    for cut, opening in enumerate(tutorial_openings()):
        seed = cut * len(SIZES)
        yield Trial(f"tutorial, seed {seed}", partial(rampage, opening, seed))

"""Turns a recipe from the synthesis kit into a finished effect."""

from dataclasses import dataclass
from typing import Callable

from assetbuild.audio import studio

# Loudness of an effect's loudest moment, in LUFS.
SOFT = -19  # heard all the time, or goes on for long
NORMAL = -17
BOLD = -15  # rare and important

_CEILING = -4  # dB; leaves room for the music and a second effect
_LIMITER_PASSES = 3


@dataclass(frozen=True)
class Effect:
    """A sound file under assets/sound/ and the function that makes it."""

    path: str
    recipe: Callable
    level: float
    loop: float  # seconds, or 0 for a sound played once

    @property
    def looped(self):
        """Whether the game plays it round and round."""
        return self.loop > 0

    def render(self):
        """The finished mono samples."""
        samples = self.recipe().samples[:, None]
        if self.looped:
            samples = studio.cut_rumble(studio.fold(samples, studio.frames(self.loop)))
        else:
            padded = studio.fit(samples, len(samples) + studio.frames(0.1))
            samples = studio.trim(studio.cut_rumble(padded)[: len(samples)])
        # Limiting takes some loudness away again, so close in on the level.
        for _ in range(_LIMITER_PASSES):
            samples = samples * studio.gain(self.level - studio.impact(samples))
            samples = studio.limit(samples, _CEILING)
        return samples


def effect(path, level=NORMAL, loop=0.0):
    """Declares the decorated function as the recipe of the sound file `path`."""
    return lambda recipe: Effect(path, recipe, level, loop)

"""Measures the built sound files as the game's mixer decodes them, and fails on a fault."""

import sys

import numpy as np

from assetbuild import audio
from assetbuild.audio import studio
from assetbuild.audio.mixer import Mixer
from assetbuild.project import ASSETS

_HIGHEST_PEAK = -1  # dB
_TUNE_SPREAD = 2  # dB between the loudest tune and the softest
_EFFECT_SPREAD = 5
_SHORTEST_TUNE = 40  # seconds
_LOUDEST_CLICK = 0  # dB over the sound's own sharpest moments
_BUDGET = 13e6  # bytes


class Survey:
    """Prints a line for each file it is shown and gathers the faults."""

    def __init__(self, mixer):
        self._mixer = mixer
        self.faults = []
        self.size = 0

    def require(self, holds, fault):
        """Notes `fault` unless all is well."""
        if not holds:
            self.faults.append(fault)

    def measure(self, name, meter, loop_seconds):
        """Checks one file and returns its loudness by `meter`."""
        path = ASSETS / audio.FOLDER / name
        samples = self._mixer.decode(path)
        level, peak = meter(samples), studio.decibels(np.abs(samples).max())
        self.size += path.stat().st_size
        self.require(peak <= _HIGHEST_PEAK, f"{name} is close to clipping")
        seam = self._measure_seam(path, samples, studio.frames(loop_seconds)) if loop_seconds else ""
        print(f"{name:38}{len(samples) / studio.RATE:6.2f} s {level:6.1f} LUFS  peak {peak:5.1f} dB{seam}")
        return level

    def _measure_seam(self, path, samples, length):
        twice = np.vstack([samples, samples])
        streamed = self._mixer.stream(path, len(samples) + studio.frames(0.5))
        gap, loudest = len(samples) - length, max(studio.click(take, len(samples)) for take in (twice, streamed))
        self.require(gap == 0, f"{path.name} has a gap where it wraps")
        self.require(np.allclose(streamed, twice[: len(streamed)], atol=1e-3), f"{path.name} slips when streamed")
        self.require(loudest <= _LOUDEST_CLICK, f"{path.name} clicks where it wraps")
        return f"  gap {gap} frames  click {loudest:5.1f} dB"


def main():
    """Measures everything that content/ describes."""
    tunes = [tune for tune in audio.all_tunes() if tune.looped]
    jingles = [tune for tune in audio.all_tunes() if not tune.looped]
    with Mixer() as mixer:
        survey = Survey(mixer)
        music = [survey.measure(tune.path, studio.loudness, tune.seconds) for tune in tunes]
        fanfares = [survey.measure(jingle.path, studio.impact, 0) for jingle in jingles]
        effects = [survey.measure(effect.path, studio.impact, effect.loop) for effect in audio.all_effects()]
    for tune in tunes:
        survey.require(tune.seconds >= _SHORTEST_TUNE, f"{tune.path} is too short")
    survey.require(np.ptp(music) <= _TUNE_SPREAD, "the tunes are uneven")
    survey.require(np.ptp(effects) <= _EFFECT_SPREAD, "the effects are uneven")
    survey.require(max(music) < min(effects + fanfares), "the music is not under the effects")
    survey.require(survey.size <= _BUDGET, "the files are too large")
    print(f"tunes {min(music):.1f} to {max(music):.1f} LUFS, effects {min(effects):.1f} to {max(effects):.1f} LUFS")
    print(f"{survey.size / 1e6:.1f} MB")
    sys.exit("\n".join(survey.faults) or None)


if __name__ == "__main__":
    main()

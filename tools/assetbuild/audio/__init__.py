"""Sound: the tunes in content/music and the effects in content/sounds. See docs/making-sound.md."""

import importlib

from assetbuild.audio import band, mp3, proofread
from assetbuild.audio.effect import Effect
from assetbuild.pipeline import Job, module_jobs
from assetbuild.project import CONTENT, content_modules, module_name

FOLDER = "sound"


def jobs():
    """One job for each tune, and one for each module of effects."""
    effect_jobs = [
        Job(f"audio/{name.removeprefix('content.')}", [name], lambda name=name: _build_effects(name))
        for name in _effect_modules()
    ]
    return effect_jobs + module_jobs("audio", "TUNE", _build_tune, "content.music")


def all_tunes():
    """Every tune and jingle."""
    return [importlib.import_module(name).TUNE for name in content_modules("TUNE", "content.music")]


def all_effects():
    """Every effect."""
    return [effect for name in _effect_modules() for effect in _effects_in(name)]


def _effect_modules():
    return [module_name(file) for file in sorted((CONTENT / "sounds").glob("[!_]*.py"))]


def _effects_in(name):
    return [value for value in vars(importlib.import_module(name)).values() if isinstance(value, Effect)]


def _build_effects(name):
    return {f"{FOLDER}/{effect.path}": mp3.encode(effect.render(), effect.looped) for effect in _effects_in(name)}


def _build_tune(module):
    tune = module.TUNE
    if faults := proofread.wrong_notes(tune):
        raise ValueError("wrong notes:\n" + "\n".join(faults))
    return {f"{FOLDER}/{tune.path}": mp3.encode(band.perform(tune), tune.looped)}

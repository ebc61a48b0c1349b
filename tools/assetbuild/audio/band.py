"""Performs a tune: each player is recorded alone, set to their level and mixed."""

import statistics

import numpy as np

from assetbuild.audio import sampler, studio
from assetbuild.audio.sampler import Drum

MUSIC_LOUDNESS = -22  # LUFS; under the softest effect
_JINGLE_IMPACT = -13  # LUFS; a jingle has to carry over the zone's tune
_CEILING = -4  # dB
_JINGLE_TAIL = 1.6  # seconds
_OFF_BEAT_FORCE = 0.84
_FORCE_SPREAD = 0.06
_LOOSENESS = 0.006  # seconds by which a note may be late
_EARLIEST = 0.06  # seconds by which a player may anticipate
_LEAD_IN = 0.065  # seconds before the first beat, so that no note begins on the seam
_DRUM_RING = 1.5  # seconds
_BASS_REGISTER = 48  # players whose notes average below this pitch stay out of the room


def perform(tune):
    """The finished stereo samples of a tune or a jingle."""
    length = studio.frames(tune.seconds + (0 if tune.looped else _JINGLE_TAIL))
    shape = studio.fold if tune.looped else studio.fit
    dry, sent = np.zeros((2, length, 2))
    for player, notes in _parts(tune).items():
        delay = studio.frames(_LEAD_IN) - _anticipation(player, notes)
        track = np.roll(shape(_record(player, notes), length), delay, axis=0)
        dry += track
        is_deep = np.mean([note.pitch for note in notes]) < _BASS_REGISTER
        sent += track * (0.3 if is_deep else 1)
    mix = studio.cut_rumble(dry + shape(tune.room.reflections(sent), length))
    if tune.looped:
        change = MUSIC_LOUDNESS - studio.loudness(mix)
    else:
        fade = np.arange(length)[::-1, None] / studio.frames(_JINGLE_TAIL)
        mix = studio.trim(mix * np.minimum(fade, 1))
        change = _JINGLE_IMPACT - studio.impact(mix)
    return studio.limit(mix * studio.gain(change), _CEILING)


def _parts(tune):
    """Each player's notes in seconds, with the small unevenness of a human hand."""
    random = np.random.default_rng(0)
    parts = {}
    for event in tune.events():
        player = event.player
        start, end = (_seconds(tune, step) for step in (event.start, event.end))
        is_drum = isinstance(player.instrument, Drum)
        held = _DRUM_RING if is_drum else (end - start) * player.legato
        force = event.force * (1 if tune.is_on_beat(event.start) else _OFF_BEAT_FORCE)
        force *= random.normal(1, _FORCE_SPREAD)
        start += random.uniform(0, _LOOSENESS)
        parts.setdefault(player, []).append(sampler.Note(start, held, event.pitch, force))
    return {player: _without_overlaps(notes) for player, notes in parts.items()}


def _without_overlaps(notes):
    """Ends each note before its key is struck again: its release would cut the next."""
    next_start, result = {}, []
    for note in sorted(notes, reverse=True):
        room = next_start.get(note.pitch, np.inf) - note.start - 0.002
        if room > 0:
            result.append(note._replace(seconds=min(note.seconds, room)))
            next_start[note.pitch] = note.start
    return result


def _seconds(tune, step):
    pairs, within = divmod(float(step), 2)
    swung = np.interp(within, (0, 1, 2), (0, 1 + tune.swing, 2))
    return (2 * pairs + swung) * tune.step_seconds


def _anticipation(player, notes):
    """The frames by which a player starts early, so that an instrument slow to speak is heard on the beat."""
    pitch = statistics.median_low(note.pitch for note in notes)
    level = np.abs(sampler.play(player.instrument, [sampler.Note(0, 0.3, pitch, 0.75)])).max(axis=1)
    return min(np.argmax(level > level.max() / 4), studio.frames(_EARLIEST))


def _record(player, notes):
    take = sampler.play(player.instrument, notes)
    # The soundfont seats some instruments far to one side; the score decides instead.
    middle = take.mean(axis=1, keepdims=True)
    angle = (player.pan + 1) * np.pi / 4
    take = middle * (np.cos(angle), np.sin(angle)) + 0.3 * (take - middle)
    return take * studio.gain(player.level - studio.loudness(take))

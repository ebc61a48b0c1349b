"""Finds wrong notes in a tune: a slip of the pen is hard to spot in a score."""

from itertools import combinations

from assetbuild.audio.theory import OCTAVE, scale

_HARSH_INTERVALS = (1, 11)  # semitones, modulo the octave
_BRIEF = 0.3  # seconds; a shorter rub between two lines passes unnoticed


def wrong_notes(tune):
    """Messages about written-out notes that fight their chord, their key or each other."""
    notes = [event for event in tune.events() if event.is_written_out]
    faults = [*_against_chords(tune, notes), *_against_each_other(tune, notes)]
    return [
        f"bar {note.start // tune.bar_steps + 1}, {note.player.instrument.name}: " f"pitch {note.pitch} {fault}"
        for note, fault in faults
    ]


def _against_chords(tune, notes):
    key, chords = scale(tune.key), tune.chords()
    following = {(note.player, note.start): note.pitch for note in notes}
    for note in notes:
        tone = note.pitch % OCTAVE
        after = following.get((note.player, note.end))
        resolves = after is not None and 0 < abs(after - note.pitch) <= 2
        for start, end, chord in chords:
            steps = min(end, note.end) - max(start, note.start)
            if steps <= 0 or tone in chord.tones:
                continue
            if resolves and steps <= tune.metre[0]:
                continue
            is_exposed = tune.is_on_beat(note.start) or steps >= tune.metre[0]
            foreign = [other for other in chord.tones if other not in key]
            if tone not in key:
                yield note, f"is in neither {tune.key} nor {chord.name}"
            elif is_exposed and (tone - 1) % OCTAVE in chord.tones:
                yield note, f"grates on {chord.name}"
            elif any((tone - other) % OCTAVE in _HARSH_INTERVALS for other in foreign):
                yield note, f"contradicts {chord.name}"


def _against_each_other(tune, notes):
    held = [note for note in notes if (note.end - note.start) * tune.step_seconds > _BRIEF]
    for one, other in combinations(held, 2):
        if abs(one.pitch - other.pitch) % OCTAVE in _HARSH_INTERVALS:
            steps = min(one.end, other.end) - max(one.start, other.start)
            if steps * tune.step_seconds > _BRIEF:
                yield one, f"clashes with {other.player.instrument.name}"

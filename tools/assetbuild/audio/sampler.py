"""Plays notes on the General MIDI soundfont, by way of a MIDI file and fluidsynth."""

import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

import numpy as np

from assetbuild.audio.studio import RATE

_SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
_RING_OUT = 3.0  # seconds left after the last note
_TICKS_PER_SECOND = 2000
_FULL_VELOCITY = 112  # leaves room for accents
_DRUM_CHANNEL = 9
_NOTE_OFF, _NOTE_ON, _PROGRAM = 0x80, 0x90, 0xC0
_ONE_BEAT_A_SECOND = b"\xff\x51\x03" + (1_000_000).to_bytes(3, "big")
_END_OF_TRACK = b"\xff\x2f\x00"


class Instrument(IntEnum):
    """The pitched instruments in use, by General MIDI program."""

    PIANO = 0
    ELECTRIC_PIANO = 4
    HARPSICHORD = 6
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    TUBULAR_BELLS = 14
    DULCIMER = 15
    REED_ORGAN = 20
    ACCORDION = 21
    NYLON_GUITAR = 24
    STEEL_GUITAR = 25
    UPRIGHT_BASS = 32
    FINGERED_BASS = 33
    FRETLESS_BASS = 35
    CELLO = 42
    CONTRABASS = 43
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    SLOW_STRINGS = 49
    CHOIR = 52
    SOFT_VOICES = 53
    TRUMPET = 56
    TROMBONE = 57
    TUBA = 58
    HORNS = 60
    BRASS = 61
    OBOE = 68
    ENGLISH_HORN = 69
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    RECORDER = 74
    PAN_FLUTE = 75
    WHISTLE = 78
    OCARINA = 79
    WARM_PAD = 89
    SITAR = 104
    KOTO = 107
    KALIMBA = 108


class Drum(IntEnum):
    """The drums in use, by their key in the General MIDI kit."""

    KICK = 36
    RIM = 37
    SNARE = 38
    FLOOR_TOM = 41
    HI_HAT = 42
    LOW_TOM = 45
    CRASH = 49
    RIDE = 51
    TAMBOURINE = 54
    HIGH_BONGO = 60
    HIGH_CONGA = 63
    LOW_CONGA = 64
    CABASA = 69
    CLAVES = 75
    HIGH_BLOCK = 76
    LOW_BLOCK = 77
    TRIANGLE = 81
    SHAKER = 82
    SLEIGH_BELLS = 83
    CASTANETS = 85


class Note(NamedTuple):
    """A note to be played: seconds, a MIDI key, and a force that is 1 when loud."""

    start: float
    seconds: float
    pitch: int
    force: float


def play(instrument, notes):
    """Dry stereo samples of `notes` on an `Instrument` or a `Drum`."""
    if not _SOUNDFONT.exists():
        raise FileNotFoundError(f"{_SOUNDFONT}: run tools/packages.sh")
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi_file(instrument, notes))
        options = f"-niq -R 0 -C 0 -g 1 -r {RATE} -T raw -O float"
        options += " -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0"
        command = ["fluidsynth", *options.split(), "-F", take, _SOUNDFONT, score]
        subprocess.run(command, check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)


def _midi_file(instrument, notes):
    is_drum = isinstance(instrument, Drum)
    channel, program = (_DRUM_CHANNEL, 0) if is_drum else (0, instrument)
    events = []
    for start, seconds, pitch, force in notes:
        velocity = int(np.clip(_FULL_VELOCITY * force**0.5, 1, 127))  # the soundfont squares it
        events.append((start, bytes([_NOTE_ON | channel, pitch, velocity])))
        events.append((start + seconds, bytes([_NOTE_OFF | channel, pitch, 0])))
    events.sort()
    events[:0] = [(0, _ONE_BEAT_A_SECOND), (0, bytes([_PROGRAM | channel, program]))]
    events.append((events[-1][0] + _RING_OUT, _END_OF_TRACK))

    track, now = bytearray(), 0
    for time, message in events:
        tick = round(time * _TICKS_PER_SECOND)
        track += _variable_length(tick - now) + message
        now = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, _TICKS_PER_SECOND)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def _variable_length(value):
    digits = [value & 0x7F]
    while value := value >> 7:
        digits.append(value & 0x7F | 0x80)
    return bytes(reversed(digits))

"""Writes MP3 files that decode to exactly the frames given."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from assetbuild.audio import studio
from assetbuild.audio.mixer import Mixer
from assetbuild.audio.studio import RATE

_BITRATE = 128  # kbit/s
_RUN_UPS = range(2304, 1152, -97)  # frames; more would overflow the header
_HIDDEN_CLICK = -5  # dB
# Offsets from the encoder's name in the file's first block.
_TRIM_FIELD = 21  # 12 bits each: frames to drop at the start and at the end
_CHECKSUM_FIELD = 34


def encode(samples, looped):
    """The bytes of an MP3 file."""
    return _compress_loop(samples) if looped else _compress(samples)


def _compress_loop(samples):
    """A file whose end runs into its start without a tick.

    The codec smears a sound's ends into the silence round them, so a loop is encoded between its own tail and head,
    and the header tells the decoder to drop both. The rounding errors of the two ends can still meet in a small step;
    each length of run-up rounds differently, so take the first that hides it.
    """
    takes = []
    with Mixer() as mixer, tempfile.NamedTemporaryFile(suffix=".mp3") as file:
        path = Path(file.name)
        for run_up in _RUN_UPS:
            data = _drop_ends(_compress(np.pad(samples, ((run_up, run_up), (0, 0)), mode="wrap")), run_up)
            path.write_bytes(data)
            heard = mixer.decode(path)
            takes.append((studio.click(np.vstack([heard, heard]), len(heard)), data))
            if takes[-1][0] <= _HIDDEN_CLICK:
                break
    return min(takes)[1]


def _compress(samples):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "in.wav"), Path(folder, "out.mp3")
        wavfile.write(source, RATE, np.round(samples * 32767).astype(np.int16))
        options = f"--quiet --noreplaygain --scale 1 -b {_BITRATE} --resample 44.1"
        subprocess.run(["lame", *options.split(), source, target], check=True)
        return target.read_bytes()


def _drop_ends(data, count):
    data = bytearray(data)
    tag = data.index(b"LAME")
    trim, checksum = tag + _TRIM_FIELD, tag + _CHECKSUM_FIELD
    start, end = divmod(int.from_bytes(data[trim : trim + 3], "big"), 1 << 12)
    data[trim : trim + 3] = ((start + count) << 12 | end + count).to_bytes(3, "big")
    data[checksum : checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    return bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc

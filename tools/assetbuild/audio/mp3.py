"""Writes MP3 files that decode to exactly the frames given."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from assetbuild.audio.studio import RATE

_BITRATE = 128  # kbit/s
_RUN_UP = 2 * 1152  # frames: two MP3 blocks
# Offsets from the encoder's name in the file's first block.
_TRIM_FIELD = 21  # 12 bits each: frames to drop at the start and at the end
_CHECKSUM_FIELD = 34


def encode(samples, looped):
    """The bytes of an MP3 file.

    The codec smears a sound's ends into the silence round them, which would tick where a
    loop wraps. So a loop is encoded between its own tail and head, and the header tells
    the decoder to drop both.
    """
    if not looped:
        return _compress(samples)
    padded = np.pad(samples, ((_RUN_UP, _RUN_UP), (0, 0)), mode="wrap")
    return _drop_ends(_compress(padded), _RUN_UP)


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

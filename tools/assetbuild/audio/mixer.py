"""Plays files through SDL2_mixer, as the game does, and keeps what would reach the speakers."""

import ctypes
import ctypes.util
import os
import threading
from ctypes import c_char_p, c_int, c_uint32, c_void_p

import numpy as np

from assetbuild.audio.studio import RATE

_SIGNED_16_BITS = 0x8010
_CHANNELS = 2
_FRAME_BYTES = 4
_BUFFER_FRAMES = 1024
_FOR_EVER = -1
_PostMix = ctypes.CFUNCTYPE(None, c_void_p, c_void_p, c_int)


class _Chunk(ctypes.Structure):
    _fields_ = [("allocated", c_int), ("samples", c_void_p), ("size", c_uint32)]


def _floats(data):
    return np.frombuffer(data, np.int16).reshape(-1, _CHANNELS) / 32768


class Mixer:
    """An open mixer that needs no sound card and runs as fast as it can. Use it in a `with`."""

    def __enter__(self):
        os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.devnull, SDL_DISKAUDIODELAY="0")
        self._sdl = sdl = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer-2.0"))
        sdl.SDL_RWFromFile.restype = sdl.Mix_LoadMUS.restype = c_void_p
        sdl.Mix_LoadWAV_RW.restype = ctypes.POINTER(_Chunk)
        sdl.SDL_GetError.restype = c_char_p
        sdl.SDL_LogSetOutputFunction(None, None)
        self._require(sdl.Mix_OpenAudio(RATE, _SIGNED_16_BITS, _CHANNELS, _BUFFER_FRAMES) == 0)
        return self

    def __exit__(self, *_):
        self._sdl.Mix_CloseAudio()

    def decode(self, path):
        """The samples of a file loaded whole. A looping channel plays exactly these, end to end."""
        chunk = self._sdl.Mix_LoadWAV_RW(c_void_p(self._sdl.SDL_RWFromFile(bytes(path), b"rb")), 1)
        self._require(chunk)
        data = ctypes.string_at(chunk.contents.samples, chunk.contents.size)
        self._sdl.Mix_FreeChunk(chunk)
        return _floats(data)

    def stream(self, path, length):
        """The first `length` frames of a file streamed as looping music."""
        blocks, done = bytearray(), threading.Event()

        @_PostMix
        def keep(_, samples, size):
            if not done.is_set() and self._sdl.Mix_PlayingMusic():
                blocks.extend(ctypes.string_at(samples, size))
                if len(blocks) >= length * _FRAME_BYTES:
                    done.set()

        music = c_void_p(self._sdl.Mix_LoadMUS(bytes(path)))
        self._require(music)
        self._sdl.Mix_SetPostMix(keep, None)
        self._require(self._sdl.Mix_PlayMusic(music, _FOR_EVER) == 0)
        done.wait()
        self._sdl.Mix_SetPostMix(None, None)
        self._sdl.Mix_FreeMusic(music)
        return _floats(blocks)[:length]

    def _require(self, succeeded):
        if not succeeded:
            raise OSError(self._sdl.SDL_GetError().decode())

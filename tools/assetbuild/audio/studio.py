"""Measuring and treating sampled sound. Samples are floats shaped (frames, channels)."""

from dataclasses import dataclass

import numpy as np
from scipy import fft, linalg, ndimage, signal

RATE = 44100

# The ear's weighting: a presence shelf, then a cut of the deep bass.
_WEIGHTING = np.array(
    [[1.530841, -2.650980, 1.169079, 1.0, -1.663655, 0.712595], [1.0, -2.0, 1.0, 1.0, -1.989170, 0.989199]]
)
_WEIGHTING_OFFSET = -0.691  # dB; makes a 1 kHz tone read as its plain level
_PAUSE_GATE = 0.1  # stretches with less than this share of the mean power are pauses
_SILENCE = 1e-12
_PREDICTOR_ORDER = 24
_MASKED = 1e-5  # the share of a sound's power under which a click is not heard, even in an empty band
_SEAM_REACH = 32  # frames on either side


def frames(seconds):
    """The number of frames in a length of time."""
    return round(seconds * RATE)


def gain(level):
    """The factor for a change of level in dB."""
    return 10 ** (level / 20)


def decibels(amplitude):
    """The level of an amplitude, with full scale at 0."""
    return 20 * np.log10(max(amplitude, _SILENCE))


def _window_powers(samples, seconds):
    """The weighted power of overlapping windows, as heard from two speakers."""
    size = frames(seconds)
    power = 2 * np.mean(signal.sosfilt(_WEIGHTING, samples, axis=0) ** 2, axis=1)
    total = np.cumsum(np.pad(power, size))
    return (total[size:] - total[:-size])[:: size // 8] / size


def _lufs(power):
    return _WEIGHTING_OFFSET + 10 * np.log10(power + _SILENCE)


def loudness(samples):
    """How loud something long is while it sounds, in LUFS."""
    powers = _window_powers(samples, 0.4)
    return _lufs(powers[powers >= _PAUSE_GATE * powers.mean()].mean())


def impact(samples):
    """How loud the loudest moment of something short is, in LUFS."""
    return _lufs(_window_powers(samples, 0.15).max())


def click(samples, seam):
    """How far the frames at `seam` stand out from the half second round them, in dB.

    A click is what cannot be foretold from the frames before it, so this compares the errors of a linear predictor.
    """
    reach = min(frames(0.25), seam)
    around = samples[seam - reach : seam + reach].mean(axis=1)
    tapered = around * np.hanning(len(around))
    likeness = signal.correlate(tapered, tapered)[len(around) - 1 :][: _PREDICTOR_ORDER + 1]
    likeness[0] *= 1 + _MASKED
    weights = linalg.solve_toeplitz(likeness[:-1], likeness[1:])
    errors = np.abs(signal.lfilter(np.r_[1, -weights], 1, around))
    near = np.abs(np.arange(len(errors)) - reach) <= _SEAM_REACH
    return decibels(errors[near].max() / errors[~near][_PREDICTOR_ORDER:].max())


def fit(samples, length):
    """Cuts or pads to `length` frames."""
    return np.pad(samples[:length], ((0, max(0, length - len(samples))), (0, 0)))


def fold(samples, length):
    """Lays whatever rings past `length` frames over the start, as a loop hears it."""
    laps = -(-len(samples) // length)
    return fit(samples, laps * length).reshape(laps, length, -1).sum(axis=0)


def trim(samples, floor=-54):
    """Drops the tail that lies `floor` dB under the peak and eases both ends to zero."""
    level = np.abs(samples).max(axis=1)
    end = np.flatnonzero(level > level.max() * gain(floor))[-1] + 1
    index = np.arange(end)
    ease = np.minimum(index / frames(0.001), index[::-1] / frames(0.015))
    return samples[:end] * np.minimum(ease, 1)[:, None]


def limit(samples, ceiling):
    """Turns peaks above `ceiling` dB down smoothly, treating the ends as joined."""
    reach = frames(0.004)
    wanted = gain(ceiling) / np.maximum(np.abs(samples).max(axis=1), gain(ceiling))
    held = ndimage.minimum_filter1d(wanted, 2 * reach + 1, mode="wrap")
    return samples * ndimage.uniform_filter1d(held, reach, mode="wrap")[:, None]


def cut_rumble(samples, corner=38):
    """Removes offset and inaudible bass, treating the ends as joined."""
    ratio = (fft.rfftfreq(len(samples), 1 / RATE) / corner) ** 4
    spectrum = fft.rfft(samples, axis=0) * (ratio / (1 + ratio))[:, None]
    return fft.irfft(spectrum, len(samples), axis=0)


@dataclass(frozen=True)
class Room:
    """A reverberant space, with distinct left and right echoes if `echo` is given."""

    seconds: float = 1.4  # to die away by 60 dB
    wet: float = 0.3
    echo: float = 0.0  # seconds between echoes

    def reflections(self, samples):
        """What the room adds to a sound; longer than the sound."""
        response = self._response()[:, : samples.shape[1]]
        return signal.oaconvolve(samples, response, axes=0)

    def _response(self):
        time = np.arange(frames(self.seconds))[:, None] / RATE
        noise = np.random.default_rng(1).standard_normal((len(time), 2))
        response = np.zeros_like(noise)
        # Air swallows the treble first.
        for band, lasts, weight in (((160, 2400), 1, 1), ((2400, 8000), 0.5, 0.5)):
            sections = signal.butter(2, band, "bandpass", fs=RATE, output="sos")
            decay = gain(-60 * time / (self.seconds * lasts))
            response += weight * signal.sosfilt(sections, noise, axis=0) * decay
        response *= np.clip((time - 0.012) / 0.02, 0, 1)
        response *= 0.4 * self.wet / np.sqrt(np.sum(response**2, axis=0))
        if self.echo:
            for count in range(1, int(self.seconds / self.echo)):
                response[frames(count * self.echo), count % 2] += 0.42**count
        return response

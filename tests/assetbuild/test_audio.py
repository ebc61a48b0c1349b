"""The score notation, its proofreading, and loops as the mixer plays them."""

import tempfile
import unittest
from pathlib import Path

import numpy as np

from assetbuild.audio import mp3, studio
from assetbuild.audio.mixer import Mixer
from assetbuild.audio.proofread import wrong_notes
from assetbuild.audio.sampler import Instrument
from assetbuild.audio.score import LEAD, Player, Section, Tune


def tune(chords, *lines):
    """A tune in C with two beats of two steps to the bar."""
    players = {Player(Instrument.FLUTE, LEAD, floor="C4"): line for line in lines}
    return Tune("test.mp3", "C major", (2, 2), 100, [Section(chords, players)])


class ScoreTest(unittest.TestCase):
    def test_lines_become_notes(self):
        cases = [
            ("C | C", "C4 . D4,E4 Bb3 | - . . .", [(0, 1, 60), (2, 2.5, 62), (2.5, 3, 64), (3, 5, 58)]),
            ("C G/B", "r", [(0, 2, 60), (2, 4, 71)]),
            ("F", "1 4 f v", [(0, 1, 60), (1, 2, 72), (2, 3, 72), (3, 4, 60)]),
            ("C | C | C | C", "C4 |: D4 :| E4", [(0, 4, 60), (4, 8, 62), (8, 12, 62), (12, 16, 64)]),
        ]
        for chords, line, expected in cases:
            with self.subTest(line):
                self.assertEqual([(note.start, note.end, note.pitch) for note in tune(chords, line).events()], expected)

    def test_miscounted_lines_are_refused(self):
        for line in ("C4 D4 E4", "C4 | D4", "C4 | D4 | E4 | F4"):
            with self.subTest(line), self.assertRaises(ValueError):
                tune("C | C | C", line).events()

    def test_proofreading(self):
        cases = [
            ("C", ["G4 F#4 F4 E4"], None),
            ("C", ["F4 - - E4"], "grates"),
            ("C", ["C4 F#4 C5 ."], "neither"),
            ("E", ["E4 G4 B4 ."], "contradicts"),
            ("Cmaj7", ["C5", "B4"], "clashes"),
        ]
        for chords, lines, fault in cases:
            with self.subTest(lines):
                self.assertRegex("".join(wrong_notes(tune(chords, *lines))), fault or "^$")


class LoopTest(unittest.TestCase):
    def test_a_loop_streams_without_gap_or_click(self):
        length = 30011
        phase = 2 * np.pi * np.arange(length)[:, None] / length
        hiss = np.random.default_rng(0).normal(0, 0.003, (length, 2))
        samples = 0.3 * np.cos(phase * (150, 225)) + hiss
        data = mp3.encode(samples, looped=True)
        with Mixer() as mixer, tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "loop.mp3")
            path.write_bytes(data)
            heard = mixer.stream(path, 2 * length)
        np.testing.assert_allclose(heard, np.vstack([samples, samples]), atol=0.04)
        self.assertLess(studio.click(heard, length), 0)
        self.assertGreater(studio.click(np.delete(heard, range(length, length + 50), axis=0), length), 0)

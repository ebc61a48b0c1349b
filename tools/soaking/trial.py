"""What every suite is made of: named trials, each given a game with folders of its own."""

import json
import os
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
PATIENCE = 300  # seconds; a run that takes longer hangs
MESSAGE_LENGTH = 200  # characters in the line that says why the game stops, with the script's place in front

DONE, UNMET, BAD_SCRIPT, FATAL = range(4)  # playtest's exit statuses


class Fault(Exception):
    """The game did something that it must never do."""


@dataclass(frozen=True)
class Trial:
    name: str
    run: Callable[["Game"], None]


def _judge_stop(stderr):
    """A game that cannot go on says why in one short line, which playtest follows with the state. Before it may come
    what the game reported and survived, such as a stage it could not build."""
    lines = [line for line in stderr.splitlines() if not line.startswith("fendrel: ")]
    if len(lines) != 2 or not lines[0].startswith("playtest: ") or len(lines[0]) > MESSAGE_LENGTH:
        raise Fault(f"it stopped without one clear line:\n{stderr[:3000]}")
    json.loads(lines[1])


class Game:
    """An installation of its own, whose assets are links that can be removed or replaced."""

    def __init__(self, playtest, folder):
        self.data = folder / "data"
        self.assets = shutil.copytree(ROOT / "assets", folder / "share/fendrel/assets", copy_function=os.symlink)
        self.data.mkdir()
        (folder / "bin").mkdir()
        self._command = [shutil.copy(playtest, folder / "bin"), "--data", self.data]

    def start(self):
        """A running game that answers its script line by line."""
        return subprocess.Popen([*self._command, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def play(self, script, *options, may_end=(DONE,), wrapper=(), **process):
        """The states that the script printed. A wrapper is a command that runs the game as its arguments."""
        command = [*wrapper, *self._command, *options, "-"]
        try:
            run = subprocess.run(
                command, input=script, capture_output=True, text=True, errors="replace", timeout=PATIENCE, **process
            )
        except subprocess.TimeoutExpired:
            raise Fault("it hangs") from None
        if run.returncode not in may_end or "Sanitizer" in run.stderr or "runtime error" in run.stderr:
            raise Fault(f"status {run.returncode}\n{run.stderr[:3000]}")
        if run.returncode == FATAL:
            _judge_stop(run.stderr)
        return [json.loads(line) for line in run.stdout.splitlines()]

    def read_save(self):
        """What a player would find on the next start."""
        (state,) = self.play("stage test-course\nstate")
        return {key: state[key] for key in ("gold", "gems", "items", "stars")}

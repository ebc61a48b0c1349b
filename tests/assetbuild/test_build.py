"""The asset build's driver: what it makes again, what it removes, and how it fails."""

import contextlib
import io
import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from assetbuild import project
from assetbuild.pipeline import Job
from assetbuild.runner import Build


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.folder / "assets"
        self.source = self.folder / "source.txt"
        self.source.write_text("first")
        self.copy = Job("copy", [self.source], lambda: {"images/copy.txt": self.source.read_bytes()})
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.folder / "cache")))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))
        self.enterContext(contextlib.redirect_stderr(io.StringIO()))

    def build(self, *jobs):
        build = Build(self.assets, workers=2)
        build.run(jobs)
        return build

    def test_a_job_runs_again_only_when_its_input_changes(self):
        output = self.assets / "images/copy.txt"
        steps = [
            ("first build", lambda: None, ["copy"], "first"),
            ("nothing changed", lambda: None, [], "first"),
            ("output spoilt", lambda: output.write_text("spoilt"), [], "first"),
            ("input edited", lambda: self.source.write_text("second"), ["copy"], "second"),
            ("edit undone", lambda: self.source.write_text("first"), [], "first"),
        ]
        for name, change, made, text in steps:
            with self.subTest(name):
                change()
                self.assertEqual((self.build(self.copy).made, output.read_text()), (made, text))

    def test_a_bad_job_fails_alone_and_is_not_remembered(self):
        def save_meanwhile():
            draft.write_text(draft.read_text() + " and more")
            return {"draft.txt": b""}

        draft = self.folder / "draft.txt"
        draft.write_text("some")
        self.build(self.copy)
        for job in [
            Job("raises", [], lambda: 1 / 0),
            Job("lacks an input", [self.folder / "missing"], dict),
            Job("leaves the folder", [], lambda: {"../escaped": b""}),
            Job("overwrites a config", [], lambda: {"configs/stages.json": b""}),
            Job("takes another's file", [], lambda: {"images/copy.txt": b"other"}),
            Job("is edited as it runs", [draft], save_meanwhile),
        ]:
            with self.subTest(job.name):
                self.assertEqual([self.build(self.copy, job).failed for _ in range(2)], [[job.name]] * 2)
                self.assertEqual((self.assets / "images/copy.txt").read_text(), "first")

    def test_stale_files_go_and_hand_written_ones_stay(self):
        for name in ["images/old.png", "gone/old.png", "configs/stages.json", "languages/en.json"]:
            (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
            (self.assets / name).touch()
        self.build(self.copy).remove_stale()
        left = {path.relative_to(self.assets).as_posix() for path in self.assets.glob("*/*")}
        self.assertEqual(left, {"images/copy.txt", "configs/stages.json", "languages/en.json"})

    def test_a_module_depends_on_all_that_it_imports_and_no_more(self):
        modules = {project.module_name(file) for file in project.source_files(["content.hero.head"])}
        self.assertLessEqual({"content.hero", "content.hero.forms", "assetbuild.draw.colour"}, modules)
        self.assertNotIn("content.hero.moves", modules)

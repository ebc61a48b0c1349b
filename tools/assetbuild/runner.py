"""Runs jobs side by side and brings assets/ into line with their results."""

import functools
import io
import multiprocessing
import sys
import traceback
import zipfile
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import PurePosixPath

from assetbuild import cache, project

HAND_WRITTEN = ("configs", "languages")
SHELF = "jobs"

# A worker's copy of the jobs. Closures cannot be pickled, so workers inherit them and are sent indices.
_worker_jobs = []


class Build:
    """One run of the asset build into `folder`."""

    def __init__(self, folder, workers):
        self.folder = folder
        self.workers = workers
        self.made = []
        self.failed = []
        self._owners = {}

    def run(self, jobs):
        """Installs every job's files, making those that the cache lacks."""
        pending = []
        for job in jobs:
            try:
                key = _key(job)
                archive = cache.lookup(SHELF, key)
                if archive is None:
                    pending.append((job, key))
                else:
                    self._install(job, archive)
            except (OSError, ValueError) as error:
                self.fail(job.name, error)
        if pending:
            self._make(pending)

    def fail(self, name, reason):
        self.failed.append(name)
        print(f"FAILED {name}\n{reason}", file=sys.stderr, flush=True)

    def remove_stale(self):
        """Deletes the generated files that no job of this run claimed."""
        for path in sorted(self.folder.rglob("*"), reverse=True):
            name = path.relative_to(self.folder)
            if name.parts[0] in HAND_WRITTEN or name.as_posix() in self._owners:
                continue
            if not path.is_dir():
                path.unlink()
            elif not any(path.iterdir()):
                path.rmdir()

    def _make(self, pending):
        fork = multiprocessing.get_context("fork")
        with ProcessPoolExecutor(self.workers, fork, _worker_jobs.extend, (pending,)) as pool:
            futures = {pool.submit(_work, index): job for index, (job, _) in enumerate(pending)}
            for future in as_completed(futures):
                job = futures[future]
                try:
                    self._install(job, future.result())
                except (RuntimeError, ValueError) as error:
                    self.fail(job.name, error)
                else:
                    self.made.append(job.name)
                    print(f"made {job.name}", flush=True)

    def _install(self, job, archive):
        with zipfile.ZipFile(io.BytesIO(archive)) as files:
            for name in files.namelist():
                if self._owners.setdefault(name, job.name) != job.name:
                    raise ValueError(f"{name} is also made by {self._owners[name]}")
                path, data = self.folder / name, files.read(name)
                if not path.is_file() or path.read_bytes() != data:
                    cache.write_atomically(path, data)


def _key(job):
    maker = getattr(job.make, "func", job.make).__module__
    inputs = [*job.inputs, maker] if project.module_file(maker) else job.inputs
    files = project.source_files(inputs)
    return cache.digest(job.name, *(_fingerprint(file, file.stat().st_mtime_ns) for file in files))


@functools.cache
def _fingerprint(file, _modified):
    """The same in every checkout, wherever it lies."""
    name = file.relative_to(project.ROOT) if file.is_relative_to(project.ROOT) else file
    return cache.digest(str(name), file.read_bytes())


def _work(index):
    job, key = _worker_jobs[index]
    try:
        return cache.remember(SHELF, key, lambda: _make_checked(job, key))
    except Exception:
        raise RuntimeError(traceback.format_exc()) from None


def _make_checked(job, key):
    """A result made from a file that was saved meanwhile must not be kept under the old file's key."""
    outputs = job.make()
    if _key(job) != key:
        raise ValueError("a source changed while the job ran; build again")
    return _archive(outputs)


def _archive(outputs):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as files:
        for name, data in outputs.items():
            path = PurePosixPath(name)
            if path.is_absolute() or ".." in path.parts or path.parts[0] in HAND_WRITTEN:
                raise ValueError(f"a job may not write {name}")
            files.writestr(str(path), data)
    return buffer.getvalue()

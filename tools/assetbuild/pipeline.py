"""What a kind of asset hands to the build. A kind is a module with `jobs()`, listed in kinds.py."""

import importlib
from dataclasses import dataclass
from typing import Callable, Sequence

from assetbuild.project import content_modules


@dataclass(frozen=True)
class Job:
    """One unit of work, run again only when its inputs change.

    `inputs` holds Paths (files or folders), modules or dotted module names; the project modules that they import
    count too, and so does the module that defines `make`. `make()` may be a closure, runs in a process of its own
    and returns {path relative to assets/: bytes}.
    """

    name: str
    inputs: Sequence
    make: Callable[[], dict]


def module_jobs(kind, defining, build, package="content", inputs=()):
    """A job named "kind/dotted.module" for each content module that has a top-level `defining`.

    The job imports the module and returns `build(module)`, so a broken module fails nothing else.
    """
    return [
        Job(
            f"{kind}/{name.removeprefix('content.')}",
            [name, build.__module__, *inputs],
            lambda name=name: build(importlib.import_module(name)),
        )
        for name in content_modules(defining, package)
    ]

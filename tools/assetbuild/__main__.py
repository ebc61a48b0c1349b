"""Turns content/ into assets/, making only what changed."""

import argparse
import fnmatch
import importlib
import os
import sys
import traceback

from assetbuild.gallery import preview
from assetbuild.kinds import KINDS
from assetbuild.project import ASSETS
from assetbuild.runner import Build


def parse_arguments():
    parser = argparse.ArgumentParser(prog="build-assets", description=__doc__)
    parser.add_argument("patterns", nargs="*", metavar="PATTERN", help="only jobs whose name holds this; * is wild")
    parser.add_argument("-j", "--workers", type=int, default=max(1, os.cpu_count() // 2), help="jobs run at once")
    parser.add_argument("--list", action="store_true", help="print the jobs' names and stop")
    parser.add_argument("--preview", nargs=2, metavar=("MODULE", "PNG"), help="show a module's pictures and stop")
    return parser.parse_args()


def collect_jobs(build, patterns):
    """The jobs that match any of the patterns, or all of them if there are none."""
    jobs = []
    for kind in KINDS:
        try:
            jobs += importlib.import_module(f"assetbuild.{kind}").jobs()
        except Exception:
            build.fail(kind, traceback.format_exc())
    return [job for job in jobs if any(fnmatch.fnmatchcase(job.name, f"*{pattern}*") for pattern in patterns or [""])]


def main():
    arguments = parse_arguments()
    if arguments.preview:
        preview(*arguments.preview, arguments.patterns)
        return
    build = Build(ASSETS, arguments.workers)
    jobs = collect_jobs(build, arguments.patterns)
    if arguments.patterns and not jobs:
        sys.exit("no job matches; --list shows their names")
    if arguments.list:
        print("\n".join(job.name for job in jobs))
        return
    build.run(jobs)
    if build.failed:
        sys.exit(f"failed: {', '.join(build.failed)}")
    # Only a whole, sound run knows every file that belongs.
    if not arguments.patterns:
        build.remove_stale()
    print(f"{len(build.made)} made, {len(jobs) - len(build.made)} up to date")


if __name__ == "__main__":
    main()

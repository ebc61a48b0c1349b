"""Tries hard to break the game, under AddressSanitizer and UBSan unless another playtest is named."""

import argparse
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from soaking import damage, kills, monkeys
from soaking.trial import ROOT, Game, Fault

SUITES = {"monkeys": monkeys, "damage": damage, "kills": kills}


def parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/soak", description=__doc__)
    parser.add_argument("suites", nargs="*", metavar="SUITE", help=f"any of {', '.join(SUITES)}; all by default")
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/asan/bin/playtest")
    parser.add_argument("--every", type=int, default=1, metavar="N", help="run only every Nth trial")
    parser.add_argument("--only", default="", metavar="TEXT", help="run only the trials with this in their name")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()
    if not set(arguments.suites) <= set(SUITES):
        parser.error("no such suite")
    return arguments


def passes(playtest, trial):
    with tempfile.TemporaryDirectory() as folder:
        try:
            trial.run(Game(playtest, Path(folder)))
        except Fault as fault:
            print(f"FAULT in {trial.name}: {fault}", flush=True)
            return False
    return True


def main():
    arguments = parse_arguments()
    # As the sanitized tests run: see tests/support/leaks.supp.
    os.environ.setdefault("ASAN_OPTIONS", "intercept_tls_get_addr=0")
    os.environ.setdefault("LSAN_OPTIONS", f"suppressions={ROOT}/tests/support/leaks.supp:print_suppressions=0")
    os.environ.setdefault("LP_NUM_THREADS", "0")
    is_sound = True
    for name in arguments.suites or SUITES:
        trials = [trial for trial in SUITES[name].trials() if arguments.only in trial.name][:: arguments.every]
        with ThreadPoolExecutor(arguments.jobs) as pool:
            results = list(pool.map(lambda trial: passes(arguments.playtest.resolve(), trial), trials))
        print(f"{name}: {sum(results)} of {len(results)} trials passed", flush=True)
        is_sound &= all(results)
    return 0 if is_sound else 1


sys.exit(main())

"""The jobs that make maps."""

from assetbuild.pipeline import Job
from assetbuild.project import CONTENT, ROOT
from assetbuild.stage.compiler import compile_stage


def jobs():
    stages = [_map_job(path, path.stem) for path in sorted((CONTENT / "stages").glob("*.stage"))]
    tests = [_map_job(path, f"test-{path.stem}") for path in sorted((ROOT / "tests" / "stages").glob("*.stage"))]
    return stages + tests


def _map_job(path, name):
    return Job(f"stage/{name}", [path], lambda: {f"maps/{name}.tmx": compile_stage(path)})

"""Where things are in the project, and which of its files a module depends on."""

import ast
import functools
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
ASSETS = ROOT / "assets"
IMPORT_ROOTS = (ROOT / "tools", ROOT)


def module_name(path):
    """The dotted name that imports a Python file of the project."""
    root = next(root for root in IMPORT_ROOTS if path.is_relative_to(root))
    return ".".join(path.relative_to(root).with_suffix("").parts).removesuffix(".__init__")


@functools.cache
def module_file(name):
    """The file of a project module, or None for any other name."""
    for root in IMPORT_ROOTS:
        base = root.joinpath(*name.split("."))
        for candidate in (base / "__init__.py", base.with_suffix(".py")):
            if candidate.is_file():
                return candidate
    return None


def content_modules(defining, package="content"):
    """Names of the modules under `package` with a top-level function or constant called `defining`.

    Nothing is imported, so a broken module is still found and can fail on its own.
    """
    definition = re.compile(rf"^(def {defining}\(|{defining} =)", re.MULTILINE)
    files = sorted(ROOT.joinpath(*package.split(".")).rglob("*.py"))
    return [module_name(file) for file in files if definition.search(file.read_text(encoding="utf-8"))]


def source_files(inputs):
    """All files behind `inputs` (paths, folders, modules or module names), with whatever they import, sorted."""
    found = set()
    pending = [file for item in inputs for file in _files_of(item)]
    while pending:
        file = pending.pop()
        if file not in found:
            found.add(file)
            pending.extend(_imported_files(file) if file.suffix == ".py" else ())
    return sorted(found)


def _files_of(item):
    if not isinstance(item, Path):
        name = getattr(item, "__name__", item)
        if not module_file(name):
            raise ValueError(f"'{name}' is not a module of the project; give files as Path objects")
        return _with_packages(name)
    if item.is_dir():
        return [file for file in item.rglob("*") if file.is_file() and "__pycache__" not in file.parts]
    return [item.resolve()]


def _with_packages(name):
    """Importing a.b.c also runs the packages a and a.b."""
    parts = name.split(".")
    files = (module_file(".".join(parts[: count + 1])) for count in range(len(parts)))
    return [file for file in files if file]


@functools.cache
def _imported_files(file):
    try:
        statements = list(_import_statements(ast.parse(file.read_bytes())))
    except SyntaxError:
        return []  # the job that imports the file reports it
    names = []
    for statement in statements:
        prefix = _import_base(statement, file) + "." if isinstance(statement, ast.ImportFrom) else ""
        names += [prefix + alias.name for alias in statement.names]
    return [imported for name in names for imported in _with_packages(name)]


def _import_statements(node):
    """Expressions hold no imports and are most of a drawing, so they are not walked."""
    for child in ast.iter_child_nodes(node):
        if isinstance(child, (ast.Import, ast.ImportFrom)):
            yield child
        elif not isinstance(child, ast.expr):
            yield from _import_statements(child)


def _import_base(statement, file):
    package = [module_name(file.parents[statement.level - 1] / "__init__.py")] if statement.level else []
    return ".".join(package + ([statement.module] if statement.module else []))

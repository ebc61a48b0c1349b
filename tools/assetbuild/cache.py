"""A content-addressed store in the user's cache folder, which any number of builds can share at once."""

import fcntl
import hashlib
import os
from pathlib import Path


def digest(*parts):
    """A key that stands for the given texts and byte strings."""
    state = hashlib.sha256()
    for part in parts:
        data = part.encode() if isinstance(part, str) else part
        state.update(len(data).to_bytes(8, "little") + data)
    return state.hexdigest()


def write_atomically(path, data):
    """Readers see the old file or the new one, never half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


def lookup(shelf, key):
    """The bytes stored under a key, or None."""
    try:
        return _entry(shelf, key).read_bytes()
    except FileNotFoundError:
        return None


def remember(shelf, key, make):
    """The bytes stored under a key, made by `make()` if need be. Builds that want the same entry make it once."""
    data = lookup(shelf, key)
    if data is not None:
        return data
    entry = _entry(shelf, key)
    entry.parent.mkdir(parents=True, exist_ok=True)
    lock_path = entry.with_suffix(".lock")
    with open(lock_path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        data = lookup(shelf, key)
        if data is None:
            data = make()
            write_atomically(entry, data)
        lock_path.unlink(missing_ok=True)
    return data


def _entry(shelf, key):
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    return home / "super-fendrel" / "assets" / shelf / key[:2] / key

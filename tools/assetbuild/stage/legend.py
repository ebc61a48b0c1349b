"""Legend entries: a kind and its options, such as `platform path=4,0;0,3 MoveSpeed=80`."""

import difflib
import math
from dataclasses import dataclass

from assetbuild.stage.notation import COMMON_KEYS, KIND_NAMED, Fit, Kind
from assetbuild.stage.terrain import AIR, BLOCK, GROUND, LIQUID, TILE, WALL


@dataclass(frozen=True)
class Entry:
    """`properties` go to the map object as they are; `placing` holds the options that only the compiler reads."""

    kind: Kind
    properties: dict
    placing: dict


class EntryError(ValueError):
    """`word` is the part of the entry that is at fault."""

    def __init__(self, word, message):
        super().__init__(message)
        self.word = word


def read_entry(text):
    name, *options = text.split()
    if name not in KIND_NAMED:
        raise EntryError(name, f"there is no kind '{name}'{_hint(name, KIND_NAMED)}")
    kind = KIND_NAMED[name]
    if kind.fit is Fit.BOXED:
        raise EntryError(name, f"a {name} comes out of a box: write 'box items={name}'")
    entry = Entry(kind, {}, {})
    for option in kind.preset.split() + options:
        try:
            _apply(entry, *option.partition("=")[::2])
        except ValueError as error:
            raise EntryError(option, f"'{option}': {error}") from None
    if "gold" in kind.keys.split():
        _fill_box(entry.properties)
    return entry


def _apply(entry, key, value):
    keys = [*entry.kind.keys.split(), *COMMON_KEYS]
    if key not in keys:
        raise ValueError(f"a {entry.kind.name} takes {', '.join(keys)}")
    if key in _PLACING:
        entry.placing[key] = _PLACING[key](value)
    elif key in _SPELLED_OUT:
        entry.properties.update(_SPELLED_OUT[key](value))
    else:
        entry.properties[key] = value == "true" if value in ("true", "false") else _numbers(value, 1)[0]


def _fill_box(properties):
    """Both keys are always written, so that no default of the kind adds to what the stage asks for."""
    properties.setdefault("gold", 0 if "items" in properties else 1)
    properties.setdefault("items", [])


def _hint(word, choices):
    return "".join(f"; did you mean '{close}'?" for close in difflib.get_close_matches(word, choices, 1))


def _numbers(text, count):
    try:
        numbers = [float(piece) for piece in text.split(",")]
    except ValueError:
        numbers = []
    if len(numbers) != count or not all(map(math.isfinite, numbers)):
        raise ValueError("expected a number" if count == 1 else f"expected {count} numbers with commas between")
    return [int(number) if number.is_integer() else number for number in numbers]


def _pixels(text, count):
    return [round(tiles * TILE) for tiles in _numbers(text, count)]


def _named_pixels(*names):
    return lambda text: dict(zip(names, _pixels(text, len(names))))


def _velocity(key):
    return lambda text: {key: dict(zip("xy", _numbers(text, 2)))}


def _path(text):
    steps = [_named_pixels("x", "y")(step) for step in text.split(";")]
    if not all(step["x"] or step["y"] for step in steps):
        raise ValueError("a step of a path must go somewhere")
    return {"path": steps}


def _items(text):
    boxed = [name for name, kind in KIND_NAMED.items() if kind.fit is Fit.BOXED] + ["coin"]
    if not set(text.split(",")) <= set(boxed):
        raise ValueError(f"a box holds {', '.join(boxed)}; for a vine write vine=HEIGHT")
    return {"items": [KIND_NAMED[name].type for name in text.split(",")]}


def _vine(text):
    (height,) = _pixels(text, 1)
    return {"items": [KIND_NAMED["vine"].type], "vine": {"width": TILE, "height": height}}


def _terrain(text):
    choices = (AIR, WALL, LIQUID, BLOCK, GROUND)
    if text not in choices:
        raise ValueError(f"expected one of {' '.join(choices)}")
    return text


# Options in tiles or by name, and the properties they stand for. Any other option is a property as it is written.
_SPELLED_OUT = {
    "path": _path,
    "items": _items,
    "vine": _vine,
    "range": _named_pixels("Left", "Right"),
    "widths": _named_pixels("Left", "Right"),
    "trigger": _named_pixels("Left", "Right", "Bottom", "Top"),
    "MoveVelocity": _velocity("MoveVelocity"),
    "bulletVelocity": _velocity("bulletVelocity"),
}

_PLACING = {
    "in": _terrain,
    "name": str,
    "shift": lambda text: _pixels(text, 2),
    "size": lambda text: _pixels(text, 2),
    "radius": lambda text: _pixels(text, 1)[0],
    "rise": lambda text: _pixels(text, 1)[0],
    "order": lambda text: _numbers(text, 1)[0],
}

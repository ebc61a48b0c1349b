"""A rig as an artist states it: everything in the drawing's own coordinates, with y down."""

import copy
from dataclasses import dataclass

from assetbuild.raster import DENSITY
from assetbuild.rig.channels import Motion, together

ROOT = "root"
DEFAULT_SKIN = "default"
INGAME_ATLAS = "ingame_anim"
OWN_ATLAS = "<own>"
FOLDERS = ("players", "enemies", "objects", "ingame", "ui")


@dataclass(frozen=True)
class Placed:
    """A picture drawn around (0, 0) and put at `at`, so that one stored picture can serve many slots."""

    picture: object
    at: tuple = (0, 0)
    angle: float = 0
    scale: float = 1
    mirrored: bool = False


@dataclass(frozen=True)
class Outline:
    """The corners of an unseen shape that the game can ask for."""

    points: tuple


@dataclass(frozen=True)
class Bone:
    pivot: tuple
    parent: str | None
    angle: float = 0
    scale: float = 1


@dataclass(frozen=True)
class Slot:
    bone: str
    shown: str | None
    colour: str
    alpha: float
    additive: bool


@dataclass(frozen=True)
class Animation:
    seconds: float
    motion: Motion
    overlay: bool


class Rig:
    """One skeleton. A picture is a drawing, a `Placed`, or a `Picture`, which is in design pixels already.

    `origin` is the point of the drawing that stands on the node's position, and `scale` the design pixels to a unit
    of the drawing. Rigs in the folder "ui" get an atlas of their own name and all others share the in-level one,
    unless `atlas` says otherwise. Rigs that name a `page` keep their pictures on pages apart, which are loaded only
    where one of them appears. A lower `density` suits very large or soft pictures, and `palette` stores an
    atlas of the rig's own in 256 colours.
    """

    def __init__(self, name, folder, origin=(0, 0), scale=1, atlas=None, page="common", density=DENSITY, palette=False):
        if folder not in FOLDERS:
            raise ValueError(f"{name}: the folder must be one of {FOLDERS}")
        self.name = name
        self.folder = folder
        self.scale = scale
        self.atlas = atlas or (OWN_ATLAS if folder == "ui" else INGAME_ATLAS)
        self.page = page
        self.density = density
        self.palette = palette
        self.bones = {ROOT: Bone(origin, None)}
        self.slots = {}
        self.skins = {DEFAULT_SKIN: {}}
        self.animations = {}

    def bone(self, name, pivot, parent=ROOT, angle=0, scale=1):
        """A joint. `angle` and `scale` set its rest pose apart from the drawing. The parent may be declared later."""
        self._add(self.bones, name, Bone(pivot, parent, angle, scale))

    def slot(self, name, pictures, bone=ROOT, shown=True, colour="#ffffff", alpha=1, additive=False):
        """A place for a picture, in front of all earlier slots.

        `pictures` is one picture, {attachment name: picture}, or None if only skins fill the slot. At rest it shows
        the attachment named by `shown`: the first for True, nothing for None. An additive slot glows.
        """
        attachments = _named(name, pictures)
        shown = next(iter(attachments)) if shown is True else shown or None
        self._add(self.slots, name, Slot(bone, shown, colour, alpha, additive))
        self.skins[DEFAULT_SKIN][name] = attachments

    def part(self, name, pictures, pivot, parent=ROOT, **slot_options):
        """A bone and a slot on it, both called `name`."""
        self.bone(name, pivot, parent)
        self.slot(name, pictures, name, **slot_options)

    def box(self, name, left, top, width, height, bone=ROOT):
        """An unseen rectangle that moves with a bone, such as "body_box"."""
        right, bottom = left + width, top + height
        self.slot(name, Outline(((left, top), (right, top), (right, bottom), (left, bottom))), bone)

    def skin(self, name, pictures):
        """{slot: pictures} that the game can switch to. What a skin leaves out stays as it is."""
        self._add(self.skins, name, self._by_slot(pictures))

    def animation(self, name, seconds, *motions):
        """An animation for track 0. It keys all that any animation of the rig keys, so it leaves nothing over."""
        self._add(self.animations, name, Animation(seconds, together(*motions), overlay=False))

    def overlay(self, name, seconds, *motions):
        """An animation for a higher track, such as hands or a face. It touches only what its motions key."""
        self._add(self.animations, name, Animation(seconds, together(*motions), overlay=True))

    def variant(self, name, pictures=None, **settings):
        """A copy under another name with some {slot: pictures} replaced; `settings` are folder, scale, atlas, page…"""
        if unknown := settings.keys() - {"folder", "scale", "atlas", "page", "density"}:
            raise ValueError(f"{name}: a variant cannot set {sorted(unknown)}")
        twin = copy.copy(self)
        vars(twin).update(settings, name=name, bones=dict(self.bones), slots=dict(self.slots))
        twin.animations = dict(self.animations)
        twin.skins = {skin: dict(slots) for skin, slots in self.skins.items()}
        for slot, attachments in self._by_slot(pictures or {}).items():
            twin.skins[DEFAULT_SKIN][slot] = self.skins[DEFAULT_SKIN][slot] | attachments
        return twin

    def atlas_name(self):
        return self.name if self.atlas == OWN_ATLAS else self.atlas

    def attachment_names(self, slot):
        return list(dict.fromkeys(name for slots in self.skins.values() for name in slots.get(slot, ())))

    def _by_slot(self, pictures):
        """A lone picture stands for the slot's first attachment."""
        if unknown := pictures.keys() - self.slots.keys():
            raise ValueError(f"{self.name}: no slots {sorted(unknown)}")
        return {slot: _named(self.attachment_names(slot)[0], given) for slot, given in pictures.items()}

    def _add(self, table, name, item):
        if name in table:
            raise ValueError(f"{self.name}: '{name}' is declared twice")
        table[name] = item


def _named(name, pictures):
    return dict(pictures) if isinstance(pictures, dict) else {name: pictures}

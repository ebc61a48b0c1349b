"""The skeletons that are played: "fendrel1_small" to "fendrel5_flower", each outfit on a texture page of its own."""

from assetbuild.rig import motion as m
from content.hero import moves
from content.hero.figure import SPARKS, add_props, figure
from content.hero.forms import FORMS, GAME_SCALE
from content.hero.key_poses import CROUCH
from content.hero.outfits import OUTFITS
from content.hero.pose import arm

# Each body animation's seconds and move.
BODY = {
    "idle": (4.2, moves.idle),
    "move": (0.52, moves.run),
    "jump": (0.36, moves.jump),
    "fall": (0.6, moves.fall),
    "down": (2.0, moves.crouch),
    "down_jump": (0.25, moves.crouch_jump),
    "down_fall": (0.25, moves.crouch_fall),
    "rotate": (0.3, moves.spin),
    "climb": (0.42, moves.climb),
    "stick": (0.4, moves.wall_slide),
    "die": (1.6, moves.die),
}

THROW_SECONDS = 0.26
RELEASE = 0.3  # of the throw; early, so that the seed answers the button at once
STAR_COLOURS = ["#c87800", "#d81860", "#1058e0", "#089828", "#c87800"]  # deep, so that his outline still reads


def rigs():
    return [player(number, form, outfit) for number, outfit in enumerate(OUTFITS, 1) for form in FORMS]


def player(number, form, outfit):
    rig = figure(f"fendrel{number}_{form.name}", "players", form, outfit, scale=GAME_SCALE, page=f"fendrel{number}")
    add_props(rig, form, outfit)
    for name, (seconds, move) in BODY.items():
        rig.animation(name, seconds, move(form))
        _add_hands(rig, name, seconds)
        _add_faces(rig, name)
    rig.overlay("tint", 0.6, _star_shine())
    return rig


def _add_hands(rig, body, seconds):
    # Free arms are left to the body's track, where they cannot fall out of step with the legs.
    rig.overlay(f"{body}_hand_normal", seconds, m.show("seed", None))
    if body != "die":
        rig.overlay(f"{body}_hand_attack", THROW_SECONDS, _throw())
        reach = CROUCH.lean * 0.8 if body.startswith("down") else 0
        carry = arm("near", [(70 + reach, 22)]) + arm("far", [(78 + reach, 24)]) + m.move_x("near_arm", 12)
        rig.overlay(f"{body}_hand_grab", seconds, carry)


def _throw():
    return m.together(
        arm("near", {0: (-84, -30), 0.12: (-100, -36), RELEASE: (84, 14), 0.6: (104, 4), 1: (10, 34)}),
        m.move_x("near_arm", {0: -6, 0.12: -9, RELEASE: 20, 0.6: 22, 1: 0}),
        arm("far", {0: (70, 30), RELEASE: (-30, 50), 0.6: (-44, 50), 1: (14, 26)}),
        m.rotate("chest", {0: -7, 0.12: -10, RELEASE + 0.08: 11, 0.6: 9, 1: 0}),
        m.show("seed", {0: True, RELEASE: None}),
        m.event("hit", RELEASE),
    )


def _add_faces(rig, body):
    """The face track runs at its own pace, so he blinks no faster for running faster."""
    mood = {"idle": "open", "move": "open", "down": "keen"}.get(body)
    blinks = [m.show("eyes", mood), m.blink("eyes", 0.45, 0.035), m.blink("eyes", 0.92, 0.035)] if mood else []
    rig.overlay(f"{body}_face_01", 3.6, blinks)
    rig.overlay(f"{body}_face_02", 0.7, moves.face({0: "shocked", 0.2: "wince"}, {0: "gasp", 0.2: "grit"}))


def _star_shine():
    twinkles = [
        (m.scale(name, [0, 1.1, 0]) + m.rotate(name, [0, 90], m.LINEAR)).lagged(index / len(SPARKS))
        for index, name in enumerate(SPARKS)
    ]
    return m.together(m.dark("*", STAR_COLOURS), m.show(SPARKS, True), twinkles)

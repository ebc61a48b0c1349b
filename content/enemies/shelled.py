"""The moves of every kind that hides in a shell.

Such a rig is drawn twice: on its feet under the bone "walker", and hidden, in the slots "shell*", under the bone
"seat". A `Shelled` says how the kind moves its own limbs.
"""

from collections.abc import Callable
from dataclasses import dataclass

from assetbuild.draw import brush, closed_eye, crossed_eye
from assetbuild.rig import motion as m
from assetbuild.rig.channels import Motion
from content.enemies.creature import creature, dust, knock_away, pieces, scatter

HEIGHT = 88
SHELL_CENTRE = (0, -44)


@dataclass(frozen=True)
class Shelled:
    outside: list  # the slots that show while it is on its feet
    step: Motion  # one cycle of its walk
    step_seconds: float  # at 100 px/s
    tuck: Callable  # (start, end): its limbs on their way between 0, standing, and 1, drawn in
    flail: Motion
    slide: Motion  # one cycle of the kicked shell
    peep: Motion  # three seconds of the resting shell


def shelled(name):
    rig = creature(name, HEIGHT)
    rig.bone("walker", (0, 0), "figure")
    rig.bone("seat", (0, 0), "figure")
    return rig


def expressions(open_eyes, spots, ink):
    """The attachments of the slot "eyes"; `spots` are the eyes' (x, y, radius)."""
    return {
        "open": open_eyes,
        "shut": "".join(closed_eye(*spot, ink) for spot in spots),
        "out": "".join(crossed_eye(*spot, ink) for spot in spots),
    }


def animate(rig, kind):
    """Adds all that the shell's behaviour plays."""
    streaks = pieces(rig, "streak", 3, brush("-22,0,.5 8,0,3 20,0,1", "#fffbe8", 0.9), (-50, -44))
    puffs = pieces(rig, "puff", 4, dust("#fffbe8", "#c8ac80", 12), (0, -14))
    shell = [name for name in rig.slots if name.startswith("shell")]
    hidden = m.show(kind.outside, None) + m.show(shell, True)

    def wake(index, name):
        height = (index - 1) * 26
        drift = m.translate(name, [(-8, height), (-62, height)], m.LINEAR) + m.alpha(name, [0, 1, 0])
        return m.show(name, True) + drift.lagged(index * 0.37 % 1)

    skid = m.show("puff0", True) + m.translate("puff0", [(-24, 8), (-90, -6)], m.LINEAR) + m.scale("puff0", [0, 1, 0])
    rig.animation("move", kind.step_seconds, kind.step)
    rig.animation("idle", 3, hidden, kind.peep)
    rig.animation("attack", 0.32, hidden, kind.slide, skid, [wake(*streak) for streak in enumerate(streaks)])
    rig.animation(
        "deactive",
        0.24,
        kind.tuck(0, 1).during(0, 0.4),
        m.show("eyes", {0: "shut", 0.4: None}),
        m.show([slot for slot in kind.outside if slot != "eyes"], {0.4: None}) + m.show(shell, {0.4: True}),
        m.scale("seat", {0.4: (1.25, 0.72), 0.75: (0.93, 1.08), 1: 1}),
        scatter(puffs, 62, fall=-14, first_angle=-45) + m.move_y(puffs, -26),
    )
    rig.animation(
        "active",
        0.7,
        kind.tuck(1, 0).during(0, 0.3),
        m.hop("walker", 16).during(0, 0.35),
        m.shake("walker", 5, 3).during(0.35, 1),
        m.blink("eyes", 0.45, 0.12),
    )
    rig.animation("fall", 0.6, kind.flail.repeated(3))
    rig.overlay("head1", 2.6, m.blink("eyes", 0.7, 0.05))
    stunned = m.show("eyes", "out") + kind.flail.repeated(4)
    rig.animation("die1", 0.4, stunned, m.scale("walker", [1, (1.35, 0.25)], m.EASE_OUT), m.fade_out().during(0.6, 1))
    knock_away(rig, stunned)

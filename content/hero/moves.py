"""What Fendrel's body does. Each move takes a form and gives its motion."""

from assetbuild.rig import motion as m
from content.hero.figure import LEAVES
from content.hero.key_poses import ARM_SWING, CLING, CROUCH, DROP, LEAP, SINK, STAND, STRIDE
from content.hero.pose import Pose, through


def face(eyes, mouth):
    return m.show("eyes", eyes) + m.show("mouth", mouth)


def _trailing(degrees, cycles=1, lag=0):
    """Ears, tail and cape follow the body a little late."""
    return m.together(
        m.swing("near_ear", degrees * 0.7, lag + 0.1, cycles),
        m.swing("far_ear", degrees * 0.7, lag + 0.2, cycles),
        m.swing("tail", degrees, lag + 0.25, cycles),
        m.swing("cape", degrees, lag + 0.15, cycles),
        m.swing("satchel", degrees * 0.8, lag + 0.3, cycles),
    )


def _from_behind(start=0, end=1):
    """He turns his back between two moments."""

    def swap(front, back):
        return {0: front, start: back} | ({end: front} if end < 1 else {})

    return m.together(
        m.show(["head", "near_ear", "far_ear", "hat", "torso"], swap("side", "back")),
        m.show(["tail", "cape", "collar"], swap(True, None)),
        m.show("back_*", swap(None, True)),
        # Shrunk rather than hidden, since the face track shows what it likes.
        m.scale("face", swap(1, 0), m.STEPPED),
    )


def ear_twitch(start, end):
    return m.rotate("near_ear", [0, -16, 3, -11, 0]).during(start, end) + m.rotate("far_ear", [0, 5, 0]).during(
        start, end
    )


def breathe(form, breaths):
    exhaled = STAND.but(hips=(0, 0.035), nod=2, tuck=0.025, stretch=0.985, near_arm=(-29, 57), far_arm=(26, 30))
    return (
        through(form, [STAND, exhaled, STAND]).repeated(breaths)
        + _trailing(3.5, breaths)
        + m.swing("tail", 6, 0.3, breaths)
    )


def idle(form):
    return breathe(form, 3) + ear_twitch(0.6, 0.72)


def run(form):
    poses = [
        Pose(
            hips=(-0.1, SINK[key % 4]),
            lean=11,
            nod=(2, 5, 1, -2)[key % 4],
            stretch=(1, 0.96, 1.02, 1.03)[key % 4],
            ears=24,
            tail=-3,
            cape=42,
            near_foot=_shifted(STRIDE[key], 0.12),
            far_foot=_shifted(STRIDE[key - 4], -0.15),
            near_arm=ARM_SWING[key],
            far_arm=ARM_SWING[key - 4],
        )
        for key in range(8)
    ]
    flight = m.move_y("stance", {0: 0, 0.45: 0, 0.78: -7, 1: 0}).repeated(2)
    dust = m.event("startmove", 0.08, 0.58)
    return through(form, poses + poses[:1]) + flight + _trailing(10, 2, 0.35) + face("open", "grin") + dust


def _shifted(foot, forwards):
    """The hips are side by side in the drawing, but a runner's feet follow one line."""
    return foot[0] + forwards, *foot[1:]


def jump(form):
    launch = LEAP.but(
        stretch=1.18, ears=36, tail=-46, cape=-12, near_foot=(-0.2, 0.1, 70), far_foot=(0.1, -0.1, 50), far_arm=(70, 50)
    )
    crest = LEAP.but(nod=-6, ears=18, tail=-6, cape=26, near_foot=(-0.66, -0.24, 75))
    return through(form, {0: launch, 0.4: LEAP.but(stretch=1.05), 1: crest}) + face("up", "grin")


def fall(form):
    crest = LEAP.but(nod=-2, ears=16, tail=0, cape=34, stretch=0.97, near_foot=(-0.55, -0.34, 60), far_arm=(100, 26))
    flutter = _trailing(5, 3).during(0.25, 1)
    return through(form, {0: crest, 0.4: DROP, 1: DROP.but(stretch=1.05)}) + flutter + face("down", "gasp")


def crouch(form):
    return (
        through(form, [CROUCH, CROUCH.but(stretch=0.91, ears=61), CROUCH])
        + m.swing("tail", 5, cycles=2)
        + face("keen", "smile")
        + m.blink("eyes")
    )


def crouch_jump(form):
    tucked = CROUCH.but(ears=68, tail=-16, cape=30, nod=-6, near_foot=(-0.3, -0.08, 35), far_foot=(-0.1, -0.1, 25))
    return through(form, [tucked.but(stretch=1.04), tucked]) + face("up", "smile")


def crouch_fall(form):
    return through(form, [CROUCH.but(tail=-10), CROUCH.but(ears=42, tail=34, cape=84, nod=10)]) + face("down", "gasp")


def spin(form):
    """One whole turn: side, back, other side, and a blur of a front."""
    pose = Pose(
        ears=-2,
        tail=-6,
        cape=56,
        stretch=1.05,
        near_foot=(0.1, 0, 60),
        far_foot=(-0.2, -0.3, 60),
        near_arm=(-88, -6),
        far_arm=(88, 6),
    )
    widths = {0: 1, 0.2: 0.78, 0.3: 0.95, 0.4: -0.78, 0.6: -1, 0.8: -0.6, 0.801: 0.6, 1: 1}
    curves = [m.EASE_IN, m.EASE_OUT, m.STEPPED, m.EASE_OUT, m.EASE_IN, m.STEPPED, m.EASE_OUT]
    width = m.scale("whole", {moment: (across, 1) for moment, across in widths.items()}, curves)
    gusts = (
        m.show("*_gust", True)
        + m.swing("low_gust", 9)
        + m.swing("high_gust", 9, 0.5)
        + m.sway("low_gust", 9, 0.25)
        + m.sway("high_gust", 9, 0.75)
    )
    return (
        through(form, [pose])
        + width
        + _from_behind(0.2, 0.4)
        + m.rotate(["back_tail", "back_cape"], 24)
        + gusts
        + face("glad", "grin")
    )


def climb(form):
    """Seen from behind, each paw reaching up with the opposite foot."""
    left = Pose(
        hips=(0.06, 0),
        lean=4,
        nod=7,
        ears=0,
        straddling=True,
        near_foot=(-0.12, 0, -25),
        far_foot=(0.3, -0.62, -15),
        near_arm=(-140, -18),
        far_arm=(52, 84),
    )
    right = left.but(
        hips=(-0.06, 0),
        lean=-4,
        nod=-7,
        near_foot=(-0.3, -0.62, 15),
        far_foot=(0.12, 0, 25),
        near_arm=(-52, -84),
        far_arm=(140, 18),
    )
    turned_out = m.scale("near_foot", (-1, 1))
    reach = m.translate("near_arm", [(-12, -10), (-6, 0), (-12, -10)]) + m.translate(
        "far_arm", [(6, 0), (12, -10), (6, 0)]
    )
    sway = m.swing("back_tail", 16, 0.1) + m.swing("back_cape", 8, 0.1) + m.swing(["near_ear", "far_ear"], 6, 0.9)
    return (
        through(form, [left, right, left]) + _from_behind() + turned_out + reach + sway + m.bob("stance", 3, cycles=2)
    )


def wall_slide(form):
    """Paws and feet on a wall to his right, looking back at where he will jump."""
    shift = m.move_x("stance", 42 - form.leg * 0.78) + m.move_x("head", -(30 - form.leg * 0.5))
    return (
        through(form, [CLING])
        + shift
        + m.scale("head", (-1, 1))
        + _trailing(5, 2)
        + m.bob("stance", 1, cycles=4)
        + face("keen", "grit")
    )


def die(form):
    """A jolt, a dizzy somersault, and he is gone in a puff of leaves."""
    jolt = DROP.but(stretch=1.15, nod=-12, ears=-8, near_foot=(-0.7, -0.2, 40), far_foot=(0.7, -0.25, -40))
    limp = DROP.but(nod=-16, ears=46, tail=-30, cape=20, near_arm=(-70, -10), far_arm=(70, 10))
    gone, height = 0.6, -190
    tumble = m.together(
        through(
            form,
            {0: jolt.but(stretch=0.8), 0.05: jolt, 0.18: jolt.but(stretch=1), 0.24: jolt.but(stretch=0.85), 0.34: limp},
        ),
        m.shake("whole", 7, 5).during(0, 0.22),
        m.move_y("whole", [0, height], m.EASE_OUT).during(0.24, gone),
        m.rotate("whole", [0, -380], m.EASE).during(0.24, gone),
        m.scale("whole", [1, 0], m.ANTICIPATE).during(gone - 0.06, gone + 0.04),
        face({0: "shocked", 0.24: "out"}, "gasp"),
    )
    vanish = m.together(
        m.show(["smoke", *LEAVES], True),
        m.scale("smoke", {0: 0.4, 0.2: 1.1, 1: 1.5}),
        m.fade_out("smoke").during(0.2, 0.6),
        m.burst(LEAVES, 130, fall=90, turn=300),
        m.fade_out(LEAVES).during(0.7, 1),
    )
    return tumble + m.move_y("remains", height) + vanish.during(gone, 1)


def greet(form):
    """The menus' idle: he breathes, looks about, and now and then waves."""
    raised = m.rotate("far_arm", [0, -50, -50, -50, -50, 0]) + m.move_x("far_arm", [0, 10, 10, 10, 10, 0])
    raised += m.rotate("far_forearm", [0, -6, -40, 14, -40, 14, -40, -6, 0])
    tilt = m.rotate("head", [0, -9, -7, -9, 0]) + m.rotate("waist", [0, -3, -3, 0]) + m.swing("tail", 9, cycles=3)
    looks = face({0: "open", 0.62: "glad", 0.74: "open"}, {0: "smile", 0.52: "grin", 0.82: "smile"})
    blinks = m.blink("eyes", 0.14, 0.02) + m.blink("eyes", 0.42, 0.02) + m.blink("eyes", 0.93, 0.02)
    return breathe(form, 4) + ear_twitch(0.24, 0.32) + (raised + tilt).during(0.5, 0.84) + looks + blinks

"""The poses that Fendrel's moves are built round."""

from content.hero.pose import Pose

STAND = Pose()
CROUCH = Pose(
    hips=(-0.55, 0.62),
    lean=58,
    nod=2,
    tuck=0.36,
    stretch=0.94,
    ears=56,
    tail=18,
    cape=44,
    near_foot=(-0.2, 0, 0),
    far_foot=(-0.1, 0, 0),
    near_arm=(40, 84),
    far_arm=(104, 48),
)
LEAP = Pose(
    lean=6,
    nod=-12,
    ears=28,
    tail=-22,
    cape=6,
    near_foot=(-0.6, -0.06, 65),
    far_foot=(0.5, -0.55, 10),
    near_arm=(-62, 26),
    far_arm=(98, 24),
)
DROP = Pose(
    lean=-4,
    nod=8,
    ears=-4,
    tail=22,
    cape=72,
    near_foot=(-0.3, -0.2, 30),
    far_foot=(0.42, -0.14, -14),
    near_arm=(-102, -22),
    far_arm=(96, 26),
)
CLING = Pose(
    hips=(-0.05, 0),
    lean=4,
    nod=-4,
    ears=4,
    tail=30,
    cape=70,
    near_foot=(0.85, -0.22, -70),
    far_foot=(0.6, -0.62, -84),
    near_arm=(62, 34),
    far_arm=(104, 40),
)

# One foot's way through a stride, from its landing, and how far the hips sink through each of the two steps.
STRIDE = [
    (0.7, -0.04, -22),
    (0.12, 0, 0),
    (-0.5, -0.05, 22),
    (-0.92, -0.42, 75),
    (-0.8, -0.74, 105),
    (-0.2, -0.66, 62),
    (0.52, -0.62, 8),
    (0.9, -0.4, -30),
]
SINK = [0.16, 0.2, 0.04, -0.04]
ARM_SWING = [(-62, 56), (-34, 66), (18, 80), (62, 78), (70, 72), (38, 76), (-12, 70), (-54, 58)]

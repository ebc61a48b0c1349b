"""Grokkar's ten fights: the properties that go with each weapon unless a stage says otherwise."""

_KEYS = ("hp", "MoveSpeed", "AttackTime", "ShootTime", "FireballSpeed", "JumpTime", "stunTime")

# His timers wait while he attacks, and the one for fire also while he is in the air. What stays in the arena (shells,
# urchins, snakes) is thrown seldom, and then the fire comes early: a flower takes three hit points a second, and
# should have something to dodge first.
# fmt: off
_FIGHTS = {
    1:  (( 8,  60, 1.6, 5.0, 220, 3.0, 1.5), {"bulletSpeed": 240}),
    2:  ((10,  70, 3.4, 1.6, 230, 3.0, 1.4), {"bulletSpeed": 260}),
    3:  ((10,  75, 1.7, 4.4, 240, 2.9, 1.3), {"bulletSpeed": 240, "attackAngle": 84}),
    4:  ((12,  80, 2.8, 1.8, 250, 2.8, 1.3), {"bulletSpeed": 170}),
    5:  ((12,  85, 2.4, 1.8, 270, 2.7, 1.2), {"bulletVelocity": {"x": 190, "y": 420}}),
    6:  ((14,  90, 1.8, 3.6, 280, 2.6, 1.2), {"bulletSpeed": 280}),
    7:  ((14,  95, 1.8, 3.2, 290, 2.5, 1.1), {"bulletSpeed": 290}),
    8:  ((16, 100, 4.2, 1.8, 300, 2.4, 1.1), {"bulletVelocity": {"x": 340, "y": 620}}),
    9:  ((16, 105, 3.0, 1.8, 310, 2.3, 1.0), {"bulletVelocity": {"x": 240, "y": 460}}),
    10: ((18, 120, 1.4, 2.0, 330, 2.2, 0.9), {"bulletVelocity": {"x": 380, "y": 180}}),
}
# fmt: on


def fight(weapon):
    """Nothing for a number that is no weapon's."""
    pace, throw = _FIGHTS.get(weapon, ((), {}))
    return dict(zip(_KEYS, pace)) | throw

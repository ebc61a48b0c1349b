"""Grokkar's ten fights: the properties that go with each weapon unless a stage says otherwise."""

_KEYS = ("hp", "MoveSpeed", "AttackTime", "ShootTime", "FireballSpeed", "JumpTime", "stunTime")

# His timers wait while he attacks, and the one for fire also while he is in the air. What stays in the arena (shells,
# urchins, snakes) is thrown seldom.
# fmt: off
_FIGHTS = {
    1:  (( 6,  60, 2.6, 6.0, 220, 5.0, 1.5), {"bulletSpeed": 240}),
    2:  (( 8,  70, 3.4, 5.0, 230, 4.6, 1.4), {"bulletSpeed": 260}),
    3:  (( 8,  75, 2.6, 5.0, 240, 4.2, 1.3), {"bulletSpeed": 240, "attackAngle": 84}),
    4:  ((10,  80, 3.0, 4.4, 250, 4.0, 1.3), {"bulletSpeed": 170}),
    5:  ((10,  85, 2.6, 3.4, 270, 3.8, 1.2), {"bulletVelocity": {"x": 190, "y": 420}}),
    6:  ((12,  90, 2.4, 4.2, 280, 3.5, 1.2), {"bulletSpeed": 280}),
    7:  ((12,  95, 2.2, 3.8, 290, 3.2, 1.1), {"bulletSpeed": 290}),
    8:  ((14, 100, 4.6, 2.6, 300, 3.0, 1.1), {"bulletVelocity": {"x": 340, "y": 620}}),
    9:  ((14, 105, 3.6, 2.6, 310, 2.8, 1.0), {"bulletVelocity": {"x": 240, "y": 460}}),
    10: ((18, 120, 1.6, 2.4, 330, 2.5, 0.9), {"bulletVelocity": {"x": 380, "y": 180}}),
}
# fmt: on


def fight(weapon):
    """Nothing for a number that is no weapon's."""
    pace, throw = _FIGHTS.get(weapon, ((), {}))
    return dict(zip(_KEYS, pace)) | throw

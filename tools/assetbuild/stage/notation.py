"""The one table of everything a stage can place, and how each kind's rectangle comes from its cells."""

from dataclasses import dataclass
from enum import Enum, auto

from assetbuild.stage.terrain import TILE


class Fit(Enum):
    """How cells become the rectangle of a map object."""

    STAND = auto()  # each cell is one thing, `size` px large, with its feet at the middle of the cell's floor
    CENTRE = auto()  # each cell is one thing, `size` px large, centred on the cell
    ROW = auto()  # cells side by side are one thing, as high as `size` says and level with their tops
    COLUMN = auto()  # cells above one another are one thing, as wide as `size` says
    AREA = auto()  # a rectangle of cells is one thing
    SHAFT = auto()  # stands in its cell and reaches up to the ceiling, so that nobody passes over it
    STUMP = auto()  # stands on the middle of the stump under its cell
    PULLEY = auto()  # a row of cells: the two platforms hang on the middles of its first and last cells
    BOXED = auto()  # has no place of its own: it comes out of a box


@dataclass(frozen=True)
class Kind:
    """`keys` are the options a legend line may give, and `preset` is what holds when it does not."""

    name: str
    type: int
    symbol: str
    fit: Fit
    keys: str = ""
    preset: str = ""
    size: tuple = (TILE, TILE)


START, GOAL, BOSS = 10000, 15, 119
ENEMY_TYPES = range(100, 200)
WAYPOINT, PROP = -1, -2  # these leave no map object

_BOX = "items gold vine"
_SHELL = "MoveSpeed IdleTime ActiveSpeed"
_JUMPS = "JumpTime JumpUpGround JumpDownGround JumpUpSpeed JumpDownSpeed JumpNormalSpeed"
_THROWS = "bulletSpeed bulletVelocity attackAngle"
_BOSS = f"range weapon {_THROWS} hp MoveSpeed AttackTime ShootTime FireballSpeed stunTime invincibleTime {_JUMPS}"
_LEAP = "trigger MoveVelocity gravityScale"

# fmt: off
KINDS = (
    Kind("start",          START, "@", Fit.STAND, size=(0, 0)),
    Kind("barrier",            0, "",  Fit.AREA, "canClimb"),
    Kind("brick",              1, "B", Fit.AREA, "canClimb"),
    Kind("box",                2, "?", Fit.CENTRE, _BOX),
    Kind("hidden_box",         3, "H", Fit.CENTRE, _BOX),
    Kind("brick_box",          4, "",  Fit.CENTRE, _BOX),
    Kind("platform",           6, "=", Fit.ROW, "path MoveSpeed direction initTime sleep showRope count",
                                                "path=4,0 direction=1", size=(TILE, 32)),
    Kind("drop_tile",          7, "D", Fit.AREA, "liveTime respawnTime"),
    Kind("pulley",             8, "Y", Fit.PULLEY, "rise widths MoveSpeed Init offsetHeight", "rise=3 widths=3,3",
                                                   size=(TILE, 32)),
    Kind("spring",             9, "^", Fit.STAND, "releaseSpeed jumpSpeedMultiply"),
    Kind("cloud",             10, "-", Fit.ROW, size=(TILE, 26)),
    Kind("fire_bar",          11, "%", Fit.CENTRE, "radius rotateSpeed", "radius=3 in=X"),
    Kind("switch",            12, "!", Fit.STAND, "transformTime"),
    Kind("conveyor",          13, ">", Fit.ROW, "MoveSpeed", "MoveSpeed=110", size=(TILE, 40)),
    Kind("checkpoint",        14, "C", Fit.STAND),
    Kind("goal",            GOAL, "G", Fit.SHAFT, "castleDistance castleOpenDistance"),
    Kind("vine",              16, "|", Fit.COLUMN),
    Kind("stone",             17, "S", Fit.AREA, "canClimb"),
    Kind("bridge",            18, "_", Fit.ROW, "liveTime", size=(TILE, 26)),
    Kind("mushroom",          19, "",  Fit.BOXED),
    Kind("star",              20, "",  Fit.BOXED),
    Kind("life",              21, "",  Fit.BOXED),
    Kind("flower",            22, "",  Fit.BOXED),
    Kind("spike_ball",        23, "x", Fit.CENTRE),
    Kind("coin",              24, "o", Fit.CENTRE),
    Kind("mumpet",           101, "m", Fit.STAND, "MoveSpeed"),
    Kind("trodder",          102, "c", Fit.STAND, _SHELL),
    Kind("wingtrodder",      103, "w", Fit.STAND, f"{_SHELL} JumpSpeed"),
    Kind("turtle",           104, "u", Fit.STAND, _SHELL),
    Kind("fly_turtle",       105, "f", Fit.STAND, f"{_SHELL} range", "range=-3,3"),
    Kind("snapvine",         106, "v", Fit.STUMP, "AttackTime IdleTime"),
    Kind("maulgrim",         107, "h", Fit.STAND, f"range MoveSpeed AttackTime AttackCount bulletVelocity {_JUMPS}",
                                                  "range=-2,2"),
    Kind("beetle",           108, "r", Fit.STAND, _SHELL),
    Kind("nimbolo",          109, "n", Fit.STAND, "MoveSpeed AttackTime"),
    Kind("spiny_egg",        110, "e", Fit.STAND, "MoveSpeed"),
    Kind("spiny",            111, "s", Fit.STAND, "MoveSpeed"),
    Kind("cannon",           112, "k", Fit.COLUMN, "PrepareTime AttackTime"),
    Kind("rocket",           113, "",  Fit.CENTRE, "MoveSpeed", "isAchievement=false"),
    Kind("bomb",             114, "b", Fit.STAND, "MoveSpeed Ignite ExplodeWidth ExplodeHeight"),
    Kind("fish",             115, "j", Fit.STAND, _LEAP, "trigger=-5,5,0,12 isAchievement=false"),
    Kind("lava_bubble",      116, "l", Fit.STAND, f"{_LEAP} PrepareTime AttackTime",
                                                  "trigger=-12,12,0,14 isAchievement=false"),
    Kind("boulder",          117, "A", Fit.STAND, "MoveSpeed IdleTime", size=(76, 84)),
    Kind("shooter",          118, "V", Fit.STUMP, "AttackTime BulletSpeed"),
    Kind("grokkar",         BOSS, "K", Fit.STAND, _BOSS, "range=-4,4"),
    Kind("lesson_shell",     120, "",  Fit.STAND),
    Kind("lesson",         20000, "",  Fit.SHAFT, "tutorial"),
    Kind("waypoint",    WAYPOINT, "",  Fit.STAND, "order", size=(0, 0)),
    Kind("prop",            PROP, "T", Fit.STAND, "name"),
)
# fmt: on

KIND_NAMED = {kind.name: kind for kind in KINDS}

# Options that every kind takes.
COMMON_KEYS = ("in", "shift", "size", "score", "isAchievement")

# What a symbol means unless the stage's own legend says otherwise.
DEFAULT_LEGEND = {
    **{kind.symbol: kind.name for kind in KINDS if kind.symbol},
    **{str(order): f"waypoint order={order}" for order in range(1, 10)},
    "M": "box items=mushroom",
    "F": "box items=flower",
    "*": "box items=star",
    "+": "hidden_box items=life",
    "$": "brick_box gold=5",
    "<": "conveyor MoveSpeed=-110",
}

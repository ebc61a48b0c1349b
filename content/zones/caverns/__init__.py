"""Zone 4, the caverns: indigo and crystal cyan."""

from functools import partial

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.caverns import backgrounds, chimney, ground, props
from content.zones.caverns.palette import AMETHYST, CYAN, ROSE

ZONE = Zone(
    fill=ground.slate,
    cap=ground.calcite,
    side=ground.cliff,
    underside=ground.underside,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.quartz] * 3,
    stump_shaft=chimney.shaft,
    stump_lip=chimney.lip,
    stump_foot=chimney.foot,
    wall=ground.flowstone,
    wall_rim=ground.flowstone_rim,
    liquid=ground.lake,
    liquid_top=ground.lake_top,
    props={
        "great_crystal": Prop(partial(props.crystals, length=128, colour="#48b8e0"), every=36, footing=3),
        "amethyst": Prop(partial(props.crystals, length=72, colour=AMETHYST), every=34, footing=3),
        "small_crystals": Prop(partial(props.crystals, length=31, colour=CYAN), every=13),
        "rose_quartz": Prop(partial(props.crystals, length=28, colour=ROSE), every=24),
        "stalagmites": Prop(props.stalagmites, every=26, footing=3),
        "nubs": Prop(props.nubs, every=16),
        "tall_bonnets": Prop(props.tall_bonnets, every=32),
        "rubble": Prop(props.rubble, every=16),
        "ore_cart": Prop(props.ore_cart, every=64, footing=3),
        "winch": Prop(props.winch, every=70, footing=3),
        "pickaxe": Prop(props.pickaxe, every=50),
        "stalactites": Prop(props.stalactites, every=6, on=On.CEILING),
        "silk_lights": Prop(props.silk_lights, every=7, on=On.CEILING),
        "hanging_crystals": Prop(props.hanging_crystals, every=13, on=On.CEILING),
        "bat": Prop(props.bat, every=26, on=On.CEILING),
        "wall_crystals": Prop(props.wall_crystals, every=22, on=On.WALL),
        "cave_painting": Prop(props.cave_painting, every=80, on=On.WALL),
        "cyan_vein": Prop(partial(props.vein, colour=CYAN), every=36, on=On.EARTH),
        "rose_vein": Prop(partial(props.vein, colour=ROSE), every=80, on=On.EARTH),
        "geode": Prop(partial(props.geode, colour=AMETHYST), every=60, on=On.EARTH),
        "trilobite": Prop(props.trilobite, every=90, on=On.EARTH),
        "mole": Prop(props.mole, every=190, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.lake_far, backgrounds.lake_near),
        Background(backgrounds.heart_far, backgrounds.heart_near),
    ],
)

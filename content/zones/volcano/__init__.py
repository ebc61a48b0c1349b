"""Zone 5, the volcano: charcoal basalt under pale ash, and ember orange."""

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.volcano import backgrounds, chimney, ground, props

ZONE = Zone(
    fill=ground.crust,
    cap=ground.ash_on_columns,
    side=ground.cliff,
    underside=ground.underside,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.iron_block] * 2,
    stump_shaft=chimney.shaft,
    stump_lip=chimney.lip,
    stump_foot=chimney.foot,
    wall=ground.organ_pipes,
    wall_rim=ground.wall_rim,
    liquid=ground.lava,
    liquid_top=ground.lava_top,
    props={
        "burnt_tree": Prop(props.burnt_tree, every=26, outdoors=True),
        "basalt_stack": Prop(props.basalt_stack, every=36, footing=3),
        "ribcage": Prop(props.ribcage, every=44, footing=3),
        "troll_totem": Prop(props.troll_totem, every=44),
        "great_sword": Prop(props.great_sword, every=50),
        "fumarole": Prop(props.fumarole, every=18),
        "anvil": Prop(props.anvil, every=56),
        "fire_lilies": Prop(props.fire_lilies, every=15, outdoors=True),
        "scorched_grass": Prop(props.scorched_grass, every=10, outdoors=True),
        "coals": Prop(props.coals, every=22),
        "brimstone": Prop(props.brimstone, every=24),
        "chains": Prop(props.chains, every=9, on=On.CEILING),
        "lava_drip": Prop(props.lava_drip, every=8, on=On.CEILING),
        "furnace_door": Prop(props.furnace_door, every=44, on=On.WALL),
        "lava_seep": Prop(props.lava_seep, every=30, on=On.WALL),
        "fissure": Prop(ground.fissure, every=70, on=On.EARTH),
        "clinker": Prop(props.clinker, every=26, on=On.EARTH),
        "geode": Prop(ground.geode, every=130, on=On.EARTH),
        "skull": Prop(props.buried_skull, every=110, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.slopes_far, backgrounds.slopes_near),
        Background(backgrounds.crater_far, backgrounds.crater_near),
    ],
)

"""Zone 3, the jungle: deep teal, lime and orchid."""

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.jungle import backgrounds, ground, props, trunk

ZONE = Zone(
    fill=ground.peat,
    cap=ground.forest_floor,
    side=ground.cliff,
    underside=ground.underside,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.jade_block] * 4,
    stump_shaft=trunk.shaft,
    stump_lip=trunk.lip,
    stump_foot=trunk.foot,
    wall=ground.thicket,
    wall_rim=ground.thicket_rim,
    liquid=ground.river,
    liquid_top=ground.river_top,
    props={
        "kapok": Prop(props.kapok, every=36, footing=3, outdoors=True),
        "tree_fern": Prop(props.tree_fern, every=26, outdoors=True),
        "elephant_ears": Prop(props.elephant_ears, every=22, footing=3),
        "fern": Prop(props.fern, every=14, footing=3),
        "giant_bloom": Prop(props.giant_bloom, every=50, footing=3),
        "stele": Prop(props.stele, every=44),
        "toucan_perch": Prop(props.toucan_perch, every=70, outdoors=True),
        "heliconia": Prop(props.heliconia, every=22, outdoors=True),
        "bromeliad": Prop(props.bromeliad, every=15),
        "orchids": Prop(props.orchids, every=14),
        "cup_fungi": Prop(props.cup_fungi, every=18),
        "beard_moss": Prop(props.beard_moss, every=5, on=On.CEILING),
        "hanging_orchid": Prop(props.hanging_orchid, every=9, on=On.CEILING),
        "peeping_eyes": Prop(props.peeping_eyes, every=50, on=On.WALL),
        "spores": Prop(props.spores, every=18, on=On.WALL),
        "river_stones": Prop(props.river_stones, every=20, on=On.EARTH),
        "sprouting_seed": Prop(props.sprouting_seed, every=50, on=On.EARTH),
        "lost_mask": Prop(props.lost_mask, every=100, on=On.EARTH),
        "frog": Prop(props.frog, every=150, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.morning_far, backgrounds.morning_near),
        Background(backgrounds.twilight_far, backgrounds.twilight_near),
    ],
)

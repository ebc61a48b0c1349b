"""Zone 7, the ruins: sandstone, marble and verdigris."""

from functools import partial

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.ruins import backgrounds, column, ground, props

ZONE = Zone(
    fill=ground.foundations,
    cap=ground.cornice,
    side=ground.quoins,
    underside=ground.lintels,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.bronze_block] * 3,
    stump_shaft=column.shaft,
    stump_lip=column.lip,
    stump_foot=column.foot,
    wall=ground.vault,
    wall_rim=ground.vault_rim,
    liquid=ground.cistern,
    liquid_top=ground.cistern_top,
    props={
        "archway": Prop(props.archway, every=36, footing=3, outdoors=True),
        "fallen_head": Prop(props.fallen_head, every=54, footing=3),
        "cypress": Prop(props.cypress, every=22, outdoors=True),
        "tall_column": Prop(partial(props.broken_column, height=176), every=40, outdoors=True),
        "broken_column": Prop(partial(props.broken_column, height=92), every=28),
        "heron_statue": Prop(props.heron_statue, every=48),
        "armillary": Prop(props.armillary, every=56),
        "laurel_bush": Prop(props.laurel_bush, every=24, footing=3, outdoors=True),
        "amphorae": Prop(props.amphorae, every=24),
        "lavender": Prop(props.lavender, every=12, outdoors=True),
        "poppies": Prop(props.poppies, every=14, outdoors=True),
        "rubble": Prop(props.rubble, every=22),
        "wisteria": Prop(props.wisteria, every=6, on=On.CEILING),
        "banner": Prop(props.banner, every=13, on=On.CEILING),
        "oil_lamp": Prop(props.oil_lamp, every=30, on=On.WALL),
        "wall_gears": Prop(props.wall_gears, every=70, on=On.WALL),
        "weeds": Prop(props.weeds, every=26, on=On.EARTH),
        "sun_relief": Prop(props.sun_relief, every=80, on=On.EARTH),
        "inscription": Prop(props.inscription, every=80, on=On.EARTH),
        "drain": Prop(props.drain, every=90, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.aqueduct_far, backgrounds.aqueduct_near),
        Background(backgrounds.orrery_far, backgrounds.orrery_near),
    ],
)

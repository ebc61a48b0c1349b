"""Zone 10, above the clouds: peach, gold and lavender."""

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.clouds import backgrounds, ground, props, stump

ZONE = Zone(
    fill=ground.agate,
    cap=ground.terrace,
    side=ground.pilaster,
    underside=ground.underside,
    brow=ground.capital,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.wind_block],
    stump_shaft=stump.shaft,
    stump_lip=stump.lip,
    stump_foot=stump.foot,
    wall=ground.cloister,
    wall_rim=ground.cloister_rim,
    liquid=ground.storm,
    liquid_top=ground.storm_top,
    props={
        "wisteria": Prop(props.wisteria, every=26, outdoors=True),
        "rotunda": Prop(props.rotunda, every=48, footing=3, outdoors=True),
        "kite": Prop(props.kite, every=40, outdoors=True),
        "cypress": Prop(props.cypress, every=18),
        "winged_statue": Prop(props.winged_statue, every=38),
        "armillary": Prop(props.armillary, every=44),
        "telescope": Prop(props.telescope, every=60, outdoors=True),
        "flower_urn": Prop(props.flower_urn, every=18),
        "pinwheel": Prop(props.pinwheel, every=30, outdoors=True),
        "lavender": Prop(props.lavender, every=11),
        "plumes": Prop(props.plumes, every=14, outdoors=True),
        "hanging_wisteria": Prop(props.hanging_wisteria, every=6, on=On.CEILING),
        "chimes": Prop(props.chimes, every=11, on=On.CEILING),
        "moon_lamp": Prop(props.moon_lamp, every=30, on=On.WALL),
        "tapestry": Prop(props.tapestry, every=30, on=On.WALL),
        "constellation": Prop(props.constellation, every=34, on=On.EARTH),
        "amethysts": Prop(props.amethysts, every=36, on=On.EARTH),
        "geode": Prop(props.geode, every=60, on=On.EARTH),
        "fossil_feather": Prop(props.fossil_feather, every=80, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.morning_far, backgrounds.morning_near),
        Background(backgrounds.dusk_far, backgrounds.dusk_near),
    ],
)

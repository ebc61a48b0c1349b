"""Zone 8, the glacier: white snow, aqua ice and a rose dawn."""

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.glacier import backgrounds, ground, props, stump

ZONE = Zone(
    fill=ground.ice,
    cap=ground.snowfield,
    side=ground.cliff,
    underside=ground.underside,
    brow=ground.cornice,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.ice_block] * 3,
    stump_shaft=stump.shaft,
    stump_lip=stump.lip,
    stump_foot=stump.foot,
    wall=ground.grotto,
    wall_rim=ground.grotto_rim,
    liquid=ground.black_water,
    liquid_top=ground.black_water_top,
    props={
        "tall_fir": Prop(props.tall_fir, every=20, outdoors=True),
        "serac": Prop(props.serac, every=36, footing=3),
        "igloo": Prop(props.igloo, every=60, footing=3, outdoors=True),
        "pennants": Prop(props.pennants, every=36, footing=3, outdoors=True),
        "young_fir": Prop(props.young_fir, every=14, outdoors=True),
        "snow_fox": Prop(props.snow_fox, every=60, outdoors=True),
        "skis": Prop(props.skis, every=70, outdoors=True),
        "cairn": Prop(props.cairn, every=30),
        "rose_ice": Prop(props.rose_ice, every=24),
        "frostberries": Prop(props.frostberries, every=15, outdoors=True),
        "snowdrops": Prop(props.snowdrops, every=13, outdoors=True),
        "drift": Prop(props.drift, every=12),
        "icicles": Prop(props.icicles, every=5, on=On.CEILING),
        "hoarfrost": Prop(props.hoarfrost, every=20, on=On.WALL),
        "cold_lights": Prop(props.cold_lights, every=20, on=On.WALL),
        "mammoth": Prop(props.mammoth, every=130, on=On.EARTH),
        "trapped_air": Prop(props.trapped_air, every=24, on=On.EARTH),
        "crack": Prop(props.crack, every=24, on=On.EARTH),
        "frozen_fish": Prop(props.frozen_fish, every=55, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.dawn_far, backgrounds.dawn_near),
        Background(backgrounds.aurora_far, backgrounds.aurora_near),
    ],
)

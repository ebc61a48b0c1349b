"""Zone 2, the desert: ochre, coral and turquoise."""

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.desert import backgrounds, ground, jar, props

ZONE = Zone(
    fill=ground.sandstone,
    cap=ground.sand,
    side=ground.cliff,
    underside=ground.underside,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.glazed_tile] * 4,
    stump_shaft=jar.shaft,
    stump_lip=jar.lip,
    stump_foot=jar.foot,
    wall=ground.tomb,
    wall_rim=ground.tomb_rim,
    liquid=ground.oasis,
    liquid_top=ground.oasis_top,
    props={
        "palm": Prop(props.palm, every=30, outdoors=True),
        "saguaro": Prop(props.saguaro, every=24, outdoors=True),
        "obelisk": Prop(props.obelisk, every=48, outdoors=True),
        "tent": Prop(props.tent, every=70, footing=3, outdoors=True),
        "ribcage": Prop(props.ribcage, every=60, footing=3),
        "dead_tree": Prop(props.dead_tree, every=50, outdoors=True),
        "prickly_pear": Prop(props.prickly_pear, every=16, outdoors=True),
        "aloe": Prop(props.aloe, every=18, outdoors=True),
        "dry_grass": Prop(props.dry_grass, every=9, outdoors=True),
        "cairn": Prop(props.cairn, every=24),
        "pottery": Prop(props.pottery, every=20),
        "chimes": Prop(props.chimes, every=11, on=On.CEILING),
        "sandfall": Prop(props.sandfall, every=8, on=On.CEILING),
        "lamp_niche": Prop(props.lamp_niche, every=22, on=On.WALL),
        "sun_mural": Prop(props.sun_mural, every=34, on=On.WALL),
        "nodules": Prop(props.nodules, every=24, on=On.EARTH),
        "turquoise_vein": Prop(props.turquoise_vein, every=44, on=On.EARTH),
        "fish_fossil": Prop(props.fish_fossil, every=70, on=On.EARTH),
        "lost_jar": Prop(props.lost_jar, every=90, on=On.EARTH),
        "gecko": Prop(props.gecko, every=150, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.noon_far, backgrounds.noon_near),
        Background(backgrounds.dusk_far, backgrounds.dusk_near),
    ],
)

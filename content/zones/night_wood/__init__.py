"""Zone 6, the night wood: navy, moonlit moss and firefly gold."""

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.night_wood import backgrounds, birch, ground, props

ZONE = Zone(
    fill=ground.peat,
    cap=ground.mossy_bank,
    side=ground.cliff,
    underside=ground.underside,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.log_end] * 3,
    stump_shaft=birch.shaft,
    stump_lip=birch.lip,
    stump_foot=birch.foot,
    wall=ground.thicket,
    wall_rim=ground.thicket_rim,
    liquid=ground.pond,
    liquid_top=ground.pond_top,
    props={
        "tree_house": Prop(props.tree_house, every=38, footing=3, outdoors=True),
        "fir": Prop(props.fir, every=28, outdoors=True),
        "owl": Prop(props.owl, every=54, outdoors=True),
        "standing_stone": Prop(props.standing_stone, every=42),
        "moonflowers": Prop(props.moonflowers, every=24, footing=3, outdoors=True),
        "fern": Prop(props.fern, every=18, footing=3),
        "fiddleheads": Prop(props.fiddleheads, every=16),
        "bellflowers": Prop(props.bellflowers, every=13, outdoors=True),
        "fireflies": Prop(props.fireflies, every=9),
        "ink_caps": Prop(props.ink_caps, every=16),
        "hanging_lichen": Prop(props.hanging_lichen, every=7, on=On.CEILING),
        "glow_threads": Prop(props.glow_threads, every=7, on=On.CEILING),
        "foxfire": Prop(props.foxfire, every=26, on=On.WALL),
        "cobweb": Prop(props.cobweb, every=44, on=On.WALL),
        "watching_eyes": Prop(props.watching_eyes, every=60, on=On.WALL),
        "gripped_stone": Prop(props.gripped_stone, every=28, on=On.EARTH),
        "grubs": Prop(props.grubs, every=34, on=On.EARTH),
        "acorns": Prop(props.acorns, every=90, on=On.EARTH),
        "mole_parlour": Prop(props.mole_parlour, every=160, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.glade_far, backgrounds.glade_near),
        Background(backgrounds.mere_far, backgrounds.mere_near),
    ],
)

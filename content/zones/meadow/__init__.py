"""Zone 1, the meadow: fresh green, sky blue and warm loam."""

from functools import partial

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.meadow import backgrounds, buried, ground, props, stump
from content.zones.meadow.palette import PETALS

WHITE, PINK, YELLOW, VIOLET = PETALS

ZONE = Zone(
    fill=ground.loam,
    cap=ground.turf,
    side=ground.cliff,
    underside=ground.underside,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.fieldstone] * 4,
    stump_shaft=stump.shaft,
    stump_lip=stump.lip,
    stump_foot=stump.foot,
    wall=ground.burrow,
    wall_rim=ground.burrow_rim,
    liquid=ground.brook,
    liquid_top=ground.brook_top,
    props={
        "oak": Prop(props.oak, every=34, footing=3, outdoors=True),
        "blossom_tree": Prop(props.blossom_tree, every=36, outdoors=True),
        "may_bush": Prop(partial(props.bush, petals=WHITE), every=26, footing=3, outdoors=True),
        "rose_bush": Prop(partial(props.bush, petals="#ffc0d8"), every=30, footing=3, outdoors=True),
        "bilberries": Prop(props.bush, every=36, footing=3, outdoors=True),
        "fence": Prop(props.fence, every=28, footing=3, outdoors=True),
        "sunflowers": Prop(props.sunflowers, every=26, outdoors=True),
        "beehive": Prop(props.beehive, every=70, outdoors=True),
        "butterflies": Prop(props.butterflies, every=40, outdoors=True),
        "signpost": Prop(props.signpost),
        "daisies": Prop(partial(props.posy, colours=(WHITE, YELLOW, WHITE)), every=12, outdoors=True),
        "campions": Prop(partial(props.posy, colours=(PINK, WHITE)), every=13, outdoors=True),
        "cornflowers": Prop(partial(props.posy, colours=(VIOLET, YELLOW)), every=15, outdoors=True),
        "long_grass": Prop(props.long_grass, every=11, outdoors=True),
        "toadstools": Prop(props.toadstools, every=15),
        "pebbles": Prop(props.pebbles, every=18),
        "ivy": Prop(props.ivy, every=5, on=On.CEILING),
        "glow_worms": Prop(props.glow_worms, every=18, on=On.WALL),
        "shelf_fungus": Prop(props.shelf_fungus, every=26, on=On.WALL),
        "boulder": Prop(buried.boulder, every=17, on=On.EARTH),
        "gravel": Prop(buried.gravel, every=19, on=On.EARTH),
        "fossil": Prop(buried.fossil, every=90, on=On.EARTH),
        "worm": Prop(buried.worm, every=80, on=On.EARTH),
        "dormouse": Prop(buried.dormouse, every=170, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.morning_far, backgrounds.morning_near),
        Background(backgrounds.evening_far, backgrounds.evening_near),
    ],
)

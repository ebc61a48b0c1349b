"""Zone 9, the haunted house: plum shadows and ghost-green light."""

from assetbuild.stage.zone import Background, On, Prop, Zone
from content.zones.haunted_house import backgrounds, ground, props, stump

ZONE = Zone(
    fill=ground.cellar,
    cap=ground.carpet,
    side=ground.quoins,
    underside=ground.joist,
    brow=ground.brow,
    heel=ground.heel,
    nook=ground.nook,
    blocks=[ground.panelled_block] * 4,
    stump_shaft=stump.shaft,
    stump_lip=stump.lip,
    stump_foot=stump.foot,
    wall=ground.wallpaper,
    wall_rim=ground.picture_rail,
    liquid=ground.ooze,
    liquid_top=ground.ooze_top,
    props={
        "dead_tree": Prop(props.dead_tree, every=40),
        "harp": Prop(props.shrouded_harp, every=50, footing=3),
        "clock": Prop(props.clock, every=30),
        "armour": Prop(props.armour, every=34),
        "armchair": Prop(props.armchair, every=30),
        "candelabrum": Prop(props.candelabrum, every=16),
        "wilted_roses": Prop(props.wilted_roses, every=22),
        "books": Prop(props.books, every=18),
        "potions": Prop(props.potions, every=26),
        "candles": Prop(props.candles, every=13),
        "chandelier": Prop(props.chandelier, every=14, on=On.CEILING),
        "cobweb": Prop(props.cobweb, every=5, on=On.CEILING),
        "portrait": Prop(props.portrait, every=24, on=On.WALL),
        "sconce": Prop(props.sconce, every=22, on=On.WALL),
        "torn_paper": Prop(props.torn_paper, every=34, on=On.WALL),
        "skull_niche": Prop(props.skull_niche, every=70, on=On.EARTH),
        "watchers": Prop(props.watchers, every=55, on=On.EARTH),
        "grating": Prop(props.grating, every=45, on=On.EARTH),
        "lost_key": Prop(props.lost_key, every=110, on=On.EARTH),
    },
    backgrounds=[
        Background(backgrounds.library_far, backgrounds.library_near),
        Background(backgrounds.ballroom_far, backgrounds.ballroom_near),
    ],
)

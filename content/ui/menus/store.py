"""The shop's stall, cards and wares, and the inventory's rows, slots and stand."""

from assetbuild.draw import Picture, blur, box, button, clip, contact_shadow, darken, ellipse, fill, glow, grass_tuft
from assetbuild.draw import inset, lighten, line, linear, mirrored, place, plank, polygon, radial, seeded, solid, spark
from content.ui import controls, panels
from content.ui.common import ITEMS
from content.ui.glyphs import glyph
from content.ui.icons import icon, icon_picture
from content.ui.menus import treasure
from content.ui.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, RED, VIOLET, WELL, WOOD, WOOD_DARK, WOOD_OUTLINE
from content.zones.meadow import props

SHEET = "store"

CARD_WIDTH, CARD_HEIGHT = 224, 330
ROW_WIDTH, ROW_HEIGHT = 660, 184
MARK = (91, 92)  # where a skin's row shows its tick or its lock
GOLD_PACKS = (treasure.handful, treasure.pouch, treasure.sack, treasure.chest, treasure.hoard)


def _counter(width=480, height=260):
    """Parchment in a slim frame, which stretches behind a list."""
    frame = plank(seeded("counter"), 3, 3, width - 6, height - 8, 22, WOOD)
    sheet = box(21, 21, width - 42, height - 44, 12)
    nails = "".join(panels.stud(x, y, 8) for x in (19, width - 19) for y in (19, height - 21))
    paper = panels.parchment(21, 21, width - 42, height - 44, 12) + line(sheet, WOOD_OUTLINE, 3)
    return Picture.sized(frame + paper + nails, width, height, (64, 64) * 2)


def _card(colour):
    """The title goes 41 from the top, the amount 101 and the ware 188."""
    middle, face = CARD_WIDTH / 2 - 3, box(16, 14, CARD_WIDTH - 38, CARD_HEIGHT - 34, 16)
    light = fill(face, radial(lighten(colour, 0.6), colour, darken(colour, 0.2), radius=0.75, centre=(0.5, 0.58)))
    light += place(panels.sunburst(190, "#ffffff", 14), middle, 192, opacity=0.5)
    shelf = plank(seeded("shelf"), 6, 246, CARD_WIDTH - 18, 34, 4, lighten(WOOD, 0.2))
    shelf += fill(box(0, 280, CARD_WIDTH, 50), darken(WOOD, 0.25)) + fill(box(0, 280, CARD_WIDTH, 8), WOOD_OUTLINE, 0.4)
    drawing = fill(box(5, 12, CARD_WIDTH - 14, CARD_HEIGHT - 14, 26), "#2a160e", 0.25)
    drawing += solid(box(6, 4, CARD_WIDTH - 18, CARD_HEIGHT - 14, 24), WOOD, 4, width=3, outline=WOOD_OUTLINE)
    drawing += (
        clip(face, light + shelf)
        + line(face, WOOD_OUTLINE, 2.4)
        + mirrored(panels.sprig(middle - 4, 297, 180, 34), middle)
    )
    drawing += place(panels.tag(212, 54, darken(colour, 0.3)), middle - 108, 14)
    drawing += inset(box(middle - 50, 84, 96, 34, 17), darken(colour, 0.5), 3)
    return Picture.sized(drawing, CARD_WIDTH, CARD_HEIGHT)


def _awning(width=760, height=128, stripes=14):
    step, drawing = (width - 12) / stripes, ""
    for index in range(stripes):
        left = 6 + index * step
        top_left, top_right = (width / 2 + (x - width / 2) * 0.92 for x in (left, left + step))
        colour = CREAM if index % 2 else RED
        flap = f"M{left},88v6a{step / 2},24 0 0 0 {step},0v-6Z"
        slope = polygon([(top_left, 36), (top_right, 36), (left + step, 88), (left, 88)])
        drawing += fill(slope, linear(darken(colour, 0.16), colour), outline="#6a1014", width=2.4)
        drawing += place(fill(flap, "#2a160e", 0.25), 0, 7) + solid(flap, darken(colour, 0.06), 4, outline="#6a1014")
    pole = plank(seeded("awning"), 24, 26, width - 48, 16, 8, WOOD)
    sign = mirrored(panels.sprig(width / 2 - 142, 40, 184, 46), width / 2) + place(
        panels.board(290, 74), width / 2 - 145, 2
    )
    return Picture.sized(drawing + pole + sign, width, height)


def _tab(name, symbol, size, symbol_x, left=0, foot=0):
    """A tab that lights up. `left` and `foot` are clear margins, which bring it in line with the game's title."""
    width, height = size

    def draw(lit):
        colour = ORANGE if lit else WOOD_DARK
        face = inset(
            box(13, 14, width - 26, height + 20, 15),
            linear(lighten(colour, 0.3 * lit), colour),
            3,
            outline=WOOD_OUTLINE,
        )
        drawing = solid(box(4, 5, width - 8, height + 30, 22), WOOD, 4, face, 3, WOOD_OUTLINE)
        drawing = clip(box(0, 0, width, height), drawing) + place(icon(symbol, 54), symbol_x, 44)
        return Picture.sized(place(drawing, left), width + left, height + foot)

    return controls.with_pressed(name, draw)


def _buy_button(pressed):
    return Picture.sized(button(4, 3, 182, 66, GREEN, 24, 7, pressed), 190, 72)


def _shop():
    wares = {f"shop_goldpack_{number}": draw() for number, draw in enumerate(GOLD_PACKS, 1)}
    wares |= {f"shop_itempack_{number}": treasure.bundle(name) for number, name in enumerate(ITEMS.values(), 1)}
    return {
        "shop_bg_lv": _counter(),
        "shop_awning": _awning(),
        "shop_item_bg_1": _card(BLUE),
        "shop_item_bg_3": _card(VIOLET),
        "shop_ic_gold": icon_picture("coin", 44),
        "shop_ic_gem": icon_picture("gem", 44),
        **controls.with_pressed("shop_btn_buy", _buy_button),
        **_tab("shop_btn_2", "coin", (206, 82), 156, foot=7),
        **_tab("shop_btn_4", "bag", (206, 82), 156, left=5),
        **{name: Picture.centred(place(drawing, 0, 20, 0.96), 200, 220) for name, drawing in wares.items()},
    }


def _skin_row():
    card = place(panels.plate(ROW_WIDTH - 16, ROW_HEIGHT - 6, 30, 8), 12, 4)
    tan = fill(box(0, 0, ROW_WIDTH, ROW_HEIGHT), "#e8b860", 0.3)  # or the white price would be lost when it turns grey
    lawn = tan + fill(ellipse(540, 176, 150, 34), "#a4d468") + fill(ellipse(540, 180, 130, 30), "#8cc450")
    bed = inset(ellipse(*MARK, 38), WELL, 4, outline="#b89058")
    return Picture.sized(
        card + clip(box(24, 16, ROW_WIDTH - 40, ROW_HEIGHT - 33, 21), lawn) + bed, ROW_WIDTH, ROW_HEIGHT
    )


def _storage_slot(width=112, height=104):
    """Dark, under an item's white count."""
    frame = solid(box(3, 3, width - 6, height - 6, 20), lighten(WOOD, 0.15), 3, outline=WOOD_OUTLINE)
    cloth = inset(
        box(9, 9, width - 18, height - 18, 14), radial("#3c8c80", "#1c5458", radius=0.7), 4, outline=WOOD_OUTLINE
    )
    return Picture.sized(frame + cloth, width, height)


def _stand():
    """A tree stump in a shaft of light. The hero's feet go 150 below the middle."""
    rng = seeded("stand")
    light = blur(fill(polygon("-70,-220 70,-220 170,150 -170,150"), linear(("#fffbc8", 0), ("#fffbc8", 0.5))), 10)
    grain = "".join(line(f"M{x},160q4,20 {x * 0.08},50", WOOD_DARK, 3, 0.7) for x in range(-104, 110, 26))
    bark = solid("M-128,150Q-126,184 -152,200Q0,226 152,200Q126,184 128,150Z", "#96582c", 8, grain, 3, WOOD_OUTLINE)
    rings = "".join(line(ellipse(0, 150, radius, radius * 0.2), "#cc9c58", 2) for radius in (30, 58, 86, 112))
    top = solid(ellipse(0, 150, 128, 28), "#f4d498", 4, rings, 3, WOOD_OUTLINE)
    plants = place(props.toadstools(rng), -146, 208, 2) + place(
        props.posy(rng, (GOLD, CREAM, "#ff9cc0")), 144, 208, 1.7
    )
    plants += "".join(grass_tuft(x, 216, 1.2) for x in (-96, 20, 92))
    twinkles = spark(-150, -60, 12) + spark(160, -10, 9) + spark(136, -130, 14)
    drawing = light + glow(0, 0, 215, "#e8f890", 0.3) + contact_shadow(0, 204, 190, 16) + bark + top + plants + twinkles
    return Picture.centred(drawing, 440, 470)


def _inventory():
    return {
        "inventory_bg_item_1": _storage_slot(),
        "inventory_bg_item_2": _skin_row(),
        "inventory_stand": _stand(),
        "inventory_ic_gem": icon_picture("gem", 72),
        "inventory_ic_equip": Picture.centred(controls.round_face(46, GREEN, glyph("check", 42, "#17500c")), 96, 96),
        "inventory_btn_buy_skin": Picture.centred(controls.round_face(50, ORANGE, icon("lock", 50)), 104, 104),
        **_tab("inventory_tab_1", "hero", (320, 84), 52, foot=20),
        **_tab("inventory_tab_2", "bag", (320, 84), 268, foot=20),
    }


def frames():
    return _shop() | _inventory()


def pictures():
    """The slots lie a little right of the middle of their view, and so does the hollow behind them."""
    return {"images/popup_storage.png": Picture.sized(place(panels.well(690, 448, 12), 22), 712, 448)}

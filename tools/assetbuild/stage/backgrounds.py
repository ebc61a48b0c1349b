"""A zone's background pictures, and where the game shows them."""

from assetbuild.draw import seeded
from assetbuild.stage.texels import name_of, paint, paint_loop, to_image
from assetbuild.stage.zone import FAR_SIZE, NEAR_SIZE

# The shares of the map's width and height that each layer spans.
FAR_PARALLAX, NEAR_PARALLAX = (0, 0.3), (0.8, 0.7)


def far_image(background):
    width, height = FAR_SIZE
    return to_image(paint(background.far(seeded(name_of(background.far))), 0, -height, width, height, density=1))


def near_image(background):
    """Only as high as what is drawn in it."""
    width, height = NEAR_SIZE
    image = to_image(paint_loop(background.near, (0, -height, width, height), "x", density=1))
    top = image.getchannel("A").getbbox()[1]
    if top == 0:
        raise ValueError(f"the near layer must stay under {height} px, or its cut edge shows in the sky")
    return image.crop((0, top - 1, width, height))


def slide(parallax, camera, window, map_size):
    """How far a layer has moved left and down when the window's bottom left corner is at `camera`."""
    travel = map_size[1] - window[1]
    down = max(0, (map_size[1] * parallax[1] - window[1]) / travel) if travel > 0 else 0
    return round(camera[0] * parallax[0]), round(camera[1] * down)

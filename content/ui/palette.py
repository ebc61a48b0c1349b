"""The interface's colours."""

WOOD, WOOD_DARK, WOOD_OUTLINE = "#b4743c", "#7c4826", "#46200f"
PARCHMENT, PARCHMENT_EDGE, WELL = "#fdf3d2", "#ecd29a", "#e6c78e"
INK, FADED_INK, CREAM = "#5a2e14", "#94683a", "#fffaea"
GOLD, GOLD_OUTLINE = "#ffc233", "#8a4408"
LEAF = "#5cb83a"

GREEN, ORANGE, BLUE, RED, VIOLET, GREY = "#5cbc30", "#f79a22", "#38a4e4", "#e2503c", "#a468dc", "#a8a098"
BUTTON_COLOURS = {"green": GREEN, "orange": ORANGE, "blue": BLUE, "red": RED, "violet": VIOLET, "grey": GREY}

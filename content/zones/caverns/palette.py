"""The caverns' colours. Triples run from dark to light."""

CALCITE = ("#2088c0", "#38d0e4", "#a8fcf4")
CALCITE_OUTLINE = "#1c2058"
SLATE, SLATE_LIGHT, SLATE_DARK, SLATE_OUTLINE = "#40408c", "#8c98e4", "#201c54", "#16143c"
CYAN, AMETHYST, ROSE = "#48dcf0", "#a880f0", "#f088c8"
HOLLOW = "#1a1c44"
LAKE = ("#1468a8", "#20a4d0", "#90f4f4")
TIMBER, TIMBER_EDGE = "#847088", "#3c3058"

"""The desert's colours. Triples run from dark to light."""

SAND = ("#e8b050", "#f8d478", "#fff0b4")
SAND_OUTLINE = "#8a4424"
SANDSTONE = "#b85c4c"
BEDS = ("#a44c48", "#c86c50", "#d8845c", "#ac5048", "#cc7454")
ROCK_LIGHT, ROCK_DARK, ROCK_OUTLINE = "#ffc898", "#5c2038", "#5e2230"
TURQUOISE, GLAZE_OUTLINE = "#30b8b4", "#14505c"
PLASTER, CORAL, BONE = "#f8e8c8", "#f0705c", "#f4dcb8"
CACTUS = "#58b088"
TOMB = "#5c3444"
OASIS = ("#1c9cb4", "#38c4c8", "#a0f0e0")

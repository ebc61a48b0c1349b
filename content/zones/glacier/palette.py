"""The glacier's colours. Triples run from dark to light."""

SNOW = ("#a9c8f0", "#e2f0ff", "#ffffff")
SNOW_OUTLINE = "#2f4c94"
ICE = ("#3484c4", "#4cb4dc", "#8ce4f0")
ICE_DARK, ICE_LIGHT, ICE_OUTLINE = "#1c3c90", "#d4fcff", "#1e3c80"
GROTTO = "#2a3a78"
SEA = ("#163c6c", "#1c5c88", "#38a0b4")
NEEDLES = ("#2c6c7c", "#3c8c8c")
TIMBER, BERRY = "#94705c", "#e0587c"

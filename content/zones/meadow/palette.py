"""The meadow's colours. Triples run from dark to light."""

GRASS = ("#4ea634", "#7ccc3e", "#b4e85a")
GRASS_OUTLINE = "#25601f"
STEM = "#3c8a2c"
LEAVES = ("#3a9454", "#5cb650", "#8ed464")
TOPSOIL, SUBSOIL, LOAM = "#c4854c", "#ad6d40", "#93583a"
SOIL_LIGHT, SOIL_DARK, SOIL_OUTLINE = "#f0b878", "#48201c", "#4e2618"
PEBBLES = ("#c9a070", "#b09480", "#bd8858")
ROOT = "#e0b27a"
BARK, HEARTWOOD = "#94643c", "#ecc88c"
BURROW = "#55382f"
WATER = ("#3f9fd0", "#5cbce0", "#a4e4f2")
PETALS = ("#ffffff", "#ff8ab4", "#ffd84a", "#b79cf8")

"""The haunted house's colours. Triples run from dark to light."""

CARPET = ("#2c9c78", "#5cd8a0", "#c0ffd0")
CARPET_OUTLINE = "#123c40"
OAK = ("#4c2848", "#7c4464", "#a86c84")
MASONRY, MORTAR = "#664074", "#40265a"
TRIM = "#a894bc"
OUTLINE = "#200f34"
WALLPAPER = "#22303f"
OOZE = ("#7c1468", "#c02890", "#ff78c8")  # never green, which is what can be walked on
PEWTER, TARNISH, BONE = "#9c9cbc", "#a08c64", "#dcd8d0"
GHOST = "#a8ffd0"

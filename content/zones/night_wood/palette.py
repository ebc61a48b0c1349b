"""The night wood's colours. Triples run from dark to light."""

MOSS = ("#2c7c88", "#58b8b0", "#c0f0dc")
MOSS_OUTLINE = "#10284a"
PEAT, MIDNIGHT = "#2e2c54", "#12122e"
ROOTS = ("#443e6c", "#5a5086", "#7c70a4")
FALLEN_LEAVES = ("#8c6c88", "#b08c74", "#6c6498")
NEEDLES = ("#1c4468", "#28607c", "#40848c")
BIRCH = "#b8c0dc"
POND = ("#162c60", "#24488c", "#4c7cc0")
FIREFLY, MOONLIGHT = "#ffe478", "#dce8ff"

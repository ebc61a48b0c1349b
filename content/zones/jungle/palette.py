"""The jungle's colours. Triples run from dark to light."""

MOSS = ("#58b030", "#98dc38", "#d8f868")
LEAVES = ("#148060", "#28a060", "#58c054")
LEAF_OUTLINE = "#0c4038"
PEAT, PEAT_DARK, PEAT_OUTLINE = "#35605c", "#16343c", "#14202c"
ROOTS = ("#5c5048", "#806448", "#a07c50")
ROOT_OUTLINE = "#2c2028"
JADE, JADE_OUTLINE = "#c0d4b0", "#1c343c"
ORCHID, ORCHID_PALE = "#e060c8", "#fcc8f0"
THICKET = "#102c38"
RIVER = ("#188c88", "#30b4a0", "#a0f0cc")

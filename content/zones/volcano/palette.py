"""The volcano's colours. Triples run from dark to light."""

ASH = ("#86707c", "#b49c9c", "#e8d0bc")
BASALT = ("#443c50", "#574e64", "#70667c")
CHARCOAL, SOOT = "#372e40", "#1e1626"
EMBER = ("#b8341c", "#f4701c", "#ffd060")
LAVA = ("#e8481a", "#ff8420", "#ffc838")
IRON = "#5e6478"
SULPHUR = "#c4bc58"
BONE = "#cdbfb4"

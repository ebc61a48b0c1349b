"""The ruins' colours. Triples run from dark to light."""

MARBLE = ("#c8b48c", "#ecdcb4", "#fff8e0")
SANDSTONE = ("#9c8464", "#b49a72", "#ccb484")
MORTAR, STONE_OUTLINE = "#6c5850", "#4a3838"
VERDIGRIS = ("#2c7c74", "#48a894", "#8cd8bc")
VERDIGRIS_OUTLINE = "#1c4448"
BRONZE = "#b08c50"
LAUREL = ("#4c7858", "#6c9860", "#98b874")
WISTERIA = ("#9c80cc", "#c8b0ec")
VAULT = "#44484c"
WATER = ("#2c8484", "#44a49c", "#94dcc8")

"""The colours above the clouds. Triples run from dark to light."""

MARBLE = ("#e4b4b8", "#fce0d0", "#fff8ec")
GOLD = ("#c8802c", "#f4bc48", "#ffe898")
AGATE = ("#5840a0", "#7458b8", "#9c7cd4")
ENAMEL = "#4c3c9c"
OUTLINE = "#38206c"
CLOISTER = "#443878"
STORM = ("#342c60", "#4c4480", "#7870ac")
BLOSSOM = ("#a880dc", "#c8a4f0", "#ecd4ff")
LAUREL = ("#58a098", "#80c4a4", "#b8e4b4")

"""Grokkar the stone troll, his ten outfits and all that he throws."""

"""The creatures that stand in Fendrel's way, one module to a kind or family."""

"""Fendrel: his parts, outfits, poses and effects, and the skeletons made of them."""

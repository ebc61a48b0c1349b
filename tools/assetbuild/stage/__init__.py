"""Stages: the compiler from .stage sources to maps, and the zones' tiles and backgrounds."""

"""The tunes and jingles, one to a module."""

"""The zones' art, in the order they are played. Each is a package with a `ZONE`; see docs/making-zones.md."""

ZONE_NAMES = "meadow desert jungle caverns volcano night_wood ruins glacier haunted_house clouds".split()

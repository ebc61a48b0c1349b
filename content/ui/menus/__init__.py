"""The pictures of the home screen, the shop, the inventory and their popups."""

"""The interface: a kit of carved wood, parchment, buttons and icons, and the screens drawn with it."""

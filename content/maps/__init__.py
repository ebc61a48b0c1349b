"""The stage map: a diorama of each zone, and the buttons that stand on it."""

"""What Fendrel stands on that is not the land itself, and the hazards that hang in his way."""

"""What a stage gives: coins, boxes, power-ups, vines, checkpoints and the goal."""

"""The asset build, which turns content/ into assets/."""

"""What people edit: drawings, rigs, tunes and stage sources. tools/build-assets turns it into assets/."""

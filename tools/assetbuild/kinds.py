"""The kinds of asset: modules of this package that have a `jobs()`."""

KINDS = """
audio
stage.build
fonts
pictures
rig.build
sheets
""".split()

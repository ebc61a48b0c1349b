"""The road across each zone's map. After a change, write it out for the game, from the project's root:

PYTHONPATH=tools /usr/bin/python3 -m content.maps.routes > assets/configs/stage_maps.json
"""

import json

from assetbuild.draw import points, spline

PAGE_HEIGHT = 720
STEPS = 3  # points that the hero walks from one bend to the next

# Bends on the page, with y down; a stage stands on each that is starred.
ROUTES = {
    1: "*250,530 340,552 *440,525 480,460 *560,400 660,425 745,485 *850,535 960,520 1010,475 *1010,420",
    2: "*215,430 250,500 *360,545 480,555 *600,530 680,470 *760,400 830,440 890,495 *1010,490",
    3: "*230,510 300,465 *380,410 470,430 570,470 *680,520 780,555 *890,530 950,480 *960,410",
    4: "*220,450 300,410 *410,400 470,455 *540,535 660,555 *780,535 860,505 930,505 *1020,470",
    5: "*220,470 300,530 *430,545 560,555 680,550 *810,545 940,520 *1010,450 900,435 790,445 *680,420",
    6: "*220,480 280,430 *390,410 470,455 *560,535 670,530 *770,440 850,455 910,505 *1020,480",
    7: "*230,500 340,545 *450,540 485,480 *520,410 620,405 710,450 *790,530 900,535 960,490 *970,420",
    8: "*220,440 270,510 *380,540 460,490 *520,410 640,390 *770,405 840,460 910,505 *1020,480",
    9: "*230,450 290,520 *410,545 520,520 *640,550 780,555 *920,525 935,465 850,450 *740,425",
    10: "*210,520 310,490 *410,420 510,470 *610,560 720,530 *810,450 910,445 *1020,400",
}


def road(zone):
    """Points along the whole road."""
    return spline(points(ROUTES[zone].replace("*", "")), STEPS)


def legs(zone):
    """For each stage, the points that lead to it from the stage before; the last is where it stands."""
    whole = road(zone)
    ends = [index * STEPS + 1 for index, bend in enumerate(ROUTES[zone].split()) if bend.startswith("*")]
    return [whole[start:end] for start, end in zip([0, *ends], ends)]


def stages(zone):
    return [leg[-1] for leg in legs(zone)]


def config():
    """The text of configs/stage_maps.json, where y runs up."""

    def entry(zone):
        paths = [json.dumps([[round(x), round(PAGE_HEIGHT - y)] for x, y in leg]) for leg in legs(zone)]
        return '  {"turnsPos": [\n    ' + ",\n    ".join(paths) + "\n  ]}"

    return "[\n" + ",\n".join(map(entry, ROUTES)) + "\n]\n"


if __name__ == "__main__":
    print(config(), end="")

"""Patterns of stone that repeat without a seam."""

import numpy
from scipy.spatial import Voronoi


def courses(loop, heights, count, top=0, jitter=0.22):
    """Masonry: (x, y, width, height) of `count` stones in each course, with the joints staggered."""
    stones = []
    for row, height in enumerate(heights):
        joints = [x + row % 2 * loop.width / count / 2 for x in loop.spread(count, jitter)]
        for left, right in zip(joints, joints[1:] + [joints[0] + loop.width]):
            stones.append((left % loop.width, top, right - left, height))
        top += height
    return stones


def cobbles(loop, count, gap, joint=2):
    """Crazy paving over a pattern that repeats both ways: the corners of each slab, about `joint` in from its cracks."""
    middles = numpy.array(loop.scatter(count, gap))
    shifts = [(x * loop.width, y * loop.height) for x in (0, -1, 1) for y in (0, -1, 1)]
    diagram = Voronoi(numpy.concatenate([middles + shift for shift in shifts]))
    slabs = []
    for middle, region in zip(middles, diagram.point_region):
        spokes = diagram.vertices[diagram.regions[region]] - middle
        spokes = spokes[numpy.argsort(numpy.arctan2(spokes[:, 1], spokes[:, 0]))]
        slabs.append([tuple(middle + spoke * (1 - joint / numpy.hypot(*spoke))) for spoke in spokes])
    return slabs

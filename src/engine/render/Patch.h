#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image;

/// A part of a picture that has something to show, measured from the picture's top left.
struct Patch {
  Rect area;
  bool opaque = false;
};

/// Covers what is visible of an image with a few patches, so that a backdrop's clear sky is not drawn and its solid
/// ground is not blended.
std::vector<Patch> findPatches(const Image& image);

}  // namespace engine

#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace skeleton {

/// Where a bone stands relative to its parent, or a picture relative to its bone.
struct BonePose {
  float x = 0;
  float y = 0;
  float rotation = 0;  // degrees, anticlockwise
  float scaleX = 1;
  float scaleY = 1;

  engine::Affine toTransform() const {
    return engine::Affine::compose({x, y}, engine::toRadians(rotation), {scaleX, scaleY});
  }
  bool operator==(const BonePose&) const = default;
};

/// What a slot shows. The picture's white becomes the light colour and, under two-colour tint, its black the dark one.
struct SlotPose {
  static constexpr int kNothing = -1;

  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;
  float darkRed = 0;
  float darkGreen = 0;
  float darkBlue = 0;
  int shown = kNothing;  // index into the slot's attachment names

  bool operator==(const SlotPose&) const = default;
};

/// Everything that animations can key, in the order of the skeleton's bones and slots.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  bool operator==(const Pose&) const = default;
};

}  // namespace skeleton

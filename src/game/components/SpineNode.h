#pragma once

#include <memory>
#include <string_view>

#include "skeleton/SkeletonNode.h"

using SpineAtlasData = skeleton::Atlas;
using SpineSkelData = skeleton::SkeletonData;

/// The skeleton node that `SpineManager` hands out. It shares its data with the cache and keeps it alive.
class SpineNode : public skeleton::SkeletonNode {
 public:
  using SkeletonNode::SkeletonNode;

  static SpineNode* createWithSpinData(std::shared_ptr<const SpineSkelData> data);

  /// Plays another skeleton of the cache from now on, from its setup pose, and lets go of the one it played. Null
  /// changes nothing.
  void setSpineData(std::shared_ptr<const SpineSkelData> data) { setData(std::move(data)); }

  /// Plays an effect on track 0. The node removes itself in the tick after it ends, or proves to be missing.
  void playOnceAndRemove(std::string_view animation);
};

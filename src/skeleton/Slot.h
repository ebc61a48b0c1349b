#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace skeleton {

class Skeleton;
struct Attachment;

/// One slot of one skeleton. It may be kept for as long as the skeleton lives, and always answers for the present pose.
class Slot {
 public:
  Slot(const Skeleton& skeleton, int index) : _skeleton(skeleton), _index(index) {}

  /// Null while it shows nothing.
  const Attachment* getAttachment() const;
  /// The box round its attachment, of whatever kind, in the skeleton's space.
  std::optional<engine::Rect> getBounds() const;

 private:
  const Skeleton& _skeleton;
  int _index;
};

}  // namespace skeleton

#pragma once

#include <string>
#include <vector>

#include "skeleton/data/Pose.h"
#include "skeleton/data/Timeline.h"

namespace skeleton {

/// A timeline for one field of one bone or slot.
template <class Target, class Field = float>
struct Channel {
  int target = 0;
  Field Target::*field = nullptr;
  Timeline timeline;
};

/// A named movement of a skeleton, with the events that mark its moments.
struct Animation {
  struct Event {
    float time = 0;
    std::string name;
  };

  /// Writes what it keys and leaves the rest of the pose alone.
  void apply(float time, Pose& pose) const;

  std::string name;
  float duration = 0;  // seconds
  std::vector<Channel<BonePose>> bones;
  std::vector<Channel<SlotPose>> slots;
  std::vector<Channel<SlotPose, int>> attachments;
  std::vector<Event> events;  // in order of time
};

}  // namespace skeleton

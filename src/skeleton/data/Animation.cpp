/*
 * Poses a skeleton by sampling each channel's timeline and writing the value to the field the
 * channel points at.
 */
#include "skeleton/data/Animation.h"

namespace skeleton {
namespace {
template <class Target, class Field>
void applyChannels(const std::vector<Channel<Target, Field>>& channels, float time, std::vector<Target>& targets) {
  for (const auto& channel : channels) {
    // For attachments the cast to int drops any fraction.
    targets[channel.target].*channel.field = static_cast<Field>(channel.timeline.at(time));
  }
}
}  // namespace

void Animation::apply(float time, Pose& pose) const {
  applyChannels(bones, time, pose.bones);
  applyChannels(slots, time, pose.slots);
  applyChannels(attachments, time, pose.slots);
}

}  // namespace skeleton

/*
 * Scales the base volume down in a straight line with distance from the screen's centre.
 */
#include "game/components/SoundTargetComponent.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace {
constexpr float kEarshot = 1000;  // px
}

float SoundTargetComponent::getSoundVolume() const {
  const Node* node = getOwner();
  // A node without a parent counts as distance 0, at full volume; 250 px gives 0.75, and 1000 or
  // more gives silence.
  const float distance = node && node->getParent() ? node->getWorldPosition().distance(engine::winSize().center()) : 0;
  return SoundComponent::getSoundVolume() * std::max(0.0f, 1 - distance / kEarshot);
}

/*
 * Turns a height into a frozen frame of the "grow" animation, while "idle" loops on a track of its
 * own.
 */
#include "game/objects/items/VineAnimation.h"

#include <algorithm>

#include "game/components/ConfigComponent.h"

namespace {
constexpr int kSwayTrack = 1;
}

void VineAnimation::lazyInit() {
  ObjectAnimation::lazyInit();
  _maxHeight = sibling<ConfigComponent>()->getFloat("maxHeight", 0);
  setTrackAnimation(kSwayTrack, "idle", true);
}

void VineAnimation::updateGrow(float height) {
  if (!getTrackInfo(kGrowTrack) && !setTrackAnimation(kGrowTrack, "grow", false)) return;
  skeleton::TrackEntry* entry = getTrackInfo(kGrowTrack);
  // With no time scale the frame changes only through the track time: at 150 of 300 px, a 2 s
  // animation is held at 1 s.
  entry->setTimeScale(0);
  entry->setTrackTime(_maxHeight > 0 ? entry->getDuration() * std::min(height / _maxHeight, 1.0f) : 0);
}

/*
 * Looks up animations and skins' attachments, and bounds how far from the origin any point of the
 * skeleton can get. The bound takes each bone field at its extreme, carries distance and scale
 * from parent to child, then adds each slot's farthest attachment point. Rotation plays no part,
 * since turning changes no length.
 */
#include "skeleton/data/SkeletonData.h"

#include <cmath>

namespace skeleton {
namespace {
/// For each bone, the largest magnitude that each of its fields ever has.
std::vector<BonePose> extremes(const SkeletonData& data) {
  std::vector<BonePose> bones = data.setupPose.bones;
  for (const Animation& animation : data.animations) {
    for (const auto& channel : animation.bones) {
      float& extreme = bones[channel.target].*channel.field;
      extreme = std::max(std::abs(extreme), channel.timeline.getMagnitude());
    }
  }
  return bones;
}

float farthestPoint(const SlotData& slot) {
  float distance = 0;
  for (const AttachmentName& attachment : slot.attachments) {
    for (const Attachment& version : attachment.versions) {
      for (const engine::Vec2& point : version.points) distance = std::max(distance, point.length());
    }
  }
  return distance;
}

/// How far a bone can get from the origin, and how much it can magnify what it carries.
struct Limit {
  float distance = 0;
  float scale = 1;
};
}  // namespace

const Attachment* AttachmentName::inSkin(int skin) const {
  auto found = std::ranges::find(versions, skin, &Attachment::skin);
  if (found == versions.end()) found = std::ranges::find(versions, kDefaultSkin, &Attachment::skin);
  return found == versions.end() ? nullptr : &*found;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
  const int index = indexByName(animations, name);
  return index == kNotFound ? nullptr : &animations[index];
}

float SkeletonData::measureReach() const {
  std::vector<Limit> limits;
  for (const BonePose& bone : extremes(*this)) {
    // `limits` grows by one for each bone, so its size is the index of the bone in hand. The
    // parent is an earlier bone and already has its entry.
    const int parent = bones[limits.size()].parent;
    const Limit above = parent == kNotFound ? Limit{0, std::abs(scale)} : limits[parent];
    // With a parent at distance 10 and scale 2, an offset of (3, 4) gives 10 + 2 * 5 = 20.
    limits.push_back({above.distance + above.scale * std::hypot(bone.x, bone.y),
                      above.scale * std::max(std::abs(bone.scaleX), std::abs(bone.scaleY))});
  }
  float farthest = 0;
  for (const SlotData& slot : slots) {
    farthest = std::max(farthest, limits[slot.bone].distance + limits[slot.bone].scale * farthestPoint(slot));
  }
  return farthest;
}

}  // namespace skeleton

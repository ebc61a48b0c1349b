#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "skeleton/data/Animation.h"
#include "skeleton/data/Atlas.h"
#include "skeleton/data/Pose.h"

namespace skeleton {

constexpr int kNotFound = -1;
constexpr int kDefaultSkin = 0;

/// The position of the item with that name, or `kNotFound`.
template <class Item>
int indexByName(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? kNotFound : static_cast<int>(found - items.begin());
}

/// A picture, or an unseen shape such as a body box.
struct Attachment {
  int skin = kDefaultSkin;
  const Atlas::Region* region = nullptr;  // null for a shape
  /// In the bone's space. A picture has four: bottom left, bottom right, top right, top left.
  std::vector<engine::Vec2> points;
};

/// What an attachment's name stands for in the skins that define it.
struct AttachmentName {
  std::string name;
  std::vector<Attachment> versions;

  /// The skin's own version, else the default skin's, else null.
  const Attachment* inSkin(int skin) const;
};

struct BoneData {
  std::string name;
  int parent = kNotFound;  // always an earlier bone
};

struct SlotData {
  std::string name;
  int bone = 0;
  bool additive = false;
  std::vector<AttachmentName> attachments;
};

struct SkinData {
  std::string name;
};

/// All that a skeleton file holds. It never changes once read, and every skeleton made from it shares it.
struct SkeletonData {
  const Animation* findAnimation(std::string_view name) const;
  /// A distance from the origin that nothing passes, whatever is played on however many tracks.
  float measureReach() const;

  std::shared_ptr<const Atlas> atlas;
  std::set<int> pages;  // those of the atlas that it has pictures on
  float scale = 1;
  float reach = 0;
  std::vector<SkinData> skins;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // back to front
  std::vector<Animation> animations;
  Pose setupPose;
};

}  // namespace skeleton

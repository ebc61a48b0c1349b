/*
 * Two poses are at work: the kept pose, which lies under the tracks, and the frame, which is the
 * kept pose with the tracks laid over it. Advancing moves only the tracks. Before a track is
 * replaced or cleared, or the slots are reset, beginChange() writes what the tracks show into the
 * kept pose so that it outlasts them. getFrame() computes the frame again only after such a change
 * or when a track's time has moved, and bounds, bone transforms and slots all read through it.
 */
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)), _keptPose(_data->setupPose) {
  while (_slots.size() < _data->slots.size()) _slots.emplace_back(*this, static_cast<int>(_slots.size()));
}

// If a listener replaces the data twice within one advance(), only the first set is retired,
// because the notices already queued can point only into that one.
void Skeleton::replaceData(std::shared_ptr<const SkeletonData> data) {
  _tracks.clearAll();  // they play the old data's animations
  // A listener that is being called may still read the name of its event.
  if (_advancing && !_retired) _retired = _data;
  _data = std::move(data);
  while (_slots.size() < _data->slots.size()) _slots.emplace_back(*this, static_cast<int>(_slots.size()));
  _skin = kDefaultSkin;
  _keptPose = _data->setupPose;
  _advanced = false;
  _changed = true;
}

TrackEntry* Skeleton::setAnimation(int track, std::string_view name, bool loop) {
  const Animation* animation = findAnimation(name);
  if (!animation) return nullptr;
  // This must come before set(), which drops the track's old entry: a bone that only the old
  // animation keys would otherwise jump back to the kept pose.
  beginChange();
  return _tracks.set(track, *animation, loop);
}

void Skeleton::clearTrack(int track) {
  if (!getCurrent(track)) return;
  beginChange();
  _tracks.clear(track);
}

void Skeleton::advance(float dt) {
  _advanced = true;
  _advancing = true;
  _tracks.advance(dt);
  _advancing = false;
  _retired.reset();
}

// The bones are reset after the slots because the beginChange() in that call may write the tracks
// into the kept pose, bones included.
void Skeleton::setToSetupPose() {
  setSlotsToSetupPose();
  _keptPose.bones = _data->setupPose.bones;
}

void Skeleton::setSlotsToSetupPose() {
  beginChange();
  _keptPose.slots = _data->setupPose.slots;
}

bool Skeleton::setSkin(std::string_view name) {
  const int skin = indexByName(_data->skins, name);
  if (skin == kNotFound) return false;
  _skin = skin;
  _changed = true;
  return true;
}

const Slot* Skeleton::findSlot(std::string_view name) const {
  const int index = indexByName(_data->slots, name);
  return index == kNotFound ? nullptr : &_slots[index];
}

std::optional<engine::Affine> Skeleton::findBoneTransform(std::string_view name) const {
  const int index = indexByName(_data->bones, name);
  if (index == kNotFound) return std::nullopt;
  return getFrame().bones[index];
}

engine::Rect Skeleton::getBounds() const { return getBoundsOfSlots(0, _data->slots.size()).value_or(engine::Rect{}); }

engine::Rect Skeleton::getReach() const { return engine::Rect{}.grown(_data->reach); }

const Skeleton::Frame& Skeleton::getFrame() const {
  // Asked outside the condition because it also records the times now shown; if a set _changed
  // skipped it, the next call would compute the same frame again.
  const bool moved = _tracks.takeMovement();
  if (std::exchange(_changed, false) || moved) computeFrame();
  return _frame;
}

void Skeleton::beginChange() {
  const bool scrubbed = _tracks.takeScrubs();
  // Tracks that have neither advanced nor been scrubbed are not written again. Otherwise
  // setSlotsToSetupPose() followed by setAnimation() would put the old animation's slots back over
  // the reset ones.
  if (std::exchange(_advanced, false) || scrubbed) _tracks.apply(_keptPose);
  _changed = true;
}

void Skeleton::computeFrame() const {
  _frame.pose = _keptPose;
  _tracks.apply(_frame.pose);

  const engine::Affine root = BonePose{.scaleX = _data->scale, .scaleY = _data->scale}.toTransform();
  _frame.bones.resize(_data->bones.size());
  for (size_t i = 0; i < _frame.bones.size(); ++i) {
    const int parent = _data->bones[i].parent;
    // The data must list a parent before its children, since the parent's transform is read here
    // as already computed for this frame. Bones without a parent take the data's scale, which the
    // others inherit.
    _frame.bones[i] = (parent == kNotFound ? root : _frame.bones[parent]) * _frame.pose.bones[i].toTransform();
  }

  _frame.attachments.resize(_data->slots.size());
  for (size_t i = 0; i < _frame.attachments.size(); ++i) {
    const int shown = _frame.pose.slots[i].shown;
    _frame.attachments[i] = shown == SlotPose::kNothing ? nullptr : _data->slots[i].attachments[shown].inSkin(_skin);
  }
}

std::optional<engine::Rect> Skeleton::getBoundsOfSlots(size_t first, size_t end) const {
  constexpr float kFar = std::numeric_limits<float>::max();
  const Frame& frame = getFrame();
  engine::Vec2 low{kFar, kFar};
  engine::Vec2 high{-kFar, -kFar};
  for (size_t i = first; i < std::min(end, frame.attachments.size()); ++i) {
    if (!frame.attachments[i]) continue;
    for (const engine::Vec2& corner : frame.attachments[i]->points) {
      const engine::Vec2 point = frame.bones[_data->slots[i].bone].apply(corner);
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  // If no point was visited, low is still above high. That covers hidden slots and also a range
  // past the end, such as slot 4 after a change to data with three slots.
  if (low.x > high.x) return std::nullopt;
  return engine::Rect::spanning(low, high);
}

}  // namespace skeleton

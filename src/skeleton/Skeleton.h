#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "skeleton/Slot.h"
#include "skeleton/Tracks.h"
#include "skeleton/data/SkeletonData.h"

namespace skeleton {

/// One living copy of a skeleton: its tracks, skin and pose.
///
/// Advancing only keeps time and fires events. The pose is worked out when something asks for it, and asking changes
/// nothing, so the game plays the same whether or not a skeleton is drawn.
class Skeleton {
 public:
  /// A pose worked out for drawing and measuring.
  struct Frame {
    Pose pose;
    std::vector<engine::Affine> bones;           // from each bone's space to the skeleton's
    std::vector<const Attachment*> attachments;  // for each slot; null where nothing shows
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& getData() const { return *_data; }
  const Animation* findAnimation(std::string_view name) const { return _data->findAnimation(name); }
  bool hasAnimation(std::string_view name) const { return findAnimation(name) != nullptr; }

  /// Starts an animation. Higher tracks lie over lower ones. An unknown name gives null and changes nothing.
  TrackEntry* setAnimation(int track, std::string_view name, bool loop);
  /// Null for an empty track. A finished animation stays current.
  TrackEntry* getCurrent(int track) const { return _tracks.get(track); }
  /// The pose stays as the track left it.
  void clearTrack(int track);
  /// Silences every track, even for calls that are queued already.
  void clearListeners() { _tracks.clearListeners(); }
  void advance(float dt);

  /// Forgets what earlier animations left behind. Those still playing go on showing.
  void setToSetupPose();
  void setSlotsToSetupPose();
  /// An unknown name gives false and changes nothing.
  bool setSkin(std::string_view name);

  const Slot* findSlot(std::string_view name) const;
  /// From the bone's space to the skeleton's, in the present pose.
  std::optional<engine::Affine> findBoneTransform(std::string_view name) const;
  /// The box round every attachment that shows, in the skeleton's space; the zero rectangle if there is none.
  engine::Rect getBounds() const;
  /// A box that holds every possible pose. It costs nothing, so test it first for what may be far away.
  engine::Rect getReach() const;
  const Frame& getFrame() const;

 protected:
  /// Plays other data from its setup pose, on no track and in the default skin. A slot found before stays valid and
  /// answers for the slot of its number in the new data, or shows nothing if there is none.
  void replaceData(std::shared_ptr<const SkeletonData> data);

 private:
  friend class Slot;

  void beginChange();
  void computeFrame() const;
  std::optional<engine::Rect> getBoundsOfSlots(size_t first, size_t end) const;

  std::shared_ptr<const SkeletonData> _data;
  std::shared_ptr<const SkeletonData> _retired;  // replaced while its events were being heard
  std::deque<Slot> _slots;                       // never fewer, so that those found stay valid
  bool _advancing = false;
  Tracks _tracks;
  int _skin = kDefaultSkin;
  Pose _keptPose;          // what lies under the tracks
  bool _advanced = false;  // the tracks have played since they were last written into the kept pose
  mutable Frame _frame;
  mutable bool _changed = true;  // since the frame was computed
};

}  // namespace skeleton

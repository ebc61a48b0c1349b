#pragma once

#include <map>
#include <memory>

#include "skeleton/TrackEntry.h"

namespace skeleton {

/// The animations that a skeleton is playing, layered by track number.
class Tracks {
 public:
  TrackEntry* set(int track, const Animation& animation, bool loop);
  TrackEntry* get(int track) const;
  void clear(int track) { _entries.erase(track); }
  void clearAll() { _entries.clear(); }

  /// Moves every track on, and only then calls the listeners of those entries that are still current.
  void advance(float dt);
  void clearListeners();

  /// Lays the tracks over a pose, lowest first.
  void apply(Pose& pose) const;
  /// Whether any track stands at another time than when this was last asked.
  bool takeMovement() const;
  /// Whether a track's time has been set since this was last asked.
  bool takeScrubs();

 private:
  std::map<int, std::shared_ptr<TrackEntry>> _entries;
};

}  // namespace skeleton

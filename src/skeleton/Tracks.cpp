/*
 * Keeps one entry for each track number in an ordered map, so that higher tracks are applied later
 * and win where both key the same field. Advancing first collects the notices of all entries and
 * then delivers them, so a listener may set or clear tracks without upsetting the walk over the
 * map.
 */
#include "skeleton/Tracks.h"

#include <utility>

namespace skeleton {

TrackEntry* Tracks::set(int track, const Animation& animation, bool loop) {
  return (_entries[track] = std::make_shared<TrackEntry>(track, animation, loop)).get();
}

TrackEntry* Tracks::get(int track) const {
  const auto found = _entries.find(track);
  return found == _entries.end() ? nullptr : found->second.get();
}

void Tracks::advance(float dt) {
  std::vector<TrackEntry::Notice> notices;
  std::vector<std::shared_ptr<TrackEntry>> senders;
  for (const auto& [track, entry] : _entries) {
    entry->advance(dt, notices);
    // Fills only the places just added, so senders[i] is the entry behind notices[i]: if the
    // notices grow from 2 to 5, places 2 to 4 get this entry.
    senders.resize(notices.size(), entry);
  }
  for (size_t i = 0; i < notices.size(); ++i) {
    // Compares entries, not animations, so restarting the same animation also silences the old
    // entry's remaining notices.
    if (get(senders[i]->getTrack()) == senders[i].get()) senders[i]->deliver(notices[i]);
  }
}

void Tracks::clearListeners() {
  for (const auto& [track, entry] : _entries) {
    entry->setEventListener({});
    entry->setCompleteListener({});
  }
}

void Tracks::apply(Pose& pose) const {
  for (const auto& [track, entry] : _entries) entry->getAnimation().apply(entry->getAnimationTime(), pose);
}

bool Tracks::takeMovement() const {
  bool moved = false;
  for (const auto& [track, entry] : _entries) {
    const float time = entry->getAnimationTime();
    // A new entry counts as moved, since its shown time of -1 differs from its starting time of 0.
    moved |= std::exchange(entry->_shownTime, time) != time;
  }
  return moved;
}

bool Tracks::takeScrubs() {
  bool scrubbed = false;
  for (const auto& [track, entry] : _entries) scrubbed |= std::exchange(entry->_scrubbed, false);
  return scrubbed;
}

}  // namespace skeleton

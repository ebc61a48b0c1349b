/*
 * Keeps a map from the system's fingers to the game's ids, with each finger's last pixel.
 */
#include "desktop/TouchFingers.h"

#include <algorithm>

namespace {
constexpr int kFirstFinger = 200;  // apart from the mouse's and the keys'
}

int TouchFingers::press(Finger finger, engine::Vec2 pixel) {
  // With 200 and 202 held, the next finger gets 201.
  int free = kFirstFinger;
  while (std::ranges::any_of(_held, [free](const auto& entry) { return entry.second.id == free; })) ++free;
  _held[finger] = {free, pixel};
  return free;
}

std::optional<int> TouchFingers::move(Finger finger, engine::Vec2 pixel) {
  const auto found = _held.find(finger);
  if (found == _held.end()) return std::nullopt;
  found->second.pixel = pixel;
  return found->second.id;
}

std::vector<TouchFingers::Held> TouchFingers::liftAllBut(const std::function<bool(Finger)>& isDown) {
  std::vector<Held> lifted;
  std::erase_if(_held, [&](const auto& entry) {
    if (isDown(entry.first)) return false;
    // Copied out before the entry is erased, because the caller still needs the id and the pixel
    // to end the touch.
    lifted.push_back(entry.second);
    return true;
  });
  return lifted;
}

#include "desktop/TouchFingers.h"

#include <algorithm>

namespace {
constexpr int kFirstFinger = 200;  // apart from the mouse's and the keys'
}

int TouchFingers::press(Finger finger) {
  if (const auto id = find(finger)) return *id;
  int free = kFirstFinger;
  while (std::ranges::any_of(_ids, [free](const auto& entry) { return entry.second == free; })) ++free;
  return _ids[finger] = free;
}

std::optional<int> TouchFingers::find(Finger finger) const {
  const auto found = _ids.find(finger);
  return found == _ids.end() ? std::nullopt : std::optional(found->second);
}

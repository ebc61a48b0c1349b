#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded ".plist" sheets, by name. Main thread only.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& get();

  /// Does nothing for a sheet that is loaded. False, and reported as missing, when it is absent or damaged.
  bool addSheet(std::string_view plistFile);

  /// A frame of a loaded sheet, or null. Reports nothing.
  SpriteFrame* findFrame(std::string_view name) const;

  /// The one way to name a picture: the frame of that name, else the image file, whose extension may be left out.
  /// Null for an empty name; null, and reported as missing, when there is neither.
  SpriteFrame* findPicture(std::string_view name);

  /// Forgets every sheet and file of which nothing is in use, and then the textures that nothing holds.
  void removeUnused();

 private:
  using Frames = std::map<std::string, RefPtr<SpriteFrame>, std::less<>>;

  std::map<std::string, Frames, std::less<>> _sheets;
  Frames _files;
};

}  // namespace engine

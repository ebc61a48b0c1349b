#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Which side of the design resolution fills the screen; the other follows the screen's shape.
enum class ResolutionPolicy { FixedHeight, FixedWidth };

/// The screen as the game sees it: the host's frame, in device pixels, fitted with design units.
class View {
 public:
  /// What a phone's system calls the game's surface.
  void setName(std::string name) { _name = std::move(name); }
  const std::string& getName() const { return _name; }

  /// Set by the host before the application launches. Only its shape matters to the game.
  void setFrameSize(Size pixels);
  Size getFrameSize() const { return _frameSize; }

  void setDesignResolution(Size designSize, ResolutionPolicy policy);
  ResolutionPolicy getResolutionPolicy() const { return _policy; }

  /// The whole screen in whole design units.
  Size getWinSize() const { return _winSize; }

 private:
  void fit();

  std::string _name;
  Size _frameSize{1280, 720};
  Size _designSize = _frameSize;
  Size _winSize = _frameSize;
  ResolutionPolicy _policy = ResolutionPolicy::FixedWidth;
};

}  // namespace engine

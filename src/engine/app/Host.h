#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"
#include "engine/files/FolderLock.h"

namespace engine {

/// What every program that runs the game does: finds its assets, launches it, sends it away and back, and ends it.
class Host {
 public:
  /// Holds the data folder, the user's unless another is given, for as long as it lives: the game reads and writes
  /// nothing there before. Throws FolderInUse when another program holds it, and throws when there is no assets
  /// folder beside the build tree or under the install prefix.
  explicit Host(std::unique_ptr<Application> application, const std::string& dataFolder = {});
  ~Host();

  ContextAttributes getContextAttributes() const { return _application->getContextAttributes(); }
  /// Throws when the game refuses to start.
  void launch(Size framePixels);
  /// The size in pixels of the part of the screen that the game fills now. Saying the same twice does nothing.
  void resize(Size drawnPixels);
  /// Saying the same twice does nothing.
  void setInBackground(bool inBackground);
  bool isInBackground() const { return _inBackground; }
  /// Whether the window takes the keys; a host without one always has them. Saying the same twice does nothing.
  void setFocused(bool focused);
  /// Ends the game, once, whichever path comes first: lets the workers go, then gives the game its last chance to store
  /// what waits. It needs no display, so it also serves where the X server is gone. The destructor ends it too.
  void end();

 private:
  std::unique_ptr<Application> _application;
  std::optional<files::FolderLock> _dataLock;  // let go of after the game has ended
  Size _drawnPixels;
  bool _launched = false;
  bool _inBackground = false;
  bool _focused = true;
  bool _ended = false;
};

/// A window's size from a text such as "1280x720"; nothing when it is no such text or no usable size.
std::optional<Size> parseWindowSize(const std::string& text);

}  // namespace engine

/*
 * Takes the game from finding its assets to a single end. The setters swap the new state in and
 * compare it with the old, so that the application hears of changes only.
 */
#include "engine/app/Host.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/app/Window.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/threads/Worker.h"

namespace engine {
namespace {

// glibc maps a block this large by itself and unmaps it once freed. Setting the threshold also
// stops it from growing.
constexpr int kOwnMappingBytes = 128 << 10;

std::filesystem::path findAssets() {
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // Both places are relative to the executable's folder, not the working directory, and count only
  // if they hold `configs`.
  for (const char* place : {"../share/fendrel/assets", "../../../assets"}) {
    if (std::filesystem::is_directory(programs / place / "configs")) return (programs / place).lexically_normal();
  }
  throw std::runtime_error("cannot find the assets folder from " + programs.native());
}

}  // namespace

Host::Host(std::unique_ptr<Application> application, const std::string& dataFolder)
    : _application(std::move(application)) {
  // Left to itself the allocator would soon keep pictures in each thread's heap, and hold on to them once freed.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  files::addRoot(findAssets());
  if (!dataFolder.empty()) files::setWritablePath(dataFolder);
  // Comes after the path is set, as it locks whichever folder is then in force.
  _dataLock.emplace(files::getWritablePath());
}

Host::~Host() {
  // The game's last call comes while the director still stands.
  end();
  Director::get().shutDown();
}

void Host::launch(Size framePixels) {
  Director::get().getView().setFrameSize(framePixels);
  _drawnPixels = framePixels;
  if (!_application->onLaunch()) throw std::runtime_error("the game could not start");
  // Set only after success: a game that refused to start gets no onEnd, though the workers are
  // still stopped.
  _launched = true;
}

void Host::resize(Size drawnPixels) {
  if (std::exchange(_drawnPixels, drawnPixels) != drawnPixels) _application->onResize(drawnPixels);
}

void Host::setInBackground(bool inBackground) {
  if (std::exchange(_inBackground, inBackground) == inBackground) return;
  inBackground ? _application->onBackground() : _application->onForeground();
}

void Host::setFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  focused ? _application->onFocusGained() : _application->onFocusLost();
}

void Host::end() {
  if (std::exchange(_ended, true)) return;
  Worker::stopAll();
  if (_launched) _application->onEnd();
}

std::optional<Size> parseWindowSize(const std::string& text) {
  std::istringstream stream(text);
  int width = 0;
  int height = 0;
  // The last number must run into the end of the text: "1280x720" does, while "1280x720p" stops at
  // the p and gives nothing.
  if (!(stream >> width) || stream.get() != 'x' || !(stream >> height) || !stream.eof()) return std::nullopt;
  if (std::min(width, height) < kSmallestWindowSide || std::max(width, height) > Image::kMaxSide) return std::nullopt;
  return Size::of(width, height);
}

}  // namespace engine

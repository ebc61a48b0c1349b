#pragma once

#include <functional>
#include <optional>

#include "desktop/FramePacer.h"
#include "desktop/GameKeys.h"
#include "engine/app/Host.h"
#include "playtest/Options.h"
#include "playtest/Statistics.h"
#include "playtest/TemporaryFolder.h"

namespace playtest {

/// The real game on simulated time, with no display and no sound card. One to a process.
///
/// Until pixels are asked for it has no GL context and no threads, so a tool may fork it to try several futures.
class Simulation {
 public:
  /// Launches the game. Throws FolderInUse when another program holds its data folder.
  explicit Simulation(const Options& options);

  void run(int frames = 1);
  /// False if the condition did not hold within the limit.
  bool runUntil(const std::function<bool()>& condition, int maxFrames);
  int getFrame() const { return _frame; }

  /// A finger down for one frame and up in the next.
  void tap(engine::Vec2 location);
  /// What the desktop's window does when the player turns to another and back: on the way out every key and finger
  /// lifts, and the game hears both.
  void setFocused(bool focused);

  /// A folder laid over all other assets, for files that a command makes up.
  const std::string& getScratchAssets();

  const Options& getOptions() const { return _options; }
  engine::Host& getHost() { return _host; }
  GameKeys& getKeys() { return _keys; }
  Statistics& getStatistics() { return _statistics; }

 private:
  void runFrame();

  Options _options;
  std::optional<TemporaryFolder> _freshData;
  std::optional<TemporaryFolder> _scratchAssets;
  engine::Host _host;
  FramePacer _pacer;
  GameKeys _keys;
  Statistics _statistics;
  int _frame = 0;
};

}  // namespace playtest

#pragma once

#include <memory>
#include <string>

namespace engine::audio {

/// One sound being played. Destroying it stops the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void setVolume(float /*volume*/) {}
  virtual void setPaused(bool /*paused*/) {}
  /// Asked once a tick while not paused.
  virtual bool hasFinished(float dt) = 0;
};

/// A sound file made ready to play. Its voices keep it alive.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  virtual ~Clip() = default;

  /// Null when it cannot be played now.
  virtual std::unique_ptr<Voice> start(bool loop, float volume) = 0;
};

/// Where the sound goes.
class Device {
 public:
  virtual ~Device() = default;

  /// Null for a damaged file. Any thread.
  virtual std::shared_ptr<Clip> load(const std::string& path) = 0;
};

/// The sound card, through SDL2_mixer; null when there is none, which it says in one line. It takes as long as the
/// sound server takes to answer, which may be half a minute. Any thread.
std::shared_ptr<Device> openMixerDevice();

/// Plays nothing, and lets each one-shot last a fixed number of ticks.
std::shared_ptr<Device> openSilentDevice();

}  // namespace engine::audio

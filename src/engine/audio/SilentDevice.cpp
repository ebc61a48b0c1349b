/*
 * Imitates a sound card by counting time: each load succeeds without a look at the file, and a
 * one-shot ends once its ticks add up.
 */
#include "engine/audio/Device.h"
#include "engine/scene/Time.h"

namespace engine::audio {
namespace {

constexpr float kOneShotSeconds = 0.5f;

class SilentVoice final : public Voice {
 public:
  explicit SilentVoice(bool loop) : _loop(loop) {}

  // Time advances only when this is called, so a voice that is not asked while paused stands
  // still.
  bool hasFinished(float dt) override { return !_loop && hasElapsed(_elapsed += dt, kOneShotSeconds); }

 private:
  bool _loop;
  float _elapsed = 0;
};

class SilentClip final : public Clip {
 public:
  std::unique_ptr<Voice> start(bool loop, float) override { return std::make_unique<SilentVoice>(loop); }
};

class SilentDevice final : public Device {
 public:
  std::shared_ptr<Clip> load(const std::string&) override { return std::make_shared<SilentClip>(); }
};

}  // namespace

std::shared_ptr<Device> openSilentDevice() { return std::make_shared<SilentDevice>(); }

}  // namespace engine::audio

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/audio/Device.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
// The mixer falls silent while it decodes a file whole, and a decoded tune takes ten megabytes.
constexpr std::uintmax_t kStreamedFileBytes = 200'000;

int toMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The open mixer. Clips share it, so that it closes only after the last of them is freed.
class MixerDevice final : public Device, public std::enable_shared_from_this<MixerDevice> {
 public:
  ~MixerDevice() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<Clip> load(const std::string& path) override;

  std::mutex loading;
  // A channel stays taken until its voice is destroyed, even after it has played out.
  std::array<bool, kChannelCount> channelTaken{};
  const Voice* streaming = nullptr;
};

class ChannelVoice final : public Voice {
 public:
  ChannelVoice(MixerDevice& device, std::shared_ptr<Clip> clip, int channel)
      : _device(device), _clip(std::move(clip)), _channel(channel) {
    _device.channelTaken[_channel] = true;
  }
  ~ChannelVoice() override {
    Mix_HaltChannel(_channel);
    _device.channelTaken[_channel] = false;
  }

  void setVolume(float volume) override { Mix_Volume(_channel, toMixerVolume(volume)); }
  void setPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }
  bool hasFinished(float) override { return !Mix_Playing(_channel); }

 private:
  MixerDevice& _device;
  std::shared_ptr<Clip> _clip;
  int _channel;
};

class DecodedClip final : public Clip {
 public:
  DecodedClip(std::shared_ptr<MixerDevice> device, Mix_Chunk* chunk) : _device(std::move(device)), _chunk(chunk) {}
  ~DecodedClip() override { Mix_FreeChunk(_chunk); }

  std::unique_ptr<Voice> start(bool loop, float volume) override {
    const auto& taken = _device->channelTaken;
    const auto channel = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
    if (channel == kChannelCount) return nullptr;
    auto voice = std::make_unique<ChannelVoice>(*_device, shared_from_this(), channel);
    voice->setVolume(volume);  // first: a channel keeps the volume of its last sound
    if (Mix_PlayChannel(channel, _chunk, loop ? -1 : 0) < 0) return nullptr;
    return voice;
  }

 private:
  std::shared_ptr<MixerDevice> _device;
  Mix_Chunk* _chunk;
};

class StreamVoice final : public Voice {
 public:
  StreamVoice(MixerDevice& device, std::shared_ptr<Clip> clip) : _device(device), _clip(std::move(clip)) {
    Mix_HaltMusic();
    _device.streaming = this;
  }
  ~StreamVoice() override {
    if (!isCurrent()) return;
    Mix_HaltMusic();
    _device.streaming = nullptr;
  }

  void setVolume(float volume) override {
    if (isCurrent()) Mix_VolumeMusic(toMixerVolume(volume));
  }
  void setPaused(bool paused) override {
    if (isCurrent()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }
  bool hasFinished(float) override { return !isCurrent() || !Mix_PlayingMusic(); }

 private:
  bool isCurrent() const { return _device.streaming == this; }

  MixerDevice& _device;
  std::shared_ptr<Clip> _clip;
};

class StreamedClip final : public Clip {
 public:
  StreamedClip(std::shared_ptr<MixerDevice> device, Mix_Music* music) : _device(std::move(device)), _music(music) {}
  ~StreamedClip() override { Mix_FreeMusic(_music); }

  std::unique_ptr<Voice> start(bool loop, float volume) override {
    auto voice = std::make_unique<StreamVoice>(*_device, shared_from_this());
    voice->setVolume(volume);
    if (Mix_PlayMusic(_music, loop ? -1 : 0) < 0) return nullptr;
    return voice;
  }

 private:
  std::shared_ptr<MixerDevice> _device;
  Mix_Music* _music;
};

std::shared_ptr<Clip> MixerDevice::load(const std::string& path) {
  const std::scoped_lock lock(loading);
  std::error_code error;
  if (std::filesystem::file_size(path, error) >= kStreamedFileBytes) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    return music ? std::make_shared<StreamedClip>(shared_from_this(), music) : nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file, SDL_FALSE);  // the mixer would not close a file that it cannot decode
  SDL_RWclose(file);
  return chunk ? std::make_shared<DecodedClip>(shared_from_this(), chunk) : nullptr;
}

}  // namespace

std::shared_ptr<Device> openMixerDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  auto device = std::make_shared<MixerDevice>();
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) return nullptr;
  Mix_AllocateChannels(kChannelCount);
  return device;
}

}  // namespace engine::audio

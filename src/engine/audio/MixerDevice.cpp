#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Device.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kFrameBytes = 2 * sizeof(Sint16);  // a left and a right sample
// Mono clips play this much silence at most; a longer one stays stereo.
constexpr Uint32 kSilenceBytes = 60 * kSampleRate * kFrameBytes;
// The mixer falls silent while it decodes a file whole, and a decoded tune takes ten megabytes.
constexpr std::uintmax_t kStreamedFileBytes = 200'000;

/// Read only, so that every page is the system's one page of zeros: it takes no memory, however much of it plays.
Uint8* mapSilence() {
  void* pages = mmap(nullptr, kSilenceBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return pages == MAP_FAILED ? nullptr : static_cast<Uint8*>(pages);
}

/// The mixer is one for the whole process, and opens and closes on one thread at a time: a device that closes while
/// another opens waits for it. Never freed, as an opening may outlive the game.
struct MixerTurn {
  std::mutex mutex;
};

std::mutex& mixerTurn() { return immortal<MixerTurn>().mutex; }

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// Without a sound card, ALSA writes lines of its own about its configuration to standard error, which say nothing to a
/// player. SDL loads it when asked for the sound card; loaded first here and never unloaded, it keeps this handler.
void silenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  [[maybe_unused]] static const bool silenced = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    const auto setHandler =
        alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    return setHandler && setHandler(ignoreAlsa) == 0;
  }();
}

/// One line, in place of what ALSA or a sound server would say.
void warnSilent() {
  diagnostics::warn(std::string("cannot open a sound device, so the game plays without sound: ") + SDL_GetError());
}

int toMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The open mixer. Clips share it, so that it closes only after the last of them is freed.
class MixerDevice final : public Device, public std::enable_shared_from_this<MixerDevice> {
 public:
  ~MixerDevice() override {
    const std::scoped_lock lock(mixerTurn());
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (silence) munmap(silence, kSilenceBytes);
  }

  std::shared_ptr<Clip> load(const std::string& path) override;

  std::mutex loading;
  // A channel stays taken until its voice is destroyed, even after it has played out.
  std::array<bool, kChannelCount> channelTaken{};
  const Voice* streaming = nullptr;
  Uint8* const silence = mapSilence();  // null if it could not be mapped
};

/// Where a voice of a mono clip has got to. An effect on its channel writes the samples over the chunk of silence.
struct MonoPlayback {
  std::span<const Sint16> samples;
  std::size_t position = 0;
};

// On the audio thread, with the device locked, for each stretch of the chunk that the channel plays. A stretch never
// runs past the chunk's end, and a loop starts the chunk again from the top.
void writeMono(int /*channel*/, void* stream, int bytes, void* data) {
  auto& playback = *static_cast<MonoPlayback*>(data);
  auto* out = static_cast<Sint16*>(stream);
  const auto frames = std::min<std::size_t>(bytes / kFrameBytes, playback.samples.size() - playback.position);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    out[2 * frame] = out[2 * frame + 1] = playback.samples[playback.position + frame];
  }
  playback.position = (playback.position + frames) % playback.samples.size();
}

class ChannelVoice final : public Voice {
 public:
  ChannelVoice(MixerDevice& device, std::shared_ptr<Clip> clip, int channel)
      : _device(device), _clip(std::move(clip)), _channel(channel) {
    _device.channelTaken[_channel] = true;
  }
  ~ChannelVoice() override {
    Mix_HaltChannel(_channel);
    Mix_UnregisterAllEffects(_channel);  // the mixer drops them when the channel ends, but not if it never started
    _device.channelTaken[_channel] = false;
  }

  /// Before the channel plays.
  bool playMono(std::span<const Sint16> samples) {
    _mono.samples = samples;
    return Mix_RegisterEffect(_channel, writeMono, nullptr, &_mono) != 0;
  }

  void setVolume(float volume) override { Mix_Volume(_channel, toMixerVolume(volume)); }
  void setPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }
  bool hasFinished(float) override { return !Mix_Playing(_channel); }

 private:
  MixerDevice& _device;
  std::shared_ptr<Clip> _clip;
  int _channel;
  MonoPlayback _mono;
};

/// A short sound, decoded whole to the device's format. One whose channels are the same throughout keeps just one of
/// them, and its chunk is silence of the same length, which an effect fills in as it plays.
class DecodedClip final : public Clip {
 public:
  DecodedClip(std::shared_ptr<MixerDevice> device, Mix_Chunk* chunk) : _device(std::move(device)), _chunk(chunk) {
    const std::span<const Sint16> stereo(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / kFrameBytes * 2);
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
      if (stereo[i] != stereo[i + 1]) return;
    }
    const auto bytes = static_cast<Uint32>(stereo.size_bytes());
    if (bytes == 0 || bytes > kSilenceBytes || !_device->silence) return;
    Mix_Chunk* silent = Mix_QuickLoad_RAW(_device->silence, bytes);  // freeing the chunk leaves the silence
    if (!silent) return;
    _mono.resize(stereo.size() / 2);
    for (std::size_t frame = 0; frame < _mono.size(); ++frame) _mono[frame] = stereo[2 * frame];
    Mix_FreeChunk(_chunk);
    _chunk = silent;
  }
  ~DecodedClip() override { Mix_FreeChunk(_chunk); }

  std::unique_ptr<Voice> start(bool loop, float volume) override {
    const auto& taken = _device->channelTaken;
    const auto channel = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
    if (channel == kChannelCount) return nullptr;
    auto voice = std::make_unique<ChannelVoice>(*_device, shared_from_this(), channel);
    voice->setVolume(volume);  // first: a channel keeps the volume of its last sound
    if (!_mono.empty() && !voice->playMono(_mono)) return nullptr;
    if (Mix_PlayChannel(channel, _chunk, loop ? -1 : 0) < 0) return nullptr;
    return voice;
  }

 private:
  std::shared_ptr<MixerDevice> _device;
  Mix_Chunk* _chunk;
  std::vector<Sint16> _mono;  // empty for a stereo clip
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
  silenceAlsa();
  std::unique_lock lock(mixerTurn());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warnSilent();
    return nullptr;
  }
  // The mixer notes a pause as the time that it began, and takes 0 for none: one in SDL's first millisecond is lost.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  auto device = std::make_shared<MixerDevice>();
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) != 0) {
    warnSilent();
    lock.unlock();  // for the device to close
    return nullptr;
  }
  Mix_AllocateChannels(kChannelCount);
  return device;
}

}  // namespace engine::audio

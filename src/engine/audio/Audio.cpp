#include "engine/audio/Audio.h"

#include <SDL_thread.h>

#include <map>
#include <thread>
#include <utility>

#include "engine/audio/Device.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "engine/threads/MainThread.h"
#include "engine/threads/Worker.h"

namespace engine::audio {
namespace {

struct Sound {
  Playback playback;
  std::unique_ptr<Voice> voice;
  std::function<void()> onFinish;
};

struct Player {
  std::shared_ptr<Device> device = openSilentDevice();
  std::map<std::string, std::shared_ptr<Clip>> clips;  // null for a file that could not be loaded
  std::map<std::string, int> decoding;                 // how many preloads of each file are under way
  std::map<Id, Sound> sounds;
  Id nextId = 0;
  bool suspended = false;
  int openings = 0;  // a device that answers once another has been asked for, or the sound shut down, is not used
};

Player& player() { return immortal<Player>(); }

Sound* find(Id id) {
  const auto entry = player().sounds.find(id);
  return entry == player().sounds.end() ? nullptr : &entry->second;
}

std::shared_ptr<Clip> load(Device& device, const std::string& file) {
  const std::string path = files::resolve(file);
  return path.empty() ? nullptr : device.load(path);
}

/// From the cache, else loaded now. Null for a file that cannot be played.
std::shared_ptr<Clip> clipOf(const std::string& file) {
  const auto [entry, isNew] = player().clips.try_emplace(file);
  if (isNew) entry->second = load(*player().device, file);
  return entry->second;
}

/// A loop goes on from the top on the device that has just answered. A one-shot plays out in silence: it would be
/// nearly over by then.
void restartLoop(Sound& sound) {
  const Playback& playback = sound.playback;
  const std::shared_ptr<Clip> clip = clipOf(playback.file);
  const bool paused = playback.paused || player().suspended;
  // Silent until it is paused: else the device might play a moment of it first.
  auto voice = clip ? clip->start(true, paused ? 0 : playback.volume) : nullptr;
  if (!voice) return;
  voice->setPaused(paused);
  voice->setVolume(playback.volume);
  sound.voice = std::move(voice);
}

/// Sounds go to the device from now on. What was decoded for the one before, or is being decoded, is decoded again.
void useDevice(std::shared_ptr<Device> device) {
  player().clips.clear();
  player().decoding.clear();
  player().device = std::move(device);
  for (auto& [id, sound] : player().sounds) {
    if (sound.playback.loop) restartLoop(sound);
  }
}

/// On the main thread, with what the device that was asked for answered. What was decoded for the silence is decoded
/// again for the device in the background, as it was the first time: each would otherwise be decoded as it first
/// plays, some for several milliseconds of a frame.
void take(int opening, std::shared_ptr<Device> device) {
  if (!device || opening != player().openings) return;
  std::vector<std::string> decoded;
  for (const auto& [file, clip] : player().clips) {
    if (clip) decoded.push_back(file);
  }
  useDevice(std::move(device));
  for (const std::string& file : decoded) preload(file, {});
}

void setPaused(Id id, bool paused) {
  Sound* sound = find(id);
  if (!sound) return;
  sound->playback.paused = paused;
  sound->voice->setPaused(paused || player().suspended);
}

void setAllPaused(Id except, bool paused) {
  for (const auto& [id, sound] : player().sounds) {
    if (id != except) setPaused(id, paused);
  }
}

}  // namespace

void openDevice() {
  shutDown();
  const int opening = player().openings;
  if (Worker::isLockstep()) return mainThread::post([opening] { take(opening, openMixerDevice()); });
  // Not a worker: the game waits for those as it ends, and a sound server may keep this one for half a minute. It
  // touches nothing of the game's until its answer is on the main thread.
  std::thread([opening] {
    mainThread::post([opening, device = openMixerDevice()]() mutable { take(opening, std::move(device)); });
    SDL_TLSCleanup();  // SDL frees what it keeps for a thread only for threads of its own making
  }).detach();
}

Id play(const std::string& file, bool loop, float volume) {
  const std::shared_ptr<Clip> clip = clipOf(file);
  if (!clip) {
    diagnostics::reportMissing(file);
    return kNoSound;
  }
  auto voice = clip->start(loop, volume);
  if (!voice) return kNoSound;
  if (player().suspended) voice->setPaused(true);
  const Id id = player().nextId++;
  player().sounds.emplace(id, Sound{{id, file, loop, volume}, std::move(voice)});
  return id;
}

void stop(Id id) { player().sounds.erase(id); }
void pause(Id id) { setPaused(id, true); }
void resume(Id id) { setPaused(id, false); }

void setVolume(Id id, float volume) {
  Sound* sound = find(id);
  if (!sound) return;
  sound->playback.volume = volume;
  sound->voice->setVolume(volume);
}

void setFinishCallback(Id id, std::function<void()> callback) {
  if (Sound* sound = find(id)) sound->onFinish = std::move(callback);
}

void stopAll(Id except) {
  std::erase_if(player().sounds, [except](const auto& entry) { return entry.first != except; });
}

void pauseAll(Id except) { setAllPaused(except, true); }
void resumeAll(Id except) { setAllPaused(except, false); }

void setSuspended(bool suspended) {
  player().suspended = suspended;
  for (const auto& [id, sound] : player().sounds) setPaused(id, sound.playback.paused);
}

bool isPlaying(Id id) { return find(id) && !isPaused(id); }

bool isPaused(Id id) {
  const Sound* sound = find(id);
  return sound && (sound->playback.paused || player().suspended);
}

std::vector<Playback> getPlaybacks() {
  std::vector<Playback> playbacks;
  for (const auto& [id, sound] : player().sounds) playbacks.push_back(sound.playback);
  return playbacks;
}

void preload(const std::string& file, std::function<void(bool)> done) {
  const auto clip = std::make_shared<std::shared_ptr<Clip>>();
  const auto cached = player().clips.find(file);
  if (cached != player().clips.end()) *clip = cached->second;
  // The worker keeps to the order given, so this ends after the preload that is decoding the same file.
  const bool decodes = cached == player().clips.end() && !player().decoding.contains(file);
  ++player().decoding[file];
  const std::shared_ptr<Device> device = player().device;
  Worker::named("audio").enqueue(
      [clip, file, decodes, device] {
        if (decodes) *clip = load(*device, file);
      },
      [clip, file, decodes, device, done = std::move(done)]() mutable {
        if (device != player().device) return preload(file, std::move(done));  // decoded for one that has gone
        if (const auto entry = player().decoding.find(file); --entry->second == 0) player().decoding.erase(entry);
        if (decodes || *clip) player().clips.try_emplace(file, *clip);
        const auto entry = player().clips.find(file);
        if (done) done(entry != player().clips.end() && entry->second);
      });
}

void uncache(const std::string& file) { player().clips.erase(file); }
void uncacheAll() { player().clips.clear(); }

void update(float dt) {
  std::vector<Id> finished;
  for (const auto& [id, sound] : player().sounds) {
    if (!isPaused(id) && sound.voice->hasFinished(dt)) finished.push_back(id);
  }
  for (const Id id : finished) {
    Sound* sound = find(id);  // an earlier callback may have stopped it
    if (!sound) continue;
    const auto onFinish = std::move(sound->onFinish);
    stop(id);
    if (onFinish) onFinish();
  }
}

void shutDown() {
  ++player().openings;
  stopAll();
  useDevice(openSilentDevice());
}

}  // namespace engine::audio

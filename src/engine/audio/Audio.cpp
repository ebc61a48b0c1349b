#include "engine/audio/Audio.h"

#include <map>
#include <utility>

#include "engine/audio/Device.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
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
  if (auto device = openMixerDevice()) player().device = std::move(device);
}

Id play(const std::string& file, bool loop, float volume) {
  const auto [entry, isNew] = player().clips.try_emplace(file);
  if (isNew) entry->second = load(*player().device, file);
  if (!entry->second) {
    diagnostics::reportMissing(file);
    return kNoSound;
  }
  auto voice = entry->second->start(loop, volume);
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
  Worker::named("audio").enqueue(
      [clip, file, decodes, device = player().device] {
        if (decodes) *clip = load(*device, file);
      },
      [clip, file, decodes, done = std::move(done)] {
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
  stopAll();
  uncacheAll();
  player().device = openSilentDevice();
}

}  // namespace engine::audio

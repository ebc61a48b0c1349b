/*
 * Starts sounds through the audio engine and keeps their ids, loops by file name and one-shots in
 * a list, so that their volume can follow the settings. A volume change arrives through the
 * broadcast event or update, and refreshVolume passes it on only if the value differs. Detaching
 * stops the loops and cuts the ties that the engine and the event bus have to this object.
 */
#include "game/components/SoundComponent.h"

#include "game/core/BroadcastEvent.h"
#include "game/core/SoundUtils.h"

namespace audio = engine::audio;

// Asks SoundUtils directly, since a virtual call from a constructor would not reach a subclass.
// playSound refreshes the value before it is used.
SoundComponent::SoundComponent() : _volume(SoundUtils::getSoundVolume()) {
  BroadcastEvent::getInstance()->addListener(
      events::kUpdateSound, [this](const std::string&, const Value&) { onSoundUpdate(); }, this);
}

// Needed even after a detach that never came, because the bus holds a callback with this in it. A
// second run finds empty lists and no listener, and does nothing.
SoundComponent::~SoundComponent() { SoundComponent::onDetach(); }

void SoundComponent::onDetach() {
  stopAllSound();
  BroadcastEvent::getInstance()->removeListener(this);
}

void SoundComponent::playSound(const std::string& file, bool loop) {
  refreshVolume();
  if (loop) {
    if (!_loops.contains(file)) _loops[file] = audio::play(file, true, _volume);
  } else if (const audio::Id id = audio::play(file, false, _volume); id != audio::kNoSound) {
    _oneShots.push_back(id);
    // Drops the id once the sound has ended, so that the list holds only one-shots still playing.
    setFinishCallback(id, [this, id] { std::erase(_oneShots, id); });
  }
}

void SoundComponent::stopSound(const std::string& file) {
  // extract takes the entry out of the map but keeps its id for the call, so the file can be
  // started again afterwards.
  if (const auto loop = _loops.extract(file)) audio::stop(loop.mapped());
}

void SoundComponent::pauseSoundLoop(const std::string& file) {
  if (const auto loop = _loops.find(file); loop != _loops.end()) audio::pause(loop->second);
}

void SoundComponent::resumeSoundLoop(const std::string& file) {
  if (const auto loop = _loops.find(file); loop != _loops.end()) audio::resume(loop->second);
}

void SoundComponent::stopAllSound() {
  for (const auto& [file, id] : std::exchange(_loops, {})) audio::stop(id);
  // One-shots play on, perhaps longer than this component lives, so the callback that captured
  // this has to be withdrawn.
  for (const audio::Id id : std::exchange(_oneShots, {})) setFinishCallback(id, {});
}

void SoundComponent::setFinishCallback(audio::Id id, std::function<void()> callback) {
  audio::setFinishCallback(id, std::move(callback));
}

void SoundComponent::onEnter() {
  for (const auto& [file, id] : _loops) audio::resume(id);
}

void SoundComponent::onExit() {
  for (const auto& [file, id] : _loops) audio::pause(id);
}

// Most nodes are silent most of the time, and work their volume out only when they start a sound.
void SoundComponent::update(float) {
  if (!_loops.empty() || !_oneShots.empty()) refreshVolume();
}

void SoundComponent::refreshVolume() {
  const float volume = getSoundVolume();
  // Stores the new volume before comparing, because updateSoundVolume reads it from _volume.
  if (std::exchange(_volume, volume) != volume) updateSoundVolume();
}

float SoundComponent::getSoundVolume() const { return SoundUtils::getSoundVolume(); }

void SoundComponent::updateSoundVolume() {
  for (const auto& [file, id] : _loops) audio::setVolume(id, _volume);
  for (const audio::Id id : _oneShots) audio::setVolume(id, _volume);
}

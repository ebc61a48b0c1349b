/*
 * Keeps one looping sound per file name and stops them all on detach or destruction.
 */
#include "game/components/MusicComponent.h"

#include "game/core/SoundUtils.h"

namespace audio = engine::audio;

MusicComponent::MusicComponent() : _musicVolume(SoundUtils::getMusicVolume()) {}

void MusicComponent::playMusics(const std::string& file) {
  if (!_musics.contains(file)) _musics[file] = audio::play(file, true, _musicVolume);
}

void MusicComponent::stopMusics() {
  // The map is emptied first, so a second stop finds nothing.
  for (const auto& [file, id] : std::exchange(_musics, {})) audio::stop(id);
}

void MusicComponent::update(float dt) {
  SoundComponent::update(dt);
  const float volume = SoundUtils::getMusicVolume();
  // Running music is touched only when the player's volume differs from the last one seen.
  if (std::exchange(_musicVolume, volume) == volume) return;
  for (const auto& [file, id] : _musics) audio::setVolume(id, volume);
}

void MusicComponent::onDetach() {
  stopMusics();
  SoundComponent::onDetach();
}

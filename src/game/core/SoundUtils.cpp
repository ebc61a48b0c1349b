/*
 * Keeps the switches, the volumes, the id of the current tune and the names of remembered preloads
 * as static state over the audio engine. init() loads the switches and volumes from the settings
 * and the setters write them back; before it runs, everything is on and at full volume. Effects
 * are handed to the caller by id, while music is tracked here in _musicId, which stopMusic() and
 * the tune's own end reset to kNoSound.
 */
#include "game/core/SoundUtils.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"

namespace audio = engine::audio;
namespace settings = engine::settings;

namespace {
constexpr const char* kSoundOnKey = "sound_on";
constexpr const char* kMusicOnKey = "music_on";
constexpr const char* kSoundVolumeKey = "sound_volume";
constexpr const char* kMusicVolumeKey = "music_volume";
constexpr float kUnfinishedMargin = 0.01f;  // keeps rounding from reporting 1 before the last file

// NaN fails both comparisons, so the setters ignore it too.
bool isVolume(float volume) { return volume >= 0 && volume <= 1; }

// A volume from a damaged or hand-edited settings file is kept between silence and full.
float storedVolume(const char* key) { return std::clamp(settings::getFloat(key, 1), 0.0f, 1.0f); }
}  // namespace

void SoundUtils::init() {
  _isSoundOn = settings::getBool(kSoundOnKey, true);
  _isMusicOn = settings::getBool(kMusicOnKey, true);
  _soundVolume = storedVolume(kSoundVolumeKey);
  _musicVolume = storedVolume(kMusicVolumeKey);
}

void SoundUtils::end() { audio::shutDown(); }

std::string SoundUtils::getFullPath(const std::string& name) {
  return name.find('.') == std::string::npos ? name + ".mp3" : name;
}

int SoundUtils::playSound(const std::string& name, const std::function<void()>& onFinish) {
  if (!_isSoundOn) return audio::kNoSound;
  const audio::Id id = audio::play(getFullPath(name), false, _soundVolume);
  audio::setFinishCallback(id, onFinish);
  // Runs before playSound() returns, so the callback must not count on the caller having the id
  // yet.
  if (id == audio::kNoSound && onFinish) onFinish();
  return id;
}

void SoundUtils::stopSound(int id) { audio::stop(id); }
void SoundUtils::pauseSound(int id) { audio::pause(id); }
void SoundUtils::resumeSound(int id) { audio::resume(id); }
void SoundUtils::stopAllSounds() { audio::stopAll(_musicId); }
void SoundUtils::pauseAllSounds() { audio::pauseAll(_musicId); }
void SoundUtils::resumeAllSounds() { audio::resumeAll(_musicId); }

void SoundUtils::playMusic(const std::string& name, bool loop) {
  stopMusic();
  // Stored before the switch is checked, so getLastMusic() names the tune last asked for even when
  // music is off and nothing starts.
  _lastMusic = name;
  if (!_isMusicOn) return;
  _musicId = audio::play(getFullPath(name), loop, _musicVolume);
  // A looping tune ends as well, when another long file takes over the stream.
  audio::setFinishCallback(_musicId, [] { _musicId = audio::kNoSound; });
}

// The id is cleared before stop() is entered, because arguments are evaluated first.
void SoundUtils::stopMusic() { audio::stop(std::exchange(_musicId, audio::kNoSound)); }
void SoundUtils::pauseMusic() { audio::pause(_musicId); }
void SoundUtils::resumeMusic() { audio::resume(_musicId); }
bool SoundUtils::isMusicPlaying() { return audio::isPlaying(_musicId); }
bool SoundUtils::isMusicPaused() { return audio::isPaused(_musicId); }

void SoundUtils::setSoundVolume(float volume) {
  if (!isVolume(volume)) return;
  // Used from the next playSound() on; unlike setMusicVolume(), this does not reach what is
  // already playing.
  _soundVolume = volume;
  settings::setFloat(kSoundVolumeKey, volume);
}

void SoundUtils::setMusicVolume(float volume) {
  if (!isVolume(volume)) return;
  _musicVolume = volume;
  audio::setVolume(_musicId, volume);
  settings::setFloat(kMusicVolumeKey, volume);
}

void SoundUtils::setSoundOn(bool on) {
  // exchange() returns the old state, so the setting is written only when the switch really
  // changes.
  if (std::exchange(_isSoundOn, on) != on) settings::setBool(kSoundOnKey, on);
}

void SoundUtils::setMusicOn(bool on) {
  if (std::exchange(_isMusicOn, on) != on) settings::setBool(kMusicOnKey, on);
}

void SoundUtils::loadList(const std::vector<std::string>& names, const std::function<void(float)>& progress,
                          bool remember) {
  if (names.empty()) {
    // With no files no preload callback would come, and the caller would never hear 1.
    if (progress) progress(1);
    return;
  }
  // All calls share this count, so progress is right only while one list loads at a time.
  _numSoundsloaded = 0;
  const int count = static_cast<int>(names.size());
  for (const std::string& name : names) {
    // The lambda copies the name, the callback and the count, so it does not depend on the
    // caller's list. A file that fails still counts, so 1 is reached regardless. Four files report
    // 0.24, 0.49, 0.74 and 1.
    audio::preload(name, [=](bool loaded) {
      if (loaded && remember) _loadedSounds.insert(name);
      const float fraction = static_cast<float>(++_numSoundsloaded) / static_cast<float>(count);
      if (progress) progress(_numSoundsloaded == count ? 1 : fraction - kUnfinishedMargin);
    });
  }
}

void SoundUtils::unload(const std::string& name) {
  // Names are compared exactly as loadList() got them; one that was not remembered stays in the
  // engine's cache until unloadAll().
  if (_loadedSounds.erase(name) > 0) audio::uncache(name);
}

void SoundUtils::unloadList(const std::vector<std::string>& names) { std::ranges::for_each(names, unload); }

void SoundUtils::unloadAll() {
  audio::uncacheAll();
  _loadedSounds.clear();
}

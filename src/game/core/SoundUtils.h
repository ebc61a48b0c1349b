#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

/// Plays the effects and the music of the screens, and keeps the player's sound settings. Main thread, but for init().
class SoundUtils {
 public:
  /// Reads the stored switches and volumes.
  static void init();
  static void end();

  /// Adds ".mp3" to a name without a dot.
  static std::string getFullPath(const std::string& name);

  /// The sound's id, or -1. `onFinish` runs at its end: at once if it cannot be played, never if sound is off.
  static int playSound(const std::string& name, const std::function<void()>& onFinish = {});
  static void stopSound(int id);
  static void pauseSound(int id);
  static void resumeSound(int id);
  /// These spare the music.
  static void stopAllSounds();
  static void pauseAllSounds();
  static void resumeAllSounds();

  /// Replaces the current music.
  static void playMusic(const std::string& name, bool loop);
  static void stopMusic();
  static void pauseMusic();
  static void resumeMusic();
  static bool isMusicPlaying();
  static bool isMusicPaused();
  static const std::string& getLastMusic() { return _lastMusic; }

  /// Volumes are 0 to 1; any other value is ignored.
  static float getSoundVolume() { return _soundVolume; }
  static float getMusicVolume() { return _musicVolume; }
  static void setSoundVolume(float volume);
  static void setMusicVolume(float volume);

  /// The switches only gate playSound() and playMusic(): what is playing plays on.
  static bool isSoundOn() { return _isSoundOn; }
  static bool isMusicOn() { return _isMusicOn; }
  static void setSoundOn(bool on);
  static void setMusicOn(bool on);

  /// Preloads files. `progress` stays below 1 until the last is done; remembered names can be given to unload().
  static void loadList(const std::vector<std::string>& names, const std::function<void(float)>& progress,
                       bool remember);
  static void unload(const std::string& name);
  static void unloadList(const std::vector<std::string>& names);
  static void unloadAll();

 private:
  static inline bool _isSoundOn = true;
  static inline bool _isMusicOn = true;
  static inline float _soundVolume = 1;
  static inline float _musicVolume = 1;
  static inline int _musicId = -1;
  static inline std::string _lastMusic;
  static inline std::set<std::string> _loadedSounds;
  static inline int _numSoundsloaded = 0;
};

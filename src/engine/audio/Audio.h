#pragma once

#include <functional>
#include <string>
#include <vector>

/// Sound effects and music. Main thread only.
///
/// Until the device that openDevice() asks for answers, everything behaves the same, in silence.
namespace engine::audio {

using Id = int;
inline constexpr Id kNoSound = -1;

/// A sound that has been started and has not yet finished or been stopped.
struct Playback {
  Id id;
  std::string file;
  bool loop;
  float volume;
  bool paused = false;
};

/// For a host with speakers. It returns at once: sounds go to the sound card from the tick in which it answers, and
/// the loops that are playing then start on it. Without a sound card the game stays silent.
void openDevice();

/// Volume is 0 to 1. kNoSound when the file is missing or damaged, or too much is playing already.
/// Long files are streamed, one at a time: starting a second ends the first.
Id play(const std::string& file, bool loop, float volume);

/// These do nothing for an id that is not playing.
void stop(Id id);
void pause(Id id);
void resume(Id id);
void setVolume(Id id, float volume);
/// Called in a later tick when the sound has played to its end; not when it is stopped.
void setFinishCallback(Id id, std::function<void()> callback);

void stopAll(Id except = kNoSound);
void pauseAll(Id except = kNoSound);
void resumeAll(Id except = kNoSound);

/// Holds every sound, for the time in the background. Sounds that were paused before stay paused afterwards.
void setSuspended(bool suspended);

bool isPlaying(Id id);
bool isPaused(Id id);
std::vector<Playback> getPlaybacks();

/// Decodes a file in the background and tells `done` whether that worked. A file that is decoded already, or being
/// decoded, is not decoded again: `done` waits for that and tells its outcome.
void preload(const std::string& file, std::function<void(bool)> done);
/// Forgets decoded files. Whatever is playing plays on.
void uncache(const std::string& file);
void uncacheAll();

/// The director's part: notices finished sounds.
void update(float dt);
/// Stops everything and closes the device.
void shutDown();

}  // namespace engine::audio

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr std::int16_t kLevel = 16000;
constexpr int kShortFrames = 4000;
constexpr int kStreamedFrames = 60'000;

/// A 44.1 kHz stereo WAV file that holds one level throughout.
std::string steadyWav(int frames) {
  const auto bytes = [](auto... values) {
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
  };
  std::string samples;
  for (int i = 0; i < frames; ++i) samples += bytes(kLevel, kLevel);
  const auto size = static_cast<int>(samples.size());
  return "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16, short{1}, short{2}, 44100, 4 * 44100, short{4}, short{16}) +
         "data" + bytes(size) + samples;
}

/// Plays through the real mixer into a file.
class Audio : public EngineTest {
 protected:
  Audio() {
    writeAsset("short.wav", steadyWav(kShortFrames));
    writeAsset("long.wav", steadyWav(kStreamedFrames));
  }

  void open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    audio::openDevice();
  }

  static void playToEnd(audio::Id id) {
    ASSERT_NE(id, audio::kNoSound);
    bool finished = false;
    audio::setFinishCallback(id, [&] { finished = true; });
    while (!finished) run();
  }

  long framesRecordedAt(int level) const {
    const std::string bytes = files::read(_recording).value();
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return std::ranges::count(samples, level) / 2;
  }

 private:
  std::string _recording = files::getWritablePath() + "recording.raw";
};

TEST_F(Audio, EachSoundIsHeardWholeAtItsOwnVolumeEvenWhenTheCacheIsEmptied) {
  open("disk");
  playToEnd(audio::play("short.wav", false, 0.25f));
  for (const auto& [file, volume] : {std::pair{"short.wav", 1.0f}, {"long.wav", 0.5f}}) {
    const audio::Id id = audio::play(file, false, volume);
    audio::uncacheAll();
    playToEnd(id);
  }
  audio::shutDown();
  EXPECT_EQ(framesRecordedAt(kLevel / 4), kShortFrames);
  EXPECT_EQ(framesRecordedAt(kLevel), kShortFrames);
  EXPECT_EQ(framesRecordedAt(kLevel / 2), kStreamedFrames);
}

TEST_F(Audio, MissingAndDamagedFilesAreRefusedAndReported) {
  open("dummy");
  writeAsset("damaged.mp3", "not a sound");
  std::vector<bool> loaded;
  for (const char* file : {"absent.mp3", "damaged.mp3", "short.wav"}) {
    audio::preload(file, [&](bool success) { loaded.push_back(success); });
  }
  run();
  EXPECT_EQ(loaded, (std::vector{false, false, true}));
  EXPECT_EQ(audio::play("absent.mp3", false, 1), audio::kNoSound);
  EXPECT_EQ(audio::play("damaged.mp3", true, 1), audio::kNoSound);
  EXPECT_EQ(diagnostics::getMissing(), (std::vector<std::string>{"absent.mp3", "damaged.mp3"}));
}

TEST_F(Audio, AFileIsDecodedOnceForAllItsPreloadsUntilTheCacheIsEmptied) {
  open("dummy");
  writeAsset("changing.wav", steadyWav(kShortFrames));
  std::vector<bool> loaded;
  const auto preload = [&] { audio::preload("changing.wav", [&](bool success) { loaded.push_back(success); }); };
  preload();
  preload();  // while the first still decodes
  run();
  writeAsset("changing.wav", "not a sound any more");
  preload();  // decoded already
  run();
  audio::uncacheAll();
  preload();
  run();
  EXPECT_EQ(loaded, (std::vector{true, true, true, false}));
}

TEST_F(Audio, WithoutASoundCardSoundsStillPauseLoopAndFinish) {
  open("no such driver");
  const audio::Id loop = audio::play("short.wav", true, 1);
  const audio::Id held = audio::play("short.wav", false, 1);
  const audio::Id stopped = audio::play("short.wav", false, 1);
  audio::setFinishCallback(stopped, [] { ADD_FAILURE() << "a stopped sound does not finish"; });
  audio::stop(stopped);
  audio::pause(held);
  audio::setSuspended(true);
  audio::setSuspended(false);
  run(120);
  EXPECT_TRUE(audio::isPlaying(loop));
  EXPECT_TRUE(audio::isPaused(held));
  audio::resume(held);
  playToEnd(held);
}

}  // namespace

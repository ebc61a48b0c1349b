/*
 * Plays generated WAV files through SDL and checks what comes out, mostly sample by sample. SDL's
 * "disk" driver writes the mixed sound to a raw file, which the fixture reads back and either
 * counts by level or splits at silences; the "dummy" driver serves where the sound itself does not
 * matter. A test writes its assets, opens the device, plays, shuts the audio down and then reads
 * the recording. Ticks are driven by hand with run(), so callbacks arrive at known points.
 */
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Divides evenly by 2, 4 and 8, so the volumes used below give exact and distinct levels: 8000,
// 4000 and 2000.
constexpr std::int16_t kLevel = 16000;
// About 91 ms at 44.1 kHz, or 16,000 bytes of samples; the longer sound below lasts about 1.4 s.
constexpr int kShortFrames = 4000;
constexpr int kStreamedFrames = 60'000;

using Frame = std::array<std::int16_t, 2>;  // left and right
using Frames = std::vector<Frame>;

/// A 44.1 kHz stereo WAV file.
std::string wav(const Frames& frames) {
  // Joins the values as they lie in memory. The type of each argument sets its width in the
  // header, hence the short{} below, and the byte order is right on a little-endian host.
  const auto bytes = [](auto... values) {
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
  };
  std::string samples;
  for (const auto& [left, right] : frames) samples += bytes(left, right);
  const auto size = static_cast<int>(samples.size());
  // The first size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header make 36, plus the samples. One frame takes 4 bytes, so a second takes 4 *
  // 44100.
  return "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16, short{1}, short{2}, 44100, 4 * 44100, short{4}, short{16}) +
         "data" + bytes(size) + samples;
}

/// The same in both channels and never silent, so that it is one stretch of a recording; and not a whole number of
/// the mixer's buffers long, so that silence follows it.
Frames varyingFrames() {
  constexpr int kFrames = 1500;
  Frames frames(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    // The sign alternates and the size stays between 1000 and 20999, so no sample is zero or
    // overflows: 1000, -8919, 16838, -4757 and so on.
    const auto sample = static_cast<std::int16_t>((i % 2 ? -1 : 1) * (1000 + i * 7919 % 20000));
    frames[i] = {sample, sample};
  }
  return frames;
}

/// One level throughout.
std::string steadyWav(int frames) { return wav(Frames(frames, {kLevel, kLevel})); }

/// Counts what SDL, and so its mixer, holds on the heap.
namespace sdlHeap {

// Kept at namespace scope because SDL takes plain function pointers, so the lambdas that replace
// these cannot capture.
SDL_malloc_func realMalloc;
SDL_calloc_func realCalloc;
SDL_realloc_func realRealloc;
SDL_free_func realFree;
// Atomic, since the mixer may allocate and free on a thread of its own.
std::atomic<long> bytes;

// Asks the allocator for the size of the block, so no table of sizes is needed. It can exceed the
// size requested.
long sizeOf(void* block) { return block ? static_cast<long>(malloc_usable_size(block)) : 0; }

void* counted(void* block) {
  bytes += sizeOf(block);
  return block;
}

/// From now on: only what `bytes` gains or loses over a while tells anything.
void count() {
  SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
  SDL_SetMemoryFunctions([](std::size_t size) { return counted(realMalloc(size)); },
                         [](std::size_t count, std::size_t size) { return counted(realCalloc(count, size)); },
                         [](void* block, std::size_t size) {
                           // Read first, because the old block may no longer exist after the call.
                           const long before = sizeOf(block);
                           void* moved = realRealloc(block, size);
                           // A failed realloc leaves the old block alive, so its bytes stay
                           // counted; counted(nullptr) then adds 0.
                           if (moved) bytes -= before;
                           return counted(moved);
                         },
                         [](void* block) {
                           bytes -= sizeOf(block);
                           realFree(block);
                         });
}

}  // namespace sdlHeap

/// Plays through the real mixer into a file.
class Audio : public EngineTest {
 protected:
  Audio() {
    writeAsset("short.wav", steadyWav(kShortFrames));
    writeAsset("long.wav", steadyWav(kStreamedFrames));
  }

  /// The device answers in the next tick.
  void askFor(const char* driver) {
    // SDL reads these variables as it opens the device, so they have to be set before
    // openDevice().
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    audio::openDevice();
  }

  void open(const char* driver) {
    askFor(driver);
    run();
  }

  // For sounds that end by themselves: a loop or a paused sound would keep this waiting forever.
  // The callback refers to a local, which lives until the callback has run.
  static void playToEnd(audio::Id id) {
    ASSERT_NE(id, audio::kNoSound);
    bool finished = false;
    audio::setFinishCallback(id, [&] { finished = true; });
    while (!finished) run();
  }

  // The recording has no header, just 16-bit stereo frames one after another. Call it after
  // audio::shutDown(), when nothing is being written any more.
  Frames recordedFrames() const {
    const std::string bytes = files::read(_recording).value();
    Frames frames(bytes.size() / sizeof(Frame));
    std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(Frame));
    return frames;
  }

  long framesRecordedAt(std::int16_t level) const { return std::ranges::count(recordedFrames(), Frame{level, level}); }

  /// Each stretch of sound between silences.
  std::vector<Frames> soundsRecorded() const {
    // Silence of any length separates two sounds, and at either end it adds nothing: 0 0 A B 0 C
    // gives {A, B} and {C}.
    std::vector<Frames> sounds;
    bool silent = true;
    for (const Frame& frame : recordedFrames()) {
      if (frame == Frame{}) {
        silent = true;
        continue;
      }
      if (silent) sounds.emplace_back();
      silent = false;
      sounds.back().push_back(frame);
    }
    return sounds;
  }

 private:
  std::string _recording = files::getWritablePath() + "recording.raw";
};

// Each sound has a level of its own, 4000, 16000 and 8000, so one recording can be counted for all
// three.
TEST_F(Audio, EachSoundIsHeardWholeAtItsOwnVolumeEvenWhenTheCacheIsEmptied) {
  open("disk");
  playToEnd(audio::play("short.wav", false, 0.25f));
  for (const auto& [file, volume] : {std::pair{"short.wav", 1.0f}, {"long.wav", 0.5f}}) {
    const audio::Id id = audio::play(file, false, volume);
    // The sound has started but not ended; it must keep its samples although the cache lets go of
    // them.
    audio::uncacheAll();
    playToEnd(id);
  }
  audio::shutDown();
  EXPECT_EQ(framesRecordedAt(kLevel / 4), kShortFrames);
  EXPECT_EQ(framesRecordedAt(kLevel), kShortFrames);
  EXPECT_EQ(framesRecordedAt(kLevel / 2), kStreamedFrames);
}

TEST_F(Audio, ASoundWithTheSameTwoChannelsPlaysExactlyAsOneWhoseChannelsDiffer) {
  const Frames same = varyingFrames();
  Frames differing = same;
  // One sample at the very end is enough to make the channels differ. It is never zero, so
  // changing its sign does change it.
  differing.back()[1] *= -1;
  writeAsset("same.wav", wav(same));
  writeAsset("differing.wav", wav(differing));

  open("disk");
  for (const float volume : {1.0f, 0.3f}) {
    // Recorded in this order: same and differing at full volume, then same and differing at 0.3.
    for (const char* file : {"same.wav", "differing.wav"}) playToEnd(audio::play(file, false, volume));
  }
  audio::shutDown();

  const std::vector<Frames> sounds = soundsRecorded();
  ASSERT_EQ(sounds.size(), 4u);
  EXPECT_EQ(sounds[0], same);
  EXPECT_EQ(sounds[1], differing);
  const Frames& soft = sounds[2];
  const Frames& softTwin = sounds[3];
  // The last frames differ by design and are left out. The rest must match to the sample, so both
  // ways of playing have to round the volume alike.
  EXPECT_TRUE(std::equal(soft.begin(), soft.end() - 1, softTwin.begin(), softTwin.end() - 1));
  EXPECT_NE(softTwin.back()[0], softTwin.back()[1]);
}

TEST_F(Audio, ALoopGoesRoundAndResumesExactlyWhereItWasPaused) {
  const Frames same = varyingFrames();
  writeAsset("same.wav", wav(same));
  // Four lengths of 1500 frames, about 136 ms. Zeros mixed into the loop leave its samples as they
  // are.
  writeAsset("clock.wav", wav(Frames(4 * same.size())));  // silence, to wait for while the loop plays or is paused
  const auto wait = [] { playToEnd(audio::play("clock.wav", false, 1)); };

  open("disk");
  // The reference is played at the loop's volume, so that both are scaled alike and can be
  // compared exactly.
  playToEnd(audio::play("same.wav", false, 0.3f));
  const audio::Id loop = audio::play("same.wav", true, 0.3f);
  wait();
  audio::pause(loop);
  wait();
  audio::resume(loop);
  wait();
  audio::stop(loop);
  audio::shutDown();

  const std::vector<Frames> sounds = soundsRecorded();
  // The single play, the loop up to the pause, and the loop from there until it is stopped.
  ASSERT_EQ(sounds.size(), 3u);
  const Frames& once = sounds[0];
  Frames looped = sounds[1];
  looped.insert(looped.end(), sounds[2].begin(), sounds[2].end());
  // The loop runs during two waits of four lengths each, so it must have wrapped several times.
  EXPECT_GT(looped.size(), 3 * once.size());
  Frames loops;
  while (loops.size() < looped.size()) loops.insert(loops.end(), once.begin(), once.end());
  // The single play repeated and cut to length. Had the loop skipped or repeated one frame at the
  // pause or the wrap, everything after it would be out of step.
  loops.resize(looped.size());
  EXPECT_EQ(looped, loops);
}

TEST_F(Audio, ASoundWithTheSameTwoChannelsIsKeptAsOne) {
  constexpr int kFrames = 40'000;
  Frames frames(kFrames, {kLevel, kLevel});
  writeAsset("same.wav", wav(frames));
  frames.back()[1] = 0;
  writeAsset("differing.wav", wav(frames));
  // Before the device opens, so that what the mixer allocates from then on is counted.
  sdlHeap::count();
  open("dummy");

  const auto bytesHeldFor = [](const char* file) {
    const long before = sdlHeap::bytes;
    audio::preload(file, [](bool success) { EXPECT_TRUE(success); });
    run();
    return sdlHeap::bytes - before;
  };
  // 40,000 frames of 4 bytes, 160,000 in all. The file with equal channels must leave less than a
  // tenth of that with SDL.
  constexpr long kStereoBytes = kFrames * sizeof(Frame);
  EXPECT_GE(bytesHeldFor("differing.wav"), kStereoBytes);
  EXPECT_LT(bytesHeldFor("same.wav"), kStereoBytes / 10);  // the clip keeps its one channel itself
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
  // Both were asked for twice, by preload and by play, yet each is listed once.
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
  // The file on disk is now useless, so a later success shows that the decoded copy was used, and
  // a failure that the file was read again.
  writeAsset("changing.wav", "not a sound any more");
  preload();  // decoded already
  run();
  audio::uncacheAll();
  preload();
  run();
  EXPECT_EQ(loaded, (std::vector{true, true, true, false}));
}

TEST_F(Audio, WhatStartsBeforeTheDeviceAnswersGoesOnThereAsItWas) {
  constexpr std::int16_t kPreloadedLevel = kLevel / 8;
  writeAsset("preloaded.wav", wav(Frames(kShortFrames, {kPreloadedLevel, kPreloadedLevel})));
  // Without a tick the device has not answered yet, so everything below starts without it.
  askFor("disk");
  bool preloaded = false;
  audio::preload("preloaded.wav", [&](bool success) { preloaded = success; });
  const audio::Id heard = audio::play("short.wav", true, 0.5f);
  const audio::Id held = audio::play("short.wav", true, 1);
  audio::pause(held);
  const audio::Id hidden = audio::play("short.wav", true, 0.25f);
  // Suspends the three loops at once; `held` is also paused in its own right.
  audio::setSuspended(true);

  // Long enough for the device to play many buffers of whatever is not held.
  const auto listen = [] { SDL_Delay(50); };
  run();
  listen();
  // Stopped while still suspended, so its level of 4000 must not turn up in the recording.
  audio::stop(hidden);
  // Lets `heard` go on, but not `held`, whose level would be 16000.
  audio::setSuspended(false);
  listen();
  audio::stop(heard);
  ASSERT_TRUE(runUntil([&] { return preloaded; }));
  playToEnd(audio::play("preloaded.wav", false, 1));
  audio::shutDown();

  // The loop that was playing, and nothing else until the preloaded sound.
  Frames recorded;
  for (const Frames& sound : soundsRecorded()) recorded.insert(recorded.end(), sound.begin(), sound.end());
  // How long the loop sounded depends on real time, so its length is taken from the recording. The
  // comparison then proves the order and that no other level was heard.
  const long looped = framesRecordedAt(kLevel / 2);
  EXPECT_GT(looped, 0);
  Frames expected(looped, {kLevel / 2, kLevel / 2});
  expected.insert(expected.end(), kShortFrames, {kPreloadedLevel, kPreloadedLevel});
  EXPECT_EQ(recorded, expected);
}

// What was decoded for the silence before the device answered is ready on it before it plays: decoded as it first
// played, on the main thread, it would read the file that has changed since.
TEST_F(Audio, WhatWasDecodedBeforeTheDeviceAnswersIsDecodedForItBeforeItPlays) {
  askFor("disk");
  audio::play("short.wav", false, 1);
  run(3);  // the answer; in lockstep the decoding runs in the next tick, and its outcome lands in the one after
  // Decoding the file anew would now fail, so the next play must find finished samples.
  writeAsset("short.wav", "not a sound any more");
  playToEnd(audio::play("short.wav", false, 1));
  audio::shutDown();
  EXPECT_EQ(framesRecordedAt(kLevel), kShortFrames);
}

TEST_F(Audio, WithoutASoundCardSoundsStillPauseLoopAndFinish) {
  open("no such driver");
  const audio::Id loop = audio::play("short.wav", true, 1);
  const audio::Id held = audio::play("short.wav", false, 1);
  const audio::Id stopped = audio::play("short.wav", false, 1);
  // stop() ends a sound without its finish callback.
  audio::setFinishCallback(stopped, [] { ADD_FAILURE() << "a stopped sound does not finish"; });
  audio::stop(stopped);
  audio::pause(held);
  audio::setSuspended(true);
  // Lifting the suspension must not wake `held`, which was paused by itself.
  audio::setSuspended(false);
  run(120);
  EXPECT_TRUE(audio::isPlaying(loop));
  EXPECT_TRUE(audio::isPaused(held));
  audio::resume(held);
  // No tick passes between resume() and setting the callback, so the end cannot be missed.
  playToEnd(held);
}

}  // namespace

/*
 * Checks the sound helpers by what they leave in the list of playbacks and in the stored settings.
 * Effects and music are kept apart: they have their own switches and volumes, and stopping the
 * effects leaves the tune alone.
 */
#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "game/core/SoundUtils.h"
#include "support/GameTest.h"

namespace {

class Sound : public GameTest {
 protected:
  Sound() {
    // The files are empty, as the tests need them to be found and to end, not to be heard.
    for (const char* name : {"ding.mp3", "first.mp3", "second.mp3"}) writeAsset(name, "");
  }
};

TEST_F(Sound, AnEffectReportsItsEndUnlessSoundIsOff) {
  int finished = 0;
  EXPECT_EQ(SoundUtils::playSound("absent", [&] { ++finished; }), -1);
  EXPECT_EQ(finished, 1) << "at once, when it cannot be played";
  EXPECT_NE(SoundUtils::playSound("ding", [&] { ++finished; }), -1);
  SoundUtils::setSoundOn(false);
  EXPECT_EQ(SoundUtils::playSound("ding", [&] { ++finished; }), -1);
  runSeconds(2);
  // One report came from the missing file and one from the first "ding", which was started before
  // the sound went off. The call made while it was off reports nothing.
  EXPECT_EQ(finished, 2);
}

TEST_F(Sound, OneTunePlaysAtATimeAndOutlastsTheEffects) {
  SoundUtils::playMusic("first", true);
  SoundUtils::playMusic("second", false);
  SoundUtils::playSound("ding");
  SoundUtils::stopAllSounds();
  SoundUtils::setMusicVolume(0.5f);
  const auto playing = engine::audio::getPlaybacks();
  // "second" has replaced "first", and the effect is gone. What remains is not looped, so two
  // seconds see it end.
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(std::pair(playing[0].file, playing[0].volume), std::pair(std::string("second.mp3"), 0.5f));
  runSeconds(2);
  EXPECT_FALSE(SoundUtils::isMusicPlaying());
}

TEST_F(Sound, StoredSettingsAreReadAndOnlyRealVolumesAreStored) {
  engine::settings::setBool("music_on", false);
  engine::settings::setFloat("sound_volume", 0.25f);
  SoundUtils::init();
  // NaN is in the list because it compares false with everything, so a check written as "below 0
  // or above 1" would let it through.
  for (const float volume : {1.5f, -0.1f, NAN}) SoundUtils::setSoundVolume(volume);
  SoundUtils::playMusic("first", true);
  EXPECT_EQ(SoundUtils::getSoundVolume(), 0.25f);
  EXPECT_EQ(engine::settings::getFloat("sound_volume", 1), 0.25f);
  EXPECT_FALSE(SoundUtils::isMusicPlaying());
  // The name is kept although the music is off.
  EXPECT_EQ(SoundUtils::getLastMusic(), "first");
}

TEST_F(Sound, APreloadEndsAtExactlyOneEvenWithAMissingFile) {
  std::vector<int> percents;
  const auto note = [&](float progress) { percents.push_back(static_cast<int>(progress * 100)); };
  SoundUtils::loadList({"ding.mp3", "first.mp3", "absent.mp3"}, note, true);
  run();
  SoundUtils::loadList({}, note, true);
  // The cast cuts off fractions, so 100 needs a progress of at least 1. The missing file still
  // counts as done, and an empty list reports its one 100 without a frame being run.
  EXPECT_EQ(percents, (std::vector{32, 65, 100, 100}));
}

}  // namespace

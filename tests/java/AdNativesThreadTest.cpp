#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <sstream>

#include "JavaVm.h"
#include "engine/scene/Director.h"
#include "engine/threads/MainThread.h"
#include "game/data/SaveManager.h"
#include "playtest/Commands.h"
#include "playtest/Simulation.h"
#include "playtest/State.h"
#include "playtest/ValueText.h"

namespace {

constexpr int kJavaThreads = 8;
constexpr int kVideos = 3;
constexpr int kVideosPerDay = 10;
constexpr int kPatience = 3600;  // frames
// However fast the Java side calls, what waits for a tick stays near what the game's own workers post.
constexpr std::size_t kMostWaiting = 1000;

/// The whole game with real workers, while the threads of a Java VM call every ad native as fast as they can.
class AdNativesThread : public testing::Test {
 protected:
  static JavaVm& java() {
    static JavaVm vm;
    return vm;
  }

  ~AdNativesThread() override {
    if (java().isFlooding()) java().stopFlood();
  }

  /// Playtest commands with semicolons between them.
  void play(const std::string& script) {
    std::istringstream commands(script);
    for (std::string command; std::getline(commands, command, ';');) {
      try {
        playtest::runCommand(*_game, command);
      } catch (const std::exception& error) {
        FAIL() << command << ": " << error.what() << '\n' << playtest::toJson(playtest::readState(*_game));
      }
    }
  }

  bool reaches(const std::string& button) const {
    return playtest::matches(playtest::readState(*_game, "buttons"), '+' + button);
  }

  /// A frame in which every card that comes is counted and closed by hand: the flood has closed its ad already. False
  /// once the queue has grown past the bound, to stop the flood before it takes the machine's memory.
  bool runFrame() {
    _game->run();
    if (engine::Node* card = engine::Director::get().getScene()->getChild("adCard"); card && card != _card) {
      _card = card;
      ++_cards;
    }
    if (reaches("adClose")) play("tap adClose");
    return engine::mainThread::getMostWaiting() < kMostWaiting;
  }

  bool runFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (!runFrame()) return false;
    }
    return true;
  }

  static int videosLeft() { return SaveManager::_singleton->getInt(SaveKey::FreeGemVideos, kVideosPerDay); }

  /// Asks for the free gems' video until that many have paid, answering every question and message on the way.
  bool watchFreeGemVideos(int videos) {
    for (int frame = 0; frame < kPatience && videosLeft() > kVideosPerDay - videos; frame += 10) {
      if (reaches("okButton")) {
        play("tap okButton");
      } else if (reaches("btnWatch")) {
        play("tap btnWatch");
      }
      if (!runFrames(10)) return false;
    }
    return true;
  }

  std::optional<playtest::Simulation> _game{playtest::Options{.threads = true}};
  engine::RefPtr<engine::Node> _card;
  int _cards = 0;
};

TEST_F(AdNativesThread, AFloodFromJavaNeitherGrowsTheQueueNorLosesOrRepeatsAReward) {
  java().startFlood(kJavaThreads);
  ASSERT_TRUE(runFrames(60)) << engine::mainThread::getMostWaiting() << " waiting";
  play("until ready true; stage test-course; until result playing; press right; wait 60; release right");
  play("tap pauseButton; until buttons +btnMenu; tap btnMenu");
  ASSERT_TRUE(runFrames(60));
  play("until top DailyReward; wait 30; tap backButton; until buttons +btnWatch");
  _cards = 0;
  ASSERT_TRUE(watchFreeGemVideos(kVideos));
  const long calls = java().stopFlood();
  ASSERT_TRUE(runFrames(60));

  EXPECT_EQ(videosLeft(), kVideosPerDay - kVideos);
  EXPECT_EQ(_cards, kVideos) << "each video shown pays once, and only once";
  EXPECT_LT(engine::mainThread::getMostWaiting(), kMostWaiting);
  std::cout << calls << " calls from Java, at most " << engine::mainThread::getMostWaiting() << " waiting at once\n";

  // The game goes while they still call.
  java().startFlood(kJavaThreads);
  _card = nullptr;
  _game.reset();
  java().stopFlood();
}

}  // namespace

// The game in its real window, with real threads. It says when it reaches each point, and prints what it times itself.
// With a zone and a stage it goes on to play that stage.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "desktop/Desktop.h"
#include "game/core/BroadcastEvent.h"
#include "game/level/GameLayer.h"
#include "game/stages/StageManager.h"
#include "game/ui/Navigation.h"
#include "playtest/StageEntry.h"

namespace {

constexpr int kPlayedFrames = 600;
constexpr int kFramesPerJump = 50;
constexpr int kMenuFrames = 30;

void say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

template <typename Work>
double measureSeconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void runAndJump(Desktop& desktop) {
  desktop.getKeys().setHeld(GameKey::Right, true);
  for (int frame = 0; frame < kPlayedFrames; ++frame) {
    desktop.getKeys().setHeld(GameKey::Jump, frame % kFramesPerJump == 0);
    desktop.runFrame();
  }
}

void playStage(Desktop& desktop, int zone, int stage) {
  navigation::openStageMap();
  for (int frame = 0; frame < kMenuFrames; ++frame) desktop.runFrame();
  StageManager::_singleton->currentZone = zone - 1;
  StageManager::_singleton->currentStage = stage - 1;
  say(format("load %f", measureSeconds([&] {
               navigation::startStage();
               while (!GameLayer::find()) desktop.runFrame();
             })));

  for (int life = 0; life < 3; ++life) broadcast(events::kLifeUp);  // so that no popup interrupts
  say(format("fps %f", kPlayedFrames / measureSeconds([&] { runAndJump(desktop); })));
  say(format("respawn %f", measureSeconds([] {
               broadcast(events::kPlayerDead);
               engine::drainReleasePool();
             })));
}

}  // namespace

int main(int argc, char** argv) {
  Desktop desktop({1280, 720});
  desktop.runFrame();
  say("first_frame");
  while (!playtest::isStartedUp()) desktop.runFrame();
  say("ready");
  if (argc == 3) playStage(desktop, std::atoi(argv[1]), std::atoi(argv[2]));
  say("finished");
  std::getchar();  // stays until its memory has been read
}

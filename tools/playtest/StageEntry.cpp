/*
 * Brings the game from wherever it is to the start of a chosen stage. enterStage waits for loading
 * to finish, settles the stage id, then shows a loading layer whose callback launches the stage,
 * and waits again. A map that is named rather than numbered is copied into the scratch assets
 * under the path of the first stage, so the game loads it as that one.
 */
#include "playtest/StageEntry.h"

#include <filesystem>

#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "game/app/StartLayer.h"
#include "game/core/SoundUtils.h"
#include "game/data/Milestones.h"
#include "game/level/StageLauncher.h"
#include "game/level/StageProgress.h"
#include "game/stages/StageManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/LoadingLayer.h"
#include "playtest/Simulation.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

constexpr int kLoadingPatience = 3600;  // frames

std::optional<StageId> parseStage(std::string_view name) {
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // Text that is no number becomes 0, which the range check below refuses, since names count from
  // 1: 2-3 gives {1, 2}, while 0-3 and x-3 give nothing.
  const int zone = parseNumber<int>(name.substr(0, dash)).value_or(0);
  const int stage = parseNumber<int>(name.substr(dash + 1)).value_or(0);
  const bool exists =
      zone >= 1 && zone <= StageManager::kZoneCount && stage >= 1 && stage <= StageManager::kStagesPerZone;
  return exists ? std::optional(StageId{zone - 1, stage - 1}) : std::nullopt;
}

StageId chooseStage(Simulation& simulation, const std::string& name) {
  static std::filesystem::path standIn;
  // The copy from an earlier call has to go first: it would hide the real first stage, and
  // copy_file fails when its target exists.
  if (!standIn.empty()) std::filesystem::remove(standIn);
  if (const auto id = parseStage(name)) return *id;

  const std::string map = engine::files::resolve("maps/" + name + ".tmx");
  if (map.empty()) throw badScript("there is no stage " + name);
  standIn = std::filesystem::path(simulation.getScratchAssets()) / StageManager::getMapPath(0, 0);
  std::filesystem::create_directories(standIn.parent_path());
  std::filesystem::copy_file(map, standIn);
  return {};
}

void finishLoading(Simulation& simulation) {
  // isStartedUp is also true when something other than the title is on top, so a loading layer has
  // to be ruled out separately.
  const auto isLoaded = [] { return isStartedUp() && !dynamic_cast<LoadingLayer*>(layers().getTopLayer()); };
  if (!simulation.runUntil(isLoaded, kLoadingPatience)) throw unmet("the game is still loading");
}

}  // namespace

bool isStartedUp() {
  const auto* title = dynamic_cast<const StartLayer*>(layers().getTopLayer());
  return !title || title->isReady();
}

void enterStage(Simulation& simulation, const std::string& name) {
  finishLoading(simulation);
  const StageId id = chooseStage(simulation, name);
  if (Milestones::isTutorial()) Milestones::setTutorialLevel(Milestones::kSkipped);
  StageManager::_singleton->currentZone = id.zone;
  StageManager::_singleton->currentStage = id.stage;
  simulation.getKeys().reset();
  LoadingLayer::show(LoadingType::Game, [seed = simulation.getOptions().seed] {
    SoundUtils::stopMusic();
    engine::random::seed(seed);  // whatever was drawn on the way here
    launchStage();
  });
  finishLoading(simulation);
}

}  // namespace playtest

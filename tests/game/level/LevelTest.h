#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/files/Files.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/InventoryManager.h"
#include "game/level/GameLayer.h"
#include "game/ui/LayerManager.h"
#include "playtest/Commands.h"
#include "playtest/Simulation.h"
#include "playtest/State.h"
#include "playtest/ValueText.h"

/// The whole game, started up, for tests that mix a player's script with events that would be slow to play for.
class LevelTest : public testing::Test {
 protected:
  LevelTest() { play("until ready true"); }

  /// Playtest commands with semicolons between them. The first that fails ends the test.
  void play(const std::string& script) {
    std::istringstream commands(script);
    for (std::string command; std::getline(commands, command, ';');) {
      try {
        playtest::runCommand(_game, command);
      } catch (const std::exception& error) {
        throw std::runtime_error(command + ": " + error.what() + '\n' + playtest::toJson(playtest::readState(_game)));
      }
    }
  }

  float number(const std::string& key) const { return playtest::readState(_game, key).asFloat(); }
  static GameLayer& stage() { return *GameLayer::find(); }

  template <typename T = Node>
  static T& onTop(std::string_view name) {
    return *layers().getTopLayer()->require<T>(name);
  }

  static void give(GameItemType item, int count) { InventoryManager::_singleton->addItem(item, count); }
  static int owned(GameItemType item) { return InventoryManager::_singleton->getGameItemByType(item).count; }
  static void score(int points) { broadcast(events::kUpdateScore, ValueMap{{"score", points}}); }

  /// Lays a file over the shipped assets.
  void writeAsset(const std::string& name, std::string_view text) {
    const std::filesystem::path path = std::filesystem::path(_game.getScratchAssets()) / name;
    std::filesystem::create_directories(path.parent_path());
    engine::files::writeAtomically(path, text);
  }

  playtest::Simulation _game{{}};
};

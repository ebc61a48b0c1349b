#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/Director.h"

/// A running, empty scene with a data folder of its own, a fixed date and seed, and workers in lockstep.
///
/// The engine is process-wide and does not start twice, so run tests through CTest, which gives each its own process.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  static engine::Director& director() { return engine::Director::get(); }
  static engine::Scene* scene() { return director().getScene(); }

  static void run(int ticks = 1);
  static void runSeconds(float seconds);
  /// False if the condition did not hold within the limit.
  static bool runUntil(const std::function<bool()>& condition, int maxTicks = 600);

  /// One event of one finger, and the tick that delivers it.
  static void touch(engine::TouchPhase phase, engine::Vec2 location, int id = 0);
  static void tap(engine::Vec2 location);

  /// Writes a file that is found before any shipped asset of that name, and returns its path.
  std::string writeAsset(const std::string& name, std::string_view bytes) const;

 private:
  std::string _folder;
};

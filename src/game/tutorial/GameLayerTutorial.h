#pragma once

#include "game/data/Milestones.h"
#include "game/level/GameLayer.h"

/// The first stage as a new player meets it: with its lessons, the direction pad, endless lives and no time-out. Once
/// the tutorial is skipped it plays on as an ordinary stage.
class GameLayerTutorial : public GameLayer {
 public:
  static int getTutorialLevel() { return Milestones::getTutorialLevel(); }
  static void setTutorialLevel(int level) { Milestones::setTutorialLevel(level); }
  static bool isTutorial() { return Milestones::isTutorial(); }

  GameLayerTutorial() { _controlType = ControlType::Dpad; }

  bool init();
  void update(float dt) override;

  /// Halts the hero, who would otherwise walk on by himself afterwards, and freezes the stage under a new step. Without
  /// a step, which may be one that could not be built, the stage goes on.
  void pauseFor(const std::function<BaseLayer*()>& newStep);

 protected:
  void newTileMapObject(const Value& object, int zOrder) override;
  void updateTime(float dt) override;
  void onPlayerDead(const Value& payload) override;
  void showCompletedDialog() override;
  void respawn() override;

 private:
  void addShell(const Value& object, int zOrder);
  void addTutorialPoint(const Value& object);
  void watchHero(const PlayerState& hero);
  /// Runs `show` after the delay, or later if something covers the stage then.
  void scheduleStep(float delay, const std::function<void()>& show);

  bool _fireStepShown = false;
  bool _kickStepShown = false;
};

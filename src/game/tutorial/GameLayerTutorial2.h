#pragma once

#include "game/level/GameLayer.h"

/// The second stage as the tutorial starts it: an ordinary stage that opens with the lessons of the bag.
class GameLayerTutorial2 : public GameLayer {
 public:
  static constexpr int kZone = 0;
  static constexpr int kStage = 1;

  bool init();
};

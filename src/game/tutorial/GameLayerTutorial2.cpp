#include "game/tutorial/GameLayerTutorial2.h"

#include "engine/actions/Actions.h"
#include "game/stages/StageManager.h"
#include "game/tutorial/BagSteps.h"
#include "game/ui/LayerManager.h"

bool GameLayerTutorial2::init() {
  StageManager::_singleton->currentZone = kZone;
  StageManager::_singleton->currentStage = kStage;
  if (!GameLayer::init()) return false;
  // With nothing in it the bag is hidden, and a lesson on it would point at nothing.
  const bool hasBag = require("bagBtn")->isShown();
  if (hasBag) runAction(act::call([] { layers().pushLayer(create<GameTutorialStep16>(), true); }));
  return true;
}

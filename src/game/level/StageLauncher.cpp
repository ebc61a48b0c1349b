/*
 * Swaps in a freshly made stage scene, and turns an exception on the way into a return to the
 * stage map. Both the making of the scene and its handover to the layer stack lie inside the try
 * block, so a failure in either ends in abandonStage.
 */
#include "game/level/StageLauncher.h"

#include "engine/base/Diagnostics.h"
#include "game/components/BaseComponent.h"
#include "game/data/Texts.h"
#include "game/level/GameLayer.h"
#include "game/stages/StageManager.h"
#include "game/ui/DialogLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/LoadingLayer.h"
#include "game/ui/Navigation.h"

namespace {
void abandonStage(const std::exception& error) {
  const StageManager& stages = *StageManager::_singleton;
  engine::diagnostics::warn(StageManager::getMapPath(stages.currentZone, stages.currentStage) + ": " + error.what());
  // Opening the batch afresh drops the components of the half-built stage.
  BaseComponent::startMapInit();
  BaseComponent::endMapInit();
  LoadingLayer::show(LoadingType::Menu, [] {
    // The map has to be opened before the dialog is pushed, so that the message lies on top of it.
    navigation::openStageMap();
    layers().pushLayer(create<DialogLayer>(localized("stage_load_failed")), false);
  });
}
}  // namespace

void launchStage() { launchStage(create<GameLayer>); }

void launchStage(const std::function<GameLayer*()>& newScene) {
  try {
    layers().setLayer(newScene());
  } catch (const std::exception& error) {
    abandonStage(error);
  }
}

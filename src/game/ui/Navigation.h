#pragma once

#include <functional>

class BaseLayer;

/// The roads to screens that are defined in later folders than their callers. app/ supplies them.
namespace navigation {

/// New screens for the menu shell; the shop opens on its gold tab.
BaseLayer* newHomeScreen();
BaseLayer* newShopScreen();
/// `onClosed` runs as the popup leaves the scene, and must leave the layer stack alone.
BaseLayer* newRatePopup(std::function<void()> onClosed);

/// Each makes a new menu shell the whole stack. Coming from a stage, call them through LoadingLayer::show().
void openHome();
void openShop();
/// Shows the current zone, and returns the map.
BaseLayer* openStageMap();
/// The hero walks to the stage and its popup opens. Both count from 0.
void openStageMapAt(int zone, int stage);

/// Loads the current stage behind the loading screen, and plays it.
void startStage();
/// The same for the first tutorial stage.
void startTutorial();

/// The lessons that the stage popup brings up: its item slots, the pack to buy in the shop, and its play button.
void showItemSlotLesson();
bool isItemSlotLessonOnTop();
void showShopLesson(BaseLayer* shop);
void showPlayLesson();

}  // namespace navigation

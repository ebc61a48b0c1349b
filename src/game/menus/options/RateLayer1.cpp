/*
 * Lights the stars up to the tapped one, then branches: five lead to the store after a short
 * pause, while fewer go to the parent popup, which turns to its other page.
 */
#include "game/menus/options/RateLayer1.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Widget.h"
#include "game/menus/options/RateLayer.h"
#include "game/services/DeviceServices.h"
#include "game/ui/LayerManager.h"

namespace {
constexpr float kStoreDelay = 0.1f;  // seconds in which to see the fifth star light up
}

bool RateLayer1::init() {
  BaseLayer::init();
  onClick("closeBtn", [] { layers().popLayer(); });
  for (int number = 1; number <= kStarCount; ++number) addStar(number);
  return true;
}

bool RateLayer1::onBackPressed() {
  layers().popLayer();
  return true;
}

void RateLayer1::setSelectStar(int stars) {
  _selectedStars = stars;
  // With 3 stars, indexes 0 to 2 show while 3 and 4 hide.
  for (int index = 0; index < kStarCount; ++index) _starImages[index]->setVisible(index < stars);
}

void RateLayer1::selectStarHandler(int stars) {
  setSelectStar(stars);
  if (stars == kStarCount) return leaveForStore();
  if (auto* popup = dynamic_cast<RateLayer*>(getParent())) popup->selectLayer(RateLayer::kReasonsPage, stars);
}

void RateLayer1::addStar(int number) {
  Node* image = require(format("ic_star_%d", number));
  image->setVisible(false);
  _starImages.push_back(image);

  const Rect box = image->getBoundingBox();
  // The star image starts hidden, so the tap area is a node of its own that is there while the
  // star is unlit.
  auto* area = require("popupNode")->createChild<engine::Widget>(Size{box.width, box.height});
  area->setName(format("btnStar%d", number));
  area->setPosition(box.center());
  area->setOnClick([this, number] { selectStarHandler(number); });
  _starButtons.push_back(area);
}

void RateLayer1::leaveForStore() {
  // Another tap during the delay would otherwise queue a second trip to the store and pop one more
  // layer.
  for (engine::Widget* area : _starButtons) area->setEnabled(false);
  runAction(act::after(kStoreDelay, [] {
    pelmora::common::showAppInStore();
    layers().popLayer();
  }));
}

/*
 * Wires the four buttons of the popup after a loss through the base class, which reports each
 * choice before it leaves, and gives each button an icon beside its title.
 */
#include "game/level/popups/FailureDialog.h"

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/ui/Navigation.h"

namespace {
constexpr Vec2 kShopIcon{59, 68};
constexpr Vec2 kReplayIcon{43, 50};
constexpr Vec2 kHomeIcon{22, 38};
constexpr Vec2 kMapIcon{38, 40};
constexpr float kTitleGap = 10;
}  // namespace

bool FailureDialog::init() {
  if (!BaseLayer::init()) return false;
  addButtonIcon(offerReplay("btnReplay"), "failure_ic_replay", kReplayIcon);
  addButtonIcon(offerMenu("btnShop", Choice::Shop, navigation::openShop), "failure_ic_shop", kShopIcon);
  addButtonIcon(offerMenu("btnHome", Choice::Home, navigation::openHome), "failure_ic_home", kHomeIcon);
  addButtonIcon(offerMenu("btnMap", Choice::Map, navigation::openStageMap), "failure_ic_map", kMapIcon);
  return true;
}

void FailureDialog::addButtonIcon(engine::Button* button, std::string_view picture, Vec2 point) {
  Node* icon = create<engine::Sprite>(picture);
  icon->setPosition(point);
  button->addChild(icon, 1);
  if (Node* title = button->getTitle()) {
    // The title is placed by its middle, hence the half width: with the icon's right edge at 80
    // and a title 60 wide, x is 80 + 10 + 30 = 120.
    title->setPositionX(icon->getBoundingBox().maxX() + kTitleGap + button->getTitleWidth() / 2);
  }
}

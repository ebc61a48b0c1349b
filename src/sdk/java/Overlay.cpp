/*
 * Shows the banner and toasts as nodes of the current scene, placed in front by the z-order of
 * their depth. No pointer to them is kept here: the banner is found again by its name, and a toast
 * takes itself away when its actions end.
 */
#include "sdk/java/Overlay.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace sdk::java {
namespace {

using namespace engine;

constexpr const char* kBannerName = "adBanner";
constexpr Vec2 kBottomMiddle{0.5f, 0};

constexpr float kToastHeight = 110;
constexpr float kToastFontSize = 30;
constexpr float kToastOutline = 4;
constexpr Color kToastOutlineColor = Color::fromRgb(0x3a1c2a);
constexpr float kToastSeconds = 2;
constexpr float kToastFadeSeconds = 0.3f;

}  // namespace

// Without a scene the node is left unattached, and only the result tells the caller.
bool addOverlay(Node* node, OverlayDepth depth) {
  Scene* scene = Director::get().getScene();
  if (!scene) return false;
  node->setZOrder(static_cast<int>(depth));
  scene->addChild(node);
  return true;
}

void showBannerCard() {
  auto* banner = create<Sprite>("images/ad_banner.png");
  banner->setName(kBannerName);
  banner->setAnchorPoint(kBottomMiddle);
  banner->setPositionX(winSize().width / 2);
  addOverlay(banner, OverlayDepth::Banner);
}

void hideBannerCard() {
  const Scene* scene = Director::get().getScene();
  if (Node* banner = scene ? scene->getChild(kBannerName) : nullptr) banner->removeFromParent();
}

void showToast(const std::string& text) {
  auto* toast = create<Label>(text, kOverlayFont, kToastFontSize);
  toast->setOutline(kToastOutlineColor, kToastOutline);
  toast->setPosition({winSize().width / 2, kToastHeight});
  // The toast stands for 2 seconds and fades over 0.3; removal comes last, as it ends the node's
  // stay in the scene.
  toast->runAction(act::sequence(act::delay(kToastSeconds), act::fadeOut(kToastFadeSeconds), act::removeSelf()));
  addOverlay(toast, OverlayDepth::Toast);
}

}  // namespace sdk::java

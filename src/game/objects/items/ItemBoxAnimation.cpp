/*
 * Dresses the node of an item box in a tile view, made from an image or a spine, with an optional
 * coin animation hidden behind it. A bump plays once and returns to idle unless the box has been
 * emptied, and the coin shows only while its leap plays.
 */
#include "game/objects/items/ItemBoxAnimation.h"

#include "game/components/ConfigComponent.h"
#include "game/components/SpineComponent.h"
#include "game/objects/TileView.h"

namespace {
constexpr int kBehindBox = -1;
}

void ItemBoxAnimation::lazyInit() {
  const auto* config = sibling<ConfigComponent>();
  const Size size = config->getTileSize();
  Node* box = getOwner();
  box->setContentSize(size);
  box->setAnchorPoint(anchor::kMiddle);

  _tileView = box->createChild<TileView>(size);
  _tileView->setAnchorPoint({});
  _image = config->getString("image");
  if (!_image.empty()) _tileView->initImage(_image + "_enable");
  _tileView->initSpine(config->getString("spine"));
  _tileView->idle();

  _coinAnimation = SpineComponent::newAnim("coin");
  if (!_coinAnimation) return;
  _coinAnimation->setPosition(size.center());
  _coinAnimation->setVisible(false);
  box->addChild(_coinAnimation, kBehindBox);
}

void ItemBoxAnimation::setDisable() {
  _emptied = true;
  // The image is swapped only where "deactive" cannot be played: an image named "box" then changes
  // from "box_enable" to "box_disable".
  if (!_tileView->setAnimation("deactive", false) && !_image.empty()) _tileView->setImage(_image + "_disable");
}

void ItemBoxAnimation::onHitPlayer() {
  _tileView->setAnimation("deactive2", false, [this] {
    // The box may be emptied while the bump still plays, and idling then would undo the disabled
    // look.
    if (!_emptied) _tileView->idle();
  });
}

void ItemBoxAnimation::earnCoin() {
  skeleton::TrackEntry* leap = _coinAnimation ? _coinAnimation->setAnimation(0, "eat2", false) : nullptr;
  if (!leap) return;
  _coinAnimation->setVisible(true);
  leap->setCompleteListener([coin = _coinAnimation] { coin->setVisible(false); });
}

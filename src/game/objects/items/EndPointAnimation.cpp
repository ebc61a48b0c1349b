#include "game/objects/items/EndPointAnimation.h"

#include "engine/nodes/Sprite.h"

namespace {
constexpr Vec2 kPictureOffset{-40, 0};  // the banner flies to the left, so the pole is right of the picture's middle
}

void EndPointAnimation::lazyInit() {
  auto* pole = getOwner()->createChild<engine::Sprite>("endpoint_pole");
  pole->setAnchorPoint({0.5f, 0});
  pole->setPosition(kPictureOffset);
}

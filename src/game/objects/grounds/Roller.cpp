/*
 * Turns a centred child sprite in proportion to the rope that passes, and leaves the node itself
 * unturned.
 */
#include "game/objects/grounds/Roller.h"

#include "engine/nodes/Sprite.h"

namespace {
constexpr float kSpeedFactor = 3.1416f;  // degrees for each px of rope
constexpr float kFullTurn = 360;
}  // namespace

Roller::Roller(std::string_view frameName, float speedFactor)
    : _sprite(createChild<engine::Sprite>(frameName)), _speedFactor(speedFactor > 0 ? speedFactor : kSpeedFactor) {
  setContentSize(_sprite->getContentSize());
  setAnchorPoint(anchor::kMiddle);
  _sprite->setPosition(getContentSize().center());
}

void Roller::scroll(float distance) {
  // The remainder keeps the angle within one turn, however long it runs: from 300 degrees, 100 px
  // at the default factor lead to 614.16, kept as 254.16.
  _sprite->setRotation(std::fmod(_sprite->getRotation() + _speedFactor * distance * _direction, kFullTurn));
}

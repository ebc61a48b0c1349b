/*
 * Lays two pictures over each other and shows one at a time. The visibility of the active picture
 * is itself the state that isActive reads, so there is no separate flag to keep in step.
 */
#include "game/level/controls/ControlArrow.h"

#include "engine/nodes/Sprite.h"

ControlArrow::ControlArrow(std::string_view normalPicture, std::string_view activePicture)
    : _normal(createChild<engine::Sprite>(normalPicture)), _active(createChild<engine::Sprite>(activePicture)) {
  setAnchorPoint(anchor::kMiddle);
  Node::setContentSize(_normal->getContentSize());
  _normal->setPosition(getContentSize().center());
  _active->setPosition(getContentSize().center());
  _active->setVisible(false);
}

void ControlArrow::aim(const Heading& heading, Vec2 centre, float distance) {
  // The middle anchor makes this the arrow's middle: Left, 78 from (150, 150), lands on (72, 150).
  setPosition(centre + heading.unit * distance);
  setRotation(heading.rotation);
}

void ControlArrow::setTouchStatus(bool active) {
  _normal->setVisible(!active);
  _active->setVisible(active);
}

bool ControlArrow::isActive() const { return _active->isVisible(); }

void ControlArrow::setGreyscale(bool greyscale) { _normal->setGreyscale(greyscale); }

/*
 * Runs an analogue stick whose knob follows one finger and whose lean is turned into four-way
 * movement events. A touch picks a mode by its distance from the centre, moves shift the knob by
 * the finger's steps, and the end of the touch clears both axes and returns the stick to its home.
 * Both axes are worked out from the knob's offset, and an event goes out when the sign of an axis
 * changes.
 */
#include "game/level/controls/GameControllerView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "game/core/EventManager.h"
#include "game/level/controls/GameControllerAnalogNavItem.h"

namespace {
constexpr float kDeadZone = 65;
constexpr float kBaseRadius = 150;
constexpr float kMoveThreshold = 10;
constexpr float kArrowDistance = 108;
constexpr float kKnobReturnSeconds = 0.05f;
}  // namespace

GameControllerView::GameControllerView() {
  setAnchorPoint(anchor::kMiddle);
  initView();
  addTouchListener({.onBegan = std::bind_front(&GameControllerView::onTouchBegan, this),
                    .onMoved = std::bind_front(&GameControllerView::onTouchMoved, this),
                    .onEnded = std::bind_front(&GameControllerView::onTouchEnded, this),
                    .onCancelled = std::bind_front(&GameControllerView::onTouchEnded, this)});
}

void GameControllerView::initView() {
  Node* base = createChild<engine::Sprite>("ingame_analog_bg");
  Node::setContentSize(base->getContentSize());
  base->setPosition(getCentre());

  _knob = create<engine::Sprite>("ingame_analog");
  _knob->setPosition(getCentre());
  addChild(_knob, 1);

  for (const Heading& heading : kHeadings) {
    auto* arrow = createChild<GameControllerAnalogNavItem>();
    arrow->aim(heading, getCentre(), kArrowDistance);
    _arrows[heading.direction] = arrow;
  }
}

// The finger, if there was one, has been cancelled by now.
void GameControllerView::onExit() {
  // Ending the touch started the knob's glide home; it is cut short here and the knob put straight
  // at its goal.
  _knob->stopAllActions();
  _knob->setPosition(getCentre());
}

void GameControllerView::setEnable(bool enabled) {
  _enabled = enabled;
  setVisible(enabled);
}

bool GameControllerView::onTouchBegan(const engine::Touch& touch) {
  // One finger at a time, and only from the left half of the window.
  if (!_enabled || !testVisible() || _touching || touch.location.x > engine::winSize().center().x) return false;
  _touching = true;
  _knob->stopAllActions();

  Vec2 offset = toNodeSpace(touch.location) - getCentre();
  const float distance = offset.length();
  // Within 65 of the centre a touch gives no direction yet; it must first travel more than 10 from
  // where it began.
  _moved = distance > kDeadZone;
  if (!_moved) {
    _touchMode = TouchMode::NearCentre;
    return true;
  }

  if (distance > kBaseRadius) {  // the stick comes to meet the finger
    _touchMode = TouchMode::BeyondBase;
    // A touch 250 to the right moves the stick by 100, which leaves the finger 150 from the
    // centre, on the rim.
    const Vec2 shift = offset.normalized() * (distance - kBaseRadius);
    setPosition(getPosition() + shift);
    offset -= shift;
  } else {
    _touchMode = TouchMode::OnBase;
    offset = withinTravel(offset);
  }
  _knob->setPosition(getCentre() + offset);
  onUpdateButton(offset);
  return true;
}

void GameControllerView::onTouchMoved(const engine::Touch& touch) {
  if (_touchMode == TouchMode::NearCentre && !_moved) {
    _moved = touch.location.distance(touch.startLocation) > kMoveThreshold;
  }
  // The knob moves by the finger's steps rather than jumping to the finger. As it is held back at
  // every step, it turns round at once: with a travel of 150, a knob at 140 goes to 150 on a step
  // of +30, then to 120 on a step of -30.
  const Vec2 step = toNodeSpace(touch.location) - toNodeSpace(touch.previousLocation);
  const Vec2 offset = withinTravel(_knob->getPosition() + step - getCentre());
  _knob->setPosition(getCentre() + offset);
  if (_moved) onUpdateButton(offset);
}

void GameControllerView::onTouchEnded(const engine::Touch&) {
  _knob->stopAllActions();
  _knob->runAction(act::moveTo(kKnobReturnSeconds, getCentre()));
  setLeftRight(0);
  setDownUp(0);
  setPosition(_home);
  _touching = false;
  _touchMode = TouchMode::None;
}

void GameControllerView::onUpdateButton(Vec2 offset) {
  onUpdateMoveLeftRight(offset);
  onUpdateMoveDownUp(offset);
}

void GameControllerView::onUpdateMoveLeftRight(Vec2 offset) {
  // The difference of the two tests is -1, 0 or 1. An offset of (30, 10) gives 1 here and 0 for
  // the vertical axis; an exact diagonal such as (20, 20) gives 0 for both.
  setLeftRight(pointsTo(offset, Direction::Right) - pointsTo(offset, Direction::Left));
}

void GameControllerView::onUpdateMoveDownUp(Vec2 offset) {
  setDownUp(pointsTo(offset, Direction::Up) - pointsTo(offset, Direction::Down));
}

void GameControllerView::lean(int& axis, int sign, Direction negative, Direction positive) {
  // Without this check, every small movement of the finger would send the event again.
  if (std::exchange(axis, sign) == sign) return;
  _arrows[negative]->setTouchStatus(sign < 0);
  _arrows[positive]->setTouchStatus(sign > 0);
  // For 0 the positive heading serves both sides, since the two arrows of an axis share one
  // release event. A swing from -1 to 1 sends the new press with no release in between.
  const Heading& heading = headingOf(sign < 0 ? negative : positive);
  EventManager::_singleton->sendEvent(sign == 0 ? heading.releaseEvent : heading.pressEvent);
}

Vec2 GameControllerView::withinTravel(Vec2 offset) const {
  // The travel is the mean of half the width and half the height. A longer offset is shortened to
  // it and keeps its direction.
  const float travel = (getCentre().x + getCentre().y) / 2;
  return offset.length() > travel ? offset.normalized() * travel : offset;
}

/*
 * Turns touches on a stage's buttons into events sent through EventManager, and puts either the
 * pad or the stick under the layout's control node. The constructor wires the buttons and hides
 * kick and fire; from then on update() picks which one of fire, kick and hold is on show. Those
 * three send the same Action event, so the choice changes what the player sees and may press, not
 * the message.
 */
#include "game/level/controls/StageControls.h"

#include <optional>

#include "game/core/EventManager.h"
#include "game/level/controls/GameControllerDpad.h"
#include "game/level/controls/GameControllerView.h"
#include "game/player/PlayerState.h"
#include "game/ui/BaseButton.h"
#include "game/ui/BaseLayer.h"
#include "game/ui/UIElement.h"

using engine::TouchPhase;

namespace {
constexpr Vec2 kDpadPosition{156, 128};
constexpr Vec2 kStickOffset{4, 32};

engine::Button* wire(const BaseLayer& stage, const char* name, EventId onPress, std::optional<EventId> onRelease = {}) {
  auto* button = stage.require<BaseButton>(name);
  button->setExclusiveTouch(false);  // or holding run would refuse a jump
  button->setOnTouch([onPress, onRelease](TouchPhase phase) {
    if (phase == TouchPhase::Began) {
      EventManager::_singleton->sendEvent(onPress);
    } else if (phase != TouchPhase::Moved && onRelease) {
      // Each phase but Began and Moved counts as the release, so a run also stops when its touch
      // ends in some way other than a lifted finger.
      EventManager::_singleton->sendEvent(*onRelease);
    }
  });
  return button;
}
}  // namespace

StageControls::StageControls(const BaseLayer& stage, ControlType type)
    : _controlNode(stage.require("controlNode")),
      _spinButton(wire(stage, "spinButton", EventId::Spin)),
      _holdButton(wire(stage, "holdButton", EventId::Action)),
      _kickButton(wire(stage, "kickButton", EventId::Action)),
      _fireButton(wire(stage, "fireButton", EventId::Action)) {
  wire(stage, "jumpButton", EventId::Jump);
  wire(stage, "runButton", EventId::RunStart, EventId::RunStop);
  _kickButton->setVisible(false);
  _fireButton->setVisible(false);
  addDirectionControl(type);
}

void StageControls::addDirectionControl(ControlType type) {
  Vec2 position = kDpadPosition;
  UIElement::applyLayoutGravity(kDpadPosition, position, UILayoutGravity::Auto);
  UIElement::applyLayoutGravity(kDpadPosition, position, UILayoutGravity::Bottom);
  if (type == ControlType::Dpad) {
    _dpad = create<GameControllerDpad>();
    _dpad->setPosition(position);
    _controlNode->addChild(_dpad, 0, kDpadName);
  } else {
    Node* stick = create<GameControllerView>();
    stick->setPosition(position + kStickOffset);
    _controlNode->addChild(stick, 0, kStickName);
  }
}

void StageControls::update(const PlayerState& hero) {
  const bool fires = hero.getForm() == PlayerForm::Flower;
  // The flower form wins over the grab: a Flower hero with a grabbing hand gets fires true, kicks
  // false and holds false. Exactly one of the three is true in each case.
  const bool kicks = !fires && hero.getHandState() == HandState::Grab;
  const bool holds = !fires && !kicks;
  _fireButton->setVisible(fires);
  _kickButton->setVisible(kicks);
  _holdButton->setVisible(holds);
  _spinButton->setEnabled(!kicks);
  if (fires) _fireButton->setEnabled(hero.getState() != State::Climb);
  if (holds) _holdButton->setEnabled(hero.canHoldItem());
  if (_dpad) _dpad->setButtonUpEnable(hero.canClimbLadder());
}

/*
 * Turns input events into calls on the hero's physics and state. It attaches to the event manager
 * on construction, and finds its siblings only later in lazyInit(). Movement events set a
 * direction that holds until the matching stop event, while jumping, spinning and the action are
 * single calls.
 */
#include "game/player/PlayerControllerComponent.h"

#include "game/core/EventManager.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
// The loops below run from id 0 to Spin, so an id placed after Spin would never be attached.
constexpr int kEventCount = static_cast<int>(EventId::Spin) + 1;
}

PlayerControllerComponent::PlayerControllerComponent() {
  for (int id = 0; id < kEventCount; ++id) EventManager::_singleton->attachEvent(static_cast<EventId>(id), *this);
}

void PlayerControllerComponent::stopListening() {
  // The event manager may already be gone when this is called, and then there is nothing to detach
  // from.
  if (!EventManager::_singleton) return;
  for (int id = 0; id < kEventCount; ++id) EventManager::_singleton->detachEvent(static_cast<EventId>(id), *this);
}

void PlayerControllerComponent::lazyInit() {
  _physics = sibling<PlayerPhysics>();
  _state = sibling<PlayerState>();
  _animation = sibling<PlayerAnimation>();
}

void PlayerControllerComponent::handleEvent(pel::Event* event) {
  // A dying hero heeds the controls no more: a press would still throw what he carries.
  if (!isEnabled() || !_state || !_physics || _state->isDead()) return;
  switch (event->getId()) {
    case EventId::MoveRight:
      return _physics->setMove(1);
    case EventId::MoveLeft:
      return _physics->setMove(-1);
    case EventId::MoveStop:
      return _physics->setMove(0);
    case EventId::MoveUp:
      return _physics->setClimb(1);
    case EventId::MoveDown:
      return _physics->setClimb(-1);
    case EventId::MoveStopVertical:
      return _physics->setClimb(0);
    case EventId::Jump:
      _physics->jump(false);
      return;
    case EventId::Action:
      return doAction();
    case EventId::RunStart:
      return _physics->run(true);
    case EventId::RunStop:
      return _physics->run(false);
    case EventId::Spin:
      return _physics->spinJump();
  }
}

void PlayerControllerComponent::doAction() {
  if (!_animation) return;
  // One button serves two purposes: the Flower form attacks, and every other form takes hold of an
  // item.
  if (_animation->getForm() == PlayerForm::Flower) {
    _state->setHandState(HandState::Attack);
  } else {
    _physics->holdItem();
  }
}

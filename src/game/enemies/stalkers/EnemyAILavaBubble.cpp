/*
 * Repeats a leap from a fixed height: a countdown leads through the warning to leap(), and
 * settle() ends the flight and starts the next wait. PrepareTime sets the first wait, AttackTime
 * the later ones.
 */
#include "game/enemies/stalkers/EnemyAILavaBubble.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"

namespace {
constexpr int kTintTrack = 10;
constexpr float kWarningTime = 0.7f;  // s for which the surface boils before a leap

const auto kLavaBubble = registerEnemy<EnemyAILavaBubble>(EnemyType::LavaBubble);
}  // namespace

void EnemyAILavaBubble::lazyInit() {
  LeapingEnemy::lazyInit();
  _interval = _config->getFloat("AttackTime", 0);
  _countdown = _config->getFloat("PrepareTime", 0);
  _startY = getOwner()->getPosition().y;
  _state->setStateInfo(State::Active, {.animation = "active", .loop = true});
  _animation->setTwoColorTint(true);
  _animation->setTrackAnimation(kTintTrack, "tint", true);
}

void EnemyAILavaBubble::updateEnemy(float dt) {
  if (isActive()) return getOwner()->getPosition().y <= _startY ? settle() : updateFlight();
  if (!isTriggered()) return;
  // A wait of 2 s is 1.3 s of quiet and 0.7 s of boiling. It stands still while isTriggered() is
  // false.
  _countdown -= dt;
  // It boils first, so that no leap comes unannounced.
  if (_countdown <= kWarningTime) _state->setState(State::Active);
  if (_countdown <= 0) leap();
}

void EnemyAILavaBubble::settle() {
  // The last step may end below _startY, and without this each leap would start lower.
  getOwner()->setPosition({getOwner()->getPosition().x, _startY});
  updatePhysicsTransform();
  setActive(false);
  _state->setState(State::Idle);
  _countdown = _interval;
}

/*
 * Runs a cycle of states: Idle watches the hero, Fall drops, Active waits where it landed, and Fly
 * climbs back to _home. The body is dynamic for the fall and kinematic for the rest of the cycle,
 * when the climb moves the node by hand. A landing is only noted in _landed during the contact,
 * and updateEnemy() changes the body type later, because Box2D locks its world during contact
 * callbacks.
 */
#include "game/enemies/stalkers/EnemyAIAngryBoulder.h"

#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/components/Terrain.h"
#include "game/enemies/EnemyManager.h"

namespace {
constexpr float kTriggerDistance = 100;  // px to either side
constexpr float kWaryDistance = 260;     // px within which it glares and trembles, as a warning
constexpr int kWaryTrack = 1;
constexpr float kOnTopNormalY = 0.99f;

const auto kBoulder = registerEnemy<EnemyAIAngryBoulder>(EnemyType::AngryBoulder);
}  // namespace

EnemyAIAngryBoulder::EnemyAIAngryBoulder() {
  _shape = Shape::Box;
  _beginContactMask = PhysicsCategory::Ground;
}

void EnemyAIAngryBoulder::lazyInit() {
  EnemyAI::lazyInit();
  _sound->setSoundEffect("die", "enemy/Bomb_die.mp3");
  _sound->setSoundEffect("impact", "enemy/Boulder_impact.mp3");
  _riseSpeed = std::abs(_config->getFloat("MoveSpeed", 0));
  _waitTime = std::abs(_config->getFloat("IdleTime", 0));
  _home = getOwner()->getPosition();
  setBodyType(b2_kinematicBody);
  _state->setStateInfo(State::Idle, {.animation = "fly"});
  _state->setStateInfo(State::Active, {.animation = "active"});
  _state->setStateInfo(State::Fly, {.animation = "fly"});
  _state->setNewState(State::Idle);
}

void EnemyAIAngryBoulder::updateEnemy(float dt) {
  switch (_state->getState()) {
    case State::Idle:
      return watchHero();
    case State::Fall:
      if (_landed) rest();
      return;
    case State::Active:
      _waitTimer -= dt;
      if (_waitTimer <= 0) _state->setState(State::Fly);
      return;
    case State::Fly:
      return rise(dt);
    default:
      // Any state outside the cycle ends the warning.
      return setWary(false);
  }
}

void EnemyAIAngryBoulder::watchHero() {
  if (!getTarget()) return;
  const float distance = std::abs(getTarget()->getPosition().x - _home.x);
  // A hero 180 px to the side makes it wary, one at 260 px or more calms it, and one at 100 px or
  // less sets it off. His height plays no part.
  if (distance > kTriggerDistance) return setWary(distance < kWaryDistance);
  setWary(false);
  _state->setState(State::Fall);
  setBodyType(b2_dynamicBody);
  // Cleared for each drop, or the landing of the last one would end this one at once.
  _landed = false;
}

void EnemyAIAngryBoulder::setWary(bool wary) {
  // The hero is watched at every update, so the track is touched only when the value changes.
  if (std::exchange(_wary, wary) == wary) return;
  if (!wary) return _animation->clearTrack(kWaryTrack);
  _animation->setTrackAnimation(kWaryTrack, "wary", true);
}

void EnemyAIAngryBoulder::rest() {
  setBodyType(b2_kinematicBody);
  // What it landed on may have given way, and a kinematic body would keep that speed for good.
  setVelocity({});
  _state->setState(State::Active);
  _waitTimer = _waitTime;
}

void EnemyAIAngryBoulder::rise(float dt) {
  const Vec2 position = getOwner()->getPosition();
  // The clamp yields _home.y itself on the last step, which is why the comparison below may be
  // exact: 2 px below home with a step of 5 px, y becomes _home.y and not 3 px more.
  const float y = std::min(position.y + _riseSpeed * dt, _home.y);
  if (y == _home.y) _state->setState(State::Idle);
  getOwner()->setPosition({position.x, y});
  updatePhysicsTransform();
}

void EnemyAIAngryBoulder::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (isGround(other)) {
    _landed = true;
    // Grounds touched outside a fall are neither heard nor smashed.
    if (!isFalling()) return;
    _sound->play("impact");
    if (auto* ground = of<Terrain>(other)) ground->destroyGround(other, HitType::Impact);
  } else if (isHero(other)) {
    Node* hero = of(other)->getOwner();
    // Only a nearly vertical normal, within about 8 degrees, counts as a jump on its head; any
    // other touch hurts the hero.
    if (getContactManifoldVector(contact).y >= kOnTopNormalY) return onPlayerJumpOnHeader(hero);
    if (isFalling()) _sound->play("impact");
    onHitPlayer(hero);
  }
}

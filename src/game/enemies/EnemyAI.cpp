/*
 * Runs the life of an enemy from its first appearance to its death or its fall out of the world.
 * Each update lets the physics go first, then either tests whether a sleeping enemy has come into
 * view or whether a waking one has fallen, and last runs the behaviour of the kind. Contacts found
 * by the physics arrive as calls that hurt the hero or lead through hit() to die(). Dying and
 * falling out share the broadcasts for the stage and the daily tasks.
 */
#include "game/enemies/EnemyAI.h"

#include <optional>

#include "engine/scene/Director.h"
#include "game/components/ConfigComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/TaskTargetType.h"
#include "game/enemies/EnemyManager.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {

constexpr float kProbeLength = 5;  // px beyond the body

std::optional<TaskTargetType> taskTargetOf(EnemyType type) {
  switch (type) {
    case EnemyType::Mumpet:
      return TaskTargetType::KillMumpet;
    case EnemyType::CarapoTrodder:
      return TaskTargetType::KillCarapoTrodder;
    case EnemyType::CarapoWingtrodder:
      return TaskTargetType::KillCarapoWingtrodder;
    case EnemyType::Turtle:
      return TaskTargetType::KillTurtle;
    case EnemyType::FlyTurtle:
      return TaskTargetType::KillFlyTurtle;
    // An egg and the creature itself count towards the same task.
    case EnemyType::SpinyEgg:
    case EnemyType::Spiny:
      return TaskTargetType::KillSpiny;
    default:
      return std::nullopt;
  }
}

}  // namespace

Node* EnemyAI::getTarget() { return EnemyManager::getInstance()->player; }

void EnemyAI::lazyInit() {
  EnemyPhysics::lazyInit();
  _animation = readySibling<EnemyAnimation>();
  _state = readySibling<EnemyState>();
  _sound = sibling<EnemySound>();
  _score = _config->getInt("score", 0);
  _type = static_cast<EnemyType>(_config->getType());
  // Starts asleep. The enabled flag serves as the waking state, and update() sets it once the
  // enemy is seen.
  setEnabled(false);
  setActive(false);
}

void EnemyAI::update(float dt) {
  EnemyPhysics::update(dt);
  // The physics step can call onHitPlayer(), which a kind may override, so the node may have left
  // the scene by now.
  if (!isAttached()) return;
  if (isEnabled()) {
    // When a kind's removeOutScreen() returns false, the enemy stays and its behaviour still runs.
    if (hasFallenOut() && removeOutScreen()) return;
  } else if (isSeen()) {
    setEnabled(true);
    onInScreen();
  }
  if (isEnabled()) updateEnemy(dt);
}

// Both tests try the skeleton's reach first, which spares working out the pose of an enemy that is nowhere near.
bool EnemyAI::isSeen() const {
  if (!isInWindow(_animation->getReach())) return false;
  const Rect box = _animation->getBoudingBox();
  // An empty box means there is no pose to show yet, and must not wake the enemy.
  return box != Rect{} && isInWindow(box);
}

bool EnemyAI::hasFallenOut() const {
  const float y = getOwner()->getPosition().y;
  // While the lowest point of its reach is at or above 0 it cannot be wholly below. With a box top
  // of 80, an enemy at y -50 still shows 30 px and stays; at -90 it has fallen out.
  if (y + _animation->getReach().y >= 0) return false;
  const Rect box = _animation->getBoudingBox();
  return box != Rect{} && y + box.maxY() < 0;
}

bool EnemyAI::isInWindow(const Rect& box) const {
  return getOwner()->getNodeToWorld().apply(box).intersects(Rect::at({}, engine::winSize()));
}

void EnemyAI::onInScreen() {
  getOwner()->setVisible(true);
  setActive(true);
}

// A living Mumpet that falls out gives no task progress, whereas other kinds count as if killed.
bool EnemyAI::removeOutScreen() {
  // One that is dead was counted when it died.
  if (_type != EnemyType::Mumpet && !isDead()) enemyDieQuestEvent();
  sendDeadEvent();
  getOwner()->removeFromParent();
  return true;
}

void EnemyAI::enemyDieQuestEvent() {
  if (const auto target = taskTargetOf(_type)) reportTaskProgress(*target);
}

void EnemyAI::sendDeadEvent() {
  // Clearing the flag while reading it keeps the event to one per enemy, even if it dies first and
  // then falls out of the world.
  if (std::exchange(notifyDeath, false)) broadcast(events::kEnemyDie, ValueMap{{"type", static_cast<int>(_type)}});
}

void EnemyAI::die(int kind) {
  // Must come before the death sound, which it would otherwise cut off.
  _sound->stopAllSound();
  // Tries the sound for this way of dying, such as "die_2", and falls back on the common one.
  if (!_sound->play(format("die_%d", kind))) _sound->play("die");
  sendDeadEvent();
  if (_score > 0) {
    // The points appear at the top of the enemy: with the node at y 100 and a box top of 64, at
    // 164. This is worked out before the state changes to dead.
    const Vec2 top = getOwner()->getPosition() + Vec2{0, _animation->getBoudingBox().maxY()};
    const Value effect = ValueMap{{"point", ConfigComponent::pointToValue(top)}};
    broadcast(events::kUpdateScore, ValueMap{{"score", _score}, {"effect", effect}});
  }
  enemyDieQuestEvent();
  // Without a body the dead enemy no longer touches anything, so the ground is forgotten along
  // with it.
  destroyBody();
  _ground = nullptr;
  _state->enemyDie(kind);
}

bool EnemyAI::hit(const HitInfo& info) {
  die(info.type == HitType::Stomp ? kStomped : kKnockedAway);
  return true;
}

void EnemyAI::onPlayerJumpOnHeader(Node* hero) {
  playerJump(hero);
  // Goes through hit() and not straight to die(), so that a kind with its own hit() answers a
  // stomp too.
  hit({1, HitType::Stomp});
}

void EnemyAI::onHitPlayer(Node* hero) { hero->getComponent<PlayerState>()->hit({1, HitType::Contact}); }

void EnemyAI::playerJump(Node* hero) { hero->getComponent<PlayerPhysics>()->jumpOnEnemy(); }

void EnemyAI::bounceOnlySpin(Node* hero) {
  if (hero->getComponent<PlayerState>()->getState() == State::Rotate) return playerJump(hero);
  onHitPlayer(hero);
}

Node* EnemyAI::spawn(EnemyType type, Vec2 position) const {
  Node* map = getOwner()->getParent();
  // Without a map to join, no node is made, as nothing would take it in.
  Node* node = map ? EnemyManager::getInstance()->newEnemy(type) : nullptr;
  if (!node) return nullptr;
  node->setPosition(position);
  map->addChild(node, getOwner()->getZOrder());
  return node;
}

void EnemyAI::updateFaceToFace() {
  if (const Node* target = getTarget()) setFaceDirection(getOwner()->getPosition().x < target->getPosition().x);
}

b2Fixture* EnemyAI::hitWall(bool right) {
  const Vec2 middle = getOwner()->getPosition() + _bodyOffset;
  // The ray starts at the middle of the body, so a width of 60 gives 30 + 5 = 35 px, which ends 5
  // px beyond the side.
  const float reach = _bodySize.width / 2 + kProbeLength;
  return rayCastObject(middle, middle + Vec2{right ? reach : -reach, 0}, PhysicsCategory::Ground);
}

b2Fixture* EnemyAI::hitWallMoveDirection() {
  // Keeps the last direction while the speed is 0, so a wall that has stopped the enemy is still
  // found. Before its first movement there is no side to probe, and the result is null.
  if (const float speed = getVelocity().x; speed != 0) _lastMoveDirection = std::copysign(1.0f, speed);
  return _lastMoveDirection == 0 ? nullptr : hitWall(_lastMoveDirection > 0);
}

bool EnemyAI::checkGroundMoving() {
  // The node is at the feet, so half the width ahead is the front foot. At x 100, 60 wide and
  // facing right, the box tested runs from 130 to 135 and 5 px down.
  const Vec2 toe = getOwner()->getPosition() + Vec2{getFaceSign() * _bodySize.width / 2, 0};
  return findFixture(Rect::spanning(toe, toe + Vec2{getFaceSign(), -1} * kProbeLength), PhysicsCategory::Ground);
}

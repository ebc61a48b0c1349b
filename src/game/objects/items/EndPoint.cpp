/*
 * Runs the end of a stage as a chain of phases that starts when the hero touches the pole. The
 * contact takes control away from the player and picks the first phase; from then on update()
 * moves the hero by one phase at a time. While sliding, the node leads and the body follows it;
 * while falling and walking, the body leads and the node is moved after it. Each phase hands over
 * to the next by setting _phase, and the last one announces the finish.
 */
#include "game/objects/items/EndPoint.h"

#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/components/SpineComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/items/EndPointAnimation.h"
#include "game/player/PlayerControllerComponent.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kSlideEnd = 35;        // px above the foot of the pole
constexpr float kLowestBanner = 70;    // likewise
constexpr float kStillSpeed = 1;       // px/s; anything slower counts as none
constexpr float kRestOfStage = 1000;   // s
constexpr int kFrontCastleZ = 100000;  // over everything on the map

const auto kEndPoint = registerObject<EndPoint, EndPointAnimation>(ObjectType::EndPoint);

// Plays the opening once and then loops the open picture. A half that could not be made is null
// and is skipped.
void openCastleHalf(SpineNode* half, const char* opening, const char* open) {
  if (skeleton::TrackEntry* entry = half ? half->setAnimation(0, opening, false) : nullptr) {
    entry->setCompleteListener([half, open] { half->setAnimation(0, open, true); });
  }
}
}  // namespace

// Defined here, where PlayerPhysics is a complete type, as the RefPtr to it needs that.
EndPoint::EndPoint() = default;
EndPoint::~EndPoint() = default;

void EndPoint::lazyInit() {
  ObjectComponent::lazyInit();
  _pole = sibling<EndPointAnimation>();
  _slideSpeed = _configComponent->getFloat("FallingSpeed", 0);
  _walkSpeed = _configComponent->getFloat("MoveSpeed", 0);

  const Size size = _configComponent->getSize();
  setBodySensor(true);
  addBoxShape(_configComponent->getTileSize().width, size.height, {0, size.height / 2});
  placeFromMap({size.width / 2, 0});

  const Vec2 foot = getOwner()->getPosition();
  _flagBottomY = foot.y + kSlideEnd;
  _castleX = foot.x + _configComponent->getFloat("castleDistance", 0);
  _castleOpenX = foot.x + _configComponent->getFloat("castleOpenDistance", 0);
  initCastle();
}

void EndPoint::initCastle() {
  _backCastle = addCastleHalf("back_idle", 0);
  _frontCastle = addCastleHalf("front_idle", kFrontCastleZ);
  // Added only after both halves are placed, because they stand at _castleX without it. With the
  // foot at 1000, a distance of 300 and an offset of 20, the castle stands at 1300 and the hero
  // stops at 1320.
  _castleX += _configComponent->getFloat("castleDoorOffset", 0);
}

SpineNode* EndPoint::addCastleHalf(const char* animation, int zOrder) {
  SpineNode* half = SpineComponent::newAnim("castle");
  if (!half) return nullptr;
  half->setPosition({_castleX, getOwner()->getPosition().y});
  half->setAnimation(0, animation, true);
  getOwner()->getParent()->addChild(half, zOrder);
  return half;
}

void EndPoint::onBeginContact(b2Fixture* other, b2Contact*) {
  // The phase leaves Waiting at the first touch, so further contacts of the hero with the pole
  // start nothing again.
  if (_phase != Phase::Waiting || !isHero(other)) return;
  _hero = RefPtr(of<PlayerPhysics>(other));
  // A hero who touches the pole less than 35 px above its foot has nothing to slide down and goes
  // straight to falling.
  _phase = _hero->getOwner()->getPosition().y < _flagBottomY ? Phase::Falling : Phase::Sliding;
  takeOverHero();
  broadcast(events::kEndPointStart);
  awardScore();
}

void EndPoint::takeOverHero() {
  _hero->setMove(0);
  _hero->setClimb(0);
  _hero->standup();
  // Nothing brakes the hero from here on, and a running leap would carry it past the door.
  _hero->setVelocity({0, std::min(_hero->getVelocity().y, 0.0f)});
  // The slide sets the position by hand, so the body is left out of the simulation until
  // updateFlag() ends it.
  if (_phase == Phase::Sliding) _hero->setActive(false);
  _hero->sibling<PlayerControllerComponent>()->setEnabled(false);
  _hero->sibling<PlayerState>()->setState(State::Fall);
  _hero->setEnabled(false);
  _hero->addAction([hero = _hero.get()] {
    hero->thrownItem();
    hero->sibling<PlayerState>()->setInvincible(true, kRestOfStage, false);
  });
}

void EndPoint::update(float dt) {
  // The sequence holds a reference to the hero, who may have left the scene all the same; it then
  // stands still.
  if (!_hero || !_hero->isAttached()) return;
  switch (_phase) {
    case Phase::Sliding:
      return updateFlag(dt);
    case Phase::Falling:
      return updateFalling(dt);
    case Phase::Walking:
      return updateMoving(dt);
    case Phase::Entering:
      return updateMoveToCastle(dt);
    default:
      return;
  }
}

void EndPoint::updateFlag(float dt) {
  const float y = _hero->getOwner()->getPosition().y - _slideSpeed * dt;
  const float banner = _pole->getHeight() - _slideSpeed * dt;
  _hero->getOwner()->setPositionY(std::max(y, _flagBottomY));
  _hero->updatePhysicsTransform();
  _pole->setHeight(std::max(banner, kLowestBanner));
  // Whichever gets to its lowest point first, hero or banner, ends the slide. EndPointAnimation
  // reports a height of 0, which is below 70 already, so with it the slide lasts a single step and
  // the hero falls the rest of the way.
  if (y > _flagBottomY && banner > kLowestBanner) return;
  _hero->setActive(true);
  _phase = Phase::Falling;
}

void EndPoint::updateFalling(float) {
  _hero->updateNodeTransform();
  // Walking begins once the vertical speed is under 1 px/s, whether up or down.
  if (std::abs(_hero->getVelocity().y) >= kStillSpeed) return;
  _hero->sibling<PlayerState>()->setState(State::Move);
  _hero->setVelocityX(_walkSpeed);
  _phase = Phase::Walking;
}

void EndPoint::updateMoving(float) {
  // Gives the speed again only when the hero has nearly stopped, for instance after running into
  // an edge.
  if (_hero->getVelocity().x < kStillSpeed) _hero->setVelocityX(_walkSpeed);
  if (followHero() < _castleOpenX) return;
  openCastleHalf(_backCastle, "back_open", "back_idle2");
  openCastleHalf(_frontCastle, "front_open", "front_idle2");
  _phase = Phase::Entering;
}

void EndPoint::updateMoveToCastle(float) {
  if (followHero() < _castleX) return;
  // A step may carry the hero past the door, so the node is put exactly on it before the body
  // goes.
  _hero->getOwner()->setPositionX(_castleX);
  _hero->destroyBody();
  _phase = Phase::Done;
  broadcast(events::kEndPointFinished);
}

float EndPoint::followHero() {
  _hero->updateNodeTransform();
  _hero->setFaceDirection(true);
  return _hero->getOwner()->getPosition().x;
}

/*
 * Drives a kinematic platform along a PlatformPath measured in px. Setup builds the path, places
 * the platform at its "initTime" and may add a rope and further platforms. Each update then
 * advances _travelled, scrolls the rope by the same move and sets the body's new place. _start
 * stays fixed, so _travelled counts from where this platform's own cycle begins.
 */
#include "game/objects/grounds/MovingGround.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/PlatformPieces.h"

namespace {
const auto kMovingGround = registerObject<MovingGround>(ObjectType::MovingGround);
}

void MovingGround::lazyInit() {
  PhysicsGround::lazyInit();
  initView();
  setBodyType(b2_kinematicBody);
  _speed = std::abs(_configComponent->getFloat("MoveSpeed", 0));
  _sleep = _configComponent->getBool("sleep", false);
  _moving = !_sleep;
  const bool loops = _configComponent->getInt("direction", 0) == 0;
  // The path starts at the owner's present position, so this and initScreenSpan must come before
  // placeAt moves it.
  _path = PlatformPath(getOwner()->getPosition(), _configComponent->getValue("path"), loops);
  initScreenSpan();

  const float initTime = _configComponent->getFloat("initTime", 0);
  _start = _path.wrap(_speed * std::max(0.0f, initTime));
  placeAt(_path.getPosition(_start));
  if (_configComponent->getBool("showRope", false)) initRope();
  // A speed of 0 would make addCopies divide by zero, and a path without length has no room to
  // spread copies.
  if (_speed > 0 && _path.getCycleLength() > 0) addCopies(initTime);
}

void MovingGround::initView() { addPlatformPieces(*getOwner(), *_configComponent, _configComponent->getSizeTileMap()); }

void MovingGround::initScreenSpan() {
  const engine::SpriteFrame* roller = engine::SpriteFrameCache::get().findFrame(_configComponent->getString("roller"));
  setScreenWidth(getOwner()->getContentSize().width + (roller ? roller->getSize().width : 0));
  const auto [leftmost, rightmost] = std::ranges::minmax(_path.getPoints(), {}, &Vec2::x);
  // Widens the span by the path's reach to either side of the start. From x = 100, with points at
  // 100 and 300, the left edge stays and the right one moves out by 200.
  _screenLeft += leftmost.x - getOwner()->getPosition().x;
  _screenRight += rightmost.x - getOwner()->getPosition().x;
}

void MovingGround::initRope() {
  _rope = create<MovingGroundRope>(_configComponent->getString("rope"), _configComponent->getString("roller"));
  _rope->initWithPath(_path.getPoints());
  getOwner()->getParent()->addChild(_rope, getOwner()->getZOrder() - 1);
}

void MovingGround::addCopies(float initTime) {
  const int count = _configComponent->getInt("count", 0);
  for (int i = 1; i < count; ++i) {
    // With a closed length of 300 px, a count of 3 and a speed of 50, the copies lead by 100 and
    // 200 px, which adds 2 and 4 s to their "initTime".
    const float lead = _path.getClosedLength() * static_cast<float>(i) / static_cast<float>(count);
    Node* copy = ObjectManager::getInstance()->newObject(ObjectType::MovingGround);
    auto* config = copy->getComponent<ConfigComponent>();
    config->copyFrom(*_configComponent);
    // The settings must be in place before initComponent: a count of 1 keeps the copy from making
    // copies in its turn, and the one rope serves them all.
    config->setInt("count", 1);
    config->setBool("showRope", false);
    config->setFloat("initTime", initTime + lead / _speed);
    getOwner()->getParent()->addChild(copy, getOwner()->getZOrder());
    copy->getComponent<MovingGround>()->initComponent();
  }
}

void MovingGround::update(float dt) {
  PhysicsGround::update(dt);
  // The rope is the platform's sibling in the node tree, not its child, so it has to be hidden and
  // shown separately.
  if (_rope) _rope->setVisible(isEnabled());
  if (!isEnabled()) return;
  if (_moving) {
    updateMoving(dt);
  } else {
    _moving = checkGroundActive();
  }
}

void MovingGround::updateMoving(float dt) {
  const float cycle = _path.getCycleLength();
  const float from = _travelled;
  float to = from + _speed * dt;
  // The overshoot is dropped when nobody rides, so the platform rests exactly where its cycle
  // began. With a cycle of 400 and a step from 398 to 403, it stops at 400, which wraps to 0; with
  // the hero on top it goes on to 3.
  if (_sleep && to >= cycle && !checkGroundActive()) {
    to = cycle;
    _moving = false;
  }
  // Uses the distance before it is wrapped. On a loop, the wrapped one would make the rope jump
  // back by a whole cycle.
  if (_rope) _rope->scroll(_path.getRopeRun(_start + to) - _path.getRopeRun(_start + from));
  _travelled = _path.wrap(to);
  setBodyTransform(_path.getPosition(_start + _travelled), 0);
  updateNodeTransform();
}

bool MovingGround::checkGroundActive() const {
  return std::ranges::any_of(findOnTop(),
                             [](const auto& body) { return body->getCategoryBits() == PhysicsCategory::Player; });
}

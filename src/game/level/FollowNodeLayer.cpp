#include "game/level/FollowNodeLayer.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace {
constexpr float kRestRadius = 50;      // px that the node may stray before the camera stirs
constexpr float kArrived = 1;          // px
constexpr float kCatchUpRate = 2;      // remaining distances a second
constexpr float kSlowestShare = 0.3f;  // of the follow speed, so that a glide does not crawl to its end
}  // namespace

FollowNodeLayer::FollowNodeLayer() : _screenCenter(engine::winSize().center()) { setUpdateEnabled(true); }

void FollowNodeLayer::setFollow(Node* node) {
  _followNode = node;
  updateFollow(0);
}

void FollowNodeLayer::update(float dt) {
  if (!_followNode) return;
  _following = _following || _followNode->getWorldPosition().distance(_screenCenter) > kRestRadius;
  if (_following) updateFollow(dt);
}

void FollowNodeLayer::updateFollow(float dt) {
  if (!_followNode || !_followNode->isRunning()) return;
  const Vec2 target = getTarget();
  const Vec2 way = target - getPosition();
  const float distance = way.length();
  const float step = dt * std::max(kSlowestShare * _followSpeed, kCatchUpRate * distance);
  if (dt > 0 && distance < kArrived) {
    _following = false;
  } else if (dt <= 0 || step >= distance) {
    setPosition(target);
    _following = false;
  } else {
    setPosition(getPosition() + way.normalized() * step);
  }
}

// Not std::clamp: the bounds cross on a map smaller than the window, where the far edges must win.
Vec2 FollowNodeLayer::getTarget() const {
  const Vec2 centred = _screenCenter - _followNode->getWorldPosition() + getPosition();
  const Vec2 farthest = engine::winSize().toVec2() - getContentSize().toVec2();
  return {std::max(std::min(centred.x, 0.0f), farthest.x), std::max(std::min(centred.y, 0.0f), farthest.y)};
}

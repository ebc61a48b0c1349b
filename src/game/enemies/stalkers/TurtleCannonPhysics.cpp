/*
 * Builds a solid ground from two stacked boxes, a head on a pillar, and fires a rocket whenever a
 * countdown runs out. The countdown passes through a swelling state shortly before its end and
 * then starts again. Each rocket becomes a child of the cannon's parent, so it moves independently
 * of the cannon.
 */
#include "game/enemies/stalkers/TurtleCannonPhysics.h"

#include <algorithm>

#include "engine/nodes/NineSlice.h"
#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"

namespace {
constexpr float kMinHeight = 90;
constexpr Size kHead{102, 50};
constexpr float kPillarWidth = 52;
constexpr float kScreenWidth = 116;

// In px below the top.
constexpr float kSkeletonDepth = 68;
constexpr float kMuzzleDepth = 24;
constexpr float kPillarPictureDepth = 67;

constexpr float kMuzzleReach = 30;
constexpr float kPillarPictureWidth = 56;
constexpr Vec2 kPillarPictureFoot{1, 0};
constexpr Rect kPillarStretch{20, 0, 4, 12};
constexpr float kStillSpeed = 1;      // px/s
constexpr float kWarningTime = 0.6f;  // s for which it swells before a shot

const auto kCannon = registerEnemy<TurtleCannonPhysics>(EnemyType::TurtleCannon);
}  // namespace

void TurtleCannonPhysics::lazyInit() {
  ActiveGround::lazyInit();
  _shotTimer = _configComponent->getFloat("PrepareTime", 0);
  _attackPeriod = _configComponent->getFloat("AttackTime", 0);
  _animation = readySibling<EnemyAnimation>();
  _state = readySibling<EnemyState>();
  _state->setStateInfo(State::Active, {.animation = "active"});
  _sound = sibling<EnemySound>();
  _sound->setSoundEffect("attack", "enemy/Cannon_atk.mp3");

  // At least 90, which leaves a pillar of 40 or more under the head.
  const float height = std::max(_configComponent->getSize().height, kMinHeight);
  const float pillarHeight = height - kHead.height;
  // Boxes are placed by their centres, with the foot at y = 0. At a height of 200 the pillar spans
  // 0 to 150 and the head 150 to 200.
  addBoxShape(kHead.width, kHead.height, {0, height - kHead.height / 2});
  addBoxShape(kPillarWidth, pillarHeight, {0, pillarHeight / 2});
  _animation->setPosition({0, height - kSkeletonDepth});
  _muzzleHeight = height - kMuzzleDepth;
  setScreenWidth(kScreenWidth);
  addPillarPicture(height - kPillarPictureDepth);
}

void TurtleCannonPhysics::addPillarPicture(float height) {
  auto* pillar = create<engine::NineSlice>("cannon_wall");
  pillar->setCenterRect(kPillarStretch);
  pillar->setContentSize({kPillarPictureWidth, height});
  pillar->setAnchorPoint({0.5f, 0});
  pillar->setPosition(kPillarPictureFoot);
  getOwner()->addChild(pillar, -1);
}

void TurtleCannonPhysics::update(float dt) {
  ActiveGround::update(dt);
  // Moving or being disabled pauses the countdown without resetting it.
  if (!isEnabled() || getVelocity().length() >= kStillSpeed) return;
  _shotTimer -= dt;
  // With an AttackTime of 3 the swelling begins about 2.4 s after a shot. A period of 0.6 or less
  // leaves no rest between the two.
  if (_shotTimer <= 0) {
    _shotTimer = _attackPeriod;
    attack();
  } else if (_shotTimer <= kWarningTime) {
    // It swells first, so that no shot comes unannounced.
    _state->setState(State::Active);
  }
}

void TurtleCannonPhysics::attack() {
  const Node* hero = EnemyAI::getTarget();
  const Vec2 foot = getOwner()->getPosition();
  // Without a hero, or with one exactly in line, it fires to the right.
  const bool right = !hero || hero->getPosition().x >= foot.x;
  _sound->play("attack");
  _state->setState(State::Attack);
  // The state knows no sides, so the animation for this one is chosen by hand after it.
  _animation->setAnimation(right ? "right_attack" : "left_attack", false);

  Node* rocket = EnemyManager::getInstance()->newEnemy(EnemyType::Rocketor);
  rocket->setPosition(foot + Vec2{right ? kMuzzleReach : -kMuzzleReach, _muzzleHeight});
  // The rocket takes its direction of flight from its facing, so this has to be set.
  rocket->getComponent<EnemyAI>()->setFaceDirection(right);
  // One z-order lower, so that the rocket comes out from behind the cannon.
  getOwner()->getParent()->addChild(rocket, getOwner()->getZOrder() - 1);
}

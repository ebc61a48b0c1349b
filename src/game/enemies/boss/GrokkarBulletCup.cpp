#include "game/enemies/boss/GrokkarBulletCup.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Random.h"
#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarBulletAnimation.h"
#include "game/enemies/boss/GrokkarBulletIce.h"

namespace {
constexpr float kSpin = 4;  // radians a second
constexpr float kCeilingNormalY = 0.99f;
constexpr float kRootHalfWidth = 20;  // px of ceiling that an icicle needs on either side
constexpr Vec2 kCeilingProbe{0, 5};
constexpr int kShuffleSwaps = 10;

/// The turns 1 to `count`, with some of the first half swapped for some of the second.
std::vector<int> drawFallOrder(int count) {
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  const int half = count / 2;
  for (int swap = 0; half > 0 && swap < kShuffleSwaps; ++swap) {
    const int early = engine::random::between(0, half - 1);
    const int late = engine::random::between(half, count - 1);
    std::iter_swap(order.begin() + early, order.begin() + late);
  }
  return order;
}

const auto kCup = registerGrokkarBullet<GrokkarBulletCup>(EnemyType::GrokkarCup);
}  // namespace

void GrokkarBulletCup::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  fly("cup");
  setDeathAnimation("cup_explode");
  roll(kSpin);
}

void GrokkarBulletCup::hitGround(b2Fixture* ground, b2Contact* contact) {
  if (getContactManifoldVector(contact).y >= kCeilingNormalY) onContactGround(ground, contact);
  shatter();
}

void GrokkarBulletCup::onContactGround(b2Fixture*, b2Contact* contact) {
  const float width = _config->getFloat("ice_width", 0);
  const int count = _config->getInt("ice_count", 0);
  const Vec2 gap{count > 1 ? width / static_cast<float>(count - 1) : 0, 0};

  std::vector<Node*> icicles;
  Vec2 point = getGlobalContactPoint(contact) - Vec2{width / 2, 0};
  for (int index = 0; index < count; ++index, point += gap) {
    if (Node* icicle = newIce(point)) icicles.push_back(icicle);
  }
  const std::vector<int> order = drawFallOrder(static_cast<int>(icicles.size()));
  for (size_t index = 0; index < icicles.size(); ++index) {
    icicles[index]->getComponent<GrokkarBulletIce>()->setIndex(order[index]);
  }
}

Node* GrokkarBulletCup::newIce(Vec2 point) {
  for (const float side : {-kRootHalfWidth, kRootHalfWidth}) {
    const Vec2 edge = point + Vec2{side, 0};
    if (!rayCastObject(edge, edge + kCeilingProbe, PhysicsCategory::Ground)) return nullptr;
  }
  return spawn(EnemyType::GrokkarIce, point);
}

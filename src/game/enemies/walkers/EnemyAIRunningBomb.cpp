/*
 * Walks until a stomp or a bullet lights it, then burns down a scheduled fuse and blows up. ignite
 * enters Idle, which is also what lets the hero carry it, and explode deals the damage through
 * onAttack before it drops the body. Dying earlier cancels the fuse.
 */
#include "game/enemies/walkers/EnemyAIRunningBomb.h"

#include "game/components/ConfigComponent.h"
#include "game/components/ItemHoldComponent.h"
#include "game/components/Terrain.h"
#include "game/enemies/EnemyManager.h"
#include "game/player/PlayerState.h"

namespace {
constexpr std::string_view kFuse = "fuse";
constexpr HitInfo kBlast{1, HitType::Explosion};

// One thing caught in the blast. The reference keeps the component alive through all the hits, but
// the fixture is a bare pointer into Box2D and must pass isThere before it is used.
struct Victim {
  RefPtr<PhysicsComponent> physics;
  b2Fixture* fixture;

  /// An earlier hit of the same blast may have taken it away.
  bool isThere() const {
    // Only addresses are compared, so a fixture that is already gone is never read. A lost body
    // counts as an empty list.
    b2Fixture* own = physics->getBody() ? physics->getBody()->GetFixtureList() : nullptr;
    while (own && own != fixture) own = own->GetNext();
    return own != nullptr;
  }
};

void blast(const Victim& victim) {
  if (!victim.isThere()) return;
  b2Fixture* fixture = victim.fixture;
  if (isHero(fixture)) {
    victim.physics->sibling<PlayerState>()->hit(kBlast);
  } else if (auto* terrain = isGround(fixture) ? PhysicsComponent::of<Terrain>(fixture) : nullptr) {
    terrain->destroyGround(fixture, kBlast.type);
  } else if (auto* enemy = isEnemy(fixture) ? PhysicsComponent::of<Hittable>(fixture) : nullptr) {
    enemy->hit(kBlast);
  }
}

const auto kRunningBomb = registerEnemy<EnemyAIRunningBomb>(EnemyType::RunningBomb);
}  // namespace

void EnemyAIRunningBomb::lazyInit() {
  HoldableEnemy::lazyInit();
  for (const char* key : {"die_1", "die_2", "active"}) {
    _sound->setSoundEffect(key, "enemy/sfx_bomb_bullet_explosion.mp3");
  }
  _sound->setSoundEffect("hit", "enemy/Bomb_die.mp3");
  _igniteTime = _config->getFloat("Ignite", 0);
  _explodeSize = {_config->getFloat("ExplodeWidth", 0), _config->getFloat("ExplodeHeight", 0)};
  // Both ways to end, by fuse or by being killed, show the explosion and lead to Dead.
  for (const State state : {State::Active, State::Die}) {
    _state->setStateInfo(state, {.animation = "explode", .next = State::Dead});
  }
}

void EnemyAIRunningBomb::updateEnemy(float) { updateMove(isWalking() ? _moveSpeed : 0); }

void EnemyAIRunningBomb::onHitPlayer(Node* hero) {
  if (isWalking()) HoldableEnemy::onHitPlayer(hero);
}

void EnemyAIRunningBomb::onPlayerJumpOnHeader(Node* hero) {
  // An invincible hero neither lights it nor bounces.
  if (!isWalking() || hero->getComponent<PlayerState>()->isInvincible()) return;
  playerJump(hero);
  ignite();
}

bool EnemyAIRunningBomb::hit(const HitInfo& info) {
  // Once lit it refuses every hit, so another bomb's blast neither kills it nor shortens its fuse.
  if (!isWalking()) return false;
  if (info.type != HitType::PlayerBullet) return HoldableEnemy::hit(info);
  ignite();
  return true;
}

void EnemyAIRunningBomb::die(int kind) {
  // Otherwise the fuse could still set off a bomb that is already dead.
  getOwner()->unschedule(kFuse);
  HoldableEnemy::die(kind);
}

void EnemyAIRunningBomb::ignite() {
  _sound->play("hit");
  // Set before the track is read below, so that the stretched animation is the one of the lit
  // bomb.
  _state->setState(State::Idle);
  getOwner()->scheduleOnce(kFuse, _igniteTime, [this] { explode(); });
  // The animation is the countdown, so it has to last as long.
  skeleton::TrackEntry* burning = _animation->getTrackInfo(SpineComponent::kBodyTrack);
  // A burning animation of 2 s with an Ignite of 4 runs at a scale of 0.5. An Ignite of zero would
  // divide by zero.
  if (burning && _igniteTime > 0) burning->setTimeScale(burning->getDuration() / _igniteTime);
}

void EnemyAIRunningBomb::explode() {
  _state->setState(State::Active);
  _sound->play("active");
  onAttack();
  destroyBody();
}

void EnemyAIRunningBomb::onAttack() {
  sibling<ItemHoldComponent>()->destroy();
  // Centred on the bomb's position: 200 by 100 at (300, 50) covers x from 200 to 400 and y from 0
  // to 100.
  const Rect area = Rect::at(getOwner()->getPosition() - _explodeSize.center(), _explodeSize);
  // Gathered first, since hits destroy fixtures. A ground is hit on every fixture, anything else once.
  std::vector<Victim> victims;
  findFixture(area, PhysicsCategory::Any, [&victims](b2Fixture* fixture) {
    PhysicsComponent* physics = of(fixture);
    const auto isSame = [physics](const Victim& victim) { return victim.physics.get() == physics; };
    if (physics && (isGround(fixture) || std::ranges::none_of(victims, isSame))) victims.push_back({physics, fixture});
    return false;
  });
  // The bomb may find itself among them, but its own hit refuses, since it no longer walks.
  for (const Victim& victim : victims) blast(victim);
  sendDeadEvent();
}

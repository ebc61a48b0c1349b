#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/components/Hittable.h"
#include "game/core/BroadcastEvent.h"
#include "game/physics/Seams.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kFlatNormalY = -0.99f;    // a ground without friction bears the hero only where it is level
constexpr float kSlopeNormalY = -0.5f;    // one with friction up to 60 degrees
constexpr float kSidewaysNormalY = 0.5f;  // beyond this, a normal is more a floor's or a ceiling's than a wall's
constexpr float kHardLandingSpeed = -50;  // px/s
constexpr int kPlainGround = 0;           // its object type
constexpr HitInfo kInvincibleTouch{100, HitType::Contact};

void knockOut(b2Body* body) {
  if (auto* enemy = PhysicsComponent::of<Hittable>(body)) enemy->hit(kInvincibleTouch);
}

template <typename T>
void addOnce(std::vector<T>& list, T item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}
}  // namespace

void PlayerPhysics::onBeginContact(b2Fixture* other, b2Contact*) {
  if (!isEnemy(other)) return;
  if (isInvincible()) {
    knockOut(other->GetBody());
  } else if (isInvulnerable()) {
    addOnce(_touchedEnemies, other->GetBody());
  }
}

void PlayerPhysics::onEndContact(b2Fixture* other, b2Contact* contact) {
  handleEndContactGround(contact);
  if (!isTouching(other->GetBody())) std::erase(_touchedEnemies, other->GetBody());
}

void PlayerPhysics::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (!isGround(other)) return handleEndContactGround(contact);
  smoothSeam(contact);
  // Head and foot shield the middle from above and below, so it has caught on a seam in a wall.
  if (_capsule.isMiddle(getContactMe(contact)) && std::abs(getContactManifoldVector(contact).y) > kSidewaysNormalY) {
    contact->SetEnabled(false);
  }
  // Judged once the ground has had its say: a one-way ground disables the contact.
  getWorld()->addLazyUpdate([this, contact] { handleContactGround(contact); });
}

void PlayerPhysics::handleContactGround(b2Contact* contact) {
  if (!getBody()) return;
  const float friction = getContactOther(contact)->GetFriction();
  const float normalY = getContactManifoldVector(contact).y;
  if (contact->IsEnabled() && (friction == 0 ? normalY <= kFlatNormalY : normalY < kSlopeNormalY)) {
    if (!isOnGround()) land();
    addOnce(_grounds, contact);
  } else {
    handleEndContactGround(contact);
  }
  contact->SetFriction(isOnGround() && _speed == 0 ? friction : 0);
}

void PlayerPhysics::handleEndContactGround(b2Contact* contact) { std::erase(_grounds, contact); }

void PlayerPhysics::land() {
  _wallStick = false;
  if (getVelocity().y < kHardLandingSpeed) {
    getOwner()->scheduleOnce("effect", 0, [this] { _animation->showDust("effect_land"); });
    getOwner()->scheduleOnce("onLandEvent", 0, [] { broadcast(events::kPlayerOnLand); });
  }
  // A crouched jump lands crouched, neither standing up nor frozen in its fall.
  if (_state->getState() != State::Move) _state->setState(isSitting() ? State::Down : State::Idle);
}

void PlayerPhysics::updateTouchedEnemies() {
  // One at a time: an enemy's death can take others off the list.
  while (isInvincible() && !_touchedEnemies.empty()) {
    b2Body* enemy = _touchedEnemies.front();
    std::erase(_touchedEnemies, enemy);
    knockOut(enemy);
  }
  if (!isInvulnerable()) _touchedEnemies.clear();
}

bool PlayerPhysics::isNearGround() const {
  for (const b2ContactEdge* edge = getBody()->GetContactList(); edge; edge = edge->next) {
    if (isGround(getContactOther(edge->contact))) return true;
  }
  return false;
}

bool PlayerPhysics::isOnStaticGround() const {
  return isOnGround() && std::ranges::all_of(_grounds, [this](b2Contact* contact) {
           const auto* config = siblingOf<ConfigComponent>(getContactOther(contact));
           return !config || config->getType() == kPlainGround;
         });
}

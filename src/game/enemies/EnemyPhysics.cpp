/*
 * Builds the body of an enemy and sorts its contacts into meetings with the hero, other enemies
 * and grounds. Initialisation settles size, position and shape before the fixtures are made.
 * Box2D's callbacks then keep track of the ground underfoot and report touches, while update()
 * moves the node after the body and looks again at a hero who could not be hurt when first
 * touched.
 */
#include "game/enemies/EnemyPhysics.h"

#include <box2d/b2_body.h>

#include "game/components/ConfigComponent.h"
#include "game/physics/Seams.h"
#include "game/player/PlayerState.h"

namespace {
// Contact normals point from the enemy to the other body, so y is 1 for something right on top.
// This accepts up to about 45 degrees from upright.
constexpr float kStompNormalY = 0.7f;
// A normal y of -0.5 is a slope of 60 degrees; the limit below allows about 8.
constexpr float kSlopeNormalY = -0.5f;   // the steepest ground with friction that can be stood on
constexpr float kLevelNormalY = -0.99f;  // and without
constexpr float kStillSpeed = 1;         // px/s
constexpr float kWaistInset = 1;         // px by which a capsule's box is narrower than its foot, so as not to catch
}  // namespace

EnemyPhysics::EnemyPhysics() {
  using namespace PhysicsCategory;
  setCategoryBits(Enemy);
  setMaskBits(Player | Enemy | Ground | PlayerBullet);
  _rayCaster.callback = [this](b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) {
    return filterRay(fixture, fraction);
  };
}

float EnemyPhysics::filterRay(b2Fixture* fixture, float fraction) {
  // The first fixture that fits is kept and later ones are passed over. Box2D reports them in no
  // fixed order, so the result tells that something is there, not which is nearest.
  if (_rayCaster.result) return RayCastObject::kIgnore;
  if (fixture->GetBody() == getBody()) return fraction;
  if (!(categoryOf(fixture) & _rayCaster.mask)) return RayCastObject::kGoOn;
  _rayCaster.result = fixture;
  return RayCastObject::kIgnore;
}

void EnemyPhysics::lazyInit() {
  _config = sibling<ConfigComponent>();
  _gravityScale = _config->getFloat("gravityScale", 1);
  PhysicsComponent::lazyInit();
  setBodyType(b2_dynamicBody);
  setFixedRotation(true);

  _bodySize = {_config->getFloat("bodyWidth", 0), _config->getFloat("bodyHeight", 0)};
  // If either measure is missing or not positive, both are taken from the size of the object.
  if (_bodySize.width <= 0 || _bodySize.height <= 0) _bodySize = _config->getSize();
  // With the usual anchor, a body of 40 by 60 has its middle 30 px above the node, which puts the
  // node at the feet.
  _bodyOffset = _bodySize.toVec2().scaled(_bodyAnchor);
  if (_config->keyExist("x") && _config->keyExist("y")) {
    // The position in the configuration is the left edge: x 100 and width 32 put the node at 116.
    // An enemy without x and y, such as a spawned one, stays where it was put. This must precede
    // the making of the body, which is moved to the node.
    getOwner()->setPosition(_config->getPosition() + Vec2{_config->getSize().width / 2, 0});
  }
  // An outline needs three points, and replaces only the default capsule, not a box or circle that
  // a kind has chosen.
  if (_shape == Shape::Capsule && _config->getPolygon().size() >= 3) _shape = Shape::Polygon;
  initPhysicsBody();
}

b2Body* EnemyPhysics::initBody() {
  b2Body* body = PhysicsComponent::initBody();
  setGravityScale(_gravityScale);
  return body;
}

void EnemyPhysics::initPhysicsBody() {
  if (_shape == Shape::Box) initBoxBody();
  if (_shape == Shape::Circle) initCircleBody();
  if (_shape == Shape::Capsule) initCapsuleBody();
  if (_shape == Shape::Polygon) initPolygonBody();
  updatePhysicsTransform();
}

void EnemyPhysics::initBoxBody() { addBoxShape(_bodySize.width, _bodySize.height, _bodyOffset); }

void EnemyPhysics::initCircleBody() { addCircleShape(_bodySize.width / 2, _bodyOffset); }

void EnemyPhysics::initCapsuleBody() {
  const auto [width, height] = _bodySize;
  if (width > height) return initBoxBody();
  // For 40 by 60 with its middle at 30, the foot is a circle of radius 20 centred at 20, so it
  // touches 0. The waist is a box 39 wide and 40 high centred at 40, reaching from 20 to 60.
  const float radius = width / 2;
  addCircleShape(radius, _bodyOffset + Vec2{0, radius - height / 2});
  // The waist reaches from the middle of the foot to the top; a body of no size has none.
  const float waist = height - radius;
  if (waist > 0) addBoxShape(width - kWaistInset, waist, _bodyOffset + Vec2{0, radius / 2});
}

void EnemyPhysics::initPolygonBody() {
  std::vector<Vec2> outline = _config->getPolygon();
  // The outline is drawn facing right and is mirrored for an enemy that faces left when its body
  // is made.
  if (!getFaceDirection()) {
    for (Vec2& point : outline) point.x = -point.x;
  }
  addPolygonShape(outline);
}

void EnemyPhysics::update(float) {
  updateNodeTransform();
  // The body may be gone after a death. The flag is cleared first, and recheckHero() sets it again
  // if the hero still cannot be hurt.
  if (getBody() && std::exchange(_recheckHero, false)) recheckHero();
}

void EnemyPhysics::recheckHero() {
  for (b2ContactEdge* edge = getBody()->GetContactList(); edge; edge = edge->next) {
    b2Fixture* other = getContactOther(edge->contact);
    // Box2D also lists contacts whose padded boxes merely overlap.
    const auto* hero = edge->contact->IsTouching() && isHero(other) ? siblingOf<PlayerState>(other) : nullptr;
    if (!hero) continue;
    // Box2D reports the start of a touch only once, so a hero who stays in contact while
    // invulnerable has to be looked at again each tick. If he has moved away, no touch is found
    // and the flag stays clear.
    _recheckHero = hero->isInvulnerable();
    if (!_recheckHero && !hero->isInvincible()) onHitPlayer(hero->getOwner());
    return;
  }
}

void EnemyPhysics::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (isHero(other)) {
    meetHero(other, contact);
  } else if (isEnemy(other)) {
    onHitEnemy(of(other)->getOwner());
  } else if (isGround(other)) {
    handleContactGround(other, contact);
  }
}

void EnemyPhysics::meetHero(b2Fixture* hero, b2Contact* contact) {
  const auto* state = siblingOf<PlayerState>(hero);
  // Tested before invulnerability, so a hero who cannot be hurt can still stomp.
  if (getContactManifoldVector(contact).y > kStompNormalY) {
    onPlayerJumpOnHeader(state->getOwner());
  } else if (state->isInvulnerable()) {
    _recheckHero = true;
  } else {
    onHitPlayer(state->getOwner());
  }
}

// Leaving anything else, such as the last ground at a seam, must not lift it off its feet for a tick.
void EnemyPhysics::onEndContact(b2Fixture* other, b2Contact*) {
  if (other->GetBody() == _groundBody) _ground = nullptr;
}

void EnemyPhysics::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  // Lets the hero and other enemies pass through without a push, though the touch is still
  // reported. Box2D enables the contact again on each step, so this has to be repeated.
  if (!isGround(other)) return contact->SetEnabled(false);
  smoothSeam(contact);
  handleContactGround(other, contact);
}

bool EnemyPhysics::canStandOn(const b2Fixture* ground, Vec2 normal) {
  return ground->GetFriction() != 0 ? normal.y < kSlopeNormalY : normal.y <= kLevelNormalY;
}

void EnemyPhysics::handleContactGround(b2Fixture* ground, b2Contact* contact) {
  const Vec2 normal = getContactManifoldVector(contact);
  const float speed = getVelocity().x;
  // The normal has length 1, so only a ground exactly level with the body and on the side away
  // from its movement fits. At speed 80, a normal x of -1 gives -1 and the contact leaves the
  // ground underfoot as it is. Below 1 px/s the right side counts as behind.
  const bool squarelyBehind = normal.x * (speed >= kStillSpeed ? 1.0f : -1.0f) <= -1;
  if (!squarelyBehind) {
    if (canStandOn(ground, normal)) {
      _ground = ground;
      _groundBody = ground->GetBody();
    } else if (_ground == ground) {
      _ground = nullptr;
    }
  }
  // Walkers glide; one that rests holds on a slope.
  contact->SetFriction(_ground && std::abs(speed) < kStillSpeed ? ground->GetFriction() : 0);
}

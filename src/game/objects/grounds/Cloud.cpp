/*
 * Judges the hero once on each pass and keeps the answer in _solid until one of the hero's
 * contacts ends. onPreSolve() has to repeat the answer, because Box2D enables a contact again each
 * time it updates it.
 */
#include "game/objects/grounds/Cloud.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/GroundTileAnimation.h"

namespace {
constexpr float kFootTolerance = 2;  // px

const auto kCloud = registerObject<Cloud, GroundTileAnimation>(ObjectType::Cloud);
}  // namespace

Cloud::Cloud() { _beginContactMask = _endContactMask = PhysicsCategory::Player; }

void Cloud::lazyInit() {
  initGround();
  const Size size = _configComponent->getSizeByTile();
  addBoxShape(size.width, size.height);
  setScreenWidth(size.width);
  // With the centre at y 200 and a height of 40, feet at 218 or higher count as on top.
  _topY = getPosition().y + size.height / 2 - kFootTolerance;
}

// The feet alone decide: a hero who walks on from the crest of a slope is still rising.
void Cloud::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (!isHero(other)) return;
  // exchange() returns the old flag, so only the first contact measures the feet; further fixtures
  // of the hero reuse that answer.
  if (!std::exchange(_decided, true)) _solid = of(other)->getPosition().y >= _topY;
  contact->SetEnabled(_solid);
}

void Cloud::onEndContact(b2Fixture* other, b2Contact*) {
  if (isHero(other)) _decided = false;
}

void Cloud::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (isHero(other) && !_solid) contact->SetEnabled(false);
}

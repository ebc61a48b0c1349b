/*
 * Sizes a climbable vine and keeps its sensor box and its animation at the same height. The first
 * update gives an unsized vine its starting height; later ones either grow it step by step or set
 * it to full height at once. Growing ends on the update after the maximum is reached, which also
 * stops the sound.
 */
#include "game/objects/items/VinePhysics.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/items/VineAnimation.h"

namespace {
constexpr const char* kGrowSound = "CHARACTER/sfx_tree_grow up.mp3";

const auto kVine = registerObject<VinePhysics, VineAnimation>(ObjectType::Vine);
}  // namespace

void VinePhysics::lazyInit() {
  LadderPhysics::lazyInit();
  _vineAnimation = readySibling<VineAnimation>();
  _growSpeed = _configComponent->getFloat("growSpeed", 0);
  // The vine never grows past the configured size, even if "maxHeight" is larger.
  _maxHeight = std::min(_configComponent->getFloat("maxHeight", 0), _configComponent->getSize().height);
  _bodyWidth = _configComponent->getFloat("bodyWidth", 0);
  placeFromMap({_bodyWidth / 2, 0});
}

void VinePhysics::update(float dt) {
  // A negative height means that nobody has set one yet; a height set before the first update is
  // kept.
  if (_height < 0) setHeight(std::max(0.0f, _configComponent->getFloat("bodyHeight", 0)));
  if (_growing) {
    grow(dt);
  } else if (_height < _maxHeight) {
    setHeight(_maxHeight);
  }
}

void VinePhysics::grow(float dt) {
  if (_height < _maxHeight) {
    setHeight(_height + _growSpeed * dt);
    _soundComponent->playSound(kGrowSound, true);
    return;
  }
  _growing = false;
  _soundComponent->stopSound(kGrowSound);
  // Spine leaves the skeleton in its last pose when a track is cleared, so the vine stays grown.
  _vineAnimation->clearTrack(VineAnimation::kGrowTrack);
}

// Needs lazyInit() to have run, since the limit and the animation come from there.
void VinePhysics::setHeight(float height) {
  _height = std::min(height, _maxHeight);
  changeBody([box = makeBox({_bodyWidth, _height}, {0, _height / 2})](b2Body& body) {
    // The ladder's fixture is reshaped rather than replaced, so it keeps its filter and its sensor
    // flag. At a height of 100 the box is centred at 50 and so stands on the node.
    b2Fixture* fixture = body.GetFixtureList();
    if (!fixture) return;
    *static_cast<b2PolygonShape*>(fixture->GetShape()) = box;
    // Box2D files a fixture under its new extent only when the body moves.
    body.SetTransform(body.GetPosition(), body.GetAngle());
  });
  _vineAnimation->updateGrow(_height);
}

/*
 * Gives an enemy its picture and matches its walking animations to its horizontal speed. The look
 * is chosen once from the configuration, while the pace is worked out anew on each update.
 */
#include "game/enemies/EnemyAnimation.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/components/ConfigComponent.h"
#include "game/components/PhysicsComponent.h"

void EnemyAnimation::lazyInit() {
  _physics = sibling<PhysicsComponent>();
  _config = sibling<ConfigComponent>();
  // A skeleton takes precedence, and the image is read only when no skeleton is named. With
  // neither, nothing is added to the node.
  if (const std::string spine = _config->getString("spine"); !spine.empty()) {
    initWithSpine(spine);
  } else if (const std::string image = _config->getString("image"); !image.empty()) {
    initWithImage(image);
  }
}

void EnemyAnimation::initWithSpine(const std::string& name) {
  addSpine(name);
  selectSpine(0);
}

void EnemyAnimation::initWithImage(const std::string& name) {
  // An unknown picture leaves the enemy without a sprite.
  if (engine::SpriteFrame* picture = engine::SpriteFrameCache::get().findPicture(name)) {
    getOwner()->createChild<engine::Sprite>(picture);
  }
}

void EnemyAnimation::setTwoColorTint(bool on) {
  for (SpineNode* spine : getSpines()) spine->setTwoColorTint(on);
}

void EnemyAnimation::update(float) {
  if (!_physics) return;
  // At the default scale of 100, a speed of 150 px/s in either direction gives a pace of 1.5, and
  // standing still gives 0.
  const float pace = std::abs(_physics->getVelocity().x) / _moveSpeedScale;
  // Some of these are hands, which keep time with the steps.
  for (const std::string& name : _moveAnimations) {
    for (const int track : {kBodyTrack, kHandTrack}) updateTrack(track, name, pace);
  }
}

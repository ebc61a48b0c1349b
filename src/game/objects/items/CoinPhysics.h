#pragma once

#include <functional>

#include "game/objects/ObjectComponent.h"

class ObjectAnimation;

/// A coin that hangs in the air until the hero touches it.
class CoinPhysics : public ObjectComponent {
 public:
  /// For whoever made the coin: called once, when it is collected.
  std::function<void()> collectCallback;

  /// A coin never moves, and a stage has hundreds.
  void update(float) override {}

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

 private:
  ObjectAnimation* _objectAnimation = nullptr;
};

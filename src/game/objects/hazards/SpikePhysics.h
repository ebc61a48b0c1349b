#pragma once

#include "game/objects/ObjectComponent.h"

/// A spike ball. It blocks nothing and hurts at a touch, but a hero who spins down on it bounces off.
class SpikePhysics : public ObjectComponent {
 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;
};

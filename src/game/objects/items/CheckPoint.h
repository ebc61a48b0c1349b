#pragma once

#include "game/objects/ObjectComponent.h"

class ObjectAnimation;

/// A lantern that the hero lights by touching it, once. After a death the stage starts again from there.
class CheckPoint : public ObjectComponent {
 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

 private:
  ObjectAnimation* _view = nullptr;
};

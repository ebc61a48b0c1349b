#pragma once

#include "game/objects/ObjectComponent.h"

/// Something to climb: a box that stops nobody, with its bottom left at the node. The hero looks for it.
class LadderPhysics : public ObjectComponent {
 public:
  LadderPhysics();

 protected:
  void lazyInit() override;
};

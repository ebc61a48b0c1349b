#pragma once

#include "game/components/SpineComponent.h"

/// Shows a level object as the skeleton that its "spine" names, in its "skin".
class ObjectAnimation : public SpineComponent {
 protected:
  void lazyInit() override;
};

#pragma once

#include "game/components/SpineComponent.h"

/// Shows a conveyor as a row of skeletons: the left end, the right end, then the pieces between.
class ConveyorAnimation : public SpineComponent {
 public:
  /// In px/s, to the right.
  void updateSpeed(float speed);

 protected:
  void lazyInit() override;

 private:
  void addPiece(Vec2 centre);
};

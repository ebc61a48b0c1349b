#pragma once

#include "game/objects/ObjectAnimation.h"

/// Shows a vine at any height, by holding its "grow" animation at the matching frame. "idle" sways it on top of that.
class VineAnimation : public ObjectAnimation {
 public:
  static constexpr int kGrowTrack = 0;

  /// The last frame is the vine at "maxHeight".
  virtual void updateGrow(float height);

 protected:
  void lazyInit() override;

 private:
  float _maxHeight = 0;
};

#pragma once

#include "game/objects/items/LadderPhysics.h"

class VineAnimation;

/// A vine standing on its node. One from the map is full-grown; one from a box grows, and can be climbed meanwhile.
class VinePhysics : public LadderPhysics {
 public:
  /// Whether it grows to its height rather than has it at once.
  virtual void setGrown(bool grow) { _growing = grow; }
  /// In px, up to the full height.
  virtual void setHeight(float height);

  void update(float dt) override;

 protected:
  void lazyInit() override;

 private:
  static constexpr float kUnsized = -1;

  void grow(float dt);

  bool _growing = false;
  float _height = kUnsized;
  float _bodyWidth = 0;
  float _growSpeed = 0;  // px/s
  float _maxHeight = 0;
  VineAnimation* _vineAnimation = nullptr;
};

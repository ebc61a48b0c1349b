#pragma once

#include <string_view>

#include "game/objects/grounds/IRope.h"

/// A wheel that a rope turns.
class Roller : public IRope {
 public:
  /// It turns `speedFactor` degrees for each px of rope; one that is not above 0 leaves the factor that suits a wheel
  /// 36 px across.
  explicit Roller(std::string_view frameName, float speedFactor = 0);

  /// Rope that runs forwards turns it clockwise for a positive direction, else the other way.
  void setDirection(int direction) { _direction = direction > 0 ? 1 : -1; }
  void scroll(float distance) override;

 private:
  Node* _sprite;
  float _speedFactor;
  float _direction = 1;
};

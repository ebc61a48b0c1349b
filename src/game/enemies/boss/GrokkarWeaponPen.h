#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// One quill of a fan.
class GrokkarWeaponPen : public GrokkarBulletPhysics {
 public:
  /// Its place in the fan, from 1, which gives it its colour.
  void setType(int number) { _number = number; }

 protected:
  void lazyInit() override;

 private:
  int _number = 1;
};

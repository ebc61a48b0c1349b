#pragma once

#include "game/enemies/stalkers/PlantEnemy.h"

/// Rises out of its stump, snaps for a while and sinks back. Only the part above the stump's mouth can be touched.
class EnemyAISnapvine : public PlantEnemy {
 public:
  /// Rises or withdraws. The body is not switched here: it follows the picture.
  void setActive(bool rise) override;

 protected:
  void lazyInit() override;
  void onInScreen() override { setActive(false); }
  void updateEnemy(float dt) override;

 private:
  void fitBodyToPicture();

  float _attackTime = 0;
  float _idleTime = 0;
  float _timer = 0;  // runs while it is right out or right in
};

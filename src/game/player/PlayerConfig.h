#pragma once

#include <string>
#include <vector>

#include "game/components/ConfigComponent.h"

/// The hero's tuning from "configs/character.json": the entry of the equipped skin laid over "config".
/// Pixels and seconds throughout. Offsets start at the middle of the feet, for a hero that faces right.
class PlayerConfig : public ConfigComponent {
 public:
  /// Throws when the file has no "config".
  PlayerConfig();

  int characterId = 0;  ///< the equipped skin, from 0
  Size boxBig;
  Size boxSmall;
  Size boxSit;
  float invulnerableTime = 0;
  float moveSpeed = 0;
  float moveAcceleration = 0;
  float runSpeed = 0;
  float runAcceleration = 0;
  float fallingMoveSpeed = 0;  ///< what steering in the air can reach; a faster take-off is kept
  float fallingMoveAcceleration = 0;
  float stopAcceleration = 0;
  float climbSpeed = 0;
  float jumpSpeed = 0;
  float jumpOnEnemySpeed = 0;
  float spinJumpSpeed = 0;
  float stickFallSpeed = 0;  ///< negative, to slide down
  Vec2 stickJumpVelocity;    ///< a positive x leads away from the wall
  Vec2 handOffsetSmall;
  Vec2 handOffsetBig;
  std::vector<std::string> animation;  ///< a skeleton for each form
  std::string weaponImage;             ///< empty for the weapon's skeleton
  Size weaponBox;
  float weaponRadius = -1;  ///< above 0, the weapon is a ball and not a box
  Vec2 weaponOffset;
  Vec2 weaponVelocity;
  float weaponJumpSpeed = 0;
  float weaponRotate = 0;  ///< degrees a second

 private:
  void initConfig();
  void initMovement();
  void initWeapon();
};

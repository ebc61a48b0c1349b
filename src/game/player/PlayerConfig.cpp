/*
 * Reads the hero's tuning in the constructor, so its fields are filled before any other component
 * can ask for them. The shared defaults and the equipped skin's entry go to ConfigComponent first;
 * the getters then copy the merged values into plain fields.
 */
#include "game/player/PlayerConfig.h"

#include "game/core/JSONParser.h"
#include "game/data/Skins.h"

PlayerConfig::PlayerConfig() : characterId(Skins::getSelected()) {
  const Value& file = JSONParser::getValueFromFile("configs/character.json");
  ConfigComponent::setDefault(file.at("config"));
  // Skins count from 0 but the entries from 1: skin 0 reads "character_1".
  ConfigComponent::initWithTileMapData(file[format("character_%d", characterId + 1)]);
  initConfig();
}

void PlayerConfig::initConfig() {
  boxBig = getSize("box_big");
  boxSmall = getSize("box_small");
  boxSit = getSize("box_sit");
  invulnerableTime = getFloat("invulnerableTime", 0);
  handOffsetSmall = getPoint("handOffset_small");
  handOffsetBig = getPoint("handOffset_big");
  // The order of the names matters, as PlayerAnimation uses the form's number as an index into
  // this list.
  for (const Value& name : getValue("animation").asVector()) animation.push_back(name.asString());
  initMovement();
  initWeapon();
}

void PlayerConfig::initMovement() {
  moveSpeed = getFloat("moveSpeed", 0);
  moveAcceleration = getFloat("moveAcceleration", 0);
  runSpeed = getFloat("runSpeed", 0);
  runAcceleration = getFloat("runAcceleration", 0);
  fallingMoveSpeed = getFloat("fallingMoveSpeed", 0);
  fallingMoveAcceleration = getFloat("fallingMoveAcceleration", 0);
  stopAcceleration = getFloat("stopAcceleration", 0);
  climbSpeed = getFloat("climbSpeed", 0);
  jumpSpeed = getFloat("jumpSpeed", 0);
  jumpOnEnemySpeed = getFloat("jumpOnEnemySpeed", 0);
  spinJumpSpeed = getFloat("spinJumpSpeed", 0);
  stickFallSpeed = getFloat("stickFallSpeed", 0);
  stickJumpVelocity = getPoint("stickJumpVelocity");
}

void PlayerConfig::initWeapon() {
  weaponImage = getString("weapon_image");
  weaponBox = getSize("weapon_box");
  // With the fallback of -1, PlayerBulletPhysics builds a box from weaponBox instead of a ball.
  weaponRadius = getFloat("weapon_radius", -1);
  weaponOffset = getPoint("weapon_offset");
  weaponVelocity = getPoint("weapon_velocity");
  weaponJumpSpeed = getFloat("weapon_jump_speed", 0);
  weaponRotate = getFloat("weapon_rotate", 0);
}

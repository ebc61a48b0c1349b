/*
 * Makes the body kinematic, so that neither gravity nor collisions shift it.
 */
#include "game/enemies/stalkers/PlantEnemy.h"

void PlantEnemy::lazyInit() {
  EnemyAI::lazyInit();
  setBodyType(b2_kinematicBody);
  _sound->setSoundEffect("die", "enemy/plant_die.mp3");
}

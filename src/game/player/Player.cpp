/*
 * Assembles the hero from its components on a single node. PlayerAnimation looks up its siblings,
 * the config among them, in lazyInit(), which must therefore run after the last one is added.
 */
#include "game/player/Player.h"

#include "game/components/SoundComponent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerControllerComponent.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

PlayerState* buildPlayer(Node* node) {
  node->addComponent<PlayerPhysics>();
  auto* state = node->addComponent<PlayerState>();
  node->addComponent<PlayerControllerComponent>();
  node->addComponent<PlayerAnimation>();
  node->addComponent<SoundComponent>();
  node->addComponent<PlayerConfig>();
  return state;
}

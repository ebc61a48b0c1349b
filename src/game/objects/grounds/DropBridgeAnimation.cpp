/*
 * Sizes the owner node from the sibling config and hangs the bridge's pieces on it.
 */
#include "game/objects/grounds/DropBridgeAnimation.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/grounds/PlatformPieces.h"

void DropBridgeAnimation::lazyInit() {
  const auto* config = sibling<ConfigComponent>();
  addPlatformPieces(*getOwner(), *config, config->getSizeByTile());
}

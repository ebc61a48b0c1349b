/*
 * Adds the configured skeleton once, starting from the sibling config.
 */
#include "game/objects/ObjectAnimation.h"

#include "game/components/ConfigComponent.h"

void ObjectAnimation::lazyInit() {
  const auto* config = sibling<ConfigComponent>();
  const std::string name = config ? config->getString("spine") : "";
  SpineNode* spine = name.empty() ? nullptr : addSpine(name);
  // A missing config gives an empty name and so ends here too, which is why config needs no check
  // below.
  if (!spine) return;
  selectSpine(0);
  if (const std::string skin = config->getString("skin"); !skin.empty()) spine->setSkin(skin);
}

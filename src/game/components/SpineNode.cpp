/*
 * Creates nodes from loaded data and lets an effect remove itself.
 */
#include "game/components/SpineNode.h"

#include "engine/actions/Actions.h"
#include "game/core/Prelude.h"

SpineNode* SpineNode::createWithSpinData(std::shared_ptr<const SpineSkelData> data) {
  return data ? create<SpineNode>(std::move(data)) : nullptr;
}

void SpineNode::playOnceAndRemove(std::string_view animation) {
  // Removal runs as an action, so the node is not taken away inside its own completion listener.
  const auto remove = [this] { runAction(act::removeSelf()); };
  if (skeleton::TrackEntry* entry = setAnimation(0, animation, false)) {
    entry->setCompleteListener(remove);
  } else {
    remove();
  }
}

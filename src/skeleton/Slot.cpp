/*
 * Looks a slot up by number in its skeleton's frame; a number past the end, possible after a
 * change to smaller data, shows nothing.
 */
#include "skeleton/Slot.h"

#include "skeleton/Skeleton.h"

namespace skeleton {

const Attachment* Slot::getAttachment() const {
  const std::vector<const Attachment*>& shown = _skeleton.getFrame().attachments;
  return _index < std::ssize(shown) ? shown[_index] : nullptr;
}

std::optional<engine::Rect> Slot::getBounds() const { return _skeleton.getBoundsOfSlots(_index, _index + 1); }

}  // namespace skeleton

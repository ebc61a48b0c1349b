#include "skeleton/Slot.h"

#include "skeleton/Skeleton.h"

namespace skeleton {

const Attachment* Slot::getAttachment() const { return _skeleton.getFrame().attachments[_index]; }

std::optional<engine::Rect> Slot::getBounds() const { return _skeleton.getBoundsOfSlots(_index, _index + 1); }

}  // namespace skeleton

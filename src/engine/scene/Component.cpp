#include "engine/scene/Component.h"

namespace engine {

void Component::initOnce() {
  // Marked first, so that two siblings that each need the other do not recurse.
  if (!std::exchange(_initialised, true)) lazyInit();
}

void Component::detach() {
  if (std::exchange(_attached, false)) onDetach();
}

}  // namespace engine

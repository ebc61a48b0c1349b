#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is shown. It runs from Director::runScene() until it is replaced.
class Scene : public Node {
 private:
  friend class Director;
};

}  // namespace engine

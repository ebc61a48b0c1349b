#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only within its content box or, when it is turned, the upright box around that.
class RectClipNode : public Node {
 public:
  void visit(Renderer& renderer, const DrawState& parent) override;
};

}  // namespace engine

#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A widget that holds others and can cut off whatever sticks out of it. It is anchored at its bottom left.
class Layout : public Widget {
 public:
  explicit Layout(Size size = {});

  /// What is cut off is neither drawn nor touched. The layout must stay upright.
  void setClipping(bool clipping) { _clipping = clipping; }
  void visit(Renderer& renderer, const DrawState& parent) override;

 protected:
  bool clipsChildren() const override { return _clipping; }

 private:
  bool _clipping = false;
};

}  // namespace engine

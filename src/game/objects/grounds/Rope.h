#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "game/objects/grounds/IRope.h"

/// A straight rope that starts at its position and runs along its x axis. One picture repeats along it, cut off at both
/// ends, so that it takes neither a node for each piece nor a clip.
class Rope : public IRope {
 public:
  static constexpr float kPieceSize = 52;

  Rope(std::string_view frameName, float length);

  /// Slides the pattern towards the far end.
  void scroll(float distance) override;
  float getLength() const { return getContentSize().width; }

 protected:
  void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

  bool _mirrored = false;

 private:
  RefPtr<engine::SpriteFrame> _frame;
  float _phase = 0;  // px from the start of the rope to the start of the first whole piece
};

#pragma once

#include <vector>

#include "game/components/BaseComponent.h"
#include "game/objects/grounds/IRope.h"

/// The rope of a pulley: up from one platform, over two rollers and down to the other. Its pieces lie beside the
/// platforms' nodes, and behind them.
class PulleyGroundRope : public BaseComponent {
 public:
  static constexpr std::string_view kName = "PulleyGroundRope";

  /// The left platform has risen by that much.
  void scroll(float rise);
  /// Puts the pieces just behind the owner, if they are not.
  void followZOrder();

 protected:
  void lazyInit() override;

 private:
  template <typename Piece, typename... Args>
  Piece* addPiece(Vec2 position, Args&&... args);

  std::vector<RefPtr<IRope>> _pieces;
  int _zOrder = -1;
};

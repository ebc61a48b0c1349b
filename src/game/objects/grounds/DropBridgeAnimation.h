#pragma once

#include "game/components/BaseComponent.h"

/// Shows a bridge as a row of pieces.
class DropBridgeAnimation : public BaseComponent {
 public:
  static constexpr std::string_view kName = "DropBridgeAnimation";

 protected:
  void lazyInit() override;
};

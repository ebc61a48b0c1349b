#pragma once

#include <string_view>

#include "game/components/BaseComponent.h"

/// The goal's banner pole. It is a still picture, so its banner has no height to lower.
class EndPointAnimation : public BaseComponent {
 public:
  static constexpr std::string_view kName = "EndPointAnimation";

  virtual float getHeight() const { return 0; }
  virtual void setHeight(float /*height*/) {}

 protected:
  void lazyInit() override;
};

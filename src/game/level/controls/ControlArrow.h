#pragma once

#include <string_view>

#include "game/level/controls/Direction.h"

namespace engine {
class Sprite;
}

/// One arrow of a direction control, which shows another picture while it is in use.
class ControlArrow : public Node {
 public:
  ControlArrow(std::string_view normalPicture, std::string_view activePicture);

  /// Turns the arrow its way and puts it that far from the centre.
  void aim(const Heading& heading, Vec2 centre, float distance);
  virtual void setTouchStatus(bool active);
  bool isActive() const;

 protected:
  void onExit() override { ControlArrow::setTouchStatus(false); }
  void setGreyscale(bool greyscale);

 private:
  engine::Sprite* _normal;
  engine::Sprite* _active;
};

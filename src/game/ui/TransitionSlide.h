#pragma once

#include "game/ui/Transition.h"

/// Slides a layer by its own height.
class TransitionSlide : public Transition {
 public:
  enum class Direction { UpAndAway, DownIntoPlace };

  /// Sets up the one shared slide, and returns it to be handed to the layer stack.
  static TransitionSlide* init(float duration, Direction direction);

  void action(BaseLayer* layer, std::function<void()> completion) override;

 private:
  float _duration = 0;
  Direction _direction = Direction::UpAndAway;
};

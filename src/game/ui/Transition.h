#pragma once

#include <functional>

class BaseLayer;

/// An animation of a layer that enters or leaves the layer stack.
class Transition {
 public:
  virtual ~Transition() = default;

  /// Animates the layer, then calls `completion` unless it is empty.
  virtual void action(BaseLayer* layer, std::function<void()> completion) = 0;
};

#pragma once

#include <functional>

#include "game/components/BaseComponent.h"

class PhysicsComponent;

/// Lets the hero pick its node up, carry it and throw it.
class ItemHoldComponent : public BaseComponent {
 public:
  static constexpr std::string_view kName = "ItemHoldComponent";
  /// The holder plays it, once for the throw, whether or not the item has sounds of its own.
  static constexpr const char* kThrowSound = "CHARACTER/sfx_kick.mp3";

  bool isCanHold() const { return canHoldCallback && canHoldCallback(); }
  bool isHolding() const { return _isHolding; }
  void hold();
  /// With the holder's velocity in px/s.
  void thrown(Vec2 velocity);
  /// Takes the item out of its holder's hands, if it is in any.
  void destroy();

  /// The holder calls these every tick. The item turns each time the holder does.
  void updateTransform(Vec2 position);
  void updateFace(bool right);

  /// Set by the item.
  std::function<bool()> canHoldCallback;
  std::function<void()> onHoldCallback;
  std::function<void(Vec2 velocity)> onThrownCallback;
  /// Set by the holder: the item has gone without being thrown.
  std::function<void()> releaseCallback;

 protected:
  void lazyInit() override;
  void onDetach() override { destroy(); }

 private:
  PhysicsComponent* _physics = nullptr;
  bool _isHolding = false;
  int _faceSign = 0;  // the holder's last facing; 0 before the first
};

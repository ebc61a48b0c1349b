#pragma once

#include <functional>
#include <string_view>

#include "engine/nodes/ColorLayer.h"
#include "game/core/Prelude.h"

namespace engine {
class Button;
class TouchBlocker;
}  // namespace engine

/// The base of every screen and popup: a full-window layer, built from the layout of its scene name.
class BaseLayer : public engine::ColorLayer {
 public:
  /// Names the layer, dims and blocks what lies beneath a popup, builds the layout, grows a popup's content into
  /// view, and wires "backButton" and the Back key. A subclass's own init() calls this first.
  bool init();

  /// Also the name of the node, of the layout, and of the screen in analytics.
  virtual const char* getSceneName() const = 0;
  virtual bool isPopup() const { return false; }
  /// Whether the banner shows while this layer is the top.
  virtual bool isBannerEnabled() const { return false; }
  /// A new screen for the back button to lead to. With none, the button closes this layer.
  virtual BaseLayer* getBackLayer() { return nullptr; }
  /// False passes the key on to the layer below. By default it presses the back button, if that is there to press.
  virtual bool onBackPressed();
  virtual bool canBackButton() const { return true; }

  /// A node that the layout must provide, at any depth. Throws, naming it, when there is no such T.
  template <typename T = Node>
  T* require(std::string_view name) const {
    T* node = findDescendant<T>(name);
    if (!node) throwMissingNode(name);
    return node;
  }

 protected:
  /// Sets the click of the layout's button of that name, and returns the button.
  engine::Button* onClick(std::string_view buttonName, std::function<void()> action) const;
  /// Darkens what lies beneath the layer and keeps touches from it: all of them, or those that `blocks` picks.
  engine::TouchBlocker* dimBackground(std::uint8_t opacity, std::function<bool(Vec2)> blocks = {});

  engine::Button* _backButton = nullptr;

 private:
  [[noreturn]] void throwMissingNode(std::string_view name) const;
  void popIn();
  void goBack();
};

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle that one finger at a time can press and click. It is anchored at its middle, and lets touches through
/// until it is given a handler or setTouchEnabled(true).
class Widget : public Node {
 public:
  Widget();
  explicit Widget(Size size);

  /// Runs when the finger lifts inside the widget, after the touch handler. Replaces the action before it.
  void setOnClick(std::function<void()> action);
  /// Hears every phase of a press. One that does not end in a click ends with `Cancelled`.
  void setOnTouch(std::function<void(TouchPhase)> handler);
  /// The click, as a completed tap fires it.
  virtual void releaseUpEvent();

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return _touchEnabled; }
  /// A disabled widget, and every widget inside it, lets touches through. Disabling cancels their presses.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return _enabled; }
  /// Whether a press is kept from whatever lies beneath, as it is by default.
  void setSwallowsTouches(bool swallows) { _swallows = swallows; }
  bool swallowsTouches() const { return _swallows; }
  /// Whether a finger holds the widget and is over it.
  bool isPressed() const { return _pressed; }

  /// Whether a finger that got down to this widget at a point of the window would be taken by it.
  virtual bool acceptsTouchAt(Vec2 location) const;
  /// The upright box round the widget in the window, less what its ancestors clip away.
  Rect getExposedArea() const;

  /// A parentless copy with the same look, place and handlers. Of the children, only widgets are copied.
  Widget* clone() const;

 protected:
  /// Whether a point of the window lies on the widget.
  virtual bool hitTest(Vec2 location) const;
  virtual bool clipsChildren() const { return false; }
  /// Hears the touches of this widget and of the widgets inside it. True takes the press away, for a drag.
  virtual bool interceptTouch(TouchPhase, const Touch&) { return false; }
  /// A finger has taken hold of the widget, or has let go.
  virtual void onHeldChanged(bool /*held*/) {}
  virtual void onPressedChanged() {}
  void onRemoved() override;

  /// A blank widget of the same class, and the copying of a model of that class into it.
  virtual Widget* createBlank() const { return create<Widget>(); }
  virtual void copyFrom(const Widget& model);

 private:
  void listen(bool swallowing);
  bool beginTouch(const Touch& touch);
  void moveTouch(const Touch& touch);
  void finishTouch(TouchPhase phase, const Touch& touch);
  /// Lifts the fingers off this widget and off the widgets inside it.
  void cancelPresses();
  bool offerToInterceptors(TouchPhase phase, const Touch& touch);
  void setPressed(bool pressed);
  void notify(TouchPhase phase) const;

  std::function<void()> _onClick;
  std::function<void(TouchPhase)> _onTouch;
  // The widgets round this one when the press began. They hear it to its end, even if this one is taken out meanwhile.
  std::vector<RefPtr<Widget>> _enclosing;
  bool _listening = false;
  bool _touchEnabled = false;
  bool _enabled = true;
  bool _swallows = true;
  bool _held = false;
  bool _pressed = false;
  bool _intercepted = false;
};

}  // namespace engine

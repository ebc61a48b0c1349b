/*
 * Turns a finger's touches into presses and clicks. A press starts only if acceptsTouchAt()
 * agrees, which also looks at the enclosing widgets. It then runs through beginTouch(),
 * moveTouch() and finishTouch(), and at each step the widget itself or one that enclosed it at the
 * start may take the press away. Handlers can change the scene or the widget, so state is settled
 * and copies are taken before they run.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/Director.h"
#include "engine/threads/MainThread.h"

namespace engine {
namespace {

/// The nearest widget above a node, or null.
Widget* enclosingWidget(const Node& node) {
  for (Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
    if (auto* widget = dynamic_cast<Widget*>(ancestor)) return widget;
  }
  return nullptr;
}

Rect boxInWindow(const Node& node) { return node.getNodeToWorld().apply(Rect::at({}, node.getContentSize())); }

}  // namespace

Widget::Widget() { setAnchorPoint(anchor::kMiddle); }

Widget::Widget(Size size) : Widget() { Node::setContentSize(size); }

void Widget::setOnClick(std::function<void()> action) {
  _onClick = std::move(action);
  setTouchEnabled(true);
}

void Widget::setOnTouch(std::function<void(TouchPhase)> handler) {
  _onTouch = std::move(handler);
  setTouchEnabled(true);
}

void Widget::releaseUpEvent() {
  // A copy, since the action may replace itself.
  if (const auto action = _onClick) action();
}

void Widget::setTouchEnabled(bool enabled) {
  _touchEnabled = enabled;
  if (!enabled && _held) Director::get().getInput().cancelTouches(*this);
  // The listeners are added once and stay; while touch is off, the flag in acceptsTouchAt() turns
  // presses down.
  if (!enabled || std::exchange(_listening, true)) return;
  // A listener's swallowing is fixed, so there is one of each sort and the flag chooses between them.
  listen(true);
  listen(false);
}

void Widget::setEnabled(bool enabled) {
  // Nothing inside a disabled widget can be pressed, so only the change has presses to cancel.
  if (std::exchange(_enabled, enabled) && !enabled) cancelPresses();
}

bool Widget::acceptsTouchAt(Vec2 location) const {
  if (!_touchEnabled || !_enabled || _held || !isTicking() || !isShown() || !hitTest(location)) return false;
  // A point that a clipping ancestor hides still passes this widget's own hit test, so the
  // ancestors are asked as well.
  for (const Widget* outer = enclosingWidget(*this); outer; outer = enclosingWidget(*outer)) {
    if (!outer->_enabled || (outer->clipsChildren() && !outer->hitTest(location))) return false;
  }
  return true;
}

Rect Widget::getExposedArea() const {
  Rect area = boxInWindow(*this).clipped(Rect::at({}, winSize()));
  for (const Widget* outer = enclosingWidget(*this); outer; outer = enclosingWidget(*outer)) {
    // A box from x 300 to 500 in a window 400 wide, inside a clipping view that ends at 350,
    // leaves 300 to 350.
    if (outer->clipsChildren()) area = area.clipped(boxInWindow(*outer));
  }
  return area;
}

Widget* Widget::clone() const {
  Widget* copy = createBlank();
  copy->copyFrom(*this);
  for (Node* child : getChildren()) {
    if (const auto* widget = dynamic_cast<Widget*>(child)) copy->addChild(widget->clone());
  }
  return copy;
}

bool Widget::hitTest(Vec2 location) const {
  const Rect box = Rect::at({}, getContentSize());
  return !box.isEmpty() && box.contains(toNodeSpace(location));
}

// The handlers are dropped for good, so a widget that is put back later needs them set again.
void Widget::onRemoved() {
  if (!_onClick && !_onTouch) return;
  // The handlers may hold this widget or an ancestor. They go with the tick, since a click may still be due.
  mainThread::post([self = RefPtr(this)] {
    self->_onClick = {};
    self->_onTouch = {};
  });
}

void Widget::copyFrom(const Widget& model) {
  setName(model.getName());
  setZOrder(model.getZOrder());
  setPosition(model.getPosition());
  setAnchorPoint(model.getAnchorPoint());
  setScale(model.getScale());
  setRotation(model.getRotation());
  setColor(model.getColor());
  setOpacity(model.getOpacity());
  setVisible(model.isVisible());
  setContentSize(model.getContentSize());
  // Goes through the setter so that the copy gets listeners of its own.
  setTouchEnabled(model._touchEnabled);
  setEnabled(model._enabled);
  _swallows = model._swallows;
  // Assigned directly, since setOnClick() would turn touch on even where the model has it off. A
  // handler that refers to the model goes on doing so in the copy.
  _onClick = model._onClick;
  _onTouch = model._onTouch;
}

void Widget::listen(bool swallowing) {
  addTouchListener({
      .onBegan = [this, swallowing](const Touch& touch) { return swallowing == _swallows && beginTouch(touch); },
      .onMoved = [this](const Touch& touch) { moveTouch(touch); },
      .onEnded = [this](const Touch& touch) { finishTouch(TouchPhase::Ended, touch); },
      .onCancelled = [this](const Touch& touch) { finishTouch(TouchPhase::Cancelled, touch); },
      .swallows = swallowing,
  });
}

bool Widget::beginTouch(const Touch& touch) {
  if (!acceptsTouchAt(touch.location)) return false;
  _held = true;
  _enclosing.clear();
  for (Widget* outer = enclosingWidget(*this); outer; outer = enclosingWidget(*outer)) _enclosing.emplace_back(outer);
  _intercepted = offerToInterceptors(TouchPhase::Began, touch);
  onHeldChanged(true);
  setPressed(!_intercepted);
  notify(TouchPhase::Began);
  return true;
}

void Widget::moveTouch(const Touch& touch) {
  // Once taken away, a press stays so, but the interceptors still hear each move.
  _intercepted |= offerToInterceptors(TouchPhase::Moved, touch);
  setPressed(!_intercepted && hitTest(touch.location));
  notify(TouchPhase::Moved);
}

void Widget::finishTouch(TouchPhase phase, const Touch& touch) {
  _intercepted |= offerToInterceptors(phase, touch);
  _enclosing.clear();
  const bool clicked = phase == TouchPhase::Ended && !_intercepted && _enabled && isShown() && hitTest(touch.location);
  // Let go before the handlers run, so that one which disables the widget finds no press to
  // cancel.
  _held = false;
  onHeldChanged(false);
  setPressed(false);
  // A finger lifted outside the widget is reported as Cancelled, though its phase was Ended.
  notify(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
  if (clicked) releaseUpEvent();
}

void Widget::cancelPresses() {
  // Cancelling runs handlers that may change the tree, so the held widgets are gathered first and
  // kept alive.
  std::vector<RefPtr<Widget>> held;
  forEachInDrawOrder([&held](Node& node) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && widget->_held) held.emplace_back(widget);
  });
  for (Widget* widget : held) Director::get().getInput().cancelTouches(*widget);
}

bool Widget::offerToInterceptors(TouchPhase phase, const Touch& touch) {
  bool taken = interceptTouch(phase, touch);
  // There is no early exit: an outer ScrollView must hear the end of the touch to drop its grip,
  // even if an inner one has taken the press. The loop runs over a copy because an interceptor may
  // bring the press to its end, which clears _enclosing.
  for (Widget* outer : std::vector(_enclosing)) taken |= outer->interceptTouch(phase, touch);
  return taken;
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) != pressed) onPressedChanged();
}

void Widget::notify(TouchPhase phase) const {
  if (const auto handler = _onTouch) handler(phase);
}

}  // namespace engine

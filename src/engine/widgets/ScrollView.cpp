/*
 * Scrolls by keeping an offset and moving the content node to match. The offset is driven by a
 * finger's grip, by a glide run as an action, or by coasting in update(). A new grip, a jump and a
 * new glide each call stop() first, so that no earlier glide or speed works against them. Changes
 * of offset pass through setOffset(), which places the content and then tells the handler.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;     // a finger that strays less than this is still tapping
constexpr float kPullResistance = 0.4f;  // of the finger's way, past an end
constexpr float kVelocityBlend = 0.4f;   // the weight of the latest tick in the finger's speed
constexpr float kFriction = 3;           // rates of decay, per second
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr std::string_view kScrollAction = "scroll";

}  // namespace

ScrollView::ScrollView(Axis axis, Size size) : Layout(size), _axis(axis), _content(createChild<Node>()) {
  setClipping(true);
  setTouchEnabled(true);
  setUpdateEnabled(true);
  setContentLength(0);
}

void ScrollView::setContentLength(float length) {
  // Never less than the view, which keeps getMaxOffset() from going negative and the range in
  // clamped() valid.
  _contentLength = std::max(length, getViewLength());
  Size size = getContentSize();
  (_axis == Axis::Horizontal ? size.width : size.height) = _contentLength;
  _content->setContentSize(size);
  // The place of vertical content depends on its length, so it can move although the offset stays.
  placeContent();
}

void ScrollView::jumpTo(float offset) {
  stop();
  setOffset(clamped(offset));
}

void ScrollView::scrollTo(float offset, float duration) {
  stop();
  const auto glide = [this, from = _offset, to = clamped(offset)](float t) { setOffset(std::lerp(from, to, t)); };
  runAction(act::tween(duration, glide, ease::quadOut), kScrollAction);
}

void ScrollView::update(float dt) {
  if (_grip) {
    const float way = _offset - std::exchange(_grip->offsetLastTick, _offset);
    // Blending evens out jerky ticks: from rest, a steady 600 gives 240, then 384.
    _velocity = std::lerp(_velocity, way / dt, kVelocityBlend);
  } else if (!hasAction(kScrollAction)) {
    coast(dt);
  }
}

float ScrollView::getViewLength() const {
  return _axis == Axis::Horizontal ? getContentSize().width : getContentSize().height;
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Began && !_grip && isTouchEnabled()) {
    stop();
    _grip = Grip{.finger = touch.id, .startOffset = _offset, .offsetLastTick = _offset};
  }
  if (!_grip || _grip->finger != touch.id) return false;
  if (phase == TouchPhase::Moved) drag(touch);
  // Read before the grip goes. A mere tap gets to onReleased() too.
  const bool dragging = _grip->dragging;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    _grip.reset();
    onReleased(_velocity);
  }
  return dragging;
}

void ScrollView::drag(const Touch& touch) {
  const Vec2 moved = toNodeSpace(touch.location) - toNodeSpace(touch.startLocation);
  const float way = _axis == Axis::Horizontal ? -moved.x : moved.y;
  // Once a drag, it stays one, even if the finger comes back to where it started.
  _grip->dragging |= std::abs(way) > kDragThreshold;
  if (!_grip->dragging) return;
  const float wanted = _grip->startOffset + way;
  // With the end at 600, a finger that wants 650 gets 620, or 600 without bounce.
  setOffset(std::lerp(clamped(wanted), wanted, _bounce ? kPullResistance : 0));
}

void ScrollView::coast(float dt) {
  const float offset = _offset + _velocity * dt;
  const float inside = clamped(offset);
  const float excess = _bounce ? (offset - inside) * std::exp(-kSpringBack * dt) : 0;
  // Past an end the speed dies ten times as fast, which leaves the spring to bring the content
  // back.
  _velocity *= std::exp(-(offset == inside ? kFriction : kFrictionPastEnd) * dt);
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  setOffset(std::abs(excess) < kRestingDistance ? inside : inside + excess);
}

void ScrollView::stop() {
  _velocity = 0;
  stopAction(kScrollAction);
}

float ScrollView::clamped(float offset) const { return std::clamp(offset, 0.0f, getMaxOffset()); }

void ScrollView::setOffset(float offset) {
  if (std::exchange(_offset, offset) == offset) return;
  placeContent();
  if (const auto handler = _onScroll) handler();
}

void ScrollView::placeContent() {
  // Y points up, so vertical content starts low: 1000 long in a view of 400, it stands at -600 for
  // offset 0, with its top level with the view's, and at 0 for offset 600.
  _content->setPosition(_axis == Axis::Horizontal ? Vec2{-_offset, 0} : Vec2{0, _offset - getMaxOffset()});
}

}  // namespace engine

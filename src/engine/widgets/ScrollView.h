#pragma once

#include <optional>

#include "engine/widgets/Layout.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A window on something longer, dragged along one axis. It coasts when let go, and a drag that starts on a widget
/// inside it cancels that widget's press.
class ScrollView : public Layout {
 public:
  ScrollView(Axis axis, Size size);

  /// The node that moves: add what is to be scrolled to it.
  Node* getContent() const { return _content; }
  /// The content's extent along the axis; it is never shorter than the view.
  void setContentLength(float length);
  /// Whether the content can be pulled past its ends, to spring back. It can by default.
  void setBounce(bool bounce) { _bounce = bounce; }
  /// Runs whenever the content has moved.
  void setOnScroll(std::function<void()> handler) { _onScroll = std::move(handler); }

  /// How far the view is from the left or the top of the content.
  float getOffset() const { return _offset; }
  float getMaxOffset() const { return _contentLength - getViewLength(); }
  void jumpTo(float offset);
  void scrollTo(float offset, float duration);

  void update(float dt) override;

 protected:
  Axis getAxis() const { return _axis; }
  float getViewLength() const;
  bool interceptTouch(TouchPhase phase, const Touch& touch) override;
  /// The finger has let go of the content at this speed, in units of offset a second.
  virtual void onReleased(float /*velocity*/) {}

 private:
  struct Grip {
    int finger = 0;
    float startOffset = 0;
    float offsetLastTick = 0;
    bool dragging = false;
  };

  void drag(const Touch& touch);
  void coast(float dt);
  void stop();
  float clamped(float offset) const;
  void setOffset(float offset);
  void placeContent();

  Axis _axis;
  Node* _content;
  float _contentLength = 0;
  float _offset = 0;
  float _velocity = 0;
  bool _bounce = true;
  std::optional<Grip> _grip;
  std::function<void()> _onScroll;
};

}  // namespace engine

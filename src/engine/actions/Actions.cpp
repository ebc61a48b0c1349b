/*
 * Builds the actions out of one class, Animation, which differs from action to action only in the
 * functions it holds. When an action starts, its begin function looks at the node and returns a
 * step; each advance then calls that step with the eased progress. Starting values are thus read
 * at the start of a run, not when the action is made, and a repetition reads them again. Moves
 * share follow(), which works with changes in position, while scale, rotation and opacity are set
 * outright.
 */
#include "engine/actions/Actions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Applies one moment of an action to its node.
using Step = std::function<void(Node&, float)>;

/// An interval action given as a function that looks at the node when the action starts and returns the step.
class Animation final : public IntervalAction {
 public:
  Animation(float duration, ease::Curve curve, std::function<Step(Node&)> begin)
      : IntervalAction(duration), _curve(curve), _begin(std::move(begin)) {}

 private:
  void onStart(Node& target) override { _step = _begin(target); }
  // The last step gets exactly 1 without asking the curve, so the node lands on its end value
  // whatever the curve gives there.
  void update(Node& target, float progress) override { _step(target, progress < 1 ? _curve(progress) : 1); }

  ease::Curve _curve;
  std::function<Step(Node&)> _begin;
  Step _step;
};

ActionPtr animate(float duration, ease::Curve curve, std::function<Step(Node&)> begin) {
  return std::make_unique<Animation>(duration, curve, std::move(begin));
}

ActionPtr instant(std::function<void(Node&)> effect) {
  // The step only refers to the effect, which lives in _begin. That holds because _begin and _step
  // belong to the same Animation.
  return animate(0, ease::linear,
                 [effect = std::move(effect)](Node&) { return [&effect](Node& node, float) { effect(node); }; });
}

/// Carries the node along a path of offsets from where it stands, keeping what others add to its position.
Step follow(const Node& traveller, std::function<Vec2(float)> path) {
  const Vec2 start = traveller.getPosition();
  return [path = std::move(path), origin = start, last = start](Node& node, float t) mutable {
    // Whatever moved the node since the last step shifts the whole path. On a move by 10 from 0,
    // the node stands at 5 halfway; if something else puts it at 8, origin becomes 3 and the move
    // ends at 13.
    origin += node.getPosition() - last;
    last = origin + path(t);
    node.setPosition(last);
  };
}

Step glide(const Node& node, Vec2 offset) {
  return follow(node, [offset](float t) { return offset * t; });
}

}  // namespace

ActionPtr delay(float duration) {
  return tween(duration, [](float) {});
}

ActionPtr call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

ActionPtr removeSelf() { return instant(&Node::removeFromParent); }

ActionPtr show() {
  return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr moveBy(float duration, Vec2 offset, ease::Curve curve) {
  return animate(duration, curve, [offset](Node& node) { return glide(node, offset); });
}

ActionPtr moveTo(float duration, Vec2 position, ease::Curve curve) {
  // The target becomes an offset at the start, so if something else moves the node meanwhile, it
  // ends that much away from the position.
  return animate(duration, curve, [position](Node& node) { return glide(node, position - node.getPosition()); });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int hops) {
  const auto path = [=](float t) {
    // The fraction of the current hop. With 2 hops, t = 0.25 gives 0.5, where the parabola reaches
    // the full height; t = 1 gives 0, so the last hop ends on the offset itself.
    const float hop = std::fmod(t * static_cast<float>(hops), 1.0f);
    return offset * t + Vec2{0, 4 * height * hop * (1 - hop)};
  };
  return animate(duration, ease::linear, [path](Node& node) { return follow(node, path); });
}

ActionPtr scaleTo(float duration, float scale, ease::Curve curve) { return scaleTo(duration, {scale, scale}, curve); }

ActionPtr scaleTo(float duration, Vec2 scale, ease::Curve curve) {
  return animate(duration, curve, [scale](Node& target) {
    // Written from the starting scale at every step, so two of these on one node overwrite each
    // other and do not add up.
    return [scale, from = target.getScale()](Node& node, float t) { node.setScale(lerp(from, scale, t)); };
  });
}

ActionPtr rotateBy(float duration, float angle, ease::Curve curve) {
  return animate(duration, curve, [angle](Node& target) {
    return [angle, from = target.getRotation()](Node& node, float t) { node.setRotation(from + angle * t); };
  });
}

ActionPtr fadeTo(float duration, std::uint8_t opacity) {
  // The opacity travels as the alpha of a white colour, so that the colours' lerp can blend it.
  return animate(duration, ease::linear, [to = kWhite.withAlpha(opacity)](Node& target) {
    return [to, from = kWhite.withAlpha(target.getOpacity())](Node& node, float t) {
      node.setOpacity(lerp(from, to, t).a);
    };
  });
}

ActionPtr fadeIn(float duration) { return fadeTo(duration, kWhite.a); }

ActionPtr fadeOut(float duration) { return fadeTo(duration, kTransparent.a); }

ActionPtr blink(float duration, int blinks) {
  return animate(duration, ease::linear, [blinks](Node& target) {
    return [blinks, wasVisible = target.isVisible()](Node& node, float t) {
      // Each blink is hidden first and shown after. With 2 blinks, t = 0.2 gives 0.4 and hides the
      // node, t = 0.3 gives 0.6 and shows it. The last step restores what was found at the start,
      // so a hidden node ends hidden.
      node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(blinks), 1.0f) > 0.5f : wasVisible);
    };
  });
}

ActionPtr tween(float duration, std::function<void(float)> apply, ease::Curve curve) {
  return animate(duration, curve, [apply = std::move(apply)](Node&) { return [&apply](Node&, float t) { apply(t); }; });
}

}  // namespace engine::act

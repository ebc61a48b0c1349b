/*
 * Slides layers with one shared object, whose duration and direction each init() overwrites, so
 * init() belongs right before the slide it is meant for.
 */
#include "game/ui/TransitionSlide.h"

#include "engine/actions/Actions.h"
#include "game/ui/BaseLayer.h"

namespace {
TransitionSlide sharedSlide;
}

TransitionSlide* TransitionSlide::init(float duration, Direction direction) {
  sharedSlide._duration = duration;
  sharedSlide._direction = direction;
  return &sharedSlide;
}

void TransitionSlide::action(BaseLayer* layer, std::function<void()> completion) {
  if (!layer) return;
  const Vec2 up{0, layer->getContentSize().height};
  const bool arrives = _direction == Direction::DownIntoPlace;
  // An arriving layer first jumps up by its height, so the slide down ends where it stood.
  if (arrives) layer->setPosition(layer->getPosition() + up);
  engine::ActionPtr slide = act::moveBy(_duration, arrives ? -up : up);
  layer->runAction(completion ? act::sequence(std::move(slide), act::call(std::move(completion))) : std::move(slide));
}

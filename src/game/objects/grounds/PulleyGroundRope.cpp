#include "game/objects/grounds/PulleyGroundRope.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/grounds/PulleyRope.h"
#include "game/objects/grounds/Roller.h"

namespace {
constexpr float kDownwards = 90;  // degrees
}

template <typename Piece, typename... Args>
Piece* PulleyGroundRope::addPiece(Vec2 position, Args&&... args) {
  auto* piece = create<Piece>(std::forward<Args>(args)...);
  piece->setPosition(position);
  getOwner()->getParent()->addChild(piece, _zOrder);
  _pieces.emplace_back(piece);
  return piece;
}

void PulleyGroundRope::lazyInit() {
  const auto* config = sibling<ConfigComponent>();
  const Size size = config->getSize();
  const float drop = size.height + config->getFloat("offsetHeight", 0);
  const Vec2 left = config->getPosition() + Vec2{0, drop};
  const Vec2 right = left + Vec2{size.width, 0};
  const std::string frame = config->getString("rope");
  const auto hang = [&](Vec2 roller, int sign) {
    auto* rope = addPiece<PulleyRope>(roller, frame, sign);
    rope->setLength(drop);
    rope->setRotation(kDownwards);
    return rope;
  };

  _zOrder = getOwner()->getZOrder() - 1;
  const float laid = left.y - getOwner()->getPosition().y;
  hang(left, 1);
  addPiece<Rope>(left, frame, size.width)->scroll(-laid);
  // The right rope's pattern goes back by the hanging length, as the top rope's does, so that the twist runs on in step
  // over the right roller. The shift keeps its sign as it is folded into one piece's length: taking 52 px less a
  // negative remainder, as one might, would turn 10 px back into 10 px forwards, out of step with the top rope.
  hang(right, -1)->setOffset(-laid);
  for (const Vec2 position : {left, right}) addPiece<Roller>(position, config->getString("roller"));
}

void PulleyGroundRope::scroll(float rise) {
  for (IRope* piece : _pieces) piece->scroll(rise);
}

void PulleyGroundRope::followZOrder() {
  const int zOrder = getOwner()->getZOrder() - 1;
  if (std::exchange(_zOrder, zOrder) == zOrder) return;
  for (IRope* piece : _pieces) piece->setZOrder(zOrder);
}

/*
 * Lays one rope along each span of the path and then a roller on each point, placed relative to
 * the first point. Both kinds go into _pieces, so that one scroll call moves the whole tackle in
 * step.
 */
#include "game/objects/grounds/MovingGroundRope.h"

#include "game/objects/grounds/Roller.h"
#include "game/objects/grounds/Rope.h"

namespace {
bool isLoop(const std::vector<Vec2>& path) { return path.size() > 2; }

bool turnsClockwise(const std::vector<Vec2>& path, std::size_t corner) {
  if (!isLoop(path)) return path.back().x >= path.front().x;
  const Vec2 before = path[(corner + path.size() - 1) % path.size()];
  const Vec2 after = path[(corner + 1) % path.size()];
  // The cross product is negative for a right turn: going (10, 0) and then (0, -10) gives -100, so
  // that roller turns clockwise.
  return (path[corner] - before).cross(after - path[corner]) <= 0;
}
}  // namespace

MovingGroundRope::MovingGroundRope(std::string ropeFrame, std::string rollerFrame)
    : _ropeFrame(std::move(ropeFrame)), _rollerFrame(std::move(rollerFrame)) {}

void MovingGroundRope::initWithPath(const std::vector<Vec2>& path) {
  if (path.empty()) return;
  setPosition(path.front());
  addRopes(path);
  addRollers(path);
}

void MovingGroundRope::addRopes(const std::vector<Vec2>& path) {
  float laid = 0;
  // A loop has one more span, from the last point back to the first. A single point gets no rope.
  for (std::size_t i = 0; i < (isLoop(path) ? path.size() : path.size() - 1); ++i) {
    const Vec2 span = path[(i + 1) % path.size()] - path[i];
    auto* rope = createChild<Rope>(_ropeFrame, span.length());
    rope->setPosition(path[i] - path.front());
    // Node rotation is clockwise, while the span's angle is counter-clockwise.
    rope->setRotation(-engine::toDegrees(span.angle()));
    // Carries the pattern on from the rope before. After a span of 60 px, which is one piece of 52
    // and 8 px more, the next rope starts 8 px into a piece, so its first whole one begins at 44.
    rope->scroll(-laid);
    laid += span.length();
    _pieces.push_back(rope);
  }
}

void MovingGroundRope::addRollers(const std::vector<Vec2>& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    auto* roller = createChild<Roller>(_rollerFrame);
    roller->setPosition(path[i] - path.front());
    roller->setDirection(turnsClockwise(path, i) ? 1 : -1);
    _pieces.push_back(roller);
  }
}

void MovingGroundRope::scroll(float distance) {
  for (IRope* piece : _pieces) piece->scroll(distance);
}

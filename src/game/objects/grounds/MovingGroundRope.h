#pragma once

#include <string>
#include <vector>

#include "game/objects/grounds/IRope.h"

/// Shows a platform's path: a roller on every point and ropes between them, closed into a loop from three points on.
class MovingGroundRope : public Node {
 public:
  MovingGroundRope(std::string ropeFrame, std::string rollerFrame);

  /// The points are in the parent's space.
  void initWithPath(const std::vector<Vec2>& path);
  void scroll(float distance);

 private:
  void addRopes(const std::vector<Vec2>& path);
  void addRollers(const std::vector<Vec2>& path);

  std::vector<IRope*> _pieces;
  std::string _ropeFrame;
  std::string _rollerFrame;
};

/*
 * Takes both ends of the stretch to world space and tests them against the window's width, with
 * touching edges counted as on screen.
 */
#include "game/objects/ScreenSpan.h"

#include "engine/scene/Director.h"

bool isSpanOnScreen(const Node& node, float left, float right) {
  const engine::Affine toWorld = node.getParent() ? node.getParent()->getNodeToWorld() : engine::Affine();
  return toWorld.apply(Vec2{right, 0}).x >= 0 && toWorld.apply(Vec2{left, 0}).x <= engine::winSize().width;
}

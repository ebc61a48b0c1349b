/*
 * Lays out a stage's far and near pictures as parallax layers and trims the far one just before it
 * is drawn. The constructor first works out how fast both layers move, since adding the pictures
 * needs those ratios. Laying out the near picture also measures its solid bottom strip, and visit
 * turns that height into rows that the far picture can do without.
 */
#include "game/level/StageBackground.h"

#include <algorithm>
#include <stdexcept>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "game/core/Utils.h"

namespace {
// How much of the map's height each picture travels through, and how fast the near one follows the ground.
constexpr float kFarHeightShare = 0.3f;
constexpr float kNearHeightShare = 0.7f;
constexpr float kNearSpeed = 0.8f;

// Gives the ratio at which the view, once at the top of the map, has passed over that share of its
// height. Map 1600, window 800 and share 0.7 give (1120 - 800) / 800 = 0.4. A share lower than the
// window gives 0, as does a map that cannot scroll.
float verticalRatio(float mapHeight, float share) {
  const float windowHeight = engine::winSize().height;
  const float travel = mapHeight - windowHeight;
  return travel > 0 ? std::max(0.0f, (mapHeight * share - windowHeight) / travel) : 0;
}

engine::Sprite* newPicture(const std::string& name, Vec2 anchorPoint) {
  const std::string path = Utils::getFilePath(name);
  engine::Sprite* sprite = path.empty() ? nullptr : create<engine::Sprite>(path);
  // A picture without width would keep the loop in addNearPicture from ending.
  if (!sprite || sprite->getContentSize().width <= 0) throw std::runtime_error("cannot read the picture " + name);
  sprite->setAnchorPoint(anchorPoint);
  return sprite;
}

// Only opaque patches that reach the bottom edge count, and they must not overlap. Two of them,
// 512 by 200 and 512 by 150, under a texture 1024 wide give 150; any gap between them gives 0.
float measureSolidBottom(const engine::Texture& texture) {
  const Size size = texture.getSize();
  float width = 0;
  float height = size.height;
  for (const engine::Patch& patch : texture.getPatches()) {
    if (!patch.opaque || patch.area.maxY() < size.height) continue;
    width += patch.area.width;
    height = std::min(height, patch.area.height);
  }
  return width < size.width ? 0 : height;
}
}  // namespace

StageBackground::StageBackground(int zone, int stage, Size mapSize)
    : _farRatio{0, verticalRatio(mapSize.height, kFarHeightShare)},
      _nearRatio{kNearSpeed, verticalRatio(mapSize.height, kNearHeightShare)} {
  addFarPicture(format("background_%d_%d_layer1", zone, stage));
  addNearPicture(format("background_%d_%d_layer2", zone, stage), mapSize.width);
}

// Held by its top, so that it stays in place when it loses rows.
void StageBackground::addFarPicture(const std::string& name) {
  _far = newPicture(name, anchor::kTop);
  addLayer(_far, 0, _farRatio, {engine::winSize().center().x, _far->getContentSize().height});
}

void StageBackground::addNearPicture(const std::string& name, float mapWidth) {
  const float windowWidth = engine::winSize().width;
  const float span = windowWidth + _nearRatio.x * std::max(0.0f, mapWidth - windowWidth);
  engine::Sprite* picture = nullptr;
  // Map 4000 and window 1280 make a span of 1280 + 0.8 * 2720 = 3456, so copies 1280 wide start at
  // 0, 1280 and 2560.
  for (float x = 0; x < span; x += picture->getContentSize().width) {
    picture = newPicture(name, anchor::kBottomLeft);
    addLayer(picture, 1, _nearRatio, {x, 0});
  }
  // A map narrower than the window is shown shifted right, and the near picture with it.
  if (picture && mapWidth >= windowWidth) _nearSolidHeight = measureSolidBottom(*picture->getFrame()->getTexture());
}

void StageBackground::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
  const Size whole = _far->getFrame()->getSize();
  // As the view climbs, the near picture sinks faster than the far one and hides less of it. A
  // solid height of 200, a y of -300 and ratios of 0.4 and 0 give 200 - 120 - 1 = 79 rows. The row
  // held back leaves an overlap at the seam.
  const float hidden = std::floor(_nearSolidHeight + getWorldPosition().y * (_nearRatio.y - _farRatio.y)) - 1;
  _far->setTextureRect({0, 0, whole.width, whole.height - std::clamp(hidden, 0.0f, whole.height)});
  ParallaxNode::visit(renderer, parent);
}

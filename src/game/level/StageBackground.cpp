#include "game/level/StageBackground.h"

#include <algorithm>
#include <stdexcept>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "game/core/Utils.h"

namespace {
// x is the share of the camera's movement; y is the picture's height as a share of the map's.
constexpr Vec2 kFarRatio{0, 0.3f};
constexpr Vec2 kNearRatio{0.8f, 0.7f};

engine::Sprite* newPicture(const std::string& name, Vec2 anchorPoint) {
  const std::string path = Utils::getFilePath(name);
  engine::Sprite* sprite = path.empty() ? nullptr : create<engine::Sprite>(path);
  if (!sprite || sprite->getContentSize().width <= 0) throw std::runtime_error("cannot read the picture " + name);
  sprite->setAnchorPoint(anchorPoint);
  return sprite;
}
}  // namespace

StageBackground::StageBackground(int zone, int stage, Size mapSize) : _mapSize(mapSize) {
  addPicture(format("background_%d_%d_layer1", zone, stage), 0, kFarRatio);
  addPicture(format("background_%d_%d_layer2", zone, stage), 1, kNearRatio);
}

void StageBackground::addPicture(const std::string& name, int zOrder, Vec2 ratio) {
  const float windowWidth = engine::winSize().width;
  ratio.y = getVerticalRatio(ratio.y);
  if (ratio.x <= 0) return addLayer(newPicture(name, anchor::kBottom), zOrder, ratio, {windowWidth / 2, 0});

  const float span = windowWidth + ratio.x * std::max(0.0f, _mapSize.width - windowWidth);
  for (float x = 0; x < span;) {
    Node* picture = newPicture(name, anchor::kBottomLeft);
    addLayer(picture, zOrder, ratio, {x, 0});
    x += picture->getContentSize().width;
  }
}

float StageBackground::getVerticalRatio(float share) const {
  const float windowHeight = engine::winSize().height;
  const float travel = _mapSize.height - windowHeight;
  return travel > 0 ? std::max(0.0f, (_mapSize.height * share - windowHeight) / travel) : 0;
}

#include "game/menus/map/UIZoneMap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/actions/Actions.h"
#include "game/components/SpineManager.h"
#include "game/core/Utils.h"
#include "game/data/Skins.h"
#include "game/menus/map/StageLayer.h"
#include "game/stages/StageManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"
#include "game/ui/UIButtonStage.h"

namespace {

constexpr Vec2 kSceneryPosition{640, 352};
// The land lies under the buttons and the hero, though it is added after them.
constexpr int kLandZOrder = -1;
constexpr int kForegroundZOrder = 1;
constexpr float kButtonScale = 1.15f;  // makes it a full touch target on the scaled page
constexpr float kHeroScale = 2;
constexpr float kWalkSpeed = 300;  // px/s
constexpr float kNewStarInterval = 0.2f;

StageManager& stages() { return *StageManager::_singleton; }

void openStagePopup() { layers().pushLayer(create<StageLayer>(), false); }

}  // namespace

UIZoneMap::UIZoneMap(int zone) : _zone(zone) {
  if (std::cmp_less(zone, stages().stageMaps.size())) {
    for (const Value& path : stages().stageMaps[zone].at("turnsPos").asVector()) addStage(path);
  }
  addHero();
}

void UIZoneMap::addStage(const Value& path) {
  const int stage = static_cast<int>(_paths.size());
  Path& points = _paths.emplace_back();
  for (const Value& point : path.asVector()) points.push_back(Utils::positionFormValue(point));
  // A stage without a path still needs a place for its button, and for the hero to stand.
  if (points.empty()) points.emplace_back();

  auto* button = createChild<UIButtonStage>("selectstage_btn_stage", stage + 1);
  button->setName(format("stage%d", stage + 1));
  button->setPosition(points.back());
  button->setScale(kButtonScale);
  // The name is for finding it: the stage popup that it leads to is reported, not the click.
  button->setClickAnalytics(false);
  button->setOnClick([this, stage] {
    ui::playClickSound();
    onClickStage(stage);
  });
  _buttons.push_back(button);
}

void UIZoneMap::addHero() {
  _hero = SpineManager::_singleton->newAnim(format("loading_character%d", Skins::getSelected() + 1));
  // The map cannot go on without him: every activation and every walk moves him.
  if (!_hero) throw std::runtime_error("The zone map's hero cannot be read");
  _hero->setScale(kHeroScale);
  _hero->setAnimation(0, "idle", true);
  _hero->setVisible(false);
  addChild(_hero, 0, "hero");
}

void UIZoneMap::addScenery() {
  _scenery = addSceneryLayer("layer1", kLandZOrder);
  if (_scenery && _scenery->hasAnimation("layer2")) addSceneryLayer("layer2", kForegroundZOrder);
}

SpineNode* UIZoneMap::addSceneryLayer(const char* animation, int zOrder) {
  SpineNode* layer = SpineManager::_singleton->newAnim(format("map%02d", _zone + 1));
  if (!layer) return nullptr;
  layer->setAnimation(0, animation, true);
  layer->setPosition(kSceneryPosition);
  addChild(layer, zOrder);
  return layer;
}

void UIZoneMap::activeMap(bool fromHome) {
  _starCount = 0;
  if (_buttons.empty()) return;
  // Each picture fills a screen, so only those of the pages that are visited are loaded.
  if (!_scenery) addScenery();

  int lastOpen = 0;
  for (int stage = 0; std::cmp_less(stage, _buttons.size()); ++stage) {
    const bool open = stages().getStageData(_zone, stage).isUnlocked;
    _buttons[stage]->setEnabled(open);
    if (!open) continue;
    lastOpen = stage;
    showStars(stage);
  }
  if (!_buttons.front()->isEnabled()) return;

  // The current stage may be left over from a zone where the player has come further.
  const int stage = fromHome ? lastOpen : std::clamp(stages().currentStage, 0, lastOpen);
  stages().currentZone = _zone;
  stages().currentStage = stage;
  _hero->setVisible(true);
  if (!_walking) _hero->setPosition(_paths[stage].back());
}

void UIZoneMap::showStars(int stage) {
  UIButtonStage* button = _buttons[stage];
  const StageData stored = stages().getStageData(_zone, stage);
  StageData shown = stored;
  float delay = 0;
  for (std::size_t star = 0; star < stored.stars.size(); ++star) {
    if (stored.stars[star] == StageData::kShown) {
      button->unlockStar(star, false);
    } else if (stored.stars[star] == StageData::kNew) {
      button->runAction(act::after(delay, [button, star] { button->unlockStar(star, true); }));
      shown.stars[star] = StageData::kShown;
      delay += kNewStarInterval;
    }
    // Any other value shows no star, though a positive one still counts as earned.
    if (stored.stars[star] > StageData::kNotEarned) ++_starCount;
  }
  if (shown != stored) stages().setStageData(_zone, stage, shown);
}

void UIZoneMap::deactiveMap() {
  if (!_walking) return;
  _hero->stopAllActions();
  stopWalking();
}

void UIZoneMap::gotoStage(int stage) {
  if (stage >= 0 && std::cmp_less(stage, _buttons.size())) onClickStage(stage);
}

void UIZoneMap::onClickStage(int stage) {
  if (_walking) return;
  // In a locked zone the current stage is still another zone's.
  if (!_buttons[stage]->isEnabled() || stages().currentZone != _zone) return;
  const int from = std::exchange(stages().currentStage, stage);
  if (from == stage) return openStagePopup();
  createAndRunCharacterAction(findWay(from, stage));
}

UIZoneMap::Path UIZoneMap::findWay(int from, int to) const {
  const int first = std::min(from, to);
  Path way{_paths.at(first).back()};
  for (int stage = first + 1; stage <= std::max(from, to); ++stage) {
    way.insert(way.end(), _paths.at(stage).begin(), _paths.at(stage).end());
  }
  if (to < from) std::ranges::reverse(way);
  return way;
}

void UIZoneMap::createAndRunCharacterAction(const Path& way) {
  std::vector<engine::ActionPtr> steps;
  Vec2 here = _hero->getPosition();
  for (auto next = way.begin(); next != way.end(); here = *next++) {
    // Going straight up or down, he already faces the way that he will turn.
    const auto aside = std::find_if(next, way.end(), [here](Vec2 point) { return point.x != here.x; });
    if (aside != way.end()) {
      const float scaleX = aside->x < here.x ? -kHeroScale : kHeroScale;
      steps.push_back(act::call([this, scaleX] { _hero->setScaleX(scaleX); }));
    }
    steps.push_back(act::moveTo(here.distance(*next) / kWalkSpeed, *next));
  }
  steps.push_back(act::call([this] {
    stopWalking();
    openStagePopup();
  }));
  _walking = true;
  _hero->setAnimation(0, "move", true);
  _hero->runAction(act::sequence(std::move(steps)));
}

void UIZoneMap::stopWalking() {
  _walking = false;
  _hero->setScaleX(kHeroScale);
  _hero->setAnimation(0, "idle", true);
}
